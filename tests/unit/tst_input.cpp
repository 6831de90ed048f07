// The portable core of the input capture: scan codes and flags in, USB usage codes
// out, repeats suppressed; mouse messages in, button codes out.

#include "app/input/GlobalInputHook.h"
#include "app/input/InputTables.h"

#include <QTest>

namespace {

struct Event
{
    uchar code;
    bool isDown;
    bool operator==(const Event&) const = default;
};

struct Recorder
{
    explicit Recorder(bool layoutFlag = false) : hook(layoutFlag, false)
    {
        hook.setKeyboardCallback(
            [](uchar usage, bool isDown, void* self) {
                static_cast<Recorder*>(self)->events.append({usage, isDown});
            },
            this);
        hook.setMouseCallback(
            [](uchar button, bool isDown, int x, int, void* self) {
                static_cast<Recorder*>(self)->events.append({button, isDown});
                static_cast<Recorder*>(self)->lastX = x;
            },
            this);
    }
    GlobalInputHook hook;
    QList<Event> events;
    int lastX = -1;
};

constexpr uint E0 = GlobalInputHook::kExtended;
constexpr uint ALT = GlobalInputHook::kAltDown;

} // namespace

Q_DECLARE_METATYPE(Event)

class tst_Input : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void repeatsAndLoneReleases();
    void backslashFollowsTheLayoutFlag();
    void mouseButtons();
    void tableSizes();
    void linuxKeyCodes_data();
    void linuxKeyCodes();
};

void tst_Input::keys_data()
{
    QTest::addColumn<uint>("scan");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("usage"); // 0: nothing reported

    QTest::newRow("A") << 0x1Eu << 0u << 0x04;
    QTest::newRow("left Ctrl") << 0x1Du << 0u << 0xE0;
    QTest::newRow("right Ctrl") << 0x1Du << E0 << 0xE4;
    QTest::newRow("right Alt") << 0x38u << E0 << 0xE6;
    QTest::newRow("Pause") << 0x45u << 0u << 0x48;
    QTest::newRow("Ctrl+Break") << 0x46u << E0 << 0x48;
    QTest::newRow("Num Lock") << 0x45u << E0 << 0x53;
    QTest::newRow("Scroll Lock") << 0x46u << 0u << 0x47;
    QTest::newRow("Print Screen") << 0x37u << E0 << 0x46;
    QTest::newRow("Alt+Print Screen") << 0x54u << ALT << 0x46;
    QTest::newRow("scan 54 without Alt") << 0x54u << 0u << 0;
    QTest::newRow("keypad Enter") << 0x1Cu << E0 << 0x58;
    QTest::newRow("Enter") << 0x1Cu << 0u << 0x28;
    QTest::newRow("keypad 7") << 0x47u << 0u << 0x5F;
    QTest::newRow("Home") << 0x47u << E0 << 0x4A;
    QTest::newRow("F23") << 0x6Eu << 0u << 0x72;
    QTest::newRow("right Windows") << 0x5Cu << E0 << 0;
    QTest::newRow("F13") << 0x64u << 0u << 0;
    QTest::newRow("scan 59") << 0x59u << 0u << 0;
    QTest::newRow("scan above 255") << 0x11Eu << 0u << 0;
}

void tst_Input::keys()
{
    QFETCH(uint, scan);
    QFETCH(uint, flags);
    QFETCH(int, usage);
    Recorder r;
    r.hook.keyEvent(scan, flags, true);
    r.hook.keyEvent(scan, flags, false);
    if (usage == 0)
        QVERIFY(r.events.isEmpty());
    else
        QCOMPARE(r.events, (QList<Event>{{uchar(usage), true}, {uchar(usage), false}}));
}

void tst_Input::repeatsAndLoneReleases()
{
    Recorder r;
    r.hook.keyEvent(0x1E, 0, true);
    r.hook.keyEvent(0x1E, 0, true); // auto-repeat
    r.hook.keyEvent(0x1E, 0, true);
    r.hook.keyEvent(0x1E, 0, false);
    r.hook.keyEvent(0x1F, 0, false); // S released, never seen pressed
    QCOMPARE(r.events, (QList<Event>{{0x04, true}, {0x04, false}}));
    // Pause and Ctrl+Break are one usage: the second press is a repeat of the first.
    r.events.clear();
    r.hook.keyEvent(0x45, 0, true);
    r.hook.keyEvent(0x46, E0, true);
    QCOMPARE(r.events, (QList<Event>{{0x48, true}}));
}

void tst_Input::backslashFollowsTheLayoutFlag()
{
    Recorder standard(false);
    standard.hook.keyEvent(0x2B, 0, true);
    Recorder other(true);
    other.hook.keyEvent(0x2B, 0, true);
    QCOMPARE(standard.events, (QList<Event>{{0x31, true}}));
    QCOMPARE(other.events, (QList<Event>{{0x32, true}}));
}

void tst_Input::mouseButtons()
{
    Recorder r;
    for (uint message : {0x0201u, 0x0202u, 0x0201u, 0x0202u, 0x0203u, 0x0204u, 0x0205u, 0x0207u, 0x0208u,
                         0x0200u, 0x020Au, 0x020Bu})
        r.hook.mouseMessage(message, 640, 400);
    QCOMPARE(r.events, (QList<Event>{{0xF0, true},
                                     {0xF0, false},
                                     {0xF0, true},
                                     {0xF0, false},
                                     {0xF1, true},
                                     {0xF1, false},
                                     {0xF2, true},
                                     {0xF2, false}}));
    QCOMPARE(r.lastX, 640);
}

void tst_Input::tableSizes()
{
    QCOMPARE(InputTables::scanTable().size(), std::size_t(105));
    QCOMPARE(InputTables::usageTable(false).size(), std::size_t(121));
    // Every key of the scan table reaches a usage.
    const auto usages = InputTables::usageTable(false);
    for (const auto& [scan, virtualKey] : InputTables::scanTable())
        QVERIFY2(usages.count(virtualKey), qPrintable(QString::number(scan, 16)));
}

void tst_Input::linuxKeyCodes_data()
{
    QTest::addColumn<uint>("evdev");
    QTest::addColumn<int>("usage"); // through the whole core; 0: nothing

    QTest::newRow("Esc") << 1u << 0x29;
    QTest::newRow("A") << 30u << 0x04;
    QTest::newRow("backslash") << 43u << 0x31;
    QTest::newRow("keypad *") << 55u << 0x55;
    QTest::newRow("Num Lock") << 69u << 0x53;
    QTest::newRow("Scroll Lock") << 70u << 0x47;
    QTest::newRow("the 102nd key") << 86u << 0x64;
    QTest::newRow("F12") << 88u << 0x45;
    QTest::newRow("keypad Enter") << 96u << 0x58;
    QTest::newRow("right Ctrl") << 97u << 0xE4;
    QTest::newRow("keypad /") << 98u << 0x54;
    QTest::newRow("Print Screen") << 99u << 0x46;
    QTest::newRow("right Alt") << 100u << 0xE6;
    QTest::newRow("Delete") << 111u << 0x4C;
    QTest::newRow("Pause") << 119u << 0x48;
    QTest::newRow("left Windows") << 125u << 0xE3;
    QTest::newRow("right Windows") << 126u << 0;
    QTest::newRow("menu") << 127u << 0x65;
    QTest::newRow("F13") << 183u << 0;
    QTest::newRow("F22") << 192u << 0;
    QTest::newRow("F23") << 193u << 0x72;
    QTest::newRow("F24") << 194u << 0;
    QTest::newRow("volume up") << 115u << 0;
}

void tst_Input::linuxKeyCodes()
{
    QFETCH(uint, evdev);
    QFETCH(int, usage);
    Recorder r;
    uint scan = 0;
    bool extended = false;
    if (InputTables::scanFromEvdev(evdev, scan, extended))
        r.hook.keyEvent(scan, extended ? E0 : 0, true);
    QCOMPARE(r.events.isEmpty() ? 0 : int(r.events[0].code), usage);
}

QTEST_GUILESS_MAIN(tst_Input)
#include "tst_input.moc"
