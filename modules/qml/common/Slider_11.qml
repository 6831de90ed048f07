import QtQuick

// Eleven segments, positions 0 to 10, all lit up to the current one.
Item {
    id: slider

    property alias currentIndex: held.index

    signal sliderClicked(int index)

    width: 309
    height: 23

    function setCurIndex(index) {
        held.index = index
    }

    function getCurIndex() {
        return held.index
    }

    function indexAt(x) {
        const clamped = Math.max(0, Math.min(x, width - 1))
        return Math.max(0, Math.ceil(11 * clamped / (width - 1)) - 1)
    }

    QtObject {
        id: held
        property int index: 5
    }

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourceSlider_11_BASE
    }

    Repeater {
        model: 11
        Image {
            asynchronous: startingUp
            x: 3 + index * (slider.width - 4) / 11
            anchors.verticalCenter: parent.verticalCenter
            source: held.index >= index ? sourceSlider_11_FILLER_1 : sourceSlider_11_FILLER_0
        }
    }

    MouseArea {
        anchors.fill: parent
        onReleased: mouse => {
            held.index = slider.indexAt(mouse.x)
            slider.sliderClicked(held.index)
        }
    }
}
