import QtQuick

// A drop-down list: the entries of mdItems (role textX) slide down under the header.
Item {
    id: dropdown

    property ListModel mdItems: ListModel {}
    property alias isSelect: drawer.isOpen
    property alias defaultIndex: list.currentIndex
    // How many entries show at once, 0 for all; a longer list scrolls.
    property int visibleRows: 0
    readonly property int shownRows: visibleRows > 0 ? Math.min(visibleRows, mdItems.count) : mdItems.count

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

    function showList() {
        drawer.show()
    }

    function closeList() {
        drawer.close()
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
        onClicked: drawer.toggle()
    }

    ListDrawer {
        id: drawer
        y: header.height - 1
        width: dropdown.width
        openHeight: list.height
        duration: animation_speed * (0.1 + 0.05 * dropdown.mdItems.count)
        onOpeningStarted: dropdown.listOpened()
        onClosed: dropdown.listClosed()

        ListView {
            id: list
            width: parent.width
            height: dropdown.shownRows * 22
            interactive: dropdown.shownRows < dropdown.mdItems.count
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: -1
            model: dropdown.mdItems
            delegate: Item {
                width: list.width
                height: 22

                Image {
                    asynchronous: startingUp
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

        Rectangle {
            visible: list.interactive
            x: list.width - width - 1
            y: list.visibleArea.yPosition * list.height
            width: 3
            height: list.visibleArea.heightRatio * list.height
            radius: 1
            color: globalSetting_color
            opacity: 0.6
        }
    }
}
