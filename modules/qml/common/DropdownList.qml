import QtQuick

// A drop-down list. The entries of mdItems (role textX) slide down under the header;
// a request that meets the opposite animation still running completes that animation
// first, then is carried out.
Item {
    id: dropdown

    property ListModel mdItems: ListModel {}
    property bool isSelect: false
    property alias defaultIndex: list.currentIndex

    signal listElementClicked(int index)
    signal listOpened
    signal listClosed

    width: 151
    height: header.height

    function setCurIndex(index) {
        list.currentIndex = index
    }

    function getCurIndex() {
        return list.currentIndex
    }

    function openDuration() {
        return animation_speed * (0.1 + 0.05 * mdItems.count)
    }

    function showList() {
        if (closing.running) {
            closing.complete()
        }
        if (opening.running || isSelect) {
            return
        }
        listOpened()
        opening.restart()
    }

    function closeList() {
        if (opening.running) {
            opening.complete()
        }
        if (closing.running || !isSelect) {
            return
        }
        closing.restart()
    }

    function currentText() {
        if (list.currentIndex < 0 || list.currentIndex >= mdItems.count) {
            return ""
        }
        return mdItems.get(list.currentIndex).textX
    }

    ListHeader {
        id: header
        width: dropdown.width
        text: dropdown.currentText()
        highlighted: dropdown.isSelect
        onClicked: dropdown.isSelect || opening.running ? dropdown.closeList() : dropdown.showList()
    }

    Item {
        id: drawer
        y: header.height - 1
        width: dropdown.width
        height: 0
        clip: true
        visible: height > 0

        ListView {
            id: list
            width: parent.width
            height: dropdown.mdItems.count * 22
            interactive: false
            currentIndex: -1
            model: dropdown.mdItems
            delegate: Item {
                width: list.width
                height: 22

                Image {
                    anchors.fill: parent
                    source: sourceSlider
                }

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.textX
                    font.family: globalSetting_fontFamily
                    font.pixelSize: globalSetting_size
                    color: row.containsMouse || index === list.currentIndex ? globalSetting_color
                                                                             : globalSetting_color_enable
                }

                MouseArea {
                    id: row
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        list.currentIndex = index
                        dropdown.closeList()
                        dropdown.listElementClicked(index)
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: opening
        target: drawer
        property: "height"
        from: 0
        to: list.height
        duration: dropdown.openDuration()
        easing.type: Easing.OutQuad
        onFinished: dropdown.isSelect = true
    }

    NumberAnimation {
        id: closing
        target: drawer
        property: "height"
        from: list.height
        to: 0
        duration: dropdown.openDuration()
        easing.type: Easing.OutQuad
        onFinished: {
            dropdown.isSelect = false
            dropdown.listClosed()
        }
    }
}
