import QtQuick
import "../common"

// The bottom bar: reset all and save all, and at its right what the mouse made of them.
// The pages connect to the two signals.
Item {
    id: menu

    signal btnTotalResetClicked
    signal btnTotalApplyClicked

    width: 1000
    height: container.height + 18

    function setSkin() {
    }

    function watchDevice(deviceStatus) {
        statusLine.watch(deviceStatus)
    }

    Image {
        id: container
        // At once: the start-up animation takes the menu's place from its size.
        x: 9
        y: 9
        source: sourceListDnContainer
    }

    Button_2state {
        id: reset
        objectName: "resetAllButton"
        hot: resetLabelArea.containsMouse
        x: 350
        y: 13
        source0: sourceReset0
        source1: sourceReset1
        onClicked: {
            mainIten.setProtectUI(800)
            menu.btnTotalResetClicked()
        }
    }

    // The labels belong to their buttons: hovering or clicking one is the button's.
    Text {
        id: resetLabel
        objectName: "resetAllLabel"
        x: reset.x + reset.width + 5
        anchors.verticalCenter: reset.verticalCenter
        text: globalSetting_stringList[113]
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        color: globalSetting_color
        MouseArea {
            id: resetLabelArea
            anchors.fill: parent
            anchors.margins: -4
            hoverEnabled: true
            onClicked: reset.click()
        }
    }

    Button_2state {
        id: apply
        objectName: "applyAllButton"
        hot: applyLabelArea.containsMouse
        x: 350 + reset.width + resetLabel.width + 35
        y: 13
        source0: sourceApply0
        source1: sourceApply1
        onClicked: {
            mainIten.setProtectUI(2000)
            menu.btnTotalApplyClicked()
        }
    }

    Text {
        id: applyLabel
        objectName: "applyAllLabel"
        x: apply.x + apply.width + 5
        anchors.verticalCenter: apply.verticalCenter
        text: globalSetting_stringList[114]
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        color: globalSetting_color
        MouseArea {
            id: applyLabelArea
            anchors.fill: parent
            anchors.margins: -4
            hoverEnabled: true
            onClicked: apply.click()
        }
    }

    StatusLine {
        id: statusLine
        objectName: "deviceStatusLine"
        x: applyLabel.x + applyLabel.width + 30
        width: container.x + container.width - 24 - x
        anchors.verticalCenter: apply.verticalCenter
    }
}
