import QtQuick
import "../../common"

// The settings of the program itself: skin, sound, animation, language, background
// picture, and the size, colour and brightness of all text. The whole interface
// follows these values at once; apply stores them in the application configuration.
// The values live here from the start; the controls that show them (SettingControls)
// are made when the panel first opens: hidden, they took about 2 MiB for nothing.
Item {
    id: page

    width: 340
    height: 420

    // What the rest of the scene reads (through the root's globalSetting_* names).
    property int _Size: 11
    property color _Color: "#FF00FFFF"
    property color _ColorEnable: "#FFAAAAAA"
    property color _ColorDisable: "#80FFFFFF"
    property int _AnimationSpeed: 800
    property int skin_No: 1
    property bool isCustomBackground: false
    property string _FontFamily: "Arial"
    property var _StringList: [
        "Arial", "OPTIONS", "LOOP", "SPEED", "BRIGHTNESS", "DIRECTION", "PAINTING", "EFFECTS", "USER DEFINE 1",
        "USER DEFINE 2", "USER DEFINE 3", "USER DEFINE 4", "USER DEFINE 5", "STATIC", "BREATHING", "WAVE",
        "INDUCTION DARKEN", "MARQUEE", "RIPPLE", "INDUCTION BRIGHTEN", "NEON", "MARQUEE COLORFUL", "RAINING",
        "MARQUEE CIRCLE", "SPOTLIGHT", "ROTATION", "SKIN", "SOUND", "ANIMATED", "LANGUAGE", "BACKGROUND", "ON",
        "OFF", "TEXT", "SIZE", "COLOR", "BRIGHTNESS", "NORMAL", "LARGER", "SKIN 1", "SKIN 2", "SKIN 3",
        "SKIN 4", "SKIN 5", "MACRO", "ACTION", "KEYBOARD", "MOUSE", "MEDIA", "COMBO KEY", "MACRO", "LEFT",
        "RIGHT", "MIDDLE", "BACKWARD", "FORWARD", "NEXT TRACK", "PREVIOUS TRACK", "STOP", "PLAY / PAUSE",
        "MUTE", "VOLUME UP", "VOLUME DOWN", "MEDIA SELECT", "MAIL", "CALCULATOR", "MY COMPUTER", "WWW SEARCH",
        "WWW HOME", "WWW BACK", "WWW FORWARD", "WWW STOP", "WWW REFRESH", "WWW FAVORITES", "KEY", "MACRO",
        "COLOR", "RESET", "CANCEL", "GAMING MODE", "DELETE", "CUT", "PASTE", "COPY", "LOAD", "SAVE", "SENSOR",
        "LED POWER ON", "TWINKLING", "GLIDING", "FINGER MOVING", "VERTICAL FLIPPING", "YO-YO", "FIRE KEY",
        "TRIPLE CLICK", "DPI SWITCH", "NORMAL PLAY", "TIMES", "ALWAYS REPEAT", "REPEAT ON PRESSED",
        "POLLING RATE", "CURSOR SPEED", "VERTICAL SCROLL SPEED", "DOUBLE CLICK SPEED", "DPI LEVEL",
        "DPI INDICATOR LED", "DEFAULT", "APPLY", "SCROLL SWAP", "SCROLL UP", "SCROLL DOWN", "LED CONTROL",
        "RENAME", "ALL RESET", "ALL SAVE"
    ]
    // The project's own help page beside the program.
    property string _Url: "file:modules/help/index.html"

    // The text colour editor.
    property var textColors: [[0, 255, 255], [255, 200, 150], [255, 180, 0], [200, 200, 100], [200, 170, 255],
                           [255, 180, 180], [160, 190, 160]]
    property int paletteIndex: 0
    property int _R: 255
    property int _G: 255
    property int _B: 255
    property int brightnessPosition: 7
    property int sizeChoice: 0
    // What the lists show chosen (-1 none); the skin list shows skin_No.
    property int soundIndex: 0
    property int animationIndex: 0
    property int languageIndex: -1
    property bool skinShown: true

    function brightnessValue() {
        return 45 + brightnessPosition * 210 / 7
    }

    function textColor(r, g, b) {
        return Qt.rgba(r / 255, g / 255, b / 255, brightnessValue() / 255)
    }

    function entry(list, i) {
        return list.length > i ? list[i] : undefined
    }

    function asBool(value) {
        return value === true || value === "true"
    }

    function initUI() {
        const config = ui_View.loadApConfig()
        if (config.length > 0) {
            // Skin.
            page.skin_No = Number(config[1])
            mainIten.setSkin()
            // Sound.
            const sound = Number(config[2])
            if (sound === 0) {
                ui_View.setEnableAudio(true)
            } else if (sound === 1) {
                ui_View.setEnableAudio(false)
            }
            page.soundIndex = sound
            // Animation.
            const animation = Number(config[3])
            if (animation === 0) {
                page._AnimationSpeed = 800
            } else if (animation === 1) {
                page._AnimationSpeed = 10
            }
            page.animationIndex = animation
            // Language.
            initLanguage()
            page.languageIndex = Number(config[4])
            setLanguage(Number(config[4]))
            // Background.
            page.isCustomBackground = asBool(config[5])
            mainIten.sourceCustomBackground = entry(config, 6) !== undefined ? String(config[6]) : ""
            // Text size.
            page.sizeChoice = Number(config[7])
            if (page.sizeChoice === 0) {
                page._Size = 11
            } else if (page.sizeChoice === 1) {
                page._Size = 12
            }
            // Palette.
            const colors = []
            for (let i = 0; i < 7; ++i) {
                colors.push([Number(config[8 + 3 * i]), Number(config[9 + 3 * i]), Number(config[10 + 3 * i])])
            }
            page.textColors = colors
            page.paletteIndex = Number(config[29])
            const current = colors[Math.max(0, Math.min(6, page.paletteIndex))]
            setRGB(3, current[0], current[1], current[2])
            // Brightness.
            page.brightnessPosition = Number(config[30])
            page._Color = textColor(page._R, page._G, page._B)
            // The address the logo opens.
            if (entry(config, 31) !== undefined && String(config[31]).length > 0) {
                page._Url = String(config[31])
            }
        }
        page.skinShown = ui_View.getIsSkinShow()
        if (controls.item) {
            controls.item.sync()
        }
    }

    function initLanguage() {
        const languages = ui_View.chkLanguages()
        languageModel.clear()
        const codes = []
        for (const name in languages) {
            languageModel.append({ textX: name })
            codes.push(languages[name])
        }
        languageModel.codes = codes
    }

    // A language whose file is missing (or an index beyond the files) is loaded all
    // the same: the file that is not there fails its check and turns device I/O off.
    // Its empty texts are not shown; the built-in ones stay.
    function setLanguage(uiIndex) {
        const code = languageModel.codes[uiIndex] || ""
        const strings = ui_View.getGlobalStrings(code)
        if (strings.length > 1) {
            page._StringList = strings
        }
        mainIten.translateStrings(code)
        page._FontFamily = page._StringList[0]
    }

    function translateStrings() {
        skinModel.setProperty(0, "textX", _StringList[39])
        skinModel.setProperty(1, "textX", _StringList[40])
        for (const model of [soundModel, animationModel]) {
            model.setProperty(0, "textX", _StringList[31])
            model.setProperty(1, "textX", _StringList[32])
        }
    }

    function resetApconfig() {
        ui_View.setEnableAudio(false)
        ui_View.clearAllMedia()
        ui_View.resetApconfig()
        initUI()
        ui_View.playMedia_Index(0x00)
    }

    // The colour editor: where a colour comes from decides what follows it.
    // 1 picker: fields, palette entry, text colour; 2 fields: palette entry, text colour;
    // 3 palette index: fields, text colour; anything else: fields, palette entry.
    function setRGB(mode, r, g, b) {
        if (mode !== 3 && page.paletteIndex < 7) {
            const colors = page.textColors.slice()
            colors[page.paletteIndex] = [r, g, b]
            page.textColors = colors
        }
        if (mode >= 1 && mode <= 3) {
            page._Color = textColor(r, g, b)
        }
        page._R = r
        page._G = g
        page._B = b
        if (mode !== 2 && controls.item) {
            controls.item.showRGB()
        }
    }

    function dropTextFocus() {
        if (controls.item) {
            controls.item.dropTextFocus()
        }
    }

    // A skin picked in its list (or for a screenshot).
    function chooseSkin(index) {
        page.skin_No = index + 1
        mainIten.setSkin()
        if (controls.item) {
            controls.item.sync()
        }
    }

    function apply() {
        dropTextFocus()
        const config = [1, page.skin_No, page.soundIndex, page.animationIndex,
                        page.languageIndex, page.isCustomBackground, String(mainIten.sourceCustomBackground),
                        page.sizeChoice]
        for (const color of page.textColors) {
            config.push(color[0], color[1], color[2])
        }
        config.push(page.paletteIndex, page.brightnessPosition, page._Url)
        ui_View.saveApConfig(config)
        menuUp.isGlobalSettingSelect = false
    }

    Connections {
        target: mainIten
        function onEmptyAreaPressed() {
            page.dropTextFocus()
        }
    }

    ListModel {
        id: skinModel
        ListElement { textX: "SKIN 1" }
        ListElement { textX: "SKIN 2" }
    }
    ListModel {
        id: soundModel
        ListElement { textX: "ON" }
        ListElement { textX: "OFF" }
    }
    ListModel {
        id: animationModel
        ListElement { textX: "ON" }
        ListElement { textX: "OFF" }
    }
    ListModel {
        id: languageModel
        property var codes: []
    }

    // Made once, when the panel is first shown, and kept.
    onVisibleChanged: {
        if (visible) {
            controls.active = true
        }
    }

    Loader {
        id: controls
        anchors.fill: parent
        active: false
        source: "SettingControls.qml"
    }
}
