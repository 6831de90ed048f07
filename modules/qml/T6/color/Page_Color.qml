import QtQuick
import "../../common"

// Function page 2: the mouse's lighting. The palette reaches the mouse as soon as it
// changes; power, effect, speed and brightness when the user applies.
FunctionPage {
    id: page

    // The effects with the sliders each uses; the code sent is the position + 1. Read
    // from the view on first use: the scene is made before the view is published.
    property var effects: []
    property int effectIndex: 0
    property bool power: true
    readonly property var effect: effects[effectIndex] || ({})
    // How often the page read its settings.
    property int refreshes: 0

    title: textOf(76, "COLOR")

    function loadEffects() {
        if (effects.length === 0) {
            effects = ui_View.values.effects()
            effects.forEach(entry => effectModel.append({ textX: entry.text }))
        }
    }

    function initUI(deviceApConfig) {
        loadEffects()
        const size = Number(deviceApConfig ? deviceApConfig[0] : 8)
        palette.maxStage = Number.isInteger(size) ? Math.max(0, Math.min(8, size)) : 8
        refreshUI()
    }

    function refreshUI() {
        refreshes += 1
        if (palette.setSrc24(ui_View.ui_90H_GetLED8StageColor(0))) {
            palette.setCurIndex(palette.getCurIndex())
        }
        const configs = ui_View.ui_8DH_GetRGBLedEffect()
        if (configs.length === 3) {
            showEffect(configs[0], configs[1], configs[2])
        }
        power = ui_View.getLedPower()
    }

    function translateStrings() {
        loadEffects()
        effects.forEach((entry, i) => effectModel.setProperty(i, "textX", textOf(entry.string, entry.text)))
    }

    function showEffect(listPosition, brightnessPosition, speedPosition) {
        effectIndex = clampIndex(listPosition, effects.length - 1)
        effectList.setCurIndex(effectIndex)
        brightness.setCurIndex(clampIndex(brightnessPosition, 7))
        speed.setCurIndex(clampIndex(speedPosition, 7))
    }

    function sendPalette() {
        ui_View.ui_10H_SetLED8StageColor(0, palette.src24())
    }

    // ---- Reset and apply ----

    function send() {
        palette.setTextInputFocus(false)
        const configs = [effectIndex, brightness.getCurIndex(), speed.getCurIndex()]
        const bytes = ui_View.values.lightingBytes(power, effectIndex + 1, configs[1], configs[2])
        ui_View.ui_0DH_SetRGBLedEffect(bytes[0], bytes[1], bytes[2], configs)
    }

    // The palette goes to the mouse now; power and effect with a later apply.
    function restoreDefaults() {
        palette.setTextInputFocus(false)
        const defaults = ui_View.loadDefaultProfile(2)
        if (palette.setSrc24(defaults.slice(0, 24))) {
            sendPalette()
            palette.setCurIndex(palette.getCurIndex())
        }
        if (defaults.length === 27) {
            power = true
            showEffect(defaults[24], defaults[25], defaults[26])
        }
    }

    function apply() {
        mainIten.setProtectUI(800)
        send()
    }

    function reset() {
        mainIten.setProtectUI(800)
        restoreDefaults()
    }

    function applyAll() {
        send()
    }

    function resetAll() {
        restoreDefaults()
    }

    ListModel { id: effectModel }

    Model_Color_T6 {
        x: 70
        y: 90
    }

    Checkbox {
        id: powerBox
        objectName: "powerBox"
        x: 230
        y: 70
        isSelect: page.power
        chkStr: page.textOf(87, "LED POWER ON")
        onClicked: select => page.power = select
    }

    ListCaption {
        target: effectList
        text: page.textOf(7, "EFFECTS")
    }

    DropdownList {
        id: effectList
        objectName: "effectList"
        x: 230
        y: 124
        z: 10
        enabled: page.power
        opacity: enabled ? 1 : 0.2
        mdItems: effectModel
        onListElementClicked: index => page.effectIndex = index
    }

    ListCaption {
        target: speed
        text: page.textOf(3, "SPEED")
    }

    Slider {
        id: speed
        objectName: "speed"
        x: 420
        y: 124
        enabled: page.power && page.effect.speed === true
        opacity: enabled ? 1 : 0.2
        Component.onCompleted: setCurIndex(4)
    }

    ListCaption {
        target: brightness
        text: page.textOf(4, "BRIGHTNESS")
    }

    Slider {
        id: brightness
        objectName: "brightness"
        x: 420
        y: 178
        enabled: page.power && page.effect.brightness === true
        opacity: enabled ? 1 : 0.2
    }

    ListCaption {
        target: palette
        text: page.textOf(35, "COLOR")
    }

    ColorGroup_8 {
        id: palette
        objectName: "palette"
        x: 230
        y: 232
        enabled: page.power && page.effect.palette === true
        opacity: enabled ? 1 : 0.2
        onClicked: page.sendPalette()
    }

    ResetApplyButtons {
        objectName: "colorButtons"
        x: 620
        y: 340
        resetCaption: page.textOf(106, "DEFAULT")
        applyCaption: page.textOf(107, "APPLY")
        onReset: page.reset()
        onApply: page.apply()
    }
}
