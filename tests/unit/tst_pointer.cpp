// The pointer settings: positions to desktop values and profile keys, through a
// recording desktop, GNOME's settings (memory backend) and the X server's pointer
// control (Xvfb).

#include "DataRoot.h"
#include "IniText.h"
#include "host/PointerControl.h"
#include "host/PointerSettings.h"
#include "settings/ProfileStore.h"

#include <QTest>

#undef signals
#include <X11/Xlib.h>
#include <gio/gio.h>

namespace {

// State shared by the test and its RecordingDesktop. The desktop keeps a reference, so once the
// desktop is moved into PointerControl the test can still read what reached it and decide whether
// it refuses.
struct Recorded
{
    // Each setter appends its argument in call order, refused calls included, so a list shows what
    // PointerControl sent rather than what was accepted.
    QList<int> speeds, lines, doubleClicks;
    // What acceleration() reports; setAcceleration changes it only while refuse is false.
    bool accelerated = false;
    // When true, every setter and acceleration() return false, like a desktop that turns a change
    // down.
    bool refuse = false;
};

// A PointerSettings that records the values it is given instead of touching a desktop, and claims
// support for all three settings.
class RecordingDesktop final : public PointerSettings
{
public:
    // Holds the Recorded by reference. Each test declares its Recorded before the PointerControl
    // that owns this object, so the Recorded outlives it.
    explicit RecordingDesktop(Recorded& r) : m(r) {}
    bool setMouseSpeed(int speed) override { return record(m.speeds, speed); }
    bool setWheelScrollLines(int lines) override { return record(m.lines, lines); }
    bool setDoubleClickTime(int ms) override { return record(m.doubleClicks, ms); }
    // The current state is written out even when refusing, so a caller must go by the return
    // value.
    bool acceleration(bool& on) override
    {
        on = m.accelerated;
        return !m.refuse;
    }
    bool setAcceleration(bool on) override
    {
        if (!m.refuse)
            m.accelerated = on;
        return !m.refuse;
    }
    bool supportsMouseSpeed() const override { return true; }
    bool supportsWheelScrollLines() const override { return true; }
    bool supportsDoubleClickTime() const override { return true; }
    QString desktopName() const override { return QStringLiteral("recording"); }

private:
    // Appends before looking at refuse, so refused calls still leave their value in the list.
    bool record(QList<int>& to, int value)
    {
        to.append(value);
        return !m.refuse;
    }
    Recorded& m;
};

// A desktop says it supports a setting exactly when it takes it.
void checkSupportMatchesSetters(PointerSettings& desktop, const QString& name)
{
    // The setters really change the desktop under test (speed 10, three lines, 500 ms) before the
    // caller's own checks run.
    QCOMPARE(desktop.desktopName(), name);
    QCOMPARE(desktop.supportsMouseSpeed(), desktop.setMouseSpeed(10));
    QCOMPARE(desktop.supportsWheelScrollLines(), desktop.setWheelScrollLines(3));
    QCOMPARE(desktop.supportsDoubleClickTime(), desktop.setDoubleClickTime(500));
}

} // namespace

class tst_Pointer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void positionsToDesktopValues();
    void storedPositionsAndClamping();
    void refusalsAreDebugLines();
    void gnomeSettings();
    void x11PointerControl();
};

void tst_Pointer::initTestCase()
{
    // GNOME's settings in memory: nothing of the machine's desktop is touched.
    qputenv("GSETTINGS_BACKEND", "memory");
}

void tst_Pointer::positionsToDesktopValues()
{
    DataRoot root;
    ProfileStore profiles;
    Recorded r;
    PointerControl control(profiles, std::make_unique<RecordingDesktop>(r));
    // Positions 0 to 10 go to all three setters in turn; position 5, for instance, comes out as
    // speed 10, 6 lines and 550 ms.
    for (uint p = 0; p <= 10; ++p) {
        control.setCursorSpeed(p);
        control.setVerticalScrollLines(p);
        control.setDoubleClickSpeed(p);
    }
    // Speed is twice the position, except position 0, which still gives 1 rather than 0.
    QCOMPARE(r.speeds, (QList<int>{1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    // Lines are the position plus one.
    QCOMPARE(r.lines, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Double-click time falls by 70 ms per position from 900: 900 - 70 x 10 = 200.
    QCOMPARE(r.doubleClicks, (QList<int>{900, 830, 760, 690, 620, 550, 480, 410, 340, 270, 200}));
    // Acceleration goes to the desktop and is read back from it, on and then off.
    control.setAcceleration(true);
    QVERIFY(control.getAcceleration());
    control.setAcceleration(false);
    QVERIFY(!control.getAcceleration());
}

void tst_Pointer::storedPositionsAndClamping()
{
    DataRoot root;
    ProfileStore profiles;
    Recorded r;
    PointerControl control(profiles, std::make_unique<RecordingDesktop>(r));
    // Positions past 10 act as 10. 11 gives speed 20, 1000 gives 11 lines, and 13, which would
    // give 900 - 910 = -10 ms, gives 200.
    control.setCursorSpeed(11);
    control.setVerticalScrollLines(1000);
    control.setDoubleClickSpeed(13); // would be a negative time
    QCOMPARE(r.speeds, QList<int>{20});
    QCOMPARE(r.lines, QList<int>{11});
    QCOMPARE(r.doubleClicks, QList<int>{200});
    // The profile stores the clamped position 10 for each setting, not the raw input; p1.bin is
    // the file of slot 0.
    const QByteArray text = root.read(QStringLiteral("modules/setting/p1.bin"));
    QCOMPARE(iniValue(text, "sensor", "cursorSpeed_T6"), QStringLiteral("10"));
    QCOMPARE(iniValue(text, "sensor", "verticalScrollLines_T6"), QStringLiteral("10"));
    QCOMPARE(iniValue(text, "sensor", "doubleClickSpeed_T6"), QStringLiteral("10"));
}

void tst_Pointer::refusalsAreDebugLines()
{
    DataRoot root;
    ProfileStore profiles;
    Recorded r;
    // Set before the desktop reaches PointerControl, so every call below is refused.
    r.refuse = true;
    PointerControl control(profiles, std::make_unique<RecordingDesktop>(r));
    // Each ignoreMessage comes before the call that prints it; a failure shows as a debug line of
    // the method's name followed by Failed.
    QTest::ignoreMessage(QtDebugMsg, "setCursorSpeed Failed");
    control.setCursorSpeed(3);
    QTest::ignoreMessage(QtDebugMsg, "setVerticalScrollLines Failed");
    control.setVerticalScrollLines(3);
    QTest::ignoreMessage(QtDebugMsg, "setDoubleClickSpeed Failed");
    control.setDoubleClickSpeed(3);
    QTest::ignoreMessage(QtDebugMsg, "setAcceleration Failed");
    control.setAcceleration(true);
    QTest::ignoreMessage(QtDebugMsg, "getAcceleration Failed");
    // A refused read makes getAcceleration report off.
    QVERIFY(!control.getAcceleration());
    // The profile keeps the position the desktop refused.
    QCOMPARE(profiles.current().value(QStringLiteral("sensor/cursorSpeed_T6")).toUInt(), 3u);
}

void tst_Pointer::gnomeSettings()
{
    std::unique_ptr<PointerSettings> gnome = createGnomePointerSettings();
    // The message states what a null result means here.
    QVERIFY2(gnome, "the GNOME settings schema is installed");
    checkSupportMatchesSetters(*gnome, QStringLiteral("GNOME"));
    // GNOME gives no wheel scroll-line setting, so its setter must fail as well.
    QVERIFY(!gnome->supportsWheelScrollLines());
    DataRoot root;
    ProfileStore profiles;
    PointerControl control(profiles, std::move(gnome));
    // A separate handle on the same schema reads what the control wrote; with the memory backend
    // the values live only in this process.
    GSettings* mouse = g_settings_new("org.gnome.desktop.peripherals.mouse");

    // GNOME's speed is a double; positions 0, 5 and 10 land exactly at -0.9, 0.0 and 1.0.
    const QList<QPair<uint, double>> speeds{{0, -0.9}, {5, 0.0}, {10, 1.0}};
    for (const auto& [position, speed] : speeds) {
        control.setCursorSpeed(position);
        QCOMPARE(g_settings_get_double(mouse, "speed"), speed);
    }
    // Same double-click range as the recording desktop: position 10 is 200 ms and position 0 is
    // 900 ms.
    control.setDoubleClickSpeed(10);
    QCOMPARE(g_settings_get_int(mouse, "double-click"), 200);
    control.setDoubleClickSpeed(0);
    QCOMPARE(g_settings_get_int(mouse, "double-click"), 900);
    // Acceleration off shows as the flat accel profile, and getAcceleration reads it back as off.
    control.setAcceleration(false);
    gchar* profile = g_settings_get_string(mouse, "accel-profile");
    QCOMPARE(QByteArray(profile), QByteArray("flat"));
    // The string from g_settings_get_string belongs to the caller.
    g_free(profile);
    QVERIFY(!control.getAcceleration());
    control.setAcceleration(true);
    QVERIFY(control.getAcceleration());
    QTest::ignoreMessage(QtDebugMsg, "setVerticalScrollLines Failed"); // GNOME has no such setting
    control.setVerticalScrollLines(4);
    // Releases the handle made by g_settings_new.
    g_object_unref(mouse);
}

void tst_Pointer::x11PointerControl()
{
    std::unique_ptr<PointerSettings> x11 = createX11PointerSettings();
    // The message states what a null result means here.
    QVERIFY2(x11, "runs under Xvfb");
    checkSupportMatchesSetters(*x11, QStringLiteral("X11"));
    QVERIFY(x11->supportsMouseSpeed());
    DataRoot root;
    ProfileStore profiles;
    PointerControl control(profiles, std::move(x11));
    // The test's own connection to the same server, used to read and change the pointer control
    // directly.
    Display* display = XOpenDisplay(nullptr);
    int numerator = 0, denominator = 0, threshold = 0;

    // Position 7 becomes an acceleration ratio of 14/10, matching the recording desktop's speed
    // 14.
    control.setCursorSpeed(7);
    XGetPointerControl(display, &numerator, &denominator, &threshold);
    QCOMPARE(numerator, 14);
    QCOMPARE(denominator, 10);
    // The user's threshold is theirs: acceleration is read from it, never set.
    XChangePointerControl(display, False, True, 0, 0, 7);
    // Flushes the change to the server before the control reads it over its own connection.
    XSync(display, False);
    // The threshold set from outside reads as acceleration on.
    QVERIFY(control.getAcceleration());
    QTest::ignoreMessage(QtDebugMsg, "setAcceleration Failed");
    // Turning acceleration off is refused rather than done by changing the threshold.
    control.setAcceleration(false);
    XGetPointerControl(display, &numerator, &denominator, &threshold);
    // Threshold and speed both survive the refused call.
    QCOMPARE(threshold, 7);
    QCOMPARE(numerator, 14); // speed kept
    // A new speed leaves the threshold alone as well.
    control.setCursorSpeed(3);
    XGetPointerControl(display, &numerator, &denominator, &threshold);
    QCOMPARE(threshold, 7);
    // X11 offers no double-click time, so the setter fails with its debug line.
    QTest::ignoreMessage(QtDebugMsg, "setDoubleClickSpeed Failed");
    control.setDoubleClickSpeed(2);
    XCloseDisplay(display);
}

// Needs only the core application and event loop, no GUI.
QTEST_GUILESS_MAIN(tst_Pointer)
#include "tst_pointer.moc"
