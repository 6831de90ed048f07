import QtQuick

// A check box with its caption 5 pixels to the right. A click plays the click sound,
// toggles isSelect and emits clicked with the new state.
Item {
    id: box

    property bool isSelect: false
    property string chkStr: ""

    signal clicked(bool select)

    implicitWidth: caption.x + caption.implicitWidth
    implicitHeight: Math.max(mark.implicitHeight, caption.implicitHeight)
    opacity: area.pressed || !enabled ? 0.2 : 1.0

    Image {
        id: mark
        asynchronous: startingUp
        anchors.verticalCenter: parent.verticalCenter
        source: box.isSelect ? sourceCHK1 : sourceCHK0
    }

    Text {
        id: caption
        x: mark.width + 5
        anchors.verticalCenter: parent.verticalCenter
        text: box.chkStr
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        color: area.containsMouse ? globalSetting_color : globalSetting_color_enable
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            ui_View.playMedia_Index(0x04)
            box.isSelect = !box.isSelect
            box.clicked(box.isSelect)
        }
    }
}
