import QtQuick

// The function menu: KEY, MACRO, COLOR, SENSOR. A click on the current entry clears
// the selection; either way indexChanged_btn reports the new index.
Item {
    id: menu

    property int currentIndex: -1
    property int iconSkin: 1

    signal indexChanged_btn(int index)

    width: 150
    height: 4 * 37 + 3 * 13

    function setSkin() {
        iconSkin = skin_No
    }

    function translateStrings() {
        functions.setProperty(0, "name", globalSetting_stringList[74])
        functions.setProperty(1, "name", globalSetting_stringList[75])
        functions.setProperty(2, "name", globalSetting_stringList[76])
        functions.setProperty(3, "name", globalSetting_stringList[86])
    }

    function icon(base, on) {
        return "file:modules/img/skin" + iconSkin + "/list_fn/" + base + (on ? "_1.png" : "_0.png")
    }

    function choose(index) {
        currentIndex = currentIndex === index ? -1 : index
        indexChanged_btn(currentIndex)
    }

    ListModel {
        id: functions
        ListElement { icon: "fnKeydefine"; name: "KEY" }
        ListElement { icon: "fnMacro"; name: "MACRO" }
        ListElement { icon: "fnColor"; name: "COLOR" }
        ListElement { icon: "fnSensor"; name: "SENSOR" }
    }

    Column {
        spacing: 13
        Repeater {
            model: functions
            Item {
                objectName: "function" + index
                width: 150
                height: 37

                Image {
                    asynchronous: startingUp
                    anchors.fill: parent
                    source: area.containsMouse ? sourceListFnBtn1 : sourceListFnBtn0
                }
                Image {
                    id: iconImage
                    asynchronous: startingUp
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    source: menu.icon(model.icon, menu.currentIndex === index)
                }
                Text {
                    x: iconImage.x + iconImage.width + 15
                    y: parent.height / 2 - height / 2 + 4
                    text: model.name
                    font.family: globalSetting_fontFamily
                    font.pixelSize: globalSetting_size
                    font.bold: true
                    color: area.containsMouse || menu.currentIndex === index ? globalSetting_color
                                                                           : globalSetting_color_enable
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: menu.choose(index)
                }
            }
        }
    }
}
