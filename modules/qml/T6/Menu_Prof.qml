import QtQuick
import "../common"

// The profile menu: P01 .. P10. A left click selects another profile; a right click
// opens LOAD, SAVE, RESET and CANCEL for the entry under it.
Item {
    id: menu

    property int currentIndex: 0

    signal indexChanged_btn(int index)

    width: container.width
    height: container.height

    // The context menu's texts follow the language by themselves.
    function translateStrings() {
    }

    function entryName(index) {
        return "P" + (index + 1 < 10 ? "0" : "") + (index + 1)
    }

    // What a context-menu item does once the menu has closed.
    function onContextChosen(item, profile) {
        switch (item) {
        case 0:
            ui_View.loadProfile(profile)
            if (profile === currentIndex) {
                indexChanged_btn(profile)
            }
            break
        case 1:
            ui_View.saveProfile(profile)
            break
        case 2:
            ui_View.resetProfile(profile)
            if (profile === currentIndex) {
                indexChanged_btn(profile)
            }
            break
        default:
            break
        }
    }

    Image {
        id: container
        // At once: the start-up animation takes the menu's place from its size.
        source: sourceListPfContainer
    }

    Column {
        x: 23
        y: 97
        Repeater {
            model: 10
            Item {
                objectName: "profile" + index
                width: 49
                height: 26
                Image {
                    id: marker
                    asynchronous: startingUp
                    anchors.verticalCenter: parent.verticalCenter
                    source: area.containsMouse || menu.currentIndex === index ? sourceProfileFW1 : sourceProfileFW0
                }
                Text {
                    x: marker.width + 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: menu.entryName(index)
                    font.family: "Arial"
                    font.pixelSize: globalSetting_size
                    font.bold: true
                    color: area.containsMouse || menu.currentIndex === index ? globalSetting_color
                                                                           : globalSetting_color_enable
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: mouse => {
                        if (mouse.button === Qt.RightButton) {
                            context.open(index, mouse.x - 45, 26 * index + mouse.y + 85)
                        } else if (index !== menu.currentIndex) {
                            menu.currentIndex = index
                            menu.indexChanged_btn(index)
                        }
                    }
                }
            }
        }
    }

    ContextMenu {
        id: context
        objectName: "profileContextMenu"
        entries: [{ text: "LOAD", string: 84 }, { text: "SAVE", string: 85 }, { text: "RESET", string: 77 },
                  { text: "CANCEL", string: 78 }]
        onChosen: (item, profile) => menu.onContextChosen(item, profile)
    }
}
