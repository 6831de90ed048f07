import QtQuick

// The product scene of the T6: the function menu, the profile menu and the page area
// with the four function pages.
Item {
    id: main_T6

    property int lastPressKeyCode: 0
    property var _ProductLayoutStringList: []

    signal msg_KB(bool isDown, int usbCode)

    width: 1000
    height: 600

    readonly property real controlsOpacity: menuUp.isGlobalSettingSelect ? 0.2 : 1.0

    // The function pages by their number in the function menu, made when first shown
    // or when something must reach every page (see PageSlot).
    property bool initialised: false

    function page(index) {
        return pageSlots.itemAt(index).make()
    }

    function madePage(index) {
        return pageSlots.itemAt(index).item
    }

    function initUI() {
        initialised = true
        for (let index = 0; index < pageSlots.count; ++index) {
            if (madePage(index)) {
                initPage(index, madePage(index))
            }
        }
    }

    // What a page reads of the settings when the scene starts, or when it is made later.
    function initPage(index, page) {
        if (index === 2) {
            page.initUI(ui_View.loadDeviceApConfig())
        } else {
            page.initUI()
        }
    }

    // A page made after the start-up catches up on the strings and the settings.
    function preparePage(index, page) {
        page.translateStrings()
        if (initialised) {
            initPage(index, page)
        }
    }

    function playOnPowerOn() {
        menuProf.visible = true
        menuFunc.visible = true
        pageArea.visible = true
        pageArea.curID = menuFunc.currentIndex
        powerOn.restart()
    }

    function setSkin() {
        menuFunc.setSkin()
    }

    function translateStrings(code) {
        _ProductLayoutStringList = ui_View.getProductLayoutStrings_T6(code)
        for (let index = 0; index < pageSlots.count; ++index) {
            madePage(index)?.translateStrings()
        }
        menuFunc.translateStrings()
        menuProf.translateStrings()
    }

    // After a profile switch the pages read their settings again; a page not made yet
    // reads them when it is.
    function reloadPages() {
        for (const index of [0, 2, 3]) {
            madePage(index)?.refreshUI()
        }
    }

    // Shown for the first time: made before the page slides in.
    Connections {
        target: pageArea
        function onCurIDChanged() {
            if (pageArea.curID >= 0) {
                main_T6.page(pageArea.curID)
            }
        }
    }

    Connections {
        target: mainIten
        function onMsg_KB(isDown, usbCode) {
            if (isDown) {
                main_T6.lastPressKeyCode = usbCode
            }
            main_T6.msg_KB(isDown, usbCode)
        }
    }

    onMsg_KB: (isDown, usbCode) => {
        for (const index of [0, 1]) {
            madePage(index)?.detectKeyboard(isDown, usbCode)
        }
    }

    // The bottom bar's reset all and save all reach every page that holds settings,
    // made for it if the user has not opened it yet.
    Connections {
        target: menuDown
        function onBtnTotalResetClicked() {
            for (const index of [0, 2, 3]) {
                main_T6.page(index).resetAll()
            }
        }
        function onBtnTotalApplyClicked() {
            for (const index of [0, 2, 3]) {
                main_T6.page(index).applyAll()
            }
        }
    }

    Menu_Func {
        id: menuFunc
        objectName: "menuFunc"
        x: 8
        y: 180
        visible: false
        enabled: !menuUp.isGlobalSettingSelect
        opacity: main_T6.controlsOpacity
        onIndexChanged_btn: index => pageArea.show(index)
    }

    PageArea {
        id: pageArea
        objectName: "pageArea"
        x: 171
        y: 96
        visible: false
        enabled: !menuUp.isGlobalSettingSelect
        opacity: main_T6.controlsOpacity

        // One slot per function page, in the function menu's order. Named by file, so
        // that not even a page's type is read before the page is needed.
        Repeater {
            id: pageSlots
            model: [
                { file: "keydefine/Page_Keydefine.qml", name: "pageKeydefine" },
                { file: "macro/Page_Macro.qml", name: "pageMacro" },
                { file: "color/Page_Color.qml", name: "pageColor" },
                { file: "sensor/Page_Sensor.qml", name: "pageSensor" }
            ]
            PageSlot {
                required property var modelData
                currentIndex: pageArea.curID
                source: modelData.file
                onLoaded: {
                    item.objectName = modelData.name
                    if (index === 0) {
                        item.layoutStrings = Qt.binding(() => main_T6._ProductLayoutStringList)
                    }
                    main_T6.preparePage(index, item)
                }
            }
        }
    }

    Menu_Prof {
        id: menuProf
        objectName: "menuProf"
        x: 1000 - width - 8
        y: 95
        visible: false
        enabled: !menuUp.isGlobalSettingSelect && pageArea.curID !== 1
        opacity: enabled ? 1.0 : 0.2
        onIndexChanged_btn: index => {
            ui_View.ui_02H_SetCurrentProfile(index)
            main_T6.reloadPages()
        }
    }

    ParallelAnimation {
        id: powerOn
        NumberAnimation {
            target: menuProf
            property: "x"
            from: 1000
            to: 1000 - menuProf.width - 8
            duration: animation_speed
            easing.type: Easing.OutElastic
        }
        NumberAnimation {
            target: menuFunc
            property: "x"
            from: -150
            to: 8
            duration: animation_speed
            easing.type: Easing.OutElastic
        }
        onFinished: {
            pageArea.visible = true
            pageArea.curID = menuFunc.currentIndex
            pageArea.restartOpening()
        }
    }
}
