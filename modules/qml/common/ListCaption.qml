import QtQuick

// The bold caption above a list.
Text {
    property Item target

    x: target.x
    y: target.y - height - 4
    font.family: globalSetting_fontFamily
    font.pixelSize: globalSetting_size
    font.bold: true
    color: globalSetting_color
}
