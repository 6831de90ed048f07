import QtQuick
import QtTest
import "../../modules/qml/common"
import "../../modules/qml/T6/color"
import "../../modules/qml/T6/sensor"

// The eight-colour group, the lighting page and the sensor page against a stand-in
// view that uses the program's own value tables.
TestScene {
    id: scene

    ui_View: FakeView { id: store }

    property url sourceBtnGroup_8_BASE: skinFile("common/btnGroup_8_BASE.png")
    property url sourceModel_T6_Color: skinFile("model_ms/model_T6_Color.png")

    Component { id: groupComponent; ColorGroup_8 {} }
    Component { id: colorPageComponent; Page_Color {} }
    Component { id: sensorPageComponent; Page_Sensor {} }
    Component { id: signalSpyComponent; SignalSpy {} }

    TestCase {
        name: "ColourPages"
        when: windowShown

        function reset() {
            store.sent = []
            store.sensorType = 0
            store.logoLed = false
            store.stages = 8
            store.rate = 2
            store.pointer = [5, 2, 5]
            store.stage = 2
            store.dpi = [500, 1000, 1500, 2000, 0, 0, 0, 0]
            store.ledColours = {}
            store.ledEffect = [2, 7, 4]
            store.ledPower = true
            store.lightingDefaults = []
            store.sensorDefaults = []
        }

        function group(properties) {
            reset()
            return createTemporaryObject(groupComponent, scene, Object.assign({ x: 20, y: 20 }, properties || {}))
        }

        function colours(g) {
            return g.src24()
        }

        // ---- ColorGroup_8 ----

        function test_setRGBSources_data() {
            return [
                { tag: "1, the strip", source: 1, fields: [10, 20, 30], swatch: [10, 20, 30], reported: 1 },
                { tag: "2, the fields", source: 2, fields: [1, 2, 3], swatch: [10, 20, 30], reported: 1 },
                { tag: "3, a swatch clicked", source: 3, fields: [10, 20, 30], swatch: [1, 2, 3], reported: 0 },
                { tag: "from outside", source: 0, fields: [10, 20, 30], swatch: [10, 20, 30], reported: 0 },
                { tag: "above 255 is 255", source: 0, rgb: [300, -5, 70000], fields: [255, 0, 255], swatch: [255, 0, 255], reported: 0 },
            ]
        }
        function test_setRGBSources(data) {
            const g = group()
            g.setColor(2, 1, 2, 3)
            g.setCurIndex(2)
            const spy = createTemporaryObject(signalSpyComponent, scene, { target: g, signalName: "clicked" })
            const rgb = data.rgb || [10, 20, 30]
            g.setRGB(data.source, rgb[0], rgb[1], rgb[2])
            const field = name => Number(findChild(findChild(g, name), "input").text)
            compare([field("redField"), field("greenField"), field("blueField")], data.fields)
            compare(colours(g).slice(6, 9), data.swatch)
            compare(spy.count, data.reported)
        }

        function test_stripEdges_data() {
            return [
                { tag: "start: black", x: 0, rgb: [0, 0, 0] },
                { tag: "the white band fading out", x: 92, rgb: [22, 22, 22] },
                { tag: "the very end: black", x: 93, rgb: [0, 0, 0] },
            ]
        }
        function test_stripEdges(data) {
            const g = group()
            g.setCurIndex(5)
            const spy = createTemporaryObject(signalSpyComponent, scene, { target: g, signalName: "clicked" })
            const strip = findChild(g, "strip")
            mouseClick(strip, data.x + 1, 10) // the strip's gradient starts one pixel in
            compare(colours(g).slice(15, 18), data.rgb)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 5)
        }

        function test_fieldsFollowTheSelectedEntry() {
            const g = group()
            g.setColor(0, 11, 22, 33)
            g.setColor(1, 44, 55, 66)
            g.setCurIndex(0)
            const spy = createTemporaryObject(signalSpyComponent, scene, { target: g, signalName: "clicked" })
            const input = findChild(findChild(g, "greenField"), "input")
            // Focused and left without typing: nothing changes, nothing is sent.
            input.forceActiveFocus()
            g.setTextInputFocus(false)
            compare(spy.count, 0)
            compare(colours(g).slice(0, 3), [11, 22, 33])
            // An edit, then another swatch: the fields show that swatch.
            input.forceActiveFocus()
            input.text = "99"
            g.setTextInputFocus(false)
            compare(colours(g).slice(0, 3), [11, 99, 33])
            compare(spy.count, 1)
            mouseClick(findChild(g, "swatch1"))
            compare(input.text, "55")
            input.forceActiveFocus()
            g.setTextInputFocus(false)
            compare(colours(g).slice(3, 6), [44, 55, 66])
            compare(spy.count, 1)
        }

        function test_stagesBeyondMaxAreOff() {
            const g = group({ maxStage: 6 })
            verify(findChild(g, "swatch5").enabled)
            verify(!findChild(g, "swatch6").enabled)
            verify(!findChild(g, "swatch7").enabled)
            mouseClick(findChild(g, "swatch7"))
            compare(g.currentIndex, 0)
        }

        function test_eightColourIds() {
            const g = group({ isCompat8Color: true })
            verify(!findChild(g, "strip").visible)
            g.setColorIds([0, 1, 2, 3, 4, 5, 6, 9]) // 9 is no colour: black
            compare(g.colorIds(), [0, 1, 2, 3, 4, 5, 6, 7])
            verify(!g.setColorIds([1, 2])) // a list of another length changes nothing
            g.setCurIndex(2)
            const spy = createTemporaryObject(signalSpyComponent, scene, { target: g, signalName: "clicked" })
            mouseClick(findChild(g, "fixedColour6"))
            compare(g.colorIds()[2], 6)
            compare(spy.count, 1)
        }

        // ---- Lighting page ----

        function colorPage(size) {
            reset()
            const page = createTemporaryObject(colorPageComponent, scene)
            page.translateStrings()
            page.initUI([size === undefined ? 8 : size])
            return page
        }

        function test_lightingApply_data() {
            return [
                { tag: "static: brightness only", effect: 0, power: true, bright: 3, speed: 5, sent: [1, 115, 0] },
                { tag: "breathing: speed only", effect: 2, power: true, bright: 3, speed: 0, sent: [3, 0, 10] },
                { tag: "gliding: neither", effect: 5, power: true, bright: 7, speed: 7, sent: [6, 0, 0] },
                { tag: "spotlight at speed 0", effect: 9, power: true, bright: 7, speed: 0, sent: [10, 255, 30] },
                { tag: "spotlight at speed 7", effect: 9, power: true, bright: 0, speed: 7, sent: [10, 0, 20] },
                { tag: "power off", effect: 9, power: false, bright: 7, speed: 7, sent: [0, 0, 0] },
            ]
        }
        function test_lightingApply(data) {
            const page = colorPage()
            page.showEffect(data.effect, data.bright, data.speed)
            if (page.power !== data.power) {
                mouseClick(findChild(page, "powerBox"))
            }
            page.apply()
            compare(scene.protectedFor, 800)
            compare(store.sentOf("0DH"), [data.sent.concat([[data.effect, data.bright, data.speed]])])
        }

        function test_lightingControlsPerEffect() {
            const page = colorPage()
            page.showEffect(2, 7, 4) // breathing
            page.effectIndex = 2
            verify(findChild(page, "speed").enabled)
            verify(!findChild(page, "brightness").enabled)
            verify(findChild(page, "palette").enabled)
            mouseClick(findChild(page, "powerBox"))
            verify(!findChild(page, "effectList").enabled)
            verify(!findChild(page, "speed").enabled)
        }

        function test_lightingRefresh_data() {
            return [
                { tag: "stored", effect: [4, 2, 6], power: true, shown: [4, 2, 6] },
                { tag: "static with power on", effect: [0, 7, 4], power: true, shown: [0, 7, 4] },
                { tag: "power off kept beside the list", effect: [9, 7, 4], power: false, shown: [9, 7, 4] },
                { tag: "wrong length: left as it was", effect: [3, 3], power: true, shown: [0, 7, 4] },
                { tag: "beyond the lists: their ends", effect: [40, -2, 9], power: true, shown: [9, 0, 7] },
            ]
        }
        function test_lightingRefresh(data) {
            const page = colorPage()
            page.showEffect(0, 7, 4)
            store.ledEffect = data.effect
            store.ledPower = data.power
            page.refreshUI()
            compare([page.effectIndex, findChild(page, "brightness").getCurIndex(), findChild(page, "speed").getCurIndex()],
                    data.shown)
            compare(page.power, data.power)
        }

        function test_paletteOfSixSendsEight() {
            const page = colorPage(6)
            const palette = findChild(page, "palette")
            compare(palette.maxStage, 6)
            palette.setCurIndex(1)
            palette.setRGB(1, 1, 2, 3)
            const sent = store.sentOf("10H")
            compare(sent.length, 1)
            compare(sent[0][0], 0)
            compare(sent[0][1].length, 24)
            compare(sent[0][1].slice(3, 6), [1, 2, 3])
        }

        function test_lightingReset() {
            const page = colorPage()
            page.showEffect(9, 1, 1)
            mouseClick(findChild(page, "powerBox")) // off
            const defaults = []
            for (let i = 0; i < 24; ++i) {
                defaults.push(i * 10)
            }
            store.lightingDefaults = defaults.concat([2, 7, 4])
            page.reset()
            compare(store.sentOf("10H"), [[0, defaults]])
            compare([page.effectIndex, findChild(page, "brightness").getCurIndex(), findChild(page, "speed").getCurIndex()],
                    [2, 7, 4])
            verify(page.power)
            compare(store.sentOf("0DH"), []) // the effect only with a later apply
        }

        // ---- Sensor page ----

        function sensorPage(options) {
            reset()
            Object.assign(store, options || {})
            const page = createTemporaryObject(sensorPageComponent, scene)
            page.initUI()
            return page
        }

        function test_sensorShows_data() {
            return [
                { tag: "rate 0x02 is 500 Hz", set: { rate: 0x02 }, rate: 2 },
                { tag: "rate 0 is 1000 Hz", set: { rate: 0 }, rate: 3 },
                { tag: "stage 0 shows stage 1", set: { stage: 0 }, selected: 0 },
                { tag: "stage 9 shows the last stage on", set: { stage: 9, dpi: [500, 1000, 0, 0, 0, 0, 0, 4000] }, selected: 7 },
                { tag: "a stage that is off: the first on", set: { stage: 3, dpi: [0, 1000, 0, 0, 0, 0, 0, 0] }, selected: 1 },
                { tag: "values no menu offers show off", set: { dpi: [500, 1234, 1000, -5, 0, 0, 0, 0] }, values: [500, 0, 1000, 0, 0, 0, 0, 0] },
                { tag: "no stored values: the type's", set: { sensorType: 3, dpi: [] }, values: [1000, 2000, 4000, 8000, 0, 0, 0, 0] },
                { tag: "unknown sensor type: nothing offered", set: { sensorType: 7 }, values: [0, 0, 0, 0, 0, 0, 0, 0], menu: [] },
                { tag: "type 3 offers 18, no 0", set: { sensorType: 3, dpi: [200, 400, 600, 800, 0, 0, 0, 0] }, menuLength: 18 },
                { tag: "0 stages", set: { stages: 0 }, maxStage: 0 },
                { tag: "more than 8 stages", set: { stages: 12 }, maxStage: 8 },
            ]
        }
        function test_sensorShows(data) {
            const page = sensorPage(data.set)
            const dpi = findChild(page, "dpi")
            if (data.rate !== undefined) {
                compare(findChild(page, "rate").currentIndex, data.rate)
            }
            if (data.selected !== undefined) {
                compare(dpi.currentIndex, data.selected)
                compare(findChild(page, "colours").currentIndex, data.selected)
            }
            if (data.values !== undefined) {
                compare(dpi.valueForIndex, data.values)
            }
            if (data.menu !== undefined) {
                compare(dpi.valueForMenuIndex, data.menu)
            }
            if (data.menuLength !== undefined) {
                compare(dpi.valueForMenuIndex.length, data.menuLength)
                verify(dpi.valueForMenuIndex.indexOf(0) < 0)
            }
            if (data.maxStage !== undefined) {
                compare(page.dpiMAXStage, data.maxStage)
            }
        }

        function test_fourStagesHideTheRest() {
            const page = sensorPage({ stages: 4 })
            const dpi = findChild(page, "dpi")
            const colours = findChild(page, "colours")
            for (let stage = 0; stage < 8; ++stage) {
                compare(findChild(colours, "swatch" + stage).enabled, stage < 4, "colour " + stage)
            }
            compare(dpi.maxStage, 4)
            compare(colours.maxStage, 4)
            // The DPI set still carries eight bytes, with the stage count.
            dpi.openMenu(1, 100)
            dpi.choose(0)
            compare(store.sentOf("11H"), [[4, [0x02, 0x80, 0x06, 0x08, 0x80, 0x80, 0x80, 0x80], [500, 0, 1500, 2000, 0, 0, 0, 0]]])
            // The stage that was selected is now off: the selection moves to one that is on.
            compare(dpi.currentIndex, 0)
        }

        function test_indicatorColours_data() {
            return [
                { tag: "eight-colour black sends 8", logoLed: true, pick: 7, sent: [2, [0, 1, 8, 3, 4, 5, 6, 8]] },
                { tag: "eight-colour red", logoLed: true, pick: 0, sent: [2, [0, 1, 0, 3, 4, 5, 6, 8]] },
            ]
        }
        function test_indicatorColours(data) {
            const page = sensorPage({ logoLed: data.logoLed, ledColours: { 2: [0, 1, 2, 3, 4, 5, 6, 7] } })
            const colours = findChild(page, "colours")
            colours.setCurIndex(2)
            mouseClick(findChild(colours, "fixedColour" + data.pick))
            compare(store.sentOf("10H"), [data.sent])
        }

        function test_rgbIndicatorColours() {
            const bytes = []
            for (let i = 0; i < 24; ++i) {
                bytes.push(i)
            }
            const page = sensorPage({ ledColours: { 1: bytes } })
            const colours = findChild(page, "colours")
            compare(colours.src24(), bytes)
            colours.setCurIndex(0)
            colours.setRGB(1, 255, 255, 255)
            compare(store.sentOf("10H"), [[1, [255, 255, 255].concat(bytes.slice(3))]])
        }

        function test_sensorApply() {
            const page = sensorPage({ rate: 0x08, pointer: [10, 0, 3], stage: 4 })
            page.apply()
            compare(scene.protectedFor, 1600)
            compare(store.sent.map(call => call[0]), ["01H", "cursor", "scroll", "double", "0BH"])
            compare(store.sentOf("01H"), [[0x08]])
            compare(store.sentOf("cursor"), [[10]])
            compare(store.sentOf("scroll"), [[0]])
            compare(store.sentOf("double"), [[3]])
            compare(store.sentOf("0BH"), [[4]])
        }

        function test_sensorReset() {
            const defaults = [0x01, 7, 3, 4, 500, 1000, 1500, 2000, 0, 0, 0, 0, 3]
            for (let i = 0; i < 24; ++i) {
                defaults.push(100 + i)
            }
            store.sensorDefaults = defaults.concat([0, 1, 2, 3, 4, 5, 6, 7])
            const page = sensorPage({ logoLed: true, sensorDefaults: store.sensorDefaults })
            page.reset()
            compare(findChild(page, "rate").currentIndex, 3)
            compare(findChild(page, "cursorSpeed").getCurIndex(), 7)
            compare(findChild(page, "dpi").currentIndex, 2)
            compare(store.sentOf("11H"), [[8, [0x02, 0x04, 0x06, 0x08, 0x80, 0x80, 0x80, 0x80], [500, 1000, 1500, 2000, 0, 0, 0, 0]]])
            compare(store.sentOf("10H"), [[2, [0, 1, 2, 3, 4, 5, 6, 8]]])
            compare(store.sentOf("01H"), []) // with a later apply
            // Defaults of the wrong length change nothing.
            store.sent = []
            store.sensorDefaults = [1, 2, 3]
            page.reset()
            compare(store.sent, [])
        }

        function test_pointerSettingTheDesktopLacks() {
            const page = sensorPage()
            const scroll = findChild(page, "scrollLines")
            verify(!scroll.supported)
            verify(findChild(page, "cursorSpeed").supported)
            mouseMove(scroll, 100, 30)
            const reason = findChild(scroll, "reason")
            tryVerify(() => reason.visible)
            verify(reason.text.indexOf("X11") > 0)
        }
    }
}
