import QtQuick
import "../../common"

// One of the desktop's pointer settings: its caption and an eleven-position slider.
// A setting the desktop does not take is dimmed and says why under the mouse.
Item {
    id: row

    property string caption: ""
    property bool supported: true
    property string reason: ""
    property alias currentIndex: slider.currentIndex

    width: 309
    height: 42

    function setCurIndex(index) {
        slider.setCurIndex(index)
    }

    function getCurIndex() {
        return slider.getCurIndex()
    }

    Text {
        text: row.caption
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        font.bold: true
        color: globalSetting_color
        opacity: row.supported ? 1 : 0.2
    }

    Slider_11 {
        id: slider
        objectName: "slider"
        y: 18
        enabled: row.supported
        opacity: row.supported ? 1 : 0.2
    }

    Text {
        objectName: "reason"
        anchors.right: parent.right
        visible: !row.supported && hover.containsMouse
        text: row.reason
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size - 1
        color: globalSetting_color
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        enabled: !row.supported
        acceptedButtons: Qt.NoButton
    }
}
