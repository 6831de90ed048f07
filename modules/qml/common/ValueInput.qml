import QtQuick

// A whole-number field between a caption and a unit, on the field image: "DELAY【 1000 】ms".
// Enter commits; leaving the field commits an edited number. An emptied field commits
// nothing and shows its value again. The shown number always follows `value`: it is
// set from it, never bound to it, so typing cannot cut the two apart.
Item {
    id: field

    property int value: 0
    property int minimum: 0
    property int maximum: 65535
    property int maxLength: 5
    property string prefix: ""
    property string suffix: ""
    readonly property bool editing: input.activeFocus

    // A committed number, already clamped to minimum ... maximum.
    signal accepted(int value)

    width: 151
    height: 23

    // Commits what is typed, as Enter does; a field without the focus has nothing to commit.
    function commit() {
        if (!input.activeFocus) {
            return
        }
        take(true)
    }

    function dropFocus() {
        input.focus = false
    }

    function take(always) {
        if (input.text.length > 0) {
            const typed = Math.max(minimum, Math.min(maximum, Number(input.text)))
            const changed = typed !== value || String(typed) !== input.text
            value = typed
            if (always || changed) {
                accepted(value)
            }
        }
        input.text = value
    }

    onValueChanged: input.text = value
    Component.onCompleted: input.text = value

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourceSlider
    }

    Row {
        anchors.centerIn: parent

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: field.prefix
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            color: input.activeFocus ? globalSetting_color : globalSetting_color_enable
        }

        TextInput {
            id: input
            objectName: "input"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(contentWidth, fontMetrics.advanceWidth("0") * field.maxLength)
            horizontalAlignment: TextInput.AlignHCenter
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            color: activeFocus ? globalSetting_color : globalSetting_color_enable
            selectionColor: globalSetting_color
            selectByMouse: true
            maximumLength: field.maxLength
            validator: RegularExpressionValidator { regularExpression: /^[0-9]*$/ }
            Keys.onReturnPressed: field.commit()
            Keys.onEnterPressed: field.commit()
            onActiveFocusChanged: {
                if (!activeFocus) {
                    field.take(false)
                }
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: field.suffix
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            color: input.activeFocus ? globalSetting_color : globalSetting_color_enable
        }
    }

    FontMetrics {
        id: fontMetrics
        font: input.font
    }
}
