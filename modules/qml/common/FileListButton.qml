import QtQuick

// A drop-down that shows a FileList. Opening asks the owner to reload the entries
// first (requestToUpdateList); choosing a row closes the list.
Item {
    id: fileButton

    property ListModel mdItems: ListModel {}
    property alias isSelect: drawer.isOpen

    signal listElementClicked(int index)
    signal requestToUpdateList
    signal listOpened
    signal listClosed

    width: 151
    height: header.height

    function setCurIndex(index) {
        files.lvItems.currentIndex = index
    }

    function getCurIndex() {
        return files.lvItems.currentIndex
    }

    function showList() {
        drawer.show()
    }

    function closeList() {
        drawer.close()
    }

    function currentText() {
        const index = files.lvItems.currentIndex
        return index < 0 || index >= mdItems.count ? "" : mdItems.get(index).textX
    }

    ListHeader {
        id: header
        width: fileButton.width
        text: fileButton.currentText()
        highlighted: fileButton.isSelect
        onClicked: {
            if (!fileButton.isSelect && !drawer.opening) {
                fileButton.requestToUpdateList()
            }
            drawer.toggle()
        }
    }

    ListDrawer {
        id: drawer
        y: header.height - 1
        width: fileButton.width
        openHeight: files.height
        duration: animation_speed * 0.5
        onOpeningStarted: fileButton.listOpened()
        onClosed: fileButton.listClosed()

        FileList {
            id: files
            width: parent.width
            mdItems: fileButton.mdItems
            onListElementClicked: index => {
                fileButton.closeList()
                fileButton.listElementClicked(index)
            }
        }
    }
}
