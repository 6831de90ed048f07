import QtQuick

// The part of a drop-down that slides open under its header. A request that meets the
// opposite slide still running completes that slide first, then is carried out.
Item {
    id: drawer

    property real openHeight: 0
    property int duration: 0
    // True once an opening has finished, false once a closing has.
    property bool isOpen: false
    readonly property bool opening: openSlide.running
    default property alias content: holder.data

    signal openingStarted
    signal closed

    height: 0
    clip: true
    visible: height > 0

    function show() {
        if (closeSlide.running) {
            closeSlide.complete()
        }
        if (openSlide.running || isOpen) {
            return
        }
        openingStarted()
        openSlide.restart()
    }

    function close() {
        if (openSlide.running) {
            openSlide.complete()
        }
        if (closeSlide.running || !isOpen) {
            return
        }
        closeSlide.restart()
    }

    // A click on the header: open a closed list, close an open or opening one.
    function toggle() {
        if (isOpen || openSlide.running) {
            close()
        } else {
            show()
        }
    }

    Item {
        id: holder
        width: drawer.width
    }

    NumberAnimation {
        id: openSlide
        target: drawer
        property: "height"
        from: 0
        to: drawer.openHeight
        duration: drawer.duration
        easing.type: Easing.OutQuad
        onFinished: drawer.isOpen = true
    }

    NumberAnimation {
        id: closeSlide
        target: drawer
        property: "height"
        from: drawer.openHeight
        to: 0
        duration: drawer.duration
        easing.type: Easing.OutQuad
        onFinished: {
            drawer.isOpen = false
            drawer.closed()
        }
    }
}
