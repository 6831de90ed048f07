import QtQuick

// Four exclusive buttons labelled by valueForIndex.
Item {
    id: group

    property var valueForIndex: ["", "", "", ""]
    property int currentIndex: 0

    signal clicked(int index)

    width: 300
    height: 28

    function setCurIndex(index) {
        currentIndex = index
    }

    function getCurIndex() {
        return currentIndex
    }

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourceBtnGroup_4_BASE
    }

    Row {
        anchors.centerIn: parent
        spacing: 3
        Repeater {
            model: 4
            Item {
                width: 70
                height: 22
                Image {
                    asynchronous: startingUp
                    anchors.fill: parent
                    source: area.containsMouse || group.currentIndex === index ? sourceBtnGroup_FILLER_1
                                                                              : sourceBtnGroup_FILLER_0
                }
                Text {
                    anchors.centerIn: parent
                    text: group.valueForIndex[index]
                    font.family: globalSetting_fontFamily
                    font.pixelSize: globalSetting_size
                    font.bold: group.currentIndex === index
                    color: group.currentIndex === index ? "#0b0e12" : globalSetting_color_enable
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        group.currentIndex = index
                        group.clicked(index)
                    }
                }
            }
        }
    }
}
