import QtQuick

// A round tool button whose caption shows beside it while the mouse is over it.
Button_2state {
    id: tool

    property string caption: ""

    Text {
        anchors.left: parent.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: tool.caption.length > 0 && tool.mouse.containsMouse
        text: tool.caption
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        color: globalSetting_color
    }
}
