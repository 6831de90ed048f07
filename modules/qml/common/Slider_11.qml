import QtQuick

// Eleven segments, positions 0 to 10, all lit up to the current one.
Item {
    id: slider

    property alias currentIndex: state.index

    signal sliderClicked(int index)

    width: 309
    height: 23

    function setCurIndex(index) {
        state.index = index
    }

    function getCurIndex() {
        return state.index
    }

    function indexAt(x) {
        const clamped = Math.max(0, Math.min(x, width - 1))
        return Math.max(0, Math.ceil(11 * clamped / (width - 1)) - 1)
    }

    QtObject {
        id: state
        property int index: 5
    }

    Image {
        anchors.fill: parent
        source: sourceSlider_11_BASE
    }

    Repeater {
        model: 11
        Image {
            x: 3 + index * (slider.width - 4) / 11
            anchors.verticalCenter: parent.verticalCenter
            source: state.index >= index ? sourceSlider_11_FILLER_1 : sourceSlider_11_FILLER_0
        }
    }

    MouseArea {
        anchors.fill: parent
        onReleased: mouse => {
            state.index = slider.indexAt(mouse.x)
            slider.sliderClicked(state.index)
        }
    }
}
