import QtQuick

// One of the R, G, B fields: whole numbers 0 to 255. Losing the focus commits an
// edited number; an emptied or untouched field commits nothing and shows its value
// again. The text is set from the value, never bound to it, so that it follows every
// later value however often it was typed in.
Item {
    id: field

    property string label: "R "
    property int value: 255

    signal committed(int value)

    width: 39
    height: 20

    function dropFocus() {
        input.focus = false
    }

    function takeFocus() {
        input.forceActiveFocus()
    }

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourceInputValue
    }

    Text {
        id: caption
        x: 3
        anchors.verticalCenter: parent.verticalCenter
        text: field.label
        font.family: globalSetting_fontFamily
        font.pixelSize: 11
        color: globalSetting_color_disable
    }

    TextInput {
        id: input
        objectName: "input"
        anchors.left: caption.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.family: globalSetting_fontFamily
        font.pixelSize: 11
        color: activeFocus ? globalSetting_color : globalSetting_color_enable
        maximumLength: 3
        // Only what is (or can become, by typing on) a byte: 300 cannot be typed.
        validator: RegularExpressionValidator { regularExpression: /^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])?$/ }
        Keys.onReturnPressed: focus = false
        Keys.onEnterPressed: focus = false
        onActiveFocusChanged: {
            if (activeFocus) {
                return
            }
            if (text.length > 0 && Number(text) !== field.value) {
                field.value = Number(text)
                field.committed(field.value)
            }
            text = field.value
        }
    }

    onValueChanged: input.text = value
    Component.onCompleted: input.text = value
}
