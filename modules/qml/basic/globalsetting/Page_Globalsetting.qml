import QtQuick
import "../../common"

// The settings of the program itself: skin, sound, animation, language, background
// picture, and the size, colour and brightness of all text. The whole interface
// follows these values at once; apply stores them in the application configuration.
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
            skinList.setCurIndex(page.skin_No - 1)
            mainIten.setSkin()
            // Sound.
            const sound = Number(config[2])
            if (sound === 0) {
                ui_View.setEnableAudio(true)
            } else if (sound === 1) {
                ui_View.setEnableAudio(false)
            }
            soundList.setCurIndex(sound)
            // Animation.
            const animation = Number(config[3])
            if (animation === 0) {
                page._AnimationSpeed = 800
            } else if (animation === 1) {
                page._AnimationSpeed = 10
            }
            animationList.setCurIndex(animation)
            // Language.
            initLanguage()
            languageList.setCurIndex(Number(config[4]))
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
            brightness.setCurIndex(page.brightnessPosition)
            page._Color = textColor(page._R, page._G, page._B)
            // The address the logo opens.
            if (entry(config, 31) !== undefined && String(config[31]).length > 0) {
                page._Url = String(config[31])
            }
        }
        skinList.visible = ui_View.getIsSkinShow()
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
        if (mode !== 2) {
            redField.value = r
            greenField.value = g
            blueField.value = b
        }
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
    }

    function dropTextFocus() {
        redField.dropFocus()
        greenField.dropFocus()
        blueField.dropFocus()
    }

    function apply() {
        dropTextFocus()
        const config = [1, page.skin_No, soundList.getCurIndex(), animationList.getCurIndex(),
                        languageList.getCurIndex(), page.isCustomBackground, String(mainIten.sourceCustomBackground),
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

    // The drop-down lists, one below the other; an open one is drawn above the rest.
    Column {
        id: controls
        x: 139
        y: skinList.visible ? 22 : 11
        spacing: 10
        z: 2

        DropdownList {
            id: skinList
            objectName: "skinList"
            mdItems: skinModel
            z: isSelect ? 2 : 1
            onListElementClicked: index => {
                page.skin_No = index + 1
                mainIten.setSkin()
            }
        }
        DropdownList {
            id: soundList
            objectName: "soundList"
            mdItems: soundModel
            defaultIndex: 0
            z: isSelect ? 2 : 1
            onListElementClicked: index => {
                if (index === 0) {
                    ui_View.setEnableAudio(true)
                    ui_View.playMedia_Index(0)
                } else {
                    ui_View.setEnableAudio(false)
                    ui_View.clearAllMedia()
                }
            }
        }
        DropdownList {
            id: animationList
            objectName: "animationList"
            mdItems: animationModel
            defaultIndex: 0
            z: isSelect ? 2 : 1
            onListElementClicked: index => page._AnimationSpeed = index === 0 ? 800 : 10
        }
        DropdownList {
            id: languageList
            objectName: "languageList"
            mdItems: languageModel
            z: isSelect ? 2 : 1
            onListElementClicked: index => page.setLanguage(index)
        }
        BackgroundSwitch {
            id: backgroundSwitch
            objectName: "backgroundSwitch"
            isOn: page.isCustomBackground
            onClicked: {
                if (!page.isCustomBackground) {
                    const path = ui_View.getCustomFilePath()
                    mainIten.sourceCustomBackground = path.length > 0 ? "file:" + path : ""
                    page.isCustomBackground = path.length > 0
                } else {
                    mainIten.sourceCustomBackground = ""
                    page.isCustomBackground = false
                }
            }
        }
    }

    SettingLabel { control: skinList; visible: skinList.visible; text: page._StringList[26]; z: 1 }
    SettingLabel { control: soundList; text: page._StringList[27]; z: 1 }
    SettingLabel { control: animationList; text: page._StringList[28]; z: 1 }
    SettingLabel { control: languageList; text: page._StringList[29]; z: 1 }
    SettingLabel { control: backgroundSwitch; text: page._StringList[30]; z: 1 }

    // The text box: size, colour and brightness of all text.
    Item {
        id: textBox
        x: 27
        y: 190
        width: 270
        height: 176

        Image { source: sourceLine; width: 270; y: 0 }
        Image { source: sourceLine; width: 270; y: 19 }
        Image { source: sourceLine; width: 270; y: 175 }
        // The side edges, at x 0 and 269: the line image turned upright.
        Image { source: sourceLine; width: 176; x: 1; rotation: 90; transformOrigin: Item.TopLeft }
        Image { source: sourceLine; width: 176; x: 270; rotation: 90; transformOrigin: Item.TopLeft }

        Text {
            x: 6
            y: 3
            text: page._StringList[33]
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            font.bold: true
            color: globalSetting_color
        }

        Text {
            x: 85 - width
            y: 25
            text: page._StringList[34]
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            color: globalSetting_color_enable
        }
        Row {
            x: 96
            y: 25
            spacing: 15
            SizeChoice {
                objectName: "sizeNormal"
                label: page._StringList[37]
                chosen: page.sizeChoice === 0
                onClicked: {
                    page.sizeChoice = 0
                    page._Size = 11
                }
            }
            SizeChoice {
                objectName: "sizeLarger"
                label: page._StringList[38]
                chosen: page.sizeChoice === 1
                onClicked: {
                    page.sizeChoice = 1
                    page._Size = 12
                }
            }
        }

        Text {
            x: 85 - width
            y: 62
            text: page._StringList[35]
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            color: globalSetting_color_enable
        }
        PaletteIndex {
            id: paletteIndex
            objectName: "paletteIndex"
            x: 100
            y: 55
            colors: page.textColors
            currentIndex: page.paletteIndex
            onChosen: index => {
                page.paletteIndex = index
                const color = page.textColors[index]
                page.setRGB(3, color[0], color[1], color[2])
            }
        }
        ColorPicker {
            id: picker
            objectName: "colorPicker"
            x: 20
            y: paletteIndex.y + paletteIndex.height + 5
            onPicked: (r, g, b) => page.setRGB(1, r, g, b)
        }
        Row {
            x: picker.x + picker.width + 10
            y: picker.y
            spacing: 3
            RgbField { id: redField; objectName: "redField"; label: "R "; onCommitted: page.setRGB(2, redField.value, greenField.value, blueField.value) }
            RgbField { id: greenField; objectName: "greenField"; label: "G "; onCommitted: page.setRGB(2, redField.value, greenField.value, blueField.value) }
            RgbField { id: blueField; objectName: "blueField"; label: "B "; onCommitted: page.setRGB(2, redField.value, greenField.value, blueField.value) }
        }

        Text {
            x: 85 - width
            y: 145
            text: page._StringList[36]
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            color: globalSetting_color_enable
        }
        Slider {
            id: brightness
            objectName: "brightness"
            x: 97
            y: 140
            onSliderClicked: index => {
                page.brightnessPosition = index
                page._Color = page.textColor(page._R, page._G, page._B)
            }
        }
    }

    // Reset and apply.
    Item {
        x: textBox.x + textBox.width - width
        y: textBox.y + textBox.height + 8
        width: frame.width
        height: frame.height

        Image {
            id: frame
            asynchronous: startingUp
            source: sourceFram2btn
        }
        Button_2state {
            id: resetButton
            objectName: "resetButton"
            x: 1
            y: 1
            source0: sourceReset0
            source1: sourceReset1
            onClicked: {
                page.dropTextFocus()
                page.resetApconfig()
            }
        }
        Button_2state {
            objectName: "applyButton"
            x: resetButton.x + resetButton.width - 1
            y: 1
            source0: sourceApply0
            source1: sourceApply1
            onClicked: page.apply()
        }
    }
}
