import QtQuick

// An image button: source1 while hovered, source0 otherwise; dimmed while pressed or
// disabled. A click plays the click sound, then emits clicked.
Item {
    id: button

    property url source0
    property url source1
    property alias mouse: area

    signal clicked

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight
    opacity: area.pressed || !enabled ? 0.2 : 1.0

    Image {
        id: image
        source: area.containsMouse && button.enabled ? button.source1 : button.source0
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            ui_View.playMedia_Index(0x04)
            button.clicked()
        }
    }
}
