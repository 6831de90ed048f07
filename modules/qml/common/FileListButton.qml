import QtQuick

// A drop-down that shows a FileList. Opening asks the owner to reload the entries
// first (requestToUpdateList); choosing a row closes the list.
Item {
    id: fileButton

    property ListModel mdItems: ListModel {}
    property bool isSelect: false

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
        const index = files.lvItems.currentIndex
        return index < 0 || index >= mdItems.count ? "" : mdItems.get(index).textX
    }

    ListHeader {
        id: header
        width: fileButton.width
        text: fileButton.currentText()
        highlighted: fileButton.isSelect
        onClicked: {
            if (fileButton.isSelect || opening.running) {
                fileButton.closeList()
            } else {
                fileButton.requestToUpdateList()
                fileButton.showList()
            }
        }
    }

    Item {
        id: drawer
        y: header.height - 1
        width: fileButton.width
        height: 0
        clip: true
        visible: height > 0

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

    NumberAnimation {
        id: opening
        target: drawer
        property: "height"
        from: 0
        to: files.height
        duration: animation_speed * 0.5
        easing.type: Easing.OutQuad
        onFinished: fileButton.isSelect = true
    }

    NumberAnimation {
        id: closing
        target: drawer
        property: "height"
        from: files.height
        to: 0
        duration: animation_speed * 0.5
        easing.type: Easing.OutQuad
        onFinished: {
            fileButton.isSelect = false
            fileButton.listClosed()
        }
    }
}
