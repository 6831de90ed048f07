import QtQuick

// The bold caption of a setting, ending 20 pixels left of its control (a child of the
// column the controls stand in).
Text {
    property Item control

    x: control ? control.parent.x + control.x - 20 - width : 0
    y: control ? control.parent.y + control.y + (control.height - height) / 2 : 0
    font.family: globalSetting_fontFamily
    font.pixelSize: globalSetting_size
    font.bold: true
    color: globalSetting_color
}
