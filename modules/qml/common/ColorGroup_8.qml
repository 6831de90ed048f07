import QtQuick

// Eight colours in two rows of four swatches, the selected one edited with a colour
// strip and R, G, B fields. In eight-colour mode each entry is a colour ID into a fixed
// table instead, picked from a row of its eight swatches. Entries at or beyond
// maxStage are disabled and drawn empty.
Item {
    id: group

    property int currentIndex: 0
    property ListModel modColors: ListModel {}
    property int maxStage: 8
    property bool isCompat8Color: false
    readonly property var color8_RGB: [[255, 0, 0], [0, 255, 0], [0, 0, 255], [255, 0, 255], [0, 255, 255],
                                       [255, 255, 0], [255, 255, 255], [0, 0, 0]]
    readonly property int black: 7

    // After the user changed a colour (strip, fields, or an eight-colour swatch).
    signal clicked(int index)
    // Sent by the owner: give the fields the focus, or take it (committing an edit).
    signal setTextInputFocus(bool isFocus)

    width: 300
    height: 90

    function level(value) {
        return Math.max(0, Math.min(255, Math.round(Number(value) || 0)))
    }

    function colourId(value) {
        const id = Math.round(Number(value))
        return id >= 0 && id <= black ? id : black
    }

    function setCurIndex(index) {
        currentIndex = Math.max(0, Math.min(7, index))
        const entry = modColors.get(currentIndex)
        showInFields(entry.clrR, entry.clrG, entry.clrB)
    }

    function getCurIndex() {
        return currentIndex
    }

    function setColor8_Id(index, id) {
        modColors.setProperty(index, "color8_Id", colourId(id))
    }

    // One entry's colour, from outside: nothing is reported.
    function setColor(index, r, g, b) {
        modColors.set(index, { clrR: level(r), clrG: level(g), clrB: level(b) })
        if (index === currentIndex) {
            showInFields(r, g, b)
        }
    }

    // Where a colour comes from decides what follows it: 1 the strip (fields, swatch,
    // reported), 2 the fields (swatch, reported), 3 a swatch clicked (fields), any
    // other source (fields and swatch, not reported).
    function setRGB(source, r, g, b) {
        if (source !== 2) {
            showInFields(r, g, b)
        }
        if (source !== 3) {
            modColors.set(currentIndex, { clrR: level(r), clrG: level(g), clrB: level(b) })
        }
        if (source === 1 || source === 2) {
            clicked(currentIndex)
        }
    }

    function showInFields(r, g, b) {
        redField.value = level(r)
        greenField.value = level(g)
        blueField.value = level(b)
    }

    // The 24 colour bytes, entry 0's red, green, blue first.
    function src24() {
        const bytes = []
        for (let i = 0; i < 8; ++i) {
            const entry = modColors.get(i)
            bytes.push(entry.clrR, entry.clrG, entry.clrB)
        }
        return bytes
    }

    // Takes 24 colour bytes; a list of another length changes nothing.
    function setSrc24(bytes) {
        if (!bytes || bytes.length !== 24) {
            return false
        }
        for (let i = 0; i < 8; ++i) {
            setColor(i, bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2])
        }
        return true
    }

    function colorIds() {
        const ids = []
        for (let i = 0; i < 8; ++i) {
            ids.push(modColors.get(i).color8_Id)
        }
        return ids
    }

    // Takes eight colour IDs; a list of another length changes nothing.
    function setColorIds(ids) {
        if (!ids || ids.length !== 8) {
            return false
        }
        ids.forEach((id, i) => setColor8_Id(i, id))
        return true
    }

    function rgb(r, g, b) {
        return Qt.rgba(r / 255, g / 255, b / 255, 1)
    }

    function fixedColour(id) {
        return rgb(color8_RGB[id][0], color8_RGB[id][1], color8_RGB[id][2])
    }

    // Whether the selected entry has fixed colour id.
    function isChosen(id) {
        return currentIndex < modColors.count && modColors.get(currentIndex).color8_Id === id
    }

    function dropFocus() {
        redField.dropFocus()
        greenField.dropFocus()
        blueField.dropFocus()
    }

    onSetTextInputFocus: isFocus => isFocus ? redField.takeFocus() : dropFocus()

    Component.onCompleted: {
        while (modColors.count < 8) {
            modColors.append({ clrR: 0, clrG: 0, clrB: 0, color8_Id: black })
        }
    }

    Image {
        asynchronous: startingUp
        width: parent.width
        height: 58
        source: sourceBtnGroup_8_BASE
    }

    Repeater {
        model: group.modColors
        Item {
            id: swatch
            required property int index
            required property int clrR
            required property int clrG
            required property int clrB
            required property int color8_Id
            readonly property bool usable: index < group.maxStage
            objectName: "swatch" + index
            x: 4 + (index % 4) * 74
            y: 4 + Math.floor(index / 4) * 26
            width: 70
            height: 24
            enabled: usable

            Rectangle {
                anchors.fill: parent
                radius: 3
                color: "transparent"
                border.width: 1
                border.color: group.currentIndex === swatch.index ? globalSetting_color
                                                                   : (swatchArea.containsMouse ? globalSetting_color_enable
                                                                                               : "transparent")
                visible: swatch.usable
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: 2
                visible: swatch.usable
                color: group.isCompat8Color ? group.fixedColour(swatch.color8_Id)
                                            : group.rgb(swatch.clrR, swatch.clrG, swatch.clrB)
                border.width: 1
                border.color: globalSetting_color_disable
            }
            MouseArea {
                id: swatchArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    ui_View.playMedia_Index(0x04)
                    group.currentIndex = swatch.index
                    group.setRGB(3, swatch.clrR, swatch.clrG, swatch.clrB)
                }
            }
        }
    }

    // RGB mode: the strip and the fields edit the selected entry.
    Row {
        y: 66
        spacing: 8
        visible: !group.isCompat8Color
        enabled: group.currentIndex < group.maxStage

        ColorPicker {
            id: strip
            objectName: "strip"
            onPicked: (r, g, b) => group.setRGB(1, r, g, b)
        }
        Row {
            spacing: 3
            RgbField { id: redField; objectName: "redField"; label: "R "; onCommitted: group.setRGB(2, redField.value, greenField.value, blueField.value) }
            RgbField { id: greenField; objectName: "greenField"; label: "G "; onCommitted: group.setRGB(2, redField.value, greenField.value, blueField.value) }
            RgbField { id: blueField; objectName: "blueField"; label: "B "; onCommitted: group.setRGB(2, redField.value, greenField.value, blueField.value) }
        }
    }

    // Eight-colour mode: the selected entry takes one of the fixed colours.
    Row {
        y: 66
        spacing: 6
        visible: group.isCompat8Color
        enabled: group.currentIndex < group.maxStage

        Repeater {
            model: 8
            Rectangle {
                id: fixed
                required property int index
                objectName: "fixedColour" + index
                width: 20
                height: 20
                radius: 3
                color: group.fixedColour(index)
                border.width: fixedArea.containsMouse || group.isChosen(index) ? 2 : 1
                border.color: fixedArea.containsMouse ? globalSetting_color : globalSetting_color_disable
                MouseArea {
                    id: fixedArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        ui_View.playMedia_Index(0x04)
                        group.setColor8_Id(group.currentIndex, fixed.index)
                        group.clicked(group.currentIndex)
                    }
                }
            }
        }
    }
}
