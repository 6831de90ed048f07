import QtQuick
import "basic"
import "basic/globalsetting"
import "T6"

// The scene's root. Native code calls initUI, then run; setProtectUI locks the scene;
// detectKeyboard and detectMouse bring keys and buttons pressed anywhere.
Item {
    id: mainIten

    width: 1000
    height: 600
    visible: false
    clip: true

    signal emptyAreaPressed
    signal msg_KB(bool isDown, int usbCode)

    // The look every page follows, owned by the global settings page.
    property int globalSetting_size: globalSetting._Size
    property color globalSetting_color: globalSetting._Color
    property color globalSetting_color_enable: globalSetting._ColorEnable
    property color globalSetting_color_disable: globalSetting._ColorDisable
    property int animation_speed: globalSetting._AnimationSpeed
    property var globalSetting_stringList: globalSetting._StringList
    property string globalSetting_fontFamily: globalSetting._FontFamily
    property string globalSetting_url: globalSetting._Url
    property int skin_No: globalSetting.skin_No
    property bool isCustomBackground: globalSetting.isCustomBackground
    property url sourceCustomBackground: ""

    // True until the start-up animation begins. The skin's pictures asked for until
    // then are decoded off the GUI thread: the scene is hidden, so the large ones need
    // not hold up the window's first frame. Later ones are decoded at once, so that a
    // hover or a skin switch never shows a gap. A picture whose size an animation's end
    // depends on is always decoded at once.
    property bool startingUp: true

    // Every image comes from the current skin's folder beside the program.
    function skinFile(path) {
        return "file:modules/img/skin" + skin_No + "/" + path
    }

    property url sourceBackground: skinFile("background.png")
    property url sourceFrameBackground: skinFile("frame/frameBackground.png")
    property url sourceDecoration1: skinFile("frame/decoration1.png")
    property url sourceDecoration2: skinFile("frame/decoration2.png")
    property url sourceWeb0: skinFile("frame/web_0.png")
    property url sourceWeb1: skinFile("frame/web_1.png")
    property url sourceListUpContainer: skinFile("list_up/listUpContainer.png")
    property url sourceApplicationSetting0: skinFile("list_up/applicationSetting_0.png")
    property url sourceApplicationSetting1: skinFile("list_up/applicationSetting_1.png")
    property url sourceApplicationMinimize0: skinFile("list_up/applicationMinimize_0.png")
    property url sourceApplicationMinimize1: skinFile("list_up/applicationMinimize_1.png")
    property url sourceListDnContainer: skinFile("list_dn/listDnContainer.png")
    property url sourceListPfContainer: skinFile("list_pf/listPfContainer.png")
    property url sourceProfileFW0: skinFile("list_pf/profileFW_0.png")
    property url sourceProfileFW1: skinFile("list_pf/profileFW_1.png")
    property url sourceListFnBtn0: skinFile("list_fn/listFnBtn_0.png")
    property url sourceListFnBtn1: skinFile("list_fn/listFnBtn_1.png")
    property url sourceGlobalsettingBackground: skinFile("list_center/globalsettingBackground.png")
    property url sourceFnColorBackground: skinFile("list_center/fnColorBackground.png")
    property url sourceFnKeydefineBackground: skinFile("list_center/fnKeydefineBackground.png")
    property url sourceFnMacroBackground: skinFile("list_center/fnMacroBackground.png")
    property url sourceFnCommonBackground: skinFile("list_center/fnCommonBackground.png")
    property url sourceModel_T6_KeyDefine: skinFile("model_ms/model_T6_KeyDefine.png")
    property url sourceModel_T6_Color: skinFile("model_ms/model_T6_Color.png")
    property url sourceSlider: skinFile("common/slider_BASE.png")
    property url sourceSliderFiller0: skinFile("common/slider_FILLER_0.png")
    property url sourceSliderFiller1: skinFile("common/slider_FILLER_1.png")
    property url sourceSlider_11_BASE: skinFile("common/slider_11_BASE.png")
    property url sourceSlider_11_FILLER_0: skinFile("common/slider_11_FILLER_0.png")
    property url sourceSlider_11_FILLER_1: skinFile("common/slider_11_FILLER_1.png")
    property url sourceBtnGroup_4_BASE: skinFile("common/btnGroup_4_BASE.png")
    property url sourceBtnGroup_8_BASE: skinFile("common/btnGroup_8_BASE.png")
    property url sourceBtnGroup_FILLER_0: skinFile("common/btnGroup_FILLER_0.png")
    property url sourceBtnGroup_FILLER_1: skinFile("common/btnGroup_FILLER_1.png")
    property url sourceBtnGroup2_FILLER_0: skinFile("common/btnGroup2_FILLER_0.png")
    property url sourceBtnGroup2_FILLER_1: skinFile("common/btnGroup2_FILLER_1.png")
    property url sourceCHK0: skinFile("common/checkbox_0.png")
    property url sourceCHK1: skinFile("common/checkbox_1.png")
    property url sourceFilelist: skinFile("common/filelist_BASE.png")
    property url sourceLine: skinFile("common/draw_line.png")
    property url sourcePalette: skinFile("common/draw_palette.png")
    property url sourceInputValue: skinFile("common/draw_inputValue.png")
    property url sourcePaletteIndex: skinFile("common/draw_paletteIndex.png")
    property url sourceBtnFileListFrame: skinFile("common/btnFileListFrame.png")
    property url sourceBtnFrame: skinFile("common/btnFrame.png")
    property url sourceFram2btn: skinFile("common/fram_2btn.png")
    property url sourceAdd0: skinFile("common/add_0.png")
    property url sourceAdd1: skinFile("common/add_1.png")
    property url sourceDelete0: skinFile("common/delete_0.png")
    property url sourceDelete1: skinFile("common/delete_1.png")
    property url sourceRecord0: skinFile("common/record_0.png")
    property url sourceRecord1: skinFile("common/record_1.png")
    property url sourceStop0: skinFile("common/stop_0.png")
    property url sourceStop1: skinFile("common/stop_1.png")
    property url sourceSolidDelete0: skinFile("common/solid-delete_0.png")
    property url sourceSolidDelete1: skinFile("common/solid-delete_1.png")
    property url sourceSolidCut0: skinFile("common/solid-cut_0.png")
    property url sourceSolidCut1: skinFile("common/solid-cut_1.png")
    property url sourceSolidPaste0: skinFile("common/solid-paste_0.png")
    property url sourceSolidPaste1: skinFile("common/solid-paste_1.png")
    property url sourceSolidCopy0: skinFile("common/solid-copy_0.png")
    property url sourceSolidCopy1: skinFile("common/solid-copy_1.png")
    property url sourceReset0: skinFile("common/reset_0.png")
    property url sourceReset1: skinFile("common/reset_1.png")
    property url sourceApply0: skinFile("common/apply_0.png")
    property url sourceApply1: skinFile("common/apply_1.png")

    function initUI() {
        // The language comes first: the product scene reads its strings.
        globalSetting.initUI()
        main_T6.initUI()
        menuDown.watchDevice(ui_View.deviceStatus)
    }

    function run() {
        startingUp = false
        startup.restart()
    }

    function setProtectUI(interval) {
        busy.running = true
        ui_View.setEnabled(false)
        protect.interval = interval
        protect.restart()
    }

    function detectKeyboard(isDown, usbCode) {
        msg_KB(isDown, usbCode)
    }

    function detectMouse(isDown, dorbCode, x, y) {
    }

    function setSkin() {
        menuDown.setSkin()
        main_T6.setSkin()
    }

    function translateStrings(code) {
        globalSetting.translateStrings()
        main_T6.translateStrings(code)
    }

    // Dragging anywhere moves the window; the press point stays under the mouse.
    MouseArea {
        id: dragArea
        anchors.fill: parent
        hoverEnabled: true
        property point pressPoint
        onPressed: mouse => {
            mainIten.emptyAreaPressed()
            pressPoint = Qt.point(mouse.x, mouse.y)
        }
        onPositionChanged: mouse => {
            if (pressed) {
                ui_Ctl.onXChanged(mouse.x - pressPoint.x)
                ui_Ctl.onYChanged(mouse.y - pressPoint.y)
            }
        }
    }

    BusyIndicator {
        id: busy
        z: 99
        anchors.centerIn: parent
    }

    Timer {
        id: protect
        interval: 1000
        onTriggered: {
            ui_View.setEnabled(true)
            busy.running = false
        }
    }

    Environment {
        id: environment
        opacity: 0
    }

    Main_T6 {
        id: main_T6
        objectName: "main_T6"
    }

    Decoration {
        id: decoration
        opacity: 0
    }

    Menu_Down {
        id: menuDown
        objectName: "menuDown"
        y: 600
        enabled: !menuUp.isGlobalSettingSelect
        opacity: menuUp.isGlobalSettingSelect ? 0.2 : 1.0
    }

    Menu_Up {
        id: menuUp
        objectName: "menuUp"
        y: -600
        onBtnClicked: index => {
            if (index === 0) {
                isGlobalSettingSelect = !isGlobalSettingSelect
            } else {
                closing.restart()
            }
        }
        onIsGlobalSettingSelectChanged: isGlobalSettingSelect ? globalSettingPanel.show() : globalSettingPanel.close()
    }

    Logo {
        id: logo
        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 270
        opacity: 0
    }

    GlobalSettingPanel {
        id: globalSettingPanel
        objectName: "globalSettingPanel"
        x: 5
        y: 27

        Page_Globalsetting {
            id: globalSetting
            objectName: "globalSetting"
        }
    }

    KeyCodeString {
        id: _KeyCodeString
        objectName: "keyCodeString"
    }

    // The start-up animation: the logo comes and rises, the window fades in, then the
    // menus drop into place and the product scene powers on.
    SequentialAnimation {
        id: startup
        ScriptAction {
            script: {
                ui_View.playMedia_Index(0x01)
                mainIten.visible = true
            }
        }
        NumberAnimation {
            target: logo
            property: "opacity"
            from: 0
            to: 1
            duration: animation_speed
            easing.type: Easing.InCirc
        }
        NumberAnimation {
            target: logo
            property: "y"
            from: 270
            to: 4
            duration: animation_speed * 1.5
            easing.type: Easing.OutExpo
        }
        ParallelAnimation {
            NumberAnimation {
                target: environment
                property: "opacity"
                from: 0
                to: 1
                duration: animation_speed
                easing.type: Easing.OutCirc
            }
            NumberAnimation {
                target: decoration
                property: "opacity"
                from: 0
                to: 1
                duration: animation_speed
                easing.type: Easing.OutCirc
            }
        }
        onFinished: {
            menusIn.restart()
            main_T6.playOnPowerOn()
        }
    }

    ParallelAnimation {
        id: menusIn
        NumberAnimation {
            target: menuUp
            property: "y"
            from: -600
            to: 0
            duration: animation_speed
            easing.type: Easing.OutElastic
        }
        NumberAnimation {
            target: menuDown
            property: "y"
            from: 600
            to: 600 - menuDown.height
            duration: animation_speed
            easing.type: Easing.OutElastic
        }
    }

    // Closing: the scene shrinks to nothing, then the window closes.
    NumberAnimation {
        id: closing
        target: mainIten
        property: "height"
        from: 600
        to: 0
        duration: animation_speed
        easing.type: Easing.InOutCubic
        onFinished: ui_Ctl.onMinimize()
    }
}
