import QtQuick

// A scrollable list of names (role textX, editable) with a value at the right (role
// textR). A left click selects a row or, on the selected row, clears the selection;
// a right click only reports the row.
Item {
    id: fileList

    property ListModel mdItems: ListModel {}
    property alias lvItems: list

    signal listElementClicked(int index)
    signal listElementRightBtnClicked(int index)
    signal editFileName_start(int tarIndex)
    signal editFileName_completed(string oldName, string newName)

    width: 151
    height: 200

    function editFileName(index) {
        if (index < 0 || index >= mdItems.count) {
            return
        }
        list.editingIndex = index
        editFileName_start(index)
    }

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourceFilelist
    }

    ListView {
        id: list

        property int editingIndex: -1

        anchors.fill: parent
        anchors.margins: 2
        clip: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: fileList.mdItems
        // An emptied list has no current row (set after the view has settled its own).
        onCountChanged: Qt.callLater(() => {
            if (count === 0) {
                currentIndex = -1
            }
        })

        delegate: Item {
            id: row
            width: list.width - (scrollBar.visible ? scrollBar.width + 1 : 0)
            height: 20

            Rectangle {
                anchors.fill: parent
                color: globalSetting_color
                opacity: index === list.currentIndex ? 0.22 : (rowArea.containsMouse ? 0.1 : 0)
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: globalSetting_color_disable
                opacity: 0.25
            }

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.right: valueText.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                visible: list.editingIndex !== index
                text: model.textX
                font.family: globalSetting_fontFamily
                font.pixelSize: globalSetting_size
                color: index === list.currentIndex || rowArea.containsMouse ? globalSetting_color
                                                                             : globalSetting_color_enable
            }

            Text {
                id: valueText
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                text: model.textR !== undefined ? model.textR : ""
                font.family: globalSetting_fontFamily
                font.pixelSize: globalSetting_size
                color: globalSetting_color_enable
            }

            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: mouse => {
                    if (mouse.button === Qt.RightButton) {
                        fileList.listElementRightBtnClicked(index)
                        return
                    }
                    list.currentIndex = list.currentIndex === index ? -1 : index
                    fileList.listElementClicked(list.currentIndex)
                }
            }

            TextInput {
                id: editor
                objectName: "nameEditor"
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: list.editingIndex === index
                font.family: globalSetting_fontFamily
                font.pixelSize: globalSetting_size
                color: globalSetting_color
                selectByMouse: true
                onVisibleChanged: {
                    if (visible) {
                        text = model.textX || ""
                        selectAll()
                        forceActiveFocus()
                    }
                }
                Keys.onReturnPressed: commit()
                Keys.onEnterPressed: commit()
                // Leaving without Enter keeps the old name.
                onActiveFocusChanged: {
                    if (!activeFocus && list.editingIndex === index) {
                        list.editingIndex = -1
                    }
                }

                function commit() {
                    const oldName = model.textX
                    fileList.mdItems.setProperty(index, "textX", text)
                    list.editingIndex = -1
                    fileList.editFileName_completed(oldName, text)
                }
            }
        }
    }

    // The scroll bar, shown when the rows do not fit; it can be dragged.
    Rectangle {
        id: scrollBar
        visible: list.contentHeight > list.height
        x: parent.width - width - 2
        y: 2 + (list.height - height) * (list.contentY / Math.max(1, list.contentHeight - list.height))
        width: 5
        height: Math.max(16, list.height * list.height / Math.max(1, list.contentHeight))
        radius: 2
        color: globalSetting_color
        opacity: barArea.pressed || barArea.containsMouse ? 0.9 : 0.5

        MouseArea {
            id: barArea
            anchors.fill: parent
            hoverEnabled: true
            drag.target: parent
            drag.axis: Drag.YAxis
            drag.minimumY: 2
            drag.maximumY: 2 + list.height - scrollBar.height
            onPositionChanged: {
                if (pressed) {
                    list.contentY = (scrollBar.y - 2) / Math.max(1, list.height - scrollBar.height)
                                    * (list.contentHeight - list.height)
                }
            }
        }
    }
}
