import QtQuick
import "../common"

// The top bar: global settings (left) and close (right).
Item {
    id: menu

    property bool isGlobalSettingSelect: false

    signal btnClicked(int index)

    width: 1000
    height: container.height + 16

    Image {
        id: container
        asynchronous: startingUp
        x: 8
        y: 8
        source: sourceListUpContainer
    }

    Image {
        id: settings
        asynchronous: startingUp
        objectName: "settingsButton"
        x: container.x + 5
        y: container.y - 3
        source: settingsArea.containsMouse || menu.isGlobalSettingSelect ? sourceApplicationSetting1
                                                                       : sourceApplicationSetting0
        MouseArea {
            id: settingsArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                ui_View.playMedia_Index(0x02)
                menu.btnClicked(0)
            }
        }
    }

    Button_2state {
        objectName: "closeButton"
        x: container.x + container.width - width - 5
        y: container.y - 3
        source0: sourceApplicationMinimize0
        source1: sourceApplicationMinimize1
        onClicked: menu.btnClicked(1)
    }
}
