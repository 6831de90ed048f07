import QtQuick

// A stand-in for the native view as the function pages see it: macro files, the
// profile's key assignments and the device calls, all kept in memory and recorded.
QtObject {
    // name -> { index, repeat, actions }; a missing name is a missing file.
    property var macros: ({})
    property var keydefine: []
    property var defaults: []
    property bool foolProofingAnswer: true
    property int foolProofingAsked: 0
    property var uploads: []
    property var keyMatrices: []
    property var scrollSwaps: []
    property var saves: []
    property bool renameWorks: true
    property int created: 0

    function playMedia_Index(index) {
    }

    function loadDefaultProfile(page) {
        return page === 0 ? defaults : []
    }

    function getKeydefine(id) {
        return keydefine[id] || []
    }

    function getScrollPinSwap() {
        return false
    }

    function setScrollPinSwap(isSwap) {
        scrollSwaps = scrollSwaps.concat([isSwap])
    }

    function ui_12H_SetKeyMatrix(src64) {
        keyMatrices = keyMatrices.concat([src64])
    }

    function getMsgAns_FoolProofing() {
        foolProofingAsked += 1
        return foolProofingAnswer
    }

    function getMacroIniNames() {
        return Object.keys(macros).sort((a, b) => a.toLowerCase() < b.toLowerCase() ? -1 : 1).map(n => n + ".bin")
    }

    function addMacro(name, index, repeat, actions) {
        const copy = Object.assign({}, macros)
        copy[name] = { index: index, repeat: repeat, actions: actions || [] }
        macros = copy
    }

    function loadMacroIniConfig(name) {
        const macro = macros[name]
        return macro ? [macro.index, macro.repeat] : []
    }

    function setMacroIniConfig(name, config) {
        if (macros[name]) {
            macros[name].index = config[0]
            macros[name].repeat = config[1]
        }
    }

    function ui_13H_SetMacroKey(macroId, name) {
        uploads = uploads.concat([[macroId, name]])
    }

    function createMacroIni() {
        created += 1
        const name = "Macro. " + String(created).padStart(3, "0")
        addMacro(name, -1, 1, [])
        return name
    }

    function deleteMacroIni(name) {
        if (!macros[name]) {
            return false
        }
        const copy = Object.assign({}, macros)
        delete copy[name]
        macros = copy
        return true
    }

    function loadMacroIni(name) {
        return macros[name] ? macros[name].actions.slice() : []
    }

    function saveMacroIni(name, actions) {
        saves = saves.concat([[name, actions.slice()]])
        if (!macros[name]) {
            return false
        }
        macros[name].actions = actions.slice()
        return true
    }

    function renameMacroIniFile(oldName, newName) {
        if (!renameWorks || !macros[oldName] || macros[newName]) {
            return false
        }
        addMacro(newName, macros[oldName].index, macros[oldName].repeat, macros[oldName].actions)
        return deleteMacroIni(oldName)
    }

    function loadMacroIniFromFile(name) {
    }

    function saveMacroIniToFile(name) {
    }
}
