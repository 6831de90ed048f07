import QtQuick

// Seven segments, positions 0 to 7. While pressed, the segments left of the pointer
// light up; the release sets the position.
Item {
    id: slider

    property alias currentIndex: held.index

    signal sliderClicked(int index)

    width: 141
    height: 23

    function setCurIndex(index) {
        held.index = index
    }

    function getCurIndex() {
        return held.index
    }

    // The position a release at x stands for.
    function indexAt(x) {
        const clamped = Math.max(0, Math.min(x, width - 1))
        return Math.ceil(clamped / (width - 1) * 7)
    }

    function segmentLit(k) {
        if (area.pressed) {
            return segmentX(k) < area.mouseX
        }
        return held.index >= k
    }

    function segmentX(k) {
        return 2 + (k - 1) * (width - 1) / 7
    }

    QtObject {
        id: held
        property int index: 7
    }

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourceSlider
    }

    Repeater {
        model: 7
        Image {
            asynchronous: startingUp
            x: slider.segmentX(index + 1)
            anchors.verticalCenter: parent.verticalCenter
            source: slider.segmentLit(index + 1) ? sourceSliderFiller1 : sourceSliderFiller0
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onReleased: mouse => {
            held.index = slider.indexAt(mouse.x)
            slider.sliderClicked(held.index)
        }
    }
}
