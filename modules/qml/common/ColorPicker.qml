import QtQuick

// The colour strip of the global settings: black, red, yellow, green, cyan, blue,
// magenta, white, black along its length. A click picks the colour under it.
Item {
    id: picker

    signal picked(int r, int g, int b)

    width: 96
    height: 20

    // The colour at t pixels from the left end of a strip length pixels long.
    function colorAt(t, length) {
        const rate = t / (length - 1) / 0.125
        const level = Math.floor(rate)
        const k = Math.round((rate - level) * 255)
        switch (level) {
        case 0: return [k, 0, 0]
        case 1: return [255, k, 0]
        case 2: return [255 - k, 255, 0]
        case 3: return [0, 255, k]
        case 4: return [0, 255 - k, 255]
        case 5: return [k, 0, 255]
        case 6: return [255, k, 255]
        case 7: return [255 - k, 255 - k, 255 - k]
        default: return [0, 0, 0]
        }
    }

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourcePalette
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "black" }
            GradientStop { position: 0.125; color: "red" }
            GradientStop { position: 0.25; color: "yellow" }
            GradientStop { position: 0.375; color: "lime" }
            GradientStop { position: 0.5; color: "cyan" }
            GradientStop { position: 0.625; color: "blue" }
            GradientStop { position: 0.75; color: "magenta" }
            GradientStop { position: 0.875; color: "white" }
            GradientStop { position: 1.0; color: "black" }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: mouse => {
                const rgb = picker.colorAt(Math.max(0, Math.min(mouse.x, width - 1)), width)
                picker.picked(rgb[0], rgb[1], rgb[2])
            }
        }
    }
}
