import QtQuick

// An image button: source1 while hovered, source0 otherwise; dimmed while pressed or
// disabled. A click plays the click sound, then emits clicked.
Item {
    id: button

    property url source0
    property url source1
    property alias mouse: area
    // Drawn as hovered while something that belongs to the button (its label) is.
    property bool hot: false

    signal clicked

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight
    opacity: area.pressed || !enabled ? 0.2 : 1.0

    Image {
        id: image
        asynchronous: startingUp
        source: (area.containsMouse || button.hot) && button.enabled ? button.source1 : button.source0
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.click()
    }

    // A click on the button, or on what belongs to it.
    function click() {
        if (enabled) {
            ui_View.playMedia_Index(0x04)
            clicked()
        }
    }
}
