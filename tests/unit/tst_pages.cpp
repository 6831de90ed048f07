// The four function pages in the whole window, in process, offscreen, on the virtual
// mouse: what a user sets through them lands in the mouse's memory and in the profile
// file, byte for byte.

#include "Answers.h"
#include "IniText.h"
#include "WindowOnMouse.h"
#include "settings/KeyNames.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

using Code = std::array<uchar, 4>;

// The shipped default matrix, key ID 0 first.
const std::array<Code, 16> kDefaults{{{1, 0, 0xF0, 0},
                                      {1, 0, 0xF1, 0},
                                      {1, 0, 0xF2, 0},
                                      {1, 0, 0xF4, 0},
                                      {1, 0, 0xF3, 0},
                                      {7, 0, 3, 0},
                                      {0x0B, 0, 0, 0},
                                      {7, 0, 3, 0},
                                      {5, 0, 3, 0},
                                      {3, 0, 0x8A, 1},
                                      {3, 0, 0x23, 2},
                                      {3, 0, 0x94, 1},
                                      {0, 0, 0, 0},
                                      {0, 0, 0, 0},
                                      {4, 0, 1, 0},
                                      {4, 0, 2, 0}}};

std::array<uchar, 64> flat(const std::array<Code, 16>& codes)
{
    std::array<uchar, 64> bytes{};
    for (int id = 0; id < 16; ++id)
        for (int i = 0; i < 4; ++i)
            bytes[id * 4 + i] = codes[id][i];
    return bytes;
}

QString listText(const Code& code)
{
    return QStringLiteral("%1, %2, %3, %4").arg(code[0]).arg(code[1]).arg(code[2]).arg(code[3]);
}

// A key pressed and released anywhere on the desktop, as the input capture relays it.
void pressKey(Window& w, int usage)
{
    w.view()->callDetectKeyboard(true, usage);
    w.view()->callDetectKeyboard(false, usage);
    QTest::qWait(20);
}

// Picks an entry of one of the page's drop-down lists as a click on it would.
void choose(Window& w, QQuickItem* page, const char* list, int entry)
{
    w.js(w.item(page, list), QStringLiteral("setCurIndex(%1); listElementClicked(%1)").arg(entry));
}

void chooseMacro(Window& w, QQuickItem* page, const QString& name)
{
    const int index = page->property("macroNames").toStringList().indexOf(name);
    QVERIFY(index >= 0);
    w.js(w.item(page, "macroList"), QStringLiteral("setCurIndex(%1); listElementClicked(%1)").arg(index));
}

} // namespace

class tst_Pages : public QObject
{
    Q_OBJECT

private slots:
    void sceneKeyNamesAreTheStoreKeyNames();
    void keyPageAssignsAndApplies();
    void recordedMacroReachesTheMouse();
    void sensorAndLightingReachTheMouse_data();
    void sensorAndLightingReachTheMouse();
};

// A recorded macro only encodes when the scene writes the names the encoder knows.
void tst_Pages::sceneKeyNamesAreTheStoreKeyNames()
{
    KeyNames::build();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/modules/qml/basic/KeyCodeString.qml")));
    std::unique_ptr<QObject> names(component.create());
    QVERIFY2(names, qPrintable(component.errorString()));
    QHash<QString, uchar> scene;
    for (const char* table : {"keycode2str", "mousecode2str"}) {
        const QVariantMap map = names->property(table).toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            scene.insert(it.value().toString(), uchar(it.key().toInt()));
    }
    for (auto it = scene.cbegin(); it != scene.cend(); ++it)
        QVERIFY2(KeyNames::table().value(it.key()) == it.value(), qPrintable(it.key()));
    for (auto it = KeyNames::table().cbegin(); it != KeyNames::table().cend(); ++it)
        QVERIFY2(scene.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(scene.size(), KeyNames::table().size());
}

void tst_Pages::keyPageAssignsAndApplies()
{
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    QQuickItem* page = w.page("pageKeydefine");
    w.js(page, QStringLiteral("pageArea.show(0)"));
    QTRY_VERIFY(page->isVisible());

    // A macro to bind.
    const QString macro = w.view()->createMacroIni().toString();
    QVERIFY(w.view()
                ->saveMacroIni(macro, {QStringLiteral("A    [Down]"), QStringLiteral("A      [Up]")})
                .toBool());

    std::array<Code, 16> expected = kDefaults;
    // RIGHT BUTTON: the key A.
    w.js(page, QStringLiteral("selectKey(1); chooseCategory(0)"));
    w.click(w.item(page, "keyInput"));
    pressKey(w, 0x04);
    expected[1] = {0, 0, 0x04, 0};
    // MIDDLE BUTTON: L Ctrl + C.
    w.js(page, QStringLiteral("selectKey(2); chooseCategory(3)"));
    choose(w, page, "modifierList", 1);
    w.click(w.item(page, "comboKey2"));
    pressKey(w, 0x06);
    expected[2] = {0, 0x01, 0x06, 0};
    // DPI BUTTON: play / pause.
    w.js(page, QStringLiteral("selectKey(5); chooseCategory(2)"));
    choose(w, page, "mediaList", 3);
    expected[5] = {3, 0, 0xCD, 0};
    // LIGHT BUTTON: the right button fired as fast as it goes.
    w.js(page, QStringLiteral("selectKey(6); chooseCategory(5)"));
    w.js(w.item(page, "fireSpeed"), QStringLiteral("setCurIndex(7)"));
    choose(w, page, "fireButtonList", 1);
    expected[6] = {0x0A, 0xF1, 10, 10};
    // SCROLL UP: the macro, sent to the mouse at once.
    w.js(page, QStringLiteral("selectKey(14); chooseCategory(4); reloadMacroNames()"));
    chooseMacro(w, page, macro);
    expected[14] = {9, 0, 1, 0};
    const std::array<uchar, 8> macroBytes{0x00, 0x01, 0x01, 0x04, 0x81, 0x04, 0x00, 0x00};
    QTRY_VERIFY(std::equal(macroBytes.begin(), macroBytes.end(), w.hid->mouse().memory().macros[0].begin()));

    // Nothing else reaches the mouse before apply.
    QCOMPARE(w.hid->mouse().memory().keyMatrix, flat(kDefaults));
    w.click(w.item(w.item(page, "keyButtons"), "applyButton"));
    QTRY_COMPARE(w.hid->mouse().memory().keyMatrix, flat(expected));
    const QByteArray profile = root.read(QStringLiteral("modules/setting/p1.bin"));
    for (int id = 0; id < 16; ++id)
        QCOMPARE(iniValue(profile, QStringLiteral("keydefine_T6"), QString::number(id)),
                 listText(expected[id]));

    // Another profile shows its own buttons; back again shows these.
    QTest::qWait(900); // the busy lock of apply
    w.click(w.item("profile1"));
    QCOMPARE(w.js(w.item(page, "mouseModel"), QStringLiteral("code(1)")).toList().value(2).toInt(), 0xF1);
    w.click(w.item("profile0"));
    w.js(page, QStringLiteral("selectKey(5)"));
    QCOMPARE(page->property("category").toInt(), 2);
    QCOMPARE(w.js(w.item(page, "mediaList"), QStringLiteral("getCurIndex()")).toInt(), 3);
    w.js(page, QStringLiteral("selectKey(14)"));
    QCOMPARE(page->property("category").toInt(), 4);
    const int shown = w.js(w.item(page, "macroList"), QStringLiteral("getCurIndex()")).toInt();
    QCOMPARE(page->property("macroNames").toStringList().value(shown), macro);
}

void tst_Pages::recordedMacroReachesTheMouse()
{
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    QQuickItem* macroPage = w.page("pageMacro");
    QQuickItem* keyPage = w.page("pageKeydefine");
    w.js(macroPage, QStringLiteral("pageArea.show(1)"));
    QTRY_VERIFY(macroPage->isVisible());
    QVERIFY(!w.item("menuProf")->isEnabled());

    w.click(w.item(macroPage, "addMacro"));
    QTRY_COMPARE(macroPage->property("hasMacro").toBool(), true);
    const QString name = w.js(macroPage, QStringLiteral("currentName()")).toString();
    QCOMPARE(name, QStringLiteral("Macro. 001"));
    w.click(w.item(macroPage, "record"));
    QTRY_VERIFY(macroPage->property("isRecordStart").toBool());
    pressKey(w, 0xE1); // L Shift
    pressKey(w, 0x0B); // H
    pressKey(w, 0x32); // no name: not recorded
    w.click(w.item(macroPage, "stop"));
    QTRY_VERIFY(!macroPage->property("isRecordStart").toBool());

    const QByteArray file = root.read(QStringLiteral("modules/macro/Macro. 001.bin"));
    QCOMPARE(iniValue(file, QStringLiteral("config"), QStringLiteral("total")), QStringLiteral("4"));
    const QStringList actions = w.view()->loadMacroIni(name);
    QCOMPARE(actions, (QStringList{QStringLiteral("L Shift    [Down]"), QStringLiteral("L Shift      [Up]"),
                                   QStringLiteral("H    [Down]"), QStringLiteral("H      [Up]")}));

    // Bound to FORWARD BUTTON: its bytes on the mouse under macro ID 1.
    w.js(keyPage, QStringLiteral("selectKey(3); chooseCategory(4); reloadMacroNames()"));
    chooseMacro(w, keyPage, name);
    const std::array<uchar, 12> bytes{0x00, 0x01, 0x01, 0xE1, 0x81, 0xE1, 0x01, 0x0B, 0x81, 0x0B, 0x00, 0x00};
    QTRY_VERIFY(std::equal(bytes.begin(), bytes.end(), w.hid->mouse().memory().macros[0].begin()));

    // An edit on the macro page re-sends the bound macro at once.
    w.js(w.item(macroPage, "actionRows"), QStringLiteral("lvItems.currentIndex = 0"));
    w.js(macroPage, QStringLiteral("deleteAction()"));
    const std::array<uchar, 10> edited{0x00, 0x01, 0x81, 0xE1, 0x01, 0x0B, 0x81, 0x0B, 0x00, 0x00};
    QTRY_VERIFY(std::equal(edited.begin(), edited.end(), w.hid->mouse().memory().macros[0].begin()));
}

void tst_Pages::sensorAndLightingReachTheMouse_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("stages");
    QTest::addColumn<int>("value");             // a DPI value the sensor offers, given to stage 2
    QTest::addColumn<int>("byte");              // and its byte
    QTest::addColumn<QByteArray>("shippedDpi"); // the shipped 500, 1000, 1500, 2000 as this sensor's bytes
    QTest::addColumn<bool>("eightColours");
    const QByteArray type0("\x02\x04\x06\x08\x80\x80\x80\x80", 8);
    QTest::newRow("sensor 0") << "sensor=0" << 8 << 750 << 0x03 << type0 << true;
    QTest::newRow("sensor 1") << "sensor=1" << 8 << 1750 << 0x07
                              << QByteArray("\x02\x04\x80\x08\x80\x80\x80\x80", 8) << true;
    QTest::newRow("sensor 2") << "sensor=2" << 8 << 2750 << 0x4B
                              << QByteArray("\x04\x08\x46\x48\x80\x80\x80\x80", 8) << true;
    QTest::newRow("sensor 3") << "sensor=3" << 8 << 600 << 0x05
                              << QByteArray("\x80\x09\x80\x13\x80\x80\x80\x80", 8) << true;
    QTest::newRow("4 stages") << "stages=4" << 4 << 3500 << 0x47 << type0 << true;
    QTest::newRow("no logo LED: RGB colours") << "logoled=0" << 8 << 4000 << 0x48 << type0 << false;
    QTest::newRow("logo LED: eight colours") << "logoled=1" << 8 << 250 << 0x01 << type0 << true;
}

void tst_Pages::sensorAndLightingReachTheMouse()
{
    QFETCH(QString, options);
    QFETCH(int, stages);
    QFETCH(int, value);
    QFETCH(int, byte);
    QFETCH(QByteArray, shippedDpi);
    QFETCH(bool, eightColours);
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w(options);
    QVERIFY(w.start());
    QQuickItem* sensor = w.page("pageSensor");
    QQuickItem* lighting = w.page("pageColor");
    QQuickItem* dpi = w.item(sensor, "dpi");
    QQuickItem* colours = w.item(sensor, "colours");
    QQuickItem* palette = w.item(lighting, "palette");
    const auto memory = [&] { return w.hid->mouse().memory(); };
    QCOMPARE(dpi->property("maxStage").toInt(), stages);
    QCOMPARE(colours->property("isCompat8Color").toBool(), eightColours);
    w.js(sensor, QStringLiteral("pageArea.show(3)"));
    QTRY_VERIFY(sensor->isVisible());

    // A stage's DPI value, an indicator colour and a palette colour: on the mouse at once.
    w.js(dpi, QStringLiteral("openMenu(1, 100); choose(%1)").arg(value));
    QTRY_COMPARE(int(memory().dpiCodes[1]), byte);
    QCOMPARE(int(memory().stageCount), stages);
    if (eightColours) {
        w.js(colours, QStringLiteral("setCurIndex(0)"));
        w.click(w.item(colours, "fixedColour7")); // black: sent as 8
        QTRY_COMPARE(int(memory().stageColourIds[0] & 0x0F), 8);
    } else {
        w.js(colours, QStringLiteral("setCurIndex(0); setRGB(1, 10, 20, 30)"));
        QTRY_COMPARE((std::array<uchar, 3>{memory().stageColours[0], memory().stageColours[1],
                                           memory().stageColours[2]}),
                     (std::array<uchar, 3>{10, 20, 30}));
    }
    w.js(palette, QStringLiteral("setCurIndex(1); setRGB(2, 1, 2, 3)"));
    QTRY_COMPARE((std::array<uchar, 3>{memory().lightingColours[3], memory().lightingColours[4],
                                       memory().lightingColours[5]}),
                 (std::array<uchar, 3>{1, 2, 3}));

    // Another profile shows its own values; back again shows this one's.
    const QVariantList changed = w.js(dpi, QStringLiteral("valueForIndex")).toList();
    w.click(w.item("profile1"));
    QVERIFY(w.js(dpi, QStringLiteral("valueForIndex")).toList() != changed);
    w.click(w.item("profile0"));
    QCOMPARE(w.js(dpi, QStringLiteral("valueForIndex")).toList(), changed);
    QCOMPARE(w.js(dpi, QStringLiteral("valueForIndex[1]")).toInt(), value);

    // Apply: rate, stage and the lighting effect.
    w.js(w.item(sensor, "rate"), QStringLiteral("setCurIndex(0)")); // 125 Hz
    w.js(dpi, QStringLiteral("currentIndex = 1"));
    w.js(sensor, QStringLiteral("apply()"));
    QTRY_COMPARE(int(memory().reportRate), 0x08);
    QTRY_COMPARE(int(memory().dpiStage), 2);
    w.js(lighting, QStringLiteral("showEffect(9, 7, 0); apply()")); // spotlight, brightest, slowest
    QTRY_COMPARE((std::array<uchar, 3>{memory().rgbEffect[0], memory().rgbEffect[1], memory().rgbEffect[2]}),
                 (std::array<uchar, 3>{10, 255, 30}));
    const QByteArray profile = root.read(QStringLiteral("modules/setting/p1.bin"));
    QCOMPARE(iniValue(profile, QStringLiteral("color_T6"), QStringLiteral("ledEffect")),
             QStringLiteral("9, 7, 0"));
    QCOMPARE(iniValue(profile, QStringLiteral("color_T6"), QStringLiteral("ledPower")), QStringLiteral("1"));

    // Reset: the shipped DPI set goes to the mouse at once.
    w.js(sensor, QStringLiteral("reset()"));
    QTRY_COMPARE(QByteArray(reinterpret_cast<const char*>(memory().dpiCodes.data()), 8), shippedDpi);
}

QTEST_MAIN(tst_Pages)
#include "tst_pages.moc"
