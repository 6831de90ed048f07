import QtQuick

// Where the function pages slide in and out. Only the page whose number is curID is
// visible; a request that meets a running slide completes it first.
Flickable {
    id: area

    property int curID: -1
    property int pendingID: -1
    default property alias pages: holder.data

    width: 759
    height: 442
    interactive: false
    clip: true
    contentWidth: width
    contentHeight: height

    function show(index) {
        ui_View.playMedia_Index(0x02)
        if (closing.running) {
            pendingID = index
            closing.complete()
        } else if (opening.running) {
            curID = index
            opening.complete()
        } else if (index < 0) {
            pendingID = index
            closing.restart()
        } else if (pendingID < 0) {
            pendingID = index
            curID = index
            opening.restart()
        } else {
            pendingID = index
            closing.restart()
        }
    }

    function restartOpening() {
        opening.restart()
    }

    Item {
        id: holder
        y: 46
        width: area.width
        height: area.height - 46
    }

    NumberAnimation {
        id: opening
        target: area
        property: "contentX"
        from: -2 * area.width
        to: 0
        duration: animation_speed * 0.5
        easing.type: Easing.OutCubic
    }

    NumberAnimation {
        id: closing
        target: area
        property: "contentX"
        from: 0
        to: -2 * area.width
        duration: animation_speed * 0.5
        easing.type: Easing.InCubic
        onFinished: {
            area.curID = area.pendingID
            if (area.pendingID >= 0) {
                opening.restart()
            }
        }
    }
}
