import QtQuick

// The custom background switch: "【 ON 】" or "【 OFF 】" on a black field.
Item {
    id: switcher

    property bool isOn: false

    signal clicked

    width: 151
    height: 23

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourceSlider
    }

    Text {
        anchors.centerIn: parent
        text: "【 " + globalSetting_stringList[switcher.isOn ? 31 : 32] + " 】"
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        color: area.containsMouse ? globalSetting_color : globalSetting_color_enable
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: switcher.clicked()
    }
}
