import QtQuick

// The scene's root. Native code calls initUI and run (queued, in that order at
// start-up), setProtectUI (the busy lock), detectKeyboard and detectMouse.
Item {
    id: mainIten
    width: 1000
    height: 600

    property bool initialised: false
    property bool running: false
    property string lastInput: ""
    // The native calls received, in order.
    property var calls: []

    // A key pressed or released anywhere on the desktop, as a USB usage code.
    signal msg_KB(bool isDown, int usbCode)

    function initUI() {
        calls = calls.concat(["initUI"])
        initialised = true
    }

    function run() {
        calls = calls.concat(["run"])
        running = true
        intro.start()
    }

    function setProtectUI(busyTime) {
        busyLock.lock(busyTime)
    }

    function detectKeyboard(isDown, usage) {
        lastInput = (isDown ? "key down " : "key up ") + usage
        msg_KB(isDown, usage)
    }

    function detectMouse(isDown, button, x, y) {
        lastInput = (isDown ? "button down " : "button up ") + button
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 14
        opacity: 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#161c22" }
            GradientStop { position: 1.0; color: "#0a0d10" }
        }
        border.color: "#1fd2ff"
        border.width: 1

        Text {
            anchors.centerIn: parent
            text: "T6"
            color: "#1fd2ff"
            font.pixelSize: 96
            font.bold: true
        }
    }

    NumberAnimation {
        id: intro
        target: frame
        property: "opacity"
        from: 0
        to: 1
        duration: 600
        easing.type: Easing.OutCubic
    }

    // Dragging anywhere moves the window; the press point stays under the mouse.
    MouseArea {
        anchors.fill: parent
        property point pressPoint
        onPressed: mouse => pressPoint = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => {
            ui_Ctl.onXChanged(mouse.x - pressPoint.x)
            ui_Ctl.onYChanged(mouse.y - pressPoint.y)
        }
    }

    Text {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        text: "\u00d7"
        color: closeArea.containsMouse ? "#ffffff" : "#7f8c99"
        font.pixelSize: 22
        MouseArea {
            id: closeArea
            anchors.fill: parent
            anchors.margins: -6
            hoverEnabled: true
            onClicked: ui_Ctl.onMinimize()
        }
    }

    // The busy lock: while it runs the view takes no mouse input.
    Item {
        id: busyLock
        anchors.fill: parent
        visible: false

        function lock(interval) {
            visible = true
            ui_View.setEnabled(false)
            release.interval = interval
            release.restart()
        }

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "#80000000"
        }
        Timer {
            id: release
            onTriggered: {
                ui_View.setEnabled(true)
                busyLock.visible = false
            }
        }
    }
}
