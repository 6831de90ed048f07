import QtQuick

// The slide-in panel of the global settings. show() and close() complete a slide
// that is still running before they act. Its picture is loaded when it first shows.
Flickable {
    id: panel

    property bool shown: false

    default property alias content: holder.data

    width: 340
    height: 420
    interactive: false
    clip: true
    visible: false
    contentWidth: width
    contentHeight: height

    function show() {
        if (closing.running) {
            closing.complete()
            show()
        } else if (opening.running) {
            opening.complete()
        } else {
            shown = true
            visible = true
            opening.restart()
        }
    }

    function close() {
        if (closing.running) {
            closing.complete()
        } else if (opening.running) {
            opening.complete()
            close()
        } else {
            closing.restart()
        }
    }

    Image {
        source: panel.shown ? sourceGlobalsettingBackground : ""
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    NumberAnimation {
        id: opening
        target: panel
        property: "contentX"
        from: panel.width
        to: 0
        duration: animation_speed * 0.8
        easing.type: Easing.OutCubic
    }

    NumberAnimation {
        id: closing
        target: panel
        property: "contentX"
        from: 0
        to: panel.width
        duration: animation_speed * 0.8
        easing.type: Easing.OutCubic
        onFinished: panel.visible = false
    }
}
