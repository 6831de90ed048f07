import QtQuick

// The header of the drop-down controls: the current entry's text, or a placeholder
// when there is none, and a "▼" at the right, on the field image.
Item {
    id: header

    property string text: ""
    // Drawn highlighted while the list is open, and while hovered.
    property bool highlighted: false
    readonly property bool hot: highlighted || area.containsMouse

    signal clicked

    width: 151
    height: 23

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourceSlider
    }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: arrow.left
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: header.text.length > 0 ? header.text : "【 " + globalSetting_stringList[1] + " 】"
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        color: header.hot ? globalSetting_color : globalSetting_color_enable
    }

    Text {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: "▼"
        font.pixelSize: globalSetting_size - 2
        color: header.hot ? globalSetting_color : globalSetting_color_enable
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: header.clicked()
    }
}
