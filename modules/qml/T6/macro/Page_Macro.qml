import QtQuick
import "../../common"

// Function page 1: the macro files and the action list of the chosen one. Every
// change of the actions is saved at once; saving re-sends a macro bound to a button.
FunctionPage {
    id: page

    readonly property int tagLength: 10
    readonly property string tagDown: "    [Down]"
    readonly property string tagUp: "      [Up]"
    readonly property string tagDelay: "   [Delay]"

    property bool isRecordStart: false
    // One whole action string; after a copy it pastes any number of times, after a cut once.
    property string scrapbook: ""
    property bool isUnlimitedCopy: false
    // The macro row whose name is being edited.
    property int renamingRow: -1

    readonly property int currentMacro: macroFiles.lvItems.currentIndex
    readonly property int currentAction: actionRows.lvItems.currentIndex
    readonly property bool hasMacro: currentName().length > 0
    readonly property bool hasAction: currentAction >= 0

    // How often the page was asked to read its settings.
    property int refreshes: 0

    title: textOf(75, "MACRO")

    function initUI() {
        refreshes += 1
        refreshMacroList()
    }

    function refreshUI() {
        initUI()
    }

    function translateStrings() {
    }

    // ---- The macro list ----

    function refreshMacroList() {
        macroModel.clear()
        for (const name of ui_View.getMacroIniNames()) {
            macroModel.append({ textX: name.slice(0, -4), textR: "" })
        }
        macroFiles.lvItems.currentIndex = -1
        reloadActions()
    }

    function currentName() {
        return currentMacro >= 0 && currentMacro < macroModel.count ? macroModel.get(currentMacro).textX : ""
    }

    function addMacro() {
        const name = ui_View.createMacroIni()
        if (name && name.length > 0) {
            macroModel.append({ textX: name, textR: "" })
            macroFiles.lvItems.currentIndex = macroModel.count - 1
            macroFiles.lvItems.positionViewAtEnd()
            reloadActions()
        }
    }

    function deleteMacro() {
        if (ui_View.deleteMacroIni(currentName())) {
            macroModel.remove(currentMacro)
            macroFiles.lvItems.currentIndex = -1
            reloadActions()
        }
    }

    function renameMacro(row, oldName, newName) {
        // A name the file could not take is not shown: the row names the file as it is.
        if (!ui_View.renameMacroIniFile(oldName, newName)) {
            macroModel.setProperty(row, "textX", oldName)
        }
    }

    function contextChosen(item, row) {
        const name = row >= 0 && row < macroModel.count ? macroModel.get(row).textX : ""
        switch (item) {
        case 0:
            ui_View.loadMacroIniFromFile(name)
            if (row === currentMacro) {
                reloadActions()
            }
            break
        case 1:
            ui_View.saveMacroIniToFile(name)
            break
        case 2:
            macroFiles.editFileName(row)
            break
        }
    }

    // ---- The action list ----

    function row(action) {
        return { textX: action.slice(0, -tagLength), textR: action.slice(-tagLength) }
    }

    function reloadActions() {
        actionModel.clear()
        if (hasMacro) {
            for (const action of ui_View.loadMacroIni(currentName())) {
                actionModel.append(row(action))
            }
        }
        actionRows.lvItems.currentIndex = -1
    }

    function actionStrings() {
        const actions = []
        for (let i = 0; i < actionModel.count; ++i) {
            const entry = actionModel.get(i)
            actions.push(entry.textX + entry.textR)
        }
        return actions
    }

    function save() {
        if (!ui_View.saveMacroIni(currentName(), actionStrings())) {
            actionModel.clear()
        }
    }

    // Before the selected row, which stays selected; at the end when none is.
    function insert(actions) {
        const at = currentAction
        actions.forEach((action, i) => {
            if (at < 0) {
                actionModel.append(row(action))
            } else {
                actionModel.insert(at + i, row(action))
            }
        })
        if (at >= 0) {
            actionRows.lvItems.currentIndex = at + actions.length
        }
        save()
    }

    // Removes the selected row; the selection stays at its place, or on the last row.
    function takeSelected() {
        const at = currentAction
        const action = actionStrings()[at]
        actionModel.remove(at)
        actionRows.lvItems.currentIndex = Math.min(at, actionModel.count - 1)
        return action
    }

    function deleteAction() {
        takeSelected()
        save()
    }

    function cutAction() {
        scrapbook = takeSelected()
        isUnlimitedCopy = false
        save()
    }

    function copyAction() {
        scrapbook = actionStrings()[currentAction]
        isUnlimitedCopy = true
    }

    function pasteAction() {
        const action = scrapbook
        if (!isUnlimitedCopy) {
            scrapbook = ""
        }
        insert([action])
    }

    function pressAndRelease(name) {
        if (name !== undefined) {
            insert([name + tagDown, name + tagUp])
        }
    }

    function addMouseButton() {
        pressAndRelease(_KeyCodeString.mousecodeTostr(0xF0 + mouseButtons.getCurIndex()))
    }

    function addKey() {
        pressAndRelease(_KeyCodeString.keycodeTostr(keyInput.tmpKeycodeUSB))
    }

    function addDelay() {
        delayInput.commit()
        insert([delayInput.value + tagDelay])
    }

    // ---- Recording ----

    function record() {
        actionModel.clear()
        if (hasMacro) {
            isRecordStart = true
        }
    }

    function stop() {
        isRecordStart = false
        save()
    }

    // Key events relayed by the product scene: recorded while recording, and given
    // to the key input, which takes one only while armed.
    function detectKeyboard(isDown, usbCode) {
        keyInput.detectKeyboard(isDown, usbCode)
        if (isRecordStart) {
            const name = _KeyCodeString.keycodeTostr(usbCode)
            if (name !== undefined) {
                actionModel.append(row(name + (isDown ? tagDown : tagUp)))
                actionRows.lvItems.positionViewAtEnd()
            }
        }
    }

    ListModel { id: macroModel }
    ListModel { id: actionModel }
    ListModel {
        id: mouseButtonModel
        ListElement { textX: "MOUSE【 LEFT 】" }
        ListElement { textX: "MOUSE【 RIGHT 】" }
        ListElement { textX: "MOUSE【 MIDDLE 】" }
        ListElement { textX: "MOUSE【 BACKWARD 】" }
        ListElement { textX: "MOUSE【 FORWARD 】" }
    }

    // ---- The page ----

    ListCaption {
        target: macroFiles
        text: page.textOf(44, "MACRO")
    }

    FileList {
        id: macroFiles
        objectName: "macroFiles"
        x: 30
        y: 84
        height: 240
        mdItems: macroModel
        enabled: !page.isRecordStart
        onListElementClicked: page.reloadActions()
        onListElementRightBtnClicked: index => {
            const at = macroFiles.mapToItem(page, 0, 0)
            const rowY = index * 20 - macroFiles.lvItems.contentY
            macroMenu.open(index, at.x + 20, at.y + rowY + 18)
        }
        onEditFileName_start: index => page.renamingRow = index
        onEditFileName_completed: (oldName, newName) => page.renameMacro(page.renamingRow, oldName, newName)
    }

    Image {
        asynchronous: startingUp
        x: macroFiles.x
        y: macroFiles.y + macroFiles.height + 8
        width: macroFiles.width
        source: sourceBtnFileListFrame

        Row {
            anchors.centerIn: parent
            spacing: 20
            ToolButton {
                objectName: "addMacro"
                source0: sourceAdd0
                source1: sourceAdd1
                enabled: !page.isRecordStart
                onClicked: page.addMacro()
            }
            ToolButton {
                objectName: "deleteMacro"
                source0: sourceDelete0
                source1: sourceDelete1
                enabled: page.hasMacro && !page.isRecordStart
                onClicked: page.deleteMacro()
            }
        }
    }

    ListCaption {
        target: actionRows
        text: page.textOf(45, "ACTION")
    }

    FileList {
        id: actionRows
        objectName: "actionRows"
        x: 200
        y: 84
        width: 200
        height: 240
        mdItems: actionModel
    }

    Image {
        asynchronous: startingUp
        x: actionRows.x
        y: actionRows.y + actionRows.height + 8
        width: actionRows.width
        source: sourceBtnFileListFrame

        Row {
            anchors.centerIn: parent
            spacing: 20
            ToolButton {
                objectName: "record"
                source0: sourceRecord0
                source1: sourceRecord1
                enabled: page.hasMacro && !page.isRecordStart
                onClicked: page.record()
            }
            ToolButton {
                objectName: "stop"
                source0: sourceStop0
                source1: sourceStop1
                enabled: page.isRecordStart
                onClicked: page.stop()
            }
        }
    }

    // Delete, cut, paste and copy of the selected action, with captions on hover.
    Column {
        id: editColumn
        x: actionRows.x + actionRows.width + 10
        y: actionRows.y
        spacing: 10
        ToolButton {
            objectName: "deleteAction"
            source0: sourceSolidDelete0
            source1: sourceSolidDelete1
            caption: page.textOf(80, "DELETE")
            enabled: page.hasAction && !page.isRecordStart
            onClicked: page.deleteAction()
        }
        ToolButton {
            objectName: "cutAction"
            source0: sourceSolidCut0
            source1: sourceSolidCut1
            caption: page.textOf(81, "CUT")
            enabled: page.hasAction && !page.isRecordStart
            onClicked: page.cutAction()
        }
        ToolButton {
            objectName: "pasteAction"
            source0: sourceSolidPaste0
            source1: sourceSolidPaste1
            caption: page.textOf(82, "PASTE")
            enabled: page.scrapbook.length > 0 && page.hasMacro && !page.isRecordStart
            onClicked: page.pasteAction()
        }
        ToolButton {
            objectName: "copyAction"
            source0: sourceSolidCopy0
            source1: sourceSolidCopy1
            caption: page.textOf(83, "COPY")
            enabled: page.hasAction && !page.isRecordStart
            onClicked: page.copyAction()
        }
    }

    // The editor: a mouse button, a key or a delay, each with its add button.
    Column {
        x: 522
        y: actionRows.y
        spacing: 16
        enabled: page.hasMacro && !page.isRecordStart
        opacity: enabled ? 1 : 0.4
        z: 5

        Row {
            spacing: 8
            z: 2
            DropdownList {
                id: mouseButtons
                objectName: "mouseButtons"
                mdItems: mouseButtonModel
                defaultIndex: 0
            }
            ToolButton {
                objectName: "addMouseButton"
                source0: sourceAdd0
                source1: sourceAdd1
                enabled: mouseButtons.getCurIndex() >= 0
                onClicked: page.addMouseButton()
            }
        }
        Row {
            spacing: 8
            KeyInput_2 {
                id: keyInput
                objectName: "keyInput"
            }
            ToolButton {
                objectName: "addKey"
                source0: sourceAdd0
                source1: sourceAdd1
                enabled: keyInput.tmpKeycodeUSB > 0
                onClicked: page.addKey()
            }
        }
        Row {
            spacing: 8
            ValueInput {
                id: delayInput
                objectName: "delayInput"
                prefix: "DELAY【 "
                suffix: " 】ms"
                value: 1000
                minimum: 10
                maximum: 65535
                maxLength: 5
            }
            ToolButton {
                objectName: "addDelay"
                source0: sourceAdd0
                source1: sourceAdd1
                onClicked: page.addDelay()
            }
        }
    }

    ContextMenu {
        id: macroMenu
        objectName: "macroMenu"
        width: 70
        z: 20
        entries: [{ text: "LOAD", string: 84 }, { text: "SAVE", string: 85 }, { text: "RENAME", string: 112 },
                  { text: "CANCEL", string: 78 }]
        onChosen: (item, row) => page.contextChosen(item, row)
    }
}
