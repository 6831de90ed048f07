// The key assignment and macro pages in the whole window, in process, offscreen, on
// the virtual mouse: what a user sets through them lands in the mouse's memory and in
// the profile file, byte for byte.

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
    QQuickItem* page = w.item("pageKeydefine");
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
    QQuickItem* macroPage = w.item("pageMacro");
    QQuickItem* keyPage = w.item("pageKeydefine");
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

QTEST_MAIN(tst_Pages)
#include "tst_pages.moc"
