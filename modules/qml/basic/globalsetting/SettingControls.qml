import QtQuick
import "../../common"

// The controls of the global settings: they show the values of the page (`page`) and
// change them through it. Made when the panel is first shown.
Item {
    id: settingControls

    // Shows the page's values: on opening, and after the page changed them itself.
    function sync() {
        skinList.setCurIndex(page.skin_No - 1)
        soundList.setCurIndex(page.soundIndex)
        animationList.setCurIndex(page.animationIndex)
        languageList.setCurIndex(page.languageIndex)
        brightness.setCurIndex(page.brightnessPosition)
        showRGB()
    }

    function showRGB() {
        redField.value = page._R
        greenField.value = page._G
        blueField.value = page._B
    }

    function dropTextFocus() {
        redField.dropFocus()
        greenField.dropFocus()
        blueField.dropFocus()
    }

    Component.onCompleted: sync()

    // The drop-down lists, one below the other; an open one is drawn above the rest.
    Column {
        id: lists
        x: 139
        y: page.skinShown ? 22 : 11
        spacing: 10
        z: 2

        DropdownList {
            id: skinList
            objectName: "skinList"
            mdItems: skinModel
            visible: page.skinShown
            z: isSelect ? 2 : 1
            onListElementClicked: index => page.chooseSkin(index)
        }
        DropdownList {
            id: soundList
            objectName: "soundList"
            mdItems: soundModel
            z: isSelect ? 2 : 1
            onListElementClicked: index => {
                page.soundIndex = index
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
            z: isSelect ? 2 : 1
            onListElementClicked: index => {
                page.animationIndex = index
                page._AnimationSpeed = index === 0 ? 800 : 10
            }
        }
        DropdownList {
            id: languageList
            objectName: "languageList"
            mdItems: languageModel
            z: isSelect ? 2 : 1
            onListElementClicked: index => {
                page.languageIndex = index
                page.setLanguage(index)
            }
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

    SettingLabel { control: skinList; visible: page.skinShown; text: page._StringList[26]; z: 1 }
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
