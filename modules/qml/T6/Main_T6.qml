import QtQuick
import "keydefine"
import "macro"
import "color"
import "sensor"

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

    function initUI() {
        const deviceApConfig = ui_View.loadDeviceApConfig()
        pageKeydefine.initUI()
        pageMacro.initUI()
        pageColor.initUI(deviceApConfig)
        pageSensor.initUI()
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
        pageKeydefine.translateStrings()
        pageMacro.translateStrings()
        pageColor.translateStrings()
        menuFunc.translateStrings()
        menuProf.translateStrings()
    }

    // After a profile switch the pages read their settings again.
    function reloadPages() {
        pageKeydefine.initUI()
        pageColor.refreshUI()
        pageSensor.initUI()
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
        pageKeydefine.detectKeyboard(isDown, usbCode)
        pageMacro.detectKeyboard(isDown, usbCode)
    }

    // The bottom bar's reset all and save all reach every page that holds settings.
    Connections {
        target: menuDown
        function onBtnTotalResetClicked() {
            for (const page of [pageKeydefine, pageColor, pageSensor]) {
                page.resetAll()
            }
        }
        function onBtnTotalApplyClicked() {
            for (const page of [pageKeydefine, pageColor, pageSensor]) {
                page.applyAll()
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

        Page_Keydefine {
            id: pageKeydefine
            objectName: "pageKeydefine"
            visible: pageArea.curID === 0
            layoutStrings: main_T6._ProductLayoutStringList
        }
        Page_Macro { id: pageMacro; objectName: "pageMacro"; visible: pageArea.curID === 1 }
        Page_Color { id: pageColor; objectName: "pageColor"; visible: pageArea.curID === 2 }
        Page_Sensor { id: pageSensor; objectName: "pageSensor"; visible: pageArea.curID === 3 }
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
