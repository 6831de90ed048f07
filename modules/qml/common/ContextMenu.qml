import QtQuick

// A small menu opened by a right click on an entry of a list. It fades in and, when
// closed, fades out to its end before it hides. `entries` are the items' built-in
// texts with the language strings that replace them. It stands on an opaque panel,
// so that nothing below (list rows, frame lines) runs through its entries.
Rectangle {
    id: menu

    property var entries: []
    // The list entry the menu was opened for.
    property int target: -1

    signal chosen(int item, int target)

    width: 45
    height: entries.length * 20
    color: "#F2000000"
    radius: 3
    border.width: 1
    border.color: globalSetting_color_disable
    visible: false
    opacity: 0

    // At least the width the layout gives it, wider (to the left) when an entry would
    // touch the border.
    function fitWidth() {
        let widest = 0
        for (const entry of entries) {
            metrics.text = textOf(entry)
            widest = Math.max(widest, metrics.advanceWidth)
        }
        return Math.max(45, Math.ceil(widest) + 12)
    }

    function open(targetIndex, atX, atY) {
        target = targetIndex
        width = fitWidth()
        x = atX - (width - 45)
        y = atY
        fadeOut.stop()
        visible = true
        fadeIn.restart()
    }

    function close() {
        fadeIn.stop()
        fadeOut.restart()
    }

    function textOf(entry) {
        const translated = globalSetting_stringList[entry.string]
        return translated ? translated : entry.text
    }

    TextMetrics {
        id: metrics
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
    }

    Column {
        Repeater {
            model: menu.entries
            Item {
                id: item
                required property int index
                required property var modelData
                objectName: "contextItem" + index
                width: menu.width
                height: 20
                Text {
                    anchors.centerIn: parent
                    text: menu.textOf(item.modelData)
                    font.family: globalSetting_fontFamily
                    font.pixelSize: globalSetting_size
                    color: area.containsMouse ? globalSetting_color : globalSetting_color_enable
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        menu.close()
                        menu.chosen(item.index, menu.target)
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: fadeIn
        target: menu
        property: "opacity"
        from: 0
        to: 1
        duration: animation_speed * 1.5
        easing.type: Easing.OutExpo
    }

    NumberAnimation {
        id: fadeOut
        target: menu
        property: "opacity"
        from: 1
        to: 0
        duration: animation_speed
        easing.type: Easing.OutExpo
        onFinished: menu.visible = false
    }
}
