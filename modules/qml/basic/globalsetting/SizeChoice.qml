import QtQuick

// One of the two text sizes: a check image and its label.
Item {
    id: choice

    property string label: ""
    property bool chosen: false

    signal clicked

    width: mark.width + 4 + text.implicitWidth
    height: 15

    Image {
        id: mark
        asynchronous: startingUp
        anchors.verticalCenter: parent.verticalCenter
        source: area.containsMouse || choice.chosen ? sourceCHK1 : sourceCHK0
    }

    Text {
        id: text
        x: mark.width + 4
        anchors.verticalCenter: parent.verticalCenter
        text: choice.label
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        color: choice.chosen ? globalSetting_color : globalSetting_color_enable
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: choice.clicked()
    }
}
