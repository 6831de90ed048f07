import QtQuick

// One cell of a value menu: its value, or "×" for 0.
Rectangle {
    id: cell

    property int value: 0
    property bool isCurrent: false

    signal chosen(int value)

    width: 46
    height: 16
    radius: 4
    color: area.containsMouse ? Qt.rgba(globalSetting_color.r, globalSetting_color.g, globalSetting_color.b, 0.35)
                              : "#e0101418"
    border.width: 1
    border.color: isCurrent ? globalSetting_color : globalSetting_color_disable

    Text {
        anchors.centerIn: parent
        text: cell.value === 0 ? "×" : cell.value
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size - 1
        color: area.containsMouse ? globalSetting_color : globalSetting_color_enable
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: cell.chosen(cell.value)
    }
}
