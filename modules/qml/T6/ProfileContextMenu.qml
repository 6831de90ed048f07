import QtQuick

// LOAD, SAVE, RESET, CANCEL for one profile entry. It fades in and, when closed, fades
// out to its end before it hides.
Rectangle {
    id: menu

    property int profile: -1

    signal chosen(int item, int profile)

    width: 45
    height: 4 * 20
    color: "#20000000"
    visible: false
    opacity: 0

    function open(profileIndex, atX, atY) {
        profile = profileIndex
        x = atX
        y = atY
        fadeOut.stop()
        visible = true
        fadeIn.restart()
    }

    function close() {
        fadeIn.stop()
        fadeOut.restart()
    }

    function translateStrings() {
        items.setProperty(0, "text", globalSetting_stringList[84])
        items.setProperty(1, "text", globalSetting_stringList[85])
        items.setProperty(2, "text", globalSetting_stringList[77])
        items.setProperty(3, "text", globalSetting_stringList[78])
    }

    ListModel {
        id: items
        ListElement { text: "LOAD" }
        ListElement { text: "SAVE" }
        ListElement { text: "RESET" }
        ListElement { text: "CANCEL" }
    }

    Column {
        Repeater {
            model: items
            Item {
                objectName: "contextItem" + index
                width: menu.width
                height: 20
                Text {
                    anchors.centerIn: parent
                    text: model.text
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
                        menu.chosen(index, menu.profile)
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
