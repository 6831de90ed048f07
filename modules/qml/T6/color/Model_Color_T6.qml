import QtQuick

// The lit mouse: its picture, and the three lighting zones (wheel, logo, tail strip)
// kept as places on it, not drawn.
Item {
    width: 102
    height: 191

    Image {
        asynchronous: startingUp
        x: -10
        y: -20
        source: sourceModel_T6_Color

        Repeater {
            model: [[44, 20, 14, 35], [30, 118, 42, 36], [14, 150, 74, 30]]
            Rectangle {
                required property var modelData
                x: modelData[0]
                y: modelData[1]
                width: modelData[2]
                height: modelData[3]
                visible: false
            }
        }
    }
}
