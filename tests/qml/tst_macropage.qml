import QtQuick
import QtTest
import "../../modules/qml/T6/macro"

// The macro page against a stand-in view: edits of the action list and what each one
// saves, recording, selection and rename.
TestScene {
    id: scene

    ui_View: FakeView { id: store }

    Component {
        id: pageComponent
        Page_Macro {}
    }

    TestCase {
        name: "MacroPage"
        when: windowShown

        property var page

        function child(name) {
            return findChild(page, name)
        }

        // A page whose macro "m" holds `actions`, selected, with action row `row` selected.
        function makePage(actions, row) {
            store.macros = {}
            store.saves = []
            store.renameWorks = true
            store.addMacro("m", -1, 1, actions || [])
            store.addMacro("other", -1, 1, ["B    [Down]"])
            page = createTemporaryObject(pageComponent, scene)
            page.initUI()
            child("macroFiles").lvItems.currentIndex = 0
            page.reloadActions()
            child("actionRows").lvItems.currentIndex = row === undefined ? -1 : row
            return page
        }

        function lastSave() {
            return store.saves[store.saves.length - 1]
        }

        function shown() {
            return page.actionStrings()
        }

        readonly property var abc: ["A    [Down]", "B    [Down]", "C    [Down]"]

        function test_edits_data() {
            return [
                { tag: "key, nothing selected: appended", row: -1, edit: "key",
                  actions: ["A    [Down]", "B    [Down]", "C    [Down]", "Z    [Down]", "Z      [Up]"], selected: -1 },
                { tag: "key before the selection", row: 1, edit: "key",
                  actions: ["A    [Down]", "Z    [Down]", "Z      [Up]", "B    [Down]", "C    [Down]"], selected: 3 },
                { tag: "mouse button before the selection", row: 0, edit: "mouse",
                  actions: ["MS-R    [Down]", "MS-R      [Up]", "A    [Down]", "B    [Down]", "C    [Down]"], selected: 2 },
                { tag: "delay typed 5 becomes 10", row: 2, edit: "delay", typed: "5",
                  actions: ["A    [Down]", "B    [Down]", "10   [Delay]", "C    [Down]"], selected: 3, delay: 10 },
                { tag: "delay typed 99999 is cut to 65535", row: -1, edit: "delay", typed: "99999",
                  actions: ["A    [Down]", "B    [Down]", "C    [Down]", "65535   [Delay]"], selected: -1, delay: 65535 },
                { tag: "delete the middle row", row: 1, edit: "delete",
                  actions: ["A    [Down]", "C    [Down]"], selected: 1 },
                { tag: "delete the last row: the selection moves up", row: 2, edit: "delete",
                  actions: ["A    [Down]", "B    [Down]"], selected: 1 },
                { tag: "cut then paste once", row: 0, edit: "cutPaste",
                  actions: ["A    [Down]", "B    [Down]", "C    [Down]"], selected: 1, scrapbook: "" },
                { tag: "copy then paste three times", row: 2, edit: "copyPaste3",
                  actions: ["A    [Down]", "B    [Down]", "C    [Down]", "C    [Down]", "C    [Down]", "C    [Down]"],
                  selected: 5, scrapbook: "C    [Down]" },
            ]
        }
        function test_edits(data) {
            makePage(abc, data.row)
            switch (data.edit) {
            case "key":
                child("keyInput").isSelect = true
                page.detectKeyboard(true, 0x1D)
                child("addKey").clicked()
                break
            case "mouse":
                child("mouseButtons").setCurIndex(1)
                child("addMouseButton").clicked()
                break
            case "delay": {
                const input = findChild(child("delayInput"), "input")
                input.forceActiveFocus()
                input.text = data.typed
                child("addDelay").clicked()
                compare(child("delayInput").value, data.delay)
                compare(input.text, String(data.delay))
                break
            }
            case "delete":
                child("deleteAction").clicked()
                break
            case "cutPaste":
                child("cutAction").clicked()
                compare(store.saves.length, 1)
                child("pasteAction").clicked()
                verify(!child("pasteAction").enabled)
                break
            case "copyPaste3":
                child("copyAction").clicked()
                compare(store.saves.length, 0) // copying changes nothing
                for (let i = 0; i < 3; ++i) {
                    child("pasteAction").clicked()
                }
                verify(child("pasteAction").enabled)
                break
            }
            compare(shown(), data.actions)
            compare(lastSave(), ["m", data.actions])
            compare(child("actionRows").lvItems.currentIndex, data.selected)
            if (data.scrapbook !== undefined) {
                compare(page.scrapbook, data.scrapbook)
            }
        }

        function test_editButtonsNeedASelection() {
            makePage(abc)
            for (const name of ["deleteAction", "cutAction", "copyAction", "pasteAction"]) {
                verify(!child(name).enabled, name)
            }
            // The clipboard outlives a change of macro.
            child("actionRows").lvItems.currentIndex = 0
            child("copyAction").clicked()
            child("macroFiles").lvItems.currentIndex = 1
            page.reloadActions()
            child("pasteAction").clicked()
            compare(lastSave(), ["other", ["B    [Down]", "A    [Down]"]])
        }

        function test_recording() {
            makePage(abc)
            child("record").clicked()
            compare(shown(), [])
            compare(store.macros["m"].actions, abc) // the file keeps its actions until stop
            verify(!child("macroFiles").enabled)
            verify(!child("addMacro").enabled)
            verify(!child("deleteMacro").enabled)
            const events = []
            for (let i = 0; i < 500; ++i) {
                const usage = 0x04 + (i % 26)
                page.detectKeyboard(i % 2 === 0, usage)
                events.push(String.fromCharCode(65 + (i % 26)) + (i % 2 === 0 ? "    [Down]" : "      [Up]"))
            }
            page.detectKeyboard(true, 0x32) // no name: not recorded
            compare(store.saves.length, 0)
            child("stop").clicked()
            compare(lastSave(), ["m", events])
            compare(store.macros["m"].actions.length, 500)
            verify(child("macroFiles").enabled)
        }

        function test_recordNeedsANamedMacro() {
            makePage(abc)
            child("macroFiles").lvItems.currentIndex = -1
            verify(!child("record").enabled)
            page.record()
            verify(!page.isRecordStart)
        }

        function test_deselectShowsNothing() {
            makePage(abc)
            const files = child("macroFiles")
            files.listElementClicked(files.lvItems.currentIndex) // the row's own click already cleared it
            files.lvItems.currentIndex = -1
            page.reloadActions()
            compare(shown(), [])
        }

        function test_failedSaveEmptiesTheList() {
            makePage(abc, 0)
            store.deleteMacroIni("m") // removed behind the page's back
            child("deleteAction").clicked()
            compare(shown(), [])
        }

        function test_addAndDeleteMacros() {
            makePage()
            child("addMacro").clicked()
            compare(page.currentName(), "Macro. 001")
            compare(child("macroFiles").mdItems.count, 3)
            child("deleteMacro").clicked()
            compare(child("macroFiles").mdItems.count, 2)
            compare(page.currentMacro, -1)
            verify(!store.macros["Macro. 001"])
        }

        function test_rename_data() {
            return [
                { tag: "renamed", works: true, name: "new name" },
                { tag: "rename fails: the old name stays", works: false, name: "m" },
            ]
        }
        function test_rename(data) {
            makePage(abc)
            store.renameWorks = data.works
            page.contextChosen(2, 0)
            const files = child("macroFiles")
            tryVerify(() => files.lvItems.editingIndex === 0)
            const editor = findChild(files.lvItems.itemAtIndex(0), "nameEditor")
            editor.text = "new name"
            keyClick(Qt.Key_Return)
            compare(files.mdItems.get(0).textX, data.name)
            compare(Object.keys(store.macros).indexOf(data.name) >= 0, true)
            // The next save goes to the file the row names, and finds it.
            child("actionRows").lvItems.currentIndex = 0
            child("deleteAction").clicked()
            compare(lastSave()[0], data.name)
            compare(shown(), abc.slice(1))
        }
    }
}
