import QtQuick

// Looks like a check box; a click plays the click sound and emits clicked(index). The
// owner binds isSelect to its own selection.
Item {
    id: radio

    property bool isSelect: false
    property string chkStr: ""
    property int index: 0

    signal clicked(int index)

    implicitWidth: caption.x + caption.implicitWidth
    implicitHeight: Math.max(mark.implicitHeight, caption.implicitHeight)
    opacity: area.pressed || !enabled ? 0.2 : 1.0

    Image {
        id: mark
        asynchronous: startingUp
        anchors.verticalCenter: parent.verticalCenter
        source: radio.isSelect ? sourceCHK1 : sourceCHK0
    }

    Text {
        id: caption
        x: mark.width + 5
        anchors.verticalCenter: parent.verticalCenter
        text: radio.chkStr
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        color: area.containsMouse || radio.isSelect ? globalSetting_color : globalSetting_color_enable
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            ui_View.playMedia_Index(0x04)
            radio.clicked(radio.index)
        }
    }
}
