import QtQuick

// Eight value buttons in two rows of four. A button with a value above 0 can become
// current; the "▼" of each opens a menu of values to give it.
Item {
    id: group

    property var valueForIndex: [0, 0, 0, 0, 0, 0, 0, 0]
    property int currentIndex: 0
    property int maxStage: 8
    property var valueForMenuIndex: []
    property int menuCounter: 18
    property int currentMenuIndex: -1

    signal clicked(int index)
    signal valueChanged(int index, int value)

    width: 300
    height: 58

    function buttonX(index) {
        return 4 + (index % 4) * 74
    }

    function buttonY(index) {
        return 4 + Math.floor(index / 4) * 26
    }

    function offeredValues() {
        return valueForMenuIndex.slice(0, Math.min(menuCounter, valueForMenuIndex.length))
    }

    function openMenu(index, clickX) {
        if (currentMenuIndex === index) {
            closeMenu()
            return
        }
        currentMenuIndex = index
        menu.anchorX = clickX
        menu.anchorY = buttonY(index) + 24
        menuFadeOut.stop()
        menu.visible = true
        menuFadeIn.restart()
    }

    function closeMenu() {
        currentMenuIndex = -1
        menuFadeIn.stop()
        menuFadeOut.restart()
    }

    // Only an open menu chooses: one fading out after its "▼" closed it has no stage.
    function choose(value) {
        const index = currentMenuIndex
        if (index < 0 || index >= valueForIndex.length) {
            return
        }
        const values = valueForIndex.slice()
        values[index] = value
        valueForIndex = values
        closeMenu()
        valueChanged(index, value)
    }

    Image {
        asynchronous: startingUp
        anchors.fill: parent
        source: sourceBtnGroup_8_BASE
    }

    Repeater {
        model: 8
        Item {
            x: group.buttonX(index)
            y: group.buttonY(index)
            width: 70
            height: 24
            visible: index < group.maxStage

            Image {
                asynchronous: startingUp
                anchors.fill: parent
                source: buttonArea.containsMouse || group.currentIndex === index ? sourceBtnGroup2_FILLER_1
                                                                                : sourceBtnGroup2_FILLER_0
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                text: group.valueForIndex[index] === 0 ? "×" : group.valueForIndex[index]
                font.family: globalSetting_fontFamily
                font.pixelSize: globalSetting_size
                font.bold: group.currentIndex === index
                color: group.currentIndex === index ? "#0b0e12" : globalSetting_color_enable
            }
            MouseArea {
                id: buttonArea
                width: parent.width - 18
                height: parent.height
                hoverEnabled: true
                onClicked: {
                    if (group.valueForIndex[index] > 0) {
                        group.currentIndex = index
                        group.clicked(index)
                    }
                }
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                text: "▼"
                font.pixelSize: globalSetting_size - 3
                color: arrowArea.containsMouse || group.currentMenuIndex === index ? globalSetting_color
                                                                                  : globalSetting_color_enable
                MouseArea {
                    id: arrowArea
                    anchors.fill: parent
                    anchors.margins: -4
                    hoverEnabled: true
                    onClicked: mouse => group.openMenu(index, group.mapFromItem(arrowArea, mouse.x, mouse.y).x)
                }
            }
        }
    }

    Grid {
        id: menu
        objectName: "valueMenu"

        property real anchorX: 0
        property real anchorY: 0

        z: 10
        columns: 3
        spacing: 2
        enabled: group.currentMenuIndex >= 0
        visible: false
        opacity: 0
        x: anchorX - width / 2
        y: anchorY

        Repeater {
            model: group.offeredValues()
            ButtonGroupPro_8_Menu {
                value: modelData
                isCurrent: group.currentMenuIndex >= 0 && group.valueForIndex[group.currentMenuIndex] === modelData
                onChosen: value => group.choose(value)
            }
        }
    }

    NumberAnimation {
        id: menuFadeIn
        target: menu
        property: "opacity"
        to: 1
        duration: animation_speed * 1.5
    }

    NumberAnimation {
        id: menuFadeOut
        target: menu
        property: "opacity"
        to: 0
        duration: animation_speed
        onFinished: menu.visible = false
    }
}
