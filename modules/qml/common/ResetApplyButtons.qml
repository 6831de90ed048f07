import QtQuick

// A page's reset and apply buttons on their frame; the caption of the one under the
// mouse shows to the left.
Image {
    id: frame
    asynchronous: startingUp

    property string resetCaption: ""
    property string applyCaption: ""

    signal reset
    signal apply

    source: sourceFram2btn

    Button_2state {
        id: resetButton
        objectName: "resetButton"
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        source0: sourceReset0
        source1: sourceReset1
        onClicked: frame.reset()
    }
    Button_2state {
        id: applyButton
        objectName: "applyButton"
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        source0: sourceApply0
        source1: sourceApply1
        onClicked: frame.apply()
    }
    Text {
        anchors.right: parent.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: resetButton.mouse.containsMouse || applyButton.mouse.containsMouse
        text: resetButton.mouse.containsMouse ? frame.resetCaption : frame.applyCaption
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        color: globalSetting_color
    }
}
