import QtQuick
import QtTest
import "../../modules/qml/common"
import "../../modules/qml/basic"
import "../../modules/qml/basic/globalsetting"
import "../../modules/qml/T6"

TestScene {
    id: scene

    Component { id: sliderComponent; Slider {} }
    Component { id: slider11Component; Slider_11 {} }
    Component { id: pickerComponent; ColorPicker {} }
    Component { id: dropdownComponent
        DropdownList {
            mdItems: ListModel {
                ListElement { textX: "one" }
                ListElement { textX: "two" }
                ListElement { textX: "three" }
            }
        }
    }
    Component { id: groupComponent; ButtonGroupPro_8 { valueForIndex: [400, 0, 800, 1600, 0, 0, 0, 0]; valueForMenuIndex: [0, 400, 800, 1600] } }
    Component { id: fileListComponent
        FileList {
            mdItems: ListModel {
                ListElement { textX: "Macro. 001"; textR: "" }
                ListElement { textX: "Macro. 002"; textR: "" }
            }
        }
    }
    Component { id: keyInputComponent; KeyInput_2 {} }
    Component { id: rgbFieldComponent; RgbField {} }
    Component { id: pageAreaComponent
        PageArea {
            Item { objectName: "page" }
        }
    }

    TestCase {
        name: "Controls"
        when: windowShown

        function test_sliderPositionFromRelease_data() {
            return [
                { tag: "left edge", x: 0, index: 0 },
                { tag: "left of the slider", x: -20, index: 0 },
                { tag: "one pixel in", x: 1, index: 1 },
                { tag: "middle", x: 70, index: 4 },
                { tag: "right edge", x: 140, index: 7 },
                { tag: "right of the slider", x: 400, index: 7 },
            ]
        }
        function test_sliderPositionFromRelease(data) {
            const slider = createTemporaryObject(sliderComponent, scene)
            compare(slider.indexAt(data.x), data.index)
        }

        function test_slider11PositionFromRelease_data() {
            return [
                { tag: "left edge", x: 0, index: 0 },
                { tag: "first segment", x: 28, index: 0 },
                { tag: "second segment", x: 29, index: 1 },
                { tag: "right edge", x: 308, index: 10 },
                { tag: "right of the slider", x: 1000, index: 10 },
            ]
        }
        function test_slider11PositionFromRelease(data) {
            const slider = createTemporaryObject(slider11Component, scene)
            compare(slider.indexAt(data.x), data.index)
        }

        function test_slider11ReleaseSetsAndLights() {
            const slider = createTemporaryObject(slider11Component, scene, { x: 10, y: 10 })
            const spy = createTemporaryObject(signalSpyComponent, scene, { target: slider, signalName: "sliderClicked" })
            const lit = () => {
                let count = 0
                for (let i = 0; i < slider.children.length; ++i) {
                    if (String(slider.children[i].source).endsWith("slider_11_FILLER_1.png")) {
                        ++count
                    }
                }
                return count
            }
            compare(lit(), 6) // position 5: segments 0 to 5
            mouseClick(slider, slider.width - 1, 10)
            compare(spy.count, 1)
            compare(slider.currentIndex, 10)
            compare(lit(), 11)
            slider.setCurIndex(0)
            compare(lit(), 1)
        }

        function test_sliderReleaseSetsAndReports() {
            const slider = createTemporaryObject(sliderComponent, scene, { x: 10, y: 10 })
            const spy = createTemporaryObject(signalSpyComponent, scene, { target: slider, signalName: "sliderClicked" })
            mousePress(slider, 2, 10)
            mouseRelease(slider, 0, 10)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 0)
            compare(slider.currentIndex, 0)
            mouseClick(slider, slider.width - 1, 10)
            compare(slider.currentIndex, 7)
        }

        function test_pickerLevels_data() {
            return [
                { tag: "start: black", t: 0, rgb: [0, 0, 0] },
                { tag: "end of band 0: red", t: 11.875, rgb: [255, 0, 0] },
                { tag: "band 1 middle", t: 17.8125, rgb: [255, 128, 0] },
                { tag: "band 3 start: green", t: 35.625, rgb: [0, 255, 0] },
                { tag: "band 7 start: white", t: 83.125, rgb: [255, 255, 255] },
                { tag: "very end: black", t: 95, rgb: [0, 0, 0] },
            ]
        }
        function test_pickerLevels(data) {
            const picker = createTemporaryObject(pickerComponent, scene)
            compare(picker.colorAt(data.t, 96), data.rgb)
        }

        function test_logByte_data() {
            return [
                { tag: "8", value: 8, result: 4 },
                { tag: "0", value: 0, result: 0 },
                { tag: "256", value: 256, result: 0 },
                { tag: "-1", value: -1, result: 1 },
                { tag: "1", value: 1, result: 1 },
                { tag: "128", value: 128, result: 8 },
                { tag: "0x60", value: 0x60, result: 6 },
            ]
        }
        function test_logByte(data) {
            compare(_KeyCodeString.logByte(data.value), data.result)
        }

        function test_keyNames() {
            compare(Object.keys(_KeyCodeString.keycode2str).length, 127)
            compare(Object.keys(_KeyCodeString.str2keycode).length, 127)
            compare(_KeyCodeString.keycodeTostr(0x5F), "KP 7 ")
            compare(_KeyCodeString.strTokeycode("Intl'2"), 0x88)
            compare(_KeyCodeString.strTokeycode("Int'l 2"), 0x89)
            compare(_KeyCodeString.keycodeTostr(0x32), undefined)
            compare(_KeyCodeString.keycodeTostr(0x31), "\\ |")
            compare(_KeyCodeString.mousecodeTostr(0xF4), "MS-B5")
            compare(_KeyCodeString.strTokeycode("constructor"), undefined)
            compare(_KeyCodeString.strTomousecode("toString"), undefined)
            compare(_KeyCodeString.keycodeTostr("__proto__"), undefined)
            compare(_KeyCodeString.strTomousecode("MS-L"), 0xF0)
            for (const code in _KeyCodeString.keycode2str) {
                compare(_KeyCodeString.strTokeycode(_KeyCodeString.keycodeTostr(code)), Number(code))
            }
        }

        function test_dropdownEntryChosenWhileOpening() {
            const list = createTemporaryObject(dropdownComponent, scene, { x: 100, y: 100 })
            const closed = createTemporaryObject(signalSpyComponent, scene, { target: list, signalName: "listClosed" })
            list.showList()
            verify(!list.isSelect) // still opening
            list.closeList()       // meets the opening: it completes, then the list closes
            verify(list.isSelect)
            tryCompare(closed, "count", 1)
            verify(!list.isSelect)
        }

        function test_dropdownOpenWhileClosing() {
            const list = createTemporaryObject(dropdownComponent, scene, { x: 100, y: 100 })
            const opened = createTemporaryObject(signalSpyComponent, scene, { target: list, signalName: "listOpened" })
            list.showList()
            tryCompare(list, "isSelect", true)
            list.closeList()
            list.showList() // completes the closing first, then opens again
            compare(opened.count, 2)
            tryCompare(list, "isSelect", true)
        }

        function test_dropdownClickChoosesAndCloses() {
            const list = createTemporaryObject(dropdownComponent, scene, { x: 100, y: 100 })
            const chosen = createTemporaryObject(signalSpyComponent, scene, { target: list, signalName: "listElementClicked" })
            mouseClick(list, 20, 10)
            tryCompare(list, "isSelect", true)
            mouseClick(list, 20, 23 + 22 + 10) // the second entry
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], 1)
            compare(list.getCurIndex(), 1)
            tryCompare(list, "isSelect", false)
        }

        function test_zeroValueButtonsCannotBecomeCurrent() {
            const group = createTemporaryObject(groupComponent, scene, { currentIndex: 0 })
            const clicked = createTemporaryObject(signalSpyComponent, scene, { target: group, signalName: "clicked" })
            mouseClick(group, group.buttonX(1) + 20, group.buttonY(1) + 10) // value 0
            compare(group.currentIndex, 0)
            compare(clicked.count, 0)
            mouseClick(group, group.buttonX(2) + 20, group.buttonY(2) + 10)
            compare(group.currentIndex, 2)
            compare(clicked.count, 1)
        }

        function test_valueMenuSetsAButton() {
            const group = createTemporaryObject(groupComponent, scene, { menuCounter: 3 })
            const changed = createTemporaryObject(signalSpyComponent, scene, { target: group, signalName: "valueChanged" })
            group.openMenu(1, 100)
            compare(group.currentMenuIndex, 1)
            compare(group.offeredValues(), [0, 400, 800])
            group.choose(800)
            compare(group.valueForIndex[1], 800)
            compare([changed.signalArguments[0][0], changed.signalArguments[0][1]], [1, 800])
            compare(group.currentMenuIndex, -1)
        }

        function test_closingValueMenuTakesNoClicks() {
            const group = createTemporaryObject(groupComponent, scene, { menuCounter: 3 })
            const changed = createTemporaryObject(signalSpyComponent, scene, { target: group, signalName: "valueChanged" })
            group.openMenu(1, 100)
            wait(50)
            group.openMenu(1, 100) // its "▼" again: the menu fades out
            verify(findChild(group, "valueMenu").visible) // still on screen
            mouseClick(group, 100 - 71 + 23, group.buttonY(1) + 24 + 8) // on the cell "×"
            compare(changed.count, 0)
            compare(group.valueForIndex, [400, 0, 800, 1600, 0, 0, 0, 0])
            group.choose(800) // nothing is open to choose for
            compare(changed.count, 0)
        }

        function test_fileListSelection() {
            const files = createTemporaryObject(fileListComponent, scene)
            mouseClick(files, 40, 2 + 20 + 10)
            compare(files.lvItems.currentIndex, 1)
            mouseClick(files, 40, 2 + 20 + 10) // the selected row again: cleared
            compare(files.lvItems.currentIndex, -1)
            mouseClick(files, 40, 2 + 10)
            compare(files.lvItems.currentIndex, 0)
            files.mdItems.remove(1)
            files.mdItems.remove(0)
            tryCompare(files.lvItems, "currentIndex", -1)
        }

        function test_keyInputCapturesOnlyWhenArmed() {
            const input = createTemporaryObject(keyInputComponent, scene)
            const done = createTemporaryObject(signalSpyComponent, scene, { target: input, signalName: "inputComplete" })
            input.detectKeyboard(true, 0x04)
            compare(done.count, 0)
            mouseClick(input)
            verify(input.isSelect)
            input.detectKeyboard(false, 0x32) // no name: reported, the field stays empty
            compare(done.signalArguments[0][0], 0x32)
            compare(input.tmpKeyString, "")
            mouseClick(input)
            input.detectKeyboard(true, 0x04)
            compare(input.tmpKeyString, "A")
            compare(input.text, "KEY 【 A 】")
            verify(!input.isSelect)
        }

        function test_rgbFieldRefusesWhatIsNoByte() {
            const field = createTemporaryObject(rgbFieldComponent, scene, { x: 50, y: 50, value: 255 })
            const committed = createTemporaryObject(signalSpyComponent, scene, { target: field, signalName: "committed" })
            const input = findChild(field, "input")
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_3)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_0) // 300: refused
            compare(input.text, "30")
            keyClick(Qt.Key_Return)
            compare(committed.count, 1)
            compare(field.value, 30)

            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(input.text, "")
            keyClick(Qt.Key_Return) // an emptied field commits nothing
            compare(committed.count, 1)
            compare(field.value, 30)
            compare(input.text, "30")
        }

        function test_rgbFieldFollowsItsValue() {
            const field = createTemporaryObject(rgbFieldComponent, scene, { x: 50, y: 50, value: 120 })
            const committed = createTemporaryObject(signalSpyComponent, scene, { target: field, signalName: "committed" })
            const input = findChild(field, "input")
            // Focused and left without typing: nothing is committed.
            input.forceActiveFocus()
            input.focus = false
            compare(committed.count, 0)
            // Edited once, then given a value from outside (a palette colour): it shows it.
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_7)
            keyClick(Qt.Key_Return)
            compare(field.value, 7)
            field.value = 200
            compare(input.text, "200")
            input.forceActiveFocus()
            input.focus = false
            compare(field.value, 200)
            compare(committed.count, 1)
        }

        function test_pageAreaRequestsMeetingASlide() {
            const area = createTemporaryObject(pageAreaComponent, scene)
            area.show(0)
            compare(area.curID, 0)
            area.show(1) // while page 0 slides in: completes at once, now page 1, no closing
            compare(area.curID, 1)
            compare(area.contentX, 0)
            area.show(2) // closes, then page 2 slides in
            compare(area.curID, 1)
            tryCompare(area, "curID", 2)
            tryCompare(area, "contentX", 0)
            area.show(-1)
            tryCompare(area, "curID", -1)
            compare(scene.sounds.filter(s => s === 2).length, 4)
        }

        Component { id: signalSpyComponent; SignalSpy {} }
    }
}
