import QtQuick
import "../../common"

// Function page 3: report rate, DPI stages, the DPI indicator colours and the desktop's
// pointer settings. DPI values and indicator colours reach the mouse as soon as they
// change; rate, current stage and pointer settings when the user applies.
FunctionPage {
    id: page

    property int sensorType: 0
    property int dpiMAXStage: 8
    // Which pointer sliders the desktop takes, and its name.
    property var pointerSupport: ({ cursorSpeed: true, verticalScrollLines: true, doubleClickSpeed: true })
    // How often the page read its settings.
    property int refreshes: 0

    title: textOf(86, "SENSOR")

    // The eight values as the type offers them: a value no menu has shows as off.
    function offered(values) {
        const menu = ui_View.values.dpiMenu(sensorType)
        const shown = []
        for (let stage = 0; stage < 8; ++stage) {
            const value = Number(values[stage])
            shown.push(menu.indexOf(value) >= 0 ? value : 0)
        }
        return shown
    }

    function initUI() {
        refreshes += 1
        sensorType = Number(ui_View.getSensorType())
        colours.isCompat8Color = ui_View.chkIsLogoLedWork()
        dpiMAXStage = clampIndex(ui_View.ui_91H_SyncDPI(), 8)
        pointerSupport = ui_View.pointerSupport()
        rate.valueForIndex = ui_View.values.rateNames()
        dpi.valueForMenuIndex = ui_View.values.dpiMenu(sensorType)
        dpi.menuCounter = dpi.valueForMenuIndex.length

        rate.setCurIndex(ui_View.values.ratePosition(Number(ui_View.ui_81H_GetReportRate())))
        cursorSpeed.setCurIndex(clampIndex(ui_View.getCursorSpeed(), 10))
        scrollLines.setCurIndex(clampIndex(ui_View.getVerticalScrollLines(), 10))
        doubleClick.setCurIndex(clampIndex(ui_View.getDoubleClickSpeed(), 10))
        const stage = clampIndex(Number(ui_View.ui_8BH_GetCurrentDPIStage()) - 1, 7)
        const values = ui_View.ui_91H_GetDPISet()
        dpi.valueForIndex = offered(values.length === 8 ? values : ui_View.values.dpiDefaults(sensorType))
        selectStage(stage)

        colours.setSrc24(ui_View.ui_90H_GetLED8StageColor(1))
        colours.setColorIds(ui_View.ui_90H_GetLED8StageColor(2))
        colours.setCurIndex(dpi.currentIndex)
    }

    function refreshUI() {
        initUI()
    }

    function translateStrings() {
    }

    // Selects a stage; a stage that is off leaves the selection to the first one on.
    function selectStage(stage) {
        let chosen = stage
        if (!(dpi.valueForIndex[chosen] > 0) || chosen >= dpiMAXStage) {
            chosen = Math.max(0, dpi.valueForIndex.findIndex((value, i) => value > 0 && i < dpiMAXStage))
        }
        dpi.currentIndex = chosen
        colours.setCurIndex(chosen)
    }

    function sendDpi() {
        const values = dpi.valueForIndex
        ui_View.ui_11H_SetDPISet(dpiMAXStage, ui_View.values.dpiBytes(sensorType, values), values)
    }

    // Black is sent as colour ID 8 in eight-colour mode.
    function sendColours() {
        if (colours.isCompat8Color) {
            ui_View.ui_10H_SetLED8StageColor(2, colours.colorIds().map(id => id === colours.black ? 8 : id))
        } else {
            ui_View.ui_10H_SetLED8StageColor(1, colours.src24())
        }
    }

    // ---- Reset and apply ----

    function send() {
        colours.setTextInputFocus(false)
        ui_View.ui_01H_SetReportRate(ui_View.values.rateByte(rate.getCurIndex()))
        ui_View.setCursorSpeed(cursorSpeed.getCurIndex())
        ui_View.setVerticalScrollLines(scrollLines.getCurIndex())
        ui_View.setDoubleClickSpeed(doubleClick.getCurIndex())
        ui_View.ui_0BH_SetCurrentDPIStage(dpi.currentIndex + 1)
    }

    // DPI values and colours go to the mouse now; the rest with a later apply.
    function restoreDefaults() {
        colours.setTextInputFocus(false)
        const defaults = ui_View.loadDefaultProfile(3)
        if (defaults.length !== 45) {
            return
        }
        rate.setCurIndex(ui_View.values.ratePosition(Number(defaults[0])))
        cursorSpeed.setCurIndex(clampIndex(defaults[1], 10))
        scrollLines.setCurIndex(clampIndex(defaults[2], 10))
        doubleClick.setCurIndex(clampIndex(defaults[3], 10))
        dpi.valueForIndex = offered(defaults.slice(4, 12))
        selectStage(clampIndex(Number(defaults[12]) - 1, 7))
        sendDpi()
        colours.setSrc24(defaults.slice(13, 37))
        colours.setColorIds(defaults.slice(37, 45))
        colours.setCurIndex(dpi.currentIndex)
        sendColours()
    }

    function apply() {
        mainIten.setProtectUI(1600)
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

    // Why a pointer slider is off: the desktop has no such setting.
    function unsupportedText() {
        const desktop = pointerSupport.desktop ? " (" + pointerSupport.desktop + ")" : ""
        return textOf(117, "This desktop has no such setting") + desktop
    }

    // ---- The page ----

    ListCaption {
        target: rate
        text: page.textOf(100, "POLLING RATE")
    }

    ButtonGroup_4 {
        id: rate
        objectName: "rate"
        x: 30
        y: 84
        currentIndex: 2
    }

    ListCaption {
        target: dpi
        text: page.textOf(104, "DPI LEVEL")
    }

    ButtonGroupPro_8 {
        id: dpi
        objectName: "dpi"
        x: 30
        y: 140
        z: 10
        maxStage: page.dpiMAXStage
        onClicked: index => colours.setCurIndex(index)
        onValueChanged: (index, value) => {
            if (index === currentIndex && value === 0) {
                page.selectStage(index)
            }
            page.sendDpi()
        }
    }

    ListCaption {
        target: colours
        text: page.textOf(105, "DPI INDICATOR LED")
    }

    ColorGroup_8 {
        id: colours
        objectName: "colours"
        x: 30
        y: 230
        maxStage: page.dpiMAXStage
        onClicked: page.sendColours()
    }

    Column {
        x: 380
        y: 66
        spacing: 18

        PointerSetting {
            id: cursorSpeed
            objectName: "cursorSpeed"
            caption: page.textOf(101, "CURSOR SPEED")
            supported: page.pointerSupport.cursorSpeed !== false
            reason: page.unsupportedText()
            currentIndex: 5
        }
        PointerSetting {
            id: scrollLines
            objectName: "scrollLines"
            caption: page.textOf(102, "VERTICAL SCROLL SPEED")
            supported: page.pointerSupport.verticalScrollLines !== false
            reason: page.unsupportedText()
            currentIndex: 2
        }
        PointerSetting {
            id: doubleClick
            objectName: "doubleClick"
            caption: page.textOf(103, "DOUBLE CLICK SPEED")
            supported: page.pointerSupport.doubleClickSpeed !== false
            reason: page.unsupportedText()
            currentIndex: 5
        }
    }

    ResetApplyButtons {
        objectName: "sensorButtons"
        x: 620
        y: 340
        resetCaption: page.textOf(106, "DEFAULT")
        applyCaption: page.textOf(107, "APPLY")
        onReset: page.reset()
        onApply: page.apply()
    }
}
