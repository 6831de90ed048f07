import QtQuick

// "LOADING ......", pulsing while the scene is locked.
Item {
    id: busy

    property bool running: false

    width: label.implicitWidth
    height: label.implicitHeight
    visible: running

    Text {
        id: label
        text: qsTr("LOADING ......")
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        font.bold: true
        color: globalSetting_color

        SequentialAnimation on opacity {
            running: busy.running
            loops: Animation.Infinite
            NumberAnimation { from: 1.0; to: 0.2; duration: 400 }
            NumberAnimation { from: 0.2; to: 1.0; duration: 400 }
        }
    }
}
