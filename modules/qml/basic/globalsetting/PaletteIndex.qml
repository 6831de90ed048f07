import QtQuick

// The seven text colours to choose from; a bar marks the current one.
Item {
    id: paletteRow

    property var colors: []
    property int currentIndex: 0

    signal chosen(int index)

    width: 145
    height: 31

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourcePaletteIndex
    }

    Row {
        spacing: 2
        Repeater {
            model: 7
            Item {
                width: 19
                height: 31
                Rectangle {
                    width: 19
                    height: 3
                    color: globalSetting_color
                    visible: paletteRow.currentIndex === index
                }
                Rectangle {
                    x: 2
                    y: 10
                    width: 15
                    height: 15
                    color: paletteRow.colors.length > index
                           ? Qt.rgba(paletteRow.colors[index][0] / 255, paletteRow.colors[index][1] / 255,
                                     paletteRow.colors[index][2] / 255, 1)
                           : "transparent"
                    border.width: area.containsMouse ? 1 : 0
                    border.color: globalSetting_color
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: paletteRow.chosen(index)
                }
            }
        }
    }
}
