import QtQuick
import QtTest
import "../../modules/qml/T6/keydefine"

// The key assignment page against a stand-in view: what a stored code shows, what the
// controls write back, the left-click guard, macro binding and the rapid-fire speed.
TestScene {
    id: scene

    ui_View: FakeView { id: store }

    // The nine buttons of the T6, as the shipped language files name them.
    readonly property var layout: ["LEFT BUTTON", "RIGHT BUTTON", "MIDDLE BUTTON", "FORWARD BUTTON", "BACKWARD BUTTON",
                                   "DPI BUTTON", "LIGHT BUTTON", "", "", "", "", "", "", "", "SCROLL UP", "SCROLL DOWN"]
    readonly property var defaultMatrix: [
        [1, 0, 0xF0, 0], [1, 0, 0xF1, 0], [1, 0, 0xF2, 0], [1, 0, 0xF4, 0], [1, 0, 0xF3, 0], [7, 0, 3, 0],
        [0x0B, 0, 0, 0], [7, 0, 3, 0], [5, 0, 3, 0], [3, 0, 0x8A, 1], [3, 0, 0x23, 2], [3, 0, 0x94, 1],
        [0, 0, 0, 0], [0, 0, 0, 0], [4, 0, 1, 0], [4, 0, 2, 0]]

    Component {
        id: pageComponent
        Page_Keydefine { layoutStrings: scene.layout }
    }

    TestCase {
        name: "KeyPage"
        when: windowShown

        property var page

        function child(name) {
            return findChild(page, name)
        }

        // A page on a profile holding `matrix` (the defaults where it says nothing),
        // with `keyId` selected.
        function makePage(matrix, keyId) {
            store.macros = {}
            store.uploads = []
            store.keyMatrices = []
            store.scrollSwaps = []
            store.foolProofingAsked = 0
            store.foolProofingAnswer = true
            store.defaults = [].concat(...defaultMatrix).map(String)
            store.keydefine = defaultMatrix.map((code, id) => (matrix && matrix[id] ? matrix[id] : code).map(String))
            page = createTemporaryObject(pageComponent, scene)
            page.translateStrings()
            page.initUI()
            page.selectKey(keyId === undefined ? 3 : keyId)
            return page
        }

        function code(keyId) {
            return child("mouseModel").code(keyId)
        }

        function setCode(keyId, value) {
            child("mouseModel").setCode(keyId, value)
        }

        function test_decodeAndWriteBack_data() {
            return [
                { tag: "keyboard key", code: [0, 0, 0x04, 0], category: 0, shows: { keyInput: 0x04 } },
                { tag: "combination", code: [0, 0x02, 0x04, 0x05], category: 3, shows: { modifier: 2, comboKey2: 0x04, comboKey3: 0x05 } },
                { tag: "all zero is a combination", code: [0, 0, 0, 0], category: 3, shows: { modifier: 0 } },
                { tag: "two modifiers: the lowest shown", code: [0, 0x06, 0x04, 0], category: 3, shows: { modifier: 2 }, back: [0, 0x02, 0x04, 0] },
                { tag: "left", code: [1, 0, 0xF0, 0], category: 1, shows: { mouse: 0 } },
                { tag: "forward", code: [1, 0, 0xF4, 0], category: 1, shows: { mouse: 4 } },
                { tag: "unknown button", code: [1, 0, 0xF7, 0], category: 1, shows: { mouse: -1 }, back: null },
                { tag: "mouse code of no form", code: [1, 1, 0xF0, 0], category: -1, back: null },
                { tag: "triple click", code: [0x0A, 0xF0, 0x21, 0x03], category: 1, shows: { mouse: 5 } },
                { tag: "DPI +", code: [7, 0, 1, 0], category: 1, shows: { mouse: 6 } },
                { tag: "DPI -", code: [7, 0, 2, 0], category: 1, shows: { mouse: 7 } },
                { tag: "DPI switch", code: [7, 0, 3, 0], category: 1, shows: { mouse: 8 } },
                { tag: "DPI of no entry", code: [7, 0, 0, 0], category: -1, back: null },
                { tag: "scroll up", code: [4, 0, 1, 0], category: 1, shows: { mouse: 9 } },
                { tag: "scroll down", code: [4, 0, 2, 0], category: 1, shows: { mouse: 10 } },
                { tag: "scroll of no entry", code: [4, 0, 3, 0], category: -1, back: null },
                { tag: "media in the list", code: [3, 0, 0x8A, 0x01], category: 2, shows: { media: 8 } },
                { tag: "media not in the list", code: [3, 0, 0x99, 0x01], category: 2, shows: { media: -1 }, back: null },
                { tag: "fire, mouse button", code: [0x0A, 0xF1, 10, 5], category: 5, shows: { fireSource: 0, fireButton: 1, speed: 7, count: 5 } },
                { tag: "fire, key", code: [0x0A, 0x04, 255, 20], category: 5, shows: { fireSource: 1, fireKey: 0x04, speed: 0, count: 20 } },
                { tag: "fire, speed byte below 10", code: [0x0A, 0xF0, 3, 1], category: 5, shows: { speed: 7 }, back: [0x0A, 0xF0, 10, 1] },
                { tag: "fire, speed between positions", code: [0x0A, 0xF0, 100, 1], category: 5, shows: { speed: 4 }, back: [0x0A, 0xF0, 115, 1] },
                { tag: "LED control", code: [0x0B, 0, 0, 0], category: 6 },
                { tag: "LED code of no form", code: [0x0B, 0, 1, 0], category: -1, back: null },
                { tag: "type 0x05", code: [0x05, 0, 3, 0], category: -1, back: null },
                { tag: "type no menu knows", code: [0xEE, 1, 2, 3], category: -1, back: null },
            ]
        }
        function test_decodeAndWriteBack(data) {
            makePage()
            setCode(3, data.code)
            page.showFunction()
            compare(page.category, data.category)
            compare(child("categoryList").getCurIndex(), data.category)
            const shows = data.shows || {}
            const shown = {
                keyInput: () => child("keyInput").tmpKeycodeUSB,
                modifier: () => child("modifierList").getCurIndex(),
                comboKey2: () => child("comboKey2").tmpKeycodeUSB,
                comboKey3: () => child("comboKey3").tmpKeycodeUSB,
                mouse: () => child("mouseList").getCurIndex(),
                media: () => child("mediaList").getCurIndex(),
                fireSource: () => child("fireFromKey").isSelect ? 1 : 0,
                fireButton: () => child("fireButtonList").getCurIndex(),
                fireKey: () => child("fireKey").tmpKeycodeUSB,
                speed: () => child("fireSpeed").getCurIndex(),
                count: () => child("fireCount").value,
            }
            for (const name in shows) {
                compare(shown[name](), shows[name], name)
            }
            compare(page.controlsCode(), data.back === undefined ? data.code : data.back)
            // Whatever is shown, applying sends the stored code unchanged.
            page.apply()
            compare(store.keyMatrices[0].slice(12, 16), data.code)
        }

        function test_macroCodeShowsItsMacro() {
            makePage()
            store.addMacro("a", 0, 4)
            store.addMacro("b", 2, 7)
            store.addMacro("c", 2, 9)
            setCode(3, [9, 1, 3, 0])
            page.showFunction()
            compare(page.category, 4)
            // The last in list order of the macros bound to index 2, with its count.
            compare(child("macroList").getCurIndex(), 2)
            compare(child("macroCount").value, 9)
            verify(child("playMode1").isSelect)
            compare(page.controlsCode(), [9, 1, 3, 0])
        }

        function test_leftClickGuard_data() {
            return [
                { tag: "last left, category, Cancel", lefts: [0], action: "category", answer: false, asked: 1, category: 1, code: [1, 0, 0xF0, 0] },
                { tag: "last left, category, OK", lefts: [0], action: "category", answer: true, asked: 1, category: 0, code: [1, 0, 0xF0, 0] },
                { tag: "two lefts, category", lefts: [0, 3], action: "category", answer: false, asked: 0, category: 0, code: [1, 0, 0xF0, 0] },
                { tag: "last left, mouse list, Cancel", lefts: [0], action: "right", answer: false, asked: 1, category: 1, code: [1, 0, 0xF0, 0], mouse: 0 },
                { tag: "last left, mouse list, OK", lefts: [0], action: "right", answer: true, asked: 1, category: 1, code: [1, 0, 0xF1, 0], mouse: 1 },
                { tag: "two lefts, mouse list", lefts: [0, 3], action: "right", answer: false, asked: 0, category: 1, code: [1, 0, 0xF1, 0], mouse: 1 },
                { tag: "last left, reset to another default, Cancel", lefts: [3], action: "reset", answer: false, asked: 1, category: 1, code: [1, 0, 0xF0, 0] },
                { tag: "last left, reset to another default, OK", lefts: [3], action: "reset", answer: true, asked: 1, category: 1, code: [1, 0, 0xF4, 0] },
            ]
        }
        function test_leftClickGuard(data) {
            const matrix = []
            matrix[0] = [1, 0, 0xF1, 0]
            for (const id of data.lefts) {
                matrix[id] = [1, 0, 0xF0, 0]
            }
            makePage(matrix, data.lefts[data.lefts.length - 1])
            const selected = page.selectedId
            store.foolProofingAnswer = data.answer
            if (data.action === "category") {
                page.chooseCategory(0)
            } else if (data.action === "right") {
                child("mouseList").setCurIndex(1)
                child("mouseList").listElementClicked(1)
            } else {
                page.reset()
            }
            compare(store.foolProofingAsked, data.asked)
            compare(page.category, data.category)
            compare(child("categoryList").getCurIndex(), data.category)
            compare(code(selected), data.code)
            if (data.mouse !== undefined) {
                compare(child("mouseList").getCurIndex(), data.mouse)
            }
        }

        // Chooses macro `name` for the selected button through its list.
        function bind(keyId, name, count) {
            page.selectKey(keyId)
            page.chooseCategory(4)
            page.reloadMacroNames()
            child("macroCount").value = count || 1
            child("macroList").setCurIndex(page.macroNames.indexOf(name))
            page.bindMacro()
        }

        function test_macroBinding() {
            makePage()
            store.addMacro("A", -1, 1)
            store.addMacro("B", -1, 1)

            // A on two buttons: one macro ID, sent twice.
            bind(3, "A", 5)
            bind(4, "A", 5)
            compare(code(3), [9, 0, 1, 0])
            compare(code(4), [9, 0, 1, 0])
            compare(store.loadMacroIniConfig("A"), [0, 5])
            compare(store.uploads, [[1, "A"], [1, "A"]])

            // An unbound macro takes the next free ID.
            bind(5, "B")
            compare(code(5), [9, 0, 2, 0])
            compare(store.loadMacroIniConfig("B"), [1, 1])

            // A stays bound while one button still plays it.
            page.selectKey(3)
            page.chooseCategory(0)
            compare(code(3), [0, 0, 0, 0])
            compare(store.loadMacroIniConfig("A"), [0, 5])
            page.selectKey(4)
            page.reset()
            compare(code(4), [1, 0, 0xF3, 0])
            compare(store.loadMacroIniConfig("A"), [-1, 1])

            // A button given another macro lets go of its old one.
            bind(6, "A")
            compare(code(6), [9, 0, 1, 0])
            bind(6, "B")
            compare(code(6), [9, 0, 2, 0])
            compare(store.loadMacroIniConfig("A"), [-1, 1])
        }

        function test_macroBindingRefused_data() {
            return [
                { tag: "thirteenth macro" },
                { tag: "file removed behind the page", removed: true },
                { tag: "stored index beyond the mouse's twelve", index: 40 },
            ]
        }
        function test_macroBindingRefused(data) {
            // Twelve macros on key IDs 0 to 11.
            const matrix = []
            for (let id = 0; id < 12; ++id) {
                matrix[id] = [9, 0, id + 1, 0]
            }
            makePage(data.tag === "thirteenth macro" ? matrix : undefined, 14)
            for (let id = 0; id < 12 && data.tag === "thirteenth macro"; ++id) {
                store.addMacro("M" + id, id, 1)
            }
            store.addMacro("N", data.index === undefined ? -1 : data.index, 1)
            page.chooseCategory(4)
            page.reloadMacroNames()
            child("macroList").setCurIndex(page.macroNames.indexOf("N"))
            if (data.removed) {
                store.deleteMacroIni("N")
            }
            page.bindMacro()
            compare(code(14), [0, 0, 0, 0])
            compare(store.uploads, [])
            compare(child("macroList").getCurIndex(), -1)
            // A binding no button plays is let go, a bogus one too.
            if (!data.removed) {
                compare(store.loadMacroIniConfig("N")[0], -1)
            }
        }

        function test_playModeAndCountRebind() {
            makePage()
            store.addMacro("A", -1, 1)
            bind(3, "A")
            child("playMode2").clicked(2)
            compare(code(3), [9, 2, 1, 0])
            // The count binds only in normal play.
            child("macroCount").value = 65535
            child("macroCount").accepted(65535)
            compare(store.uploads.length, 2)
            child("playMode0").clicked(0)
            child("macroCount").accepted(65535)
            compare(store.loadMacroIniConfig("A"), [0, 65535])
            compare(code(3), [9, 0, 1, 0])
        }

        function test_fireSpeed_data() {
            return [
                { tag: "position 0", position: 0, byte: 255 },
                { tag: "position 7", position: 7, byte: 10 },
                { tag: "position 3", position: 3, byte: 150 },
                { tag: "no position", position: -1, byte: 255 },
            ]
        }
        function test_fireSpeed(data) {
            makePage()
            page.chooseCategory(5)
            child("fireButtonList").setCurIndex(0)
            child("fireSpeed").setCurIndex(data.position)
            child("fireCount").value = 12
            child("fireCount").accepted(12)
            compare(code(3), [0x0A, 0xF0, data.byte, 12])
            // What was written shows the same position again, a missing one as 0.
            page.showFunction()
            compare(child("fireSpeed").getCurIndex(), Math.max(0, data.position))
        }

        function test_fireSourceSwitchAloneWritesNothing() {
            makePage()
            page.chooseCategory(5)
            child("fireFromKey").clicked(1)
            child("fireSpeed").sliderClicked(3)
            compare(code(3), [1, 0, 0xF4, 0])
            child("fireKey").isSelect = true
            page.detectKeyboard(true, 0x05)
            compare(code(3), [0x0A, 0x05, 255, 10])
        }

        function test_keyCapture_data() {
            return [
                { tag: "named key", usage: 0x04, code: [0, 0, 0x04, 0] },
                { tag: "release is taken too", usage: 0x29, down: false, code: [0, 0, 0x29, 0] },
                { tag: "usage without a name", usage: 0x32, code: [1, 0, 0xF4, 0] },
                { tag: "usage beyond a byte", usage: 0x1E04, code: [1, 0, 0xF4, 0] },
            ]
        }
        function test_keyCapture(data) {
            makePage()
            page.chooseCategory(0)
            page.detectKeyboard(true, 0x05) // not armed: ignored
            compare(code(3), [1, 0, 0xF4, 0])
            child("keyInput").isSelect = true
            page.detectKeyboard(data.down === undefined ? true : data.down, data.usage)
            compare(code(3), data.code)
        }

        function test_combination() {
            makePage()
            page.chooseCategory(3)
            child("modifierList").setCurIndex(6)
            child("modifierList").listElementClicked(6)
            compare(code(3), [0, 0x20, 0, 0])
            child("comboKey3").isSelect = true
            page.detectKeyboard(true, 0x06)
            compare(code(3), [0, 0x20, 0, 0x06])
        }

        function test_resetAllAndApply() {
            makePage([[1, 0, 0xF0, 0], [0, 0, 4, 0]], 1)
            store.addMacro("Z", 5, 1) // bound, but no button plays it
            page.resetAll()
            compare(code(1), [1, 0, 0xF1, 0])
            compare(store.loadMacroIniConfig("Z"), [-1, 1])
            page.apply()
            compare(scene.protectedFor, 800)
            compare(store.scrollSwaps, [false])
            compare(store.keyMatrices[0], [].concat(...defaultMatrix))
        }

        function test_visibleButtons() {
            makePage()
            const list = child("buttonList")
            compare(list.mdItems.count, 9)
            compare(list.mdItems.get(7).textX, "SCROLL UP")
            // After a language load the fourth button is selected.
            compare(page.selectedId, 3)
            // A click on a button's place on the picture selects it.
            const place = child("place14")
            mouseClick(place)
            compare(page.selectedId, 14)
            compare(list.getCurIndex(), 7)
        }

        function test_malformedProfile() {
            // Garbage, short lists and missing entries read as zero bytes.
            makePage([["x", "300", "-1", "4"], ["1", "0"], []], 0)
            compare(code(0), [0, 0, 0, 4])
            compare(code(1), [1, 0, 0, 0])
            compare(code(2), [0, 0, 0, 0])
            page.apply()
            verify(store.keyMatrices[0].every(b => b >= 0 && b <= 255))
        }
    }
}
