import QtQuick
import T6config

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

    // The sensor and lighting side: what the profile and the mouse answer, and what
    // the pages send.
    property var values: MouseValues {}
    property int sensorType: 0
    property bool logoLed: false
    property int stages: 8
    property int rate: 2
    property var pointer: [5, 2, 5]
    property int stage: 2
    property var dpi: [500, 1000, 1500, 2000, 0, 0, 0, 0]
    property var ledColours: ({})
    property var ledEffect: [2, 7, 4]
    property bool ledPower: true
    property var pointerSupported: ({ cursorSpeed: true, verticalScrollLines: false, doubleClickSpeed: true, desktop: "X11" })
    property var sent: []

    function send(name, args) {
        sent = sent.concat([[name].concat(args)])
    }
    function sentOf(name) {
        return sent.filter(call => call[0] === name).map(call => call.slice(1))
    }

    function getSensorType() { return sensorType }
    function chkIsLogoLedWork() { return logoLed }
    function ui_91H_SyncDPI() { return stages }
    function ui_81H_GetReportRate() { return rate }
    function getCursorSpeed() { return pointer[0] }
    function getVerticalScrollLines() { return pointer[1] }
    function getDoubleClickSpeed() { return pointer[2] }
    function ui_8BH_GetCurrentDPIStage() { return stage }
    function ui_91H_GetDPISet() { return dpi }
    function ui_90H_GetLED8StageColor(type) { return ledColours[type] || [] }
    function ui_8DH_GetRGBLedEffect() { return ledEffect }
    function getLedPower() { return ledPower }
    function pointerSupport() { return pointerSupported }
    function ui_11H_SetDPISet(stageCount, dpiBytes, dpiValues) { send("11H", [stageCount, dpiBytes, dpiValues]) }
    function ui_10H_SetLED8StageColor(type, colourBytes) { send("10H", [type, colourBytes]) }
    function ui_0DH_SetRGBLedEffect(effect, option1, option2, configs) { send("0DH", [effect, option1, option2, configs]) }
    function ui_01H_SetReportRate(rateByte) { send("01H", [rateByte]) }
    function ui_0BH_SetCurrentDPIStage(stage) { send("0BH", [stage]) }
    function setCursorSpeed(n) { send("cursor", [n]) }
    function setVerticalScrollLines(n) { send("scroll", [n]) }
    function setDoubleClickSpeed(n) { send("double", [n]) }

    function playMedia_Index(index) {
    }

    property var lightingDefaults: []
    property var sensorDefaults: []
    function loadDefaultProfile(page) {
        return [defaults, [], lightingDefaults, sensorDefaults][page] || []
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
