import QtQuick
import "../../modules/qml/basic"

// What the scene's root gives every control: the shared look, the skin images, the
// key names, and a stand-in for the native view that records the sounds asked for.
Item {
    id: scene

    width: 1000
    height: 600

    property int globalSetting_size: 11
    property color globalSetting_color: "#FF00FFFF"
    property color globalSetting_color_enable: "#FFAAAAAA"
    property color globalSetting_color_disable: "#80FFFFFF"
    property int animation_speed: 200
    property var globalSetting_stringList: ["Arial", "OPTIONS"]
    property string globalSetting_fontFamily: "Arial"
    property int skin_No: 1
    property bool startingUp: false

    function skinFile(path) {
        return "file:modules/img/skin" + skin_No + "/" + path
    }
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
    property url sourcePalette: skinFile("common/draw_palette.png")
    property url sourceInputValue: skinFile("common/draw_inputValue.png")
    property url sourceFnCommonBackground: skinFile("list_center/fnCommonBackground.png")
    property url sourceModel_T6_KeyDefine: skinFile("model_ms/model_T6_KeyDefine.png")
    property url sourceFram2btn: skinFile("common/fram_2btn.png")
    property url sourceBtnFileListFrame: skinFile("common/btnFileListFrame.png")
    property url sourceReset0: skinFile("common/reset_0.png")
    property url sourceReset1: skinFile("common/reset_1.png")
    property url sourceApply0: skinFile("common/apply_0.png")
    property url sourceApply1: skinFile("common/apply_1.png")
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

    property var sounds: []

    // As properties, so that every file instantiated under this scene sees them.
    property QtObject ui_View: QtObject {
        function playMedia_Index(index) {
            scene.sounds = scene.sounds.concat([index])
        }
    }

    property Item _KeyCodeString: KeyCodeString {}

    // The scene root's busy lock, as the pages call it.
    property int protectedFor: 0
    property QtObject mainIten: QtObject {
        function setProtectUI(interval) {
            scene.protectedFor = interval
        }
    }
}
