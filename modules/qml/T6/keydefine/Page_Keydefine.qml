import QtQuick
import "../../common"
import "KeyFunctions.js" as KeyFunctions

// Function page 0: picks a button of the mouse and gives it a function. Edits change
// the page's matrix only; apply sends all sixteen codes. Macros are the exception:
// binding one sends it to the mouse at once, and the macro files keep the binding.
FunctionPage {
    id: page

    // The product layout strings: which key IDs the mouse has, and their names.
    property var layoutStrings: []
    // The selected key ID (-1 for none) and the category its controls show.
    readonly property int selectedId: mouseModel.selectedId
    property int category: -1
    property var macroNames: []
    // The names the button drop-down shows, one per line.
    property string shownButtonNames: ""
    // How often the page read its settings (initialise or refresh).
    property int refreshes: 0

    title: textOf(74, "KEY")

    function tr(entry) {
        return KeyFunctions.text(entry, globalSetting_stringList)
    }

    // ---- Reading the profile ----

    function initUI() {
        refreshes += 1
        mouseModel.setDefaults(ui_View.loadDefaultProfile(0))
        updateVisibleButtons(false)
        // The macro names are listed again wherever they are used (the list opening, a
        // macro code shown, a binding), so a profile switch need not list them.
        scrollSwap.isSelect = ui_View.getScrollPinSwap()
        for (let id = 0; id < 16; ++id) {
            mouseModel.setCode(id, KeyFunctions.codeOf(ui_View.getKeydefine(id)))
        }
        showFunction()
    }

    function refreshUI() {
        initUI()
    }

    function translateStrings() {
        for (const [model, table] of [[categoryModel, KeyFunctions.categories], [mouseListModel, KeyFunctions.mouseActions],
                                      [mediaModel, KeyFunctions.mediaKeys], [fireButtonModel, KeyFunctions.fireButtons]]) {
            table.forEach((entry, i) => model.setProperty(i, "textX", tr(entry)))
        }
        updateVisibleButtons(true)
    }

    // The drop-down offers the key IDs with a layout string. Before the strings are
    // loaded it names the nine buttons of the T6.
    function updateVisibleButtons(selectFourth) {
        const ids = []
        const names = []
        if (!layoutStrings.some(name => name)) {
            [0, 1, 2, 3, 4, 5, 6, 14, 15].forEach((id, i) => {
                ids.push(id)
                names.push("KEY " + String.fromCharCode(0xFF11 + i))
            })
        } else {
            for (let id = 0; id < 16 && id < layoutStrings.length; ++id) {
                if (layoutStrings[id]) {
                    ids.push(id)
                    names.push(layoutStrings[id])
                }
            }
        }
        const keep = mouseModel.selectedId
        if (names.join("\n") !== shownButtonNames) {
            buttonModel.clear()
            ids.forEach((id, i) => buttonModel.append({ textX: names[i], keyId: id }))
            mouseModel.selectableIds = ids
            shownButtonNames = names.join("\n")
        }
        if (selectFourth) {
            selectIndex(Math.min(3, ids.length - 1))
        } else {
            selectIndex(ids.indexOf(keep))
        }
    }

    function selectIndex(index) {
        buttonList.setCurIndex(index)
        mouseModel.selectedId = index >= 0 ? buttonModel.get(index).keyId : -1
        showFunction()
    }

    function selectKey(keyId) {
        dropFocus()
        selectIndex(mouseModel.selectableIds.indexOf(keyId))
    }

    // The chosen macro stays chosen by its name.
    function reloadMacroNames() {
        const chosen = macroList.getCurIndex() >= 0 ? macroNames[macroList.getCurIndex()] : undefined
        const names = ui_View.getMacroIniNames().map(name => name.slice(0, -4))
        macroNames = names
        macroModel.clear()
        names.forEach(name => macroModel.append({ textX: name, textR: "" }))
        macroList.setCurIndex(chosen === undefined ? -1 : names.indexOf(chosen))
    }

    function selectedCode() {
        return selectedId >= 0 ? mouseModel.code(selectedId) : KeyFunctions.NONE
    }

    function write(code) {
        if (selectedId >= 0) {
            mouseModel.setCode(selectedId, code)
        }
    }

    // ---- Showing a code in the controls ----

    function clearControls() {
        keyInput.setKeycodeUSB(-1)
        mouseList.setCurIndex(-1)
        mediaList.setCurIndex(-1)
        modifierList.setCurIndex(-1)
        comboKey2.setKeycodeUSB(-1)
        comboKey3.setKeycodeUSB(-1)
        macroList.setCurIndex(-1)
        macroControls.playMode = 0
        macroCount.value = 1
        fireButtonList.setCurIndex(-1)
        fireKey.setKeycodeUSB(-1)
        fireControls.source = 0
        fireCount.value = KeyFunctions.FIRE_COUNT_DEFAULT
        fireSpeed.setCurIndex(-1)
    }

    function showFunction() {
        clearControls()
        if (selectedId < 0) {
            setCategory(-1)
            return
        }
        const shown = KeyFunctions.decode(selectedCode())
        switch (shown.category) {
        case KeyFunctions.KEYBOARD:
            keyInput.setKeycodeUSB(shown.key)
            break
        case KeyFunctions.MOUSE:
            mouseList.setCurIndex(shown.mouse)
            break
        case KeyFunctions.MEDIA:
            mediaList.setCurIndex(shown.media)
            break
        case KeyFunctions.COMBO:
            modifierList.setCurIndex(shown.modifier)
            comboKey2.setKeycodeUSB(shown.key2)
            comboKey3.setKeycodeUSB(shown.key3)
            break
        case KeyFunctions.MACRO:
            showMacro(shown.macroId - 1)
            macroControls.playMode = shown.playMode
            break
        case KeyFunctions.FIRE:
            fireControls.source = shown.fireButton >= 0 ? 0 : 1
            fireButtonList.setCurIndex(shown.fireButton)
            fireKey.setKeycodeUSB(shown.fireButton >= 0 ? -1 : shown.fireKey)
            fireSpeed.setCurIndex(shown.speed)
            fireCount.value = shown.count
            break
        }
        setCategory(shown.category)
    }

    function setCategory(index) {
        category = index
        categoryList.setCurIndex(index)
    }

    // The macro bound to a macro index: the last in list order when several are.
    function showMacro(macroIndex) {
        reloadMacroNames()
        let found = -1
        let count = 1
        macroNames.forEach((name, i) => {
            const config = ui_View.loadMacroIniConfig(name)
            if (config.length > 1 && Number(config[0]) === macroIndex) {
                found = i
                count = Number(config[1])
            }
        })
        macroList.setCurIndex(found)
        macroCount.value = count
    }

    // The code the shown controls stand for, or null when they stand for none.
    function controlsCode() {
        switch (category) {
        case KeyFunctions.KEYBOARD:
            return keyInput.tmpKeycodeUSB > 0 ? KeyFunctions.keyboardCode(keyInput.tmpKeycodeUSB) : null
        case KeyFunctions.MOUSE:
            return mouseList.getCurIndex() >= 0 ? KeyFunctions.mouseActions[mouseList.getCurIndex()].code : null
        case KeyFunctions.MEDIA:
            return mediaList.getCurIndex() >= 0 ? KeyFunctions.mediaCode(mediaList.getCurIndex()) : null
        case KeyFunctions.COMBO:
            return KeyFunctions.comboCode(Math.max(0, modifierList.getCurIndex()), comboKey2.tmpKeycodeUSB,
                                          comboKey3.tmpKeycodeUSB)
        case KeyFunctions.MACRO: {
            const code = selectedCode()
            return code[0] === 0x09 ? KeyFunctions.macroCode(macroControls.playMode, code[2]) : null
        }
        case KeyFunctions.FIRE: {
            const source = fireSource()
            return source > 0 ? KeyFunctions.fireCode(source, fireSpeed.getCurIndex(), fireCount.value) : null
        }
        case KeyFunctions.LED:
            return KeyFunctions.LED_CONTROL
        }
        return null
    }

    function writeControls() {
        const code = controlsCode()
        if (code !== null) {
            write(code)
        }
    }

    // ---- Guarding the last left click ----

    // Asks before the last visible left-click button loses its function.
    function leftClickMayGo() {
        if (!KeyFunctions.sameCode(selectedCode(), KeyFunctions.LEFT_CLICK)) {
            return true
        }
        const lefts = mouseModel.selectableIds.filter(id => KeyFunctions.sameCode(mouseModel.code(id), KeyFunctions.LEFT_CLICK))
        return lefts.length > 1 || ui_View.getMsgAns_FoolProofing()
    }

    // ---- Editing ----

    function chooseCategory(index) {
        if (index === category) {
            return
        }
        if (!leftClickMayGo()) {
            setCategory(KeyFunctions.MOUSE)
            return
        }
        clearControls()
        releaseMacro()
        setCategory(index)
        if (index === KeyFunctions.LED) {
            write(KeyFunctions.LED_CONTROL)
        }
    }

    function chooseMouseAction(index) {
        const code = KeyFunctions.mouseActions[index].code
        if (!KeyFunctions.sameCode(code, selectedCode()) && !leftClickMayGo()) {
            mouseList.setCurIndex(0)
            return
        }
        write(code)
    }

    function keyCaptured(input) {
        // A key without a name cannot be shown, so it is not taken.
        if (input.tmpKeycodeUSB === 0) {
            showFunction()
            return false
        }
        return true
    }

    function fireSource() {
        if (fireControls.source === 0) {
            const index = fireButtonList.getCurIndex()
            return index >= 0 ? KeyFunctions.fireButtons[index].code : 0
        }
        return fireKey.tmpKeycodeUSB
    }

    // ---- Macros ----

    // Binds the chosen macro to the selected button: its own macro index when it has
    // one, else the lowest index no button plays. The macro goes to the mouse now.
    function bindMacro() {
        if (selectedId < 0) {
            return
        }
        write(KeyFunctions.NONE)
        const chosen = macroList.getCurIndex()
        if (chosen >= 0 && chosen < macroNames.length) {
            const name = macroNames[chosen]
            const config = ui_View.loadMacroIniConfig(name)
            if (config.length > 0) {
                let index = Number(config[0])
                if (index < 0) {
                    index = KeyFunctions.freeMacroIndex(mouseModel.matrix())
                }
                if (index >= 0 && index < KeyFunctions.MACRO_SLOTS) {
                    ui_View.setMacroIniConfig(name, [index, macroCount.value])
                    ui_View.ui_13H_SetMacroKey(index + 1, name)
                    write(KeyFunctions.macroCode(macroControls.playMode, index + 1))
                }
            }
        }
        // A macro this button played before may now be played by none.
        tidyMacroBindings()
        if (selectedCode()[0] !== 0x09) {
            macroList.setCurIndex(-1)
        }
    }

    function releaseMacro() {
        if (selectedCode()[0] === 0x09) {
            write(KeyFunctions.NONE)
            tidyMacroBindings()
        }
    }

    // A macro whose index no button plays any more is unbound, so that its index can
    // be given to another macro without the two overwriting each other on the mouse.
    function tidyMacroBindings() {
        reloadMacroNames()
        const used = KeyFunctions.macroIndexesInUse(mouseModel.matrix())
        for (const name of macroNames) {
            const config = ui_View.loadMacroIniConfig(name)
            if (config.length > 0 && Number(config[0]) >= 0 && used.indexOf(Number(config[0])) < 0) {
                ui_View.setMacroIniConfig(name, [-1, 1])
            }
        }
    }

    // ---- Reset and apply ----

    function dropFocus() {
        fireCount.dropFocus()
        macroCount.dropFocus()
    }

    function reset() {
        fireCount.commit()
        dropFocus()
        if (selectedId < 0) {
            return
        }
        const defaults = mouseModel.keyCode_Default[selectedId]
        if (!KeyFunctions.sameCode(defaults, selectedCode()) && !leftClickMayGo()) {
            return
        }
        releaseMacro()
        write(defaults)
        showFunction()
    }

    function apply() {
        mainIten.setProtectUI(800)
        fireCount.commit()
        dropFocus()
        send()
    }

    function resetAll() {
        dropFocus()
        mouseModel.resetAll()
        tidyMacroBindings()
        showFunction()
    }

    function applyAll() {
        dropFocus()
        send()
    }

    function send() {
        ui_View.setScrollPinSwap(scrollSwap.isSelect)
        ui_View.ui_12H_SetKeyMatrix(mouseModel.src64())
    }

    // Key events relayed by the product scene; an input takes one only while armed.
    function detectKeyboard(isDown, usbCode) {
        for (const input of [keyInput, comboKey2, comboKey3, fireKey]) {
            input.detectKeyboard(isDown, usbCode)
        }
    }

    // ---- Models of the lists ----

    ListModel { id: buttonModel }
    ListModel { id: macroModel }
    ListModel { id: categoryModel }
    ListModel { id: mouseListModel }
    ListModel { id: mediaModel }
    ListModel { id: modifierModel }
    ListModel { id: fireButtonModel }

    Component.onCompleted: {
        for (const [model, table] of [[categoryModel, KeyFunctions.categories], [mouseListModel, KeyFunctions.mouseActions],
                                      [mediaModel, KeyFunctions.mediaKeys], [fireButtonModel, KeyFunctions.fireButtons]]) {
            table.forEach(entry => model.append({ textX: entry.text }))
        }
        KeyFunctions.modifiers.forEach(text => modifierModel.append({ textX: text }))
        updateVisibleButtons(false)
    }

    // ---- The page ----

    Model_KeyDefine_T6 {
        id: mouseModel
        objectName: "mouseModel"
        x: 70
        y: 90
        onPlaceClicked: keyId => page.selectKey(keyId)
    }

    // The hidden scroll-swap setting, sent with every apply.
    Checkbox {
        id: scrollSwap
        visible: false
        chkStr: globalSetting_stringList[108] || "SCROLL SWAP"
    }

    DropdownList {
        id: buttonList
        objectName: "buttonList"
        x: 230
        y: 70
        z: raised ? 10 : 2
        property bool raised: false
        mdItems: buttonModel
        onListOpened: raised = true
        onListClosed: raised = false
        onListElementClicked: index => {
            page.dropFocus()
            page.selectIndex(index)
        }
    }

    DropdownList {
        id: categoryList
        objectName: "categoryList"
        x: 230
        y: 120
        z: raised ? 10 : 1
        property bool raised: false
        enabled: page.selectedId >= 0
        mdItems: categoryModel
        onListOpened: raised = true
        onListClosed: raised = false
        onListElementClicked: index => page.chooseCategory(index)
    }

    // The controls of each category, in one place at the right.
    Item {
        id: controls
        x: 420
        y: 70
        width: 290
        height: 300
        enabled: page.selectedId >= 0

        KeyInput_2 {
            id: keyInput
            objectName: "keyInput"
            visible: page.category === KeyFunctions.KEYBOARD
            onInputComplete: usbCode => {
                if (page.keyCaptured(keyInput)) {
                    page.writeControls()
                }
            }
        }

        DropdownList {
            id: mouseList
            objectName: "mouseList"
            visible: page.category === KeyFunctions.MOUSE
            z: 10
            mdItems: mouseListModel
            onListElementClicked: index => page.chooseMouseAction(index)
        }

        DropdownList {
            id: mediaList
            objectName: "mediaList"
            visible: page.category === KeyFunctions.MEDIA
            z: 10
            visibleRows: 12
            mdItems: mediaModel
            onListElementClicked: index => page.writeControls()
        }

        Item {
            id: comboControls
            visible: page.category === KeyFunctions.COMBO

            DropdownList {
                id: modifierList
                objectName: "modifierList"
                z: 10
                mdItems: modifierModel
                onListElementClicked: index => page.writeControls()
            }
            Text {
                x: 151
                width: 20
                y: 3
                horizontalAlignment: Text.AlignHCenter
                text: "+"
                font.family: globalSetting_fontFamily
                font.pixelSize: globalSetting_size
                color: globalSetting_color_enable
            }
            KeyInput_2 {
                id: comboKey2
                objectName: "comboKey2"
                y: 40
                onInputComplete: usbCode => {
                    if (page.keyCaptured(comboKey2)) {
                        page.writeControls()
                    }
                }
            }
            KeyInput_2 {
                id: comboKey3
                objectName: "comboKey3"
                y: 80
                onInputComplete: usbCode => {
                    if (page.keyCaptured(comboKey3)) {
                        page.writeControls()
                    }
                }
            }
        }

        Item {
            id: macroControls
            property int playMode: 0
            visible: page.category === KeyFunctions.MACRO

            FileListButton {
                id: macroList
                objectName: "macroList"
                z: 10
                mdItems: macroModel
                onRequestToUpdateList: page.reloadMacroNames()
                onListElementClicked: index => page.bindMacro()
            }

            Repeater {
                id: playModeButtons
                model: KeyFunctions.playModes
                Item {
                    id: modeRow
                    required property int index
                    required property var modelData
                    y: 40 + index * 30
                    width: childrenRect.width
                    height: childrenRect.height
                    RadioButton {
                        objectName: "playMode" + modeRow.index
                        index: modeRow.index
                        isSelect: macroControls.playMode === modeRow.index
                        chkStr: page.tr(modeRow.modelData)
                        onClicked: mode => {
                            macroControls.playMode = mode
                            page.bindMacro()
                        }
                    }
                }
            }

            // The count stands beside normal play, the mode it counts for.
            Row {
                x: (playModeButtons.count > 0 ? playModeButtons.itemAt(0).width : 100) + 12
                y: 36
                spacing: 6
                ValueInput {
                    id: macroCount
                    objectName: "macroCount"
                    width: 60
                    value: 1
                    maximum: 65535
                    maxLength: 5
                    onAccepted: {
                        if (macroControls.playMode === 0) {
                            page.bindMacro()
                        }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.textOf(97, "TIMES")
                    font.family: globalSetting_fontFamily
                    font.pixelSize: globalSetting_size
                    color: globalSetting_color_enable
                }
            }
        }

        Item {
            id: fireControls
            // 0: a mouse button repeats, 1: a key.
            property int source: 0
            visible: page.category === KeyFunctions.FIRE

            RadioButton {
                objectName: "fireFromButton"
                y: 5
                index: 0
                isSelect: fireControls.source === 0
                onClicked: fireControls.source = 0
            }
            DropdownList {
                id: fireButtonList
                objectName: "fireButtonList"
                x: 22
                z: 10
                mdItems: fireButtonModel
                onListElementClicked: index => {
                    fireControls.source = 0
                    page.writeControls()
                }
            }
            RadioButton {
                objectName: "fireFromKey"
                y: 45
                index: 1
                isSelect: fireControls.source === 1
                onClicked: fireControls.source = 1
            }
            KeyInput_2 {
                id: fireKey
                objectName: "fireKey"
                x: 22
                y: 40
                onInputComplete: usbCode => {
                    if (page.keyCaptured(fireKey)) {
                        fireControls.source = 1
                        page.writeControls()
                    }
                }
            }
            ValueInput {
                id: fireCount
                objectName: "fireCount"
                x: 22
                y: 80
                prefix: "FIRE【"
                suffix: "】times"
                value: KeyFunctions.FIRE_COUNT_DEFAULT
                maximum: 255
                maxLength: 3
                onAccepted: page.writeControls()
            }
            Text {
                x: 22
                y: 124
                text: globalSetting_stringList[3] || "SPEED"
                font.family: globalSetting_fontFamily
                font.pixelSize: globalSetting_size
                color: globalSetting_color_enable
            }
            Slider {
                id: fireSpeed
                objectName: "fireSpeed"
                x: 22
                y: 144
                onSliderClicked: index => page.writeControls()
            }
        }
    }

    // Reset and apply of the selected button.
    ResetApplyButtons {
        objectName: "keyButtons"
        x: 620
        y: 340
        resetCaption: page.textOf(106, "DEFAULT")
        applyCaption: page.textOf(107, "APPLY")
        onReset: page.reset()
        onApply: page.apply()
    }
}
