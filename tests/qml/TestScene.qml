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

    property var sounds: []

    // As properties, so that every file instantiated under this scene sees them.
    property QtObject ui_View: QtObject {
        function playMedia_Index(index) {
            scene.sounds = scene.sounds.concat([index])
        }
    }

    property Item _KeyCodeString: KeyCodeString {}
}
