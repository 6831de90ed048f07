// Keys and buttons pressed on an X server (Xvfb, injected with XTest as exact
// keycodes) while another program's window has the focus reach the scene's
// detectKeyboard, and the scene's msg_KB signal, as USB usage codes.

#include "Answers.h"
#include "DataRoot.h"
#include "app/Program.h"
#include "app/Widget.h"
#include "app/input/GlobalInputHook.h"
#include "app/myQQuickView.h"
#include "device/LinkFlags.h"
#include "device/hid/HidBackend.h"
#include "device/virtual/VirtualHid.h"

#include <QApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Another client's window, mapped and holding the keyboard focus.
struct ForeignWindow
{
    ForeignWindow()
    {
        display = XOpenDisplay(nullptr);
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 300, 200, 0, 0, 0);
        XMapRaised(display, window);
        XSync(display, False);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
    }
    ~ForeignWindow()
    {
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
    void key(uint evdev, bool down)
    {
        XTestFakeKeyEvent(display, evdev + 8, down, CurrentTime);
        XSync(display, False);
    }
    void button(uint number, bool down)
    {
        XTestFakeButtonEvent(display, number, down, CurrentTime);
        XSync(display, False);
    }
    Display* display;
    Window window;
};

} // namespace

class tst_InputX11 : public QObject
{
    Q_OBJECT

private slots:
    void keysReachTheScene();
};

void tst_InputX11::keysReachTheScene()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "runs under Xvfb");
    DataRoot root("[common]\nname=T6 Configurator\n");
    Answers answers;
    LinkFlags::reset();
    HidBackend::setCurrent(std::make_shared<VirtualHid>());
    Program program(*qApp);
    QCOMPARE(QByteArray(program.input().sourceName()), QByteArray("x11"));
    QVERIFY(program.start());
    QQuickItem* scene = program.window().view()->rootObject();
    QSignalSpy keys(scene, SIGNAL(msg_KB(bool, int)));
    QTRY_VERIFY(scene->isVisible());

    ForeignWindow other;
    other.key(30, true); // A, held: the server repeats it
    other.key(30, true);
    other.key(30, false);
    other.key(97, true); // right Ctrl
    other.key(97, false);
    other.key(96, true);  // keypad Enter
    other.key(119, true); // Pause
    other.key(69, true);  // Num Lock
    other.key(126, true); // right Windows: not reported
    other.key(126, false);
    const QList<QList<QVariant>> expected{{true, 0x04}, {false, 0x04}, {true, 0xE4}, {false, 0xE4},
                                          {true, 0x58}, {true, 0x48},  {true, 0x53}};
    QTRY_COMPARE(keys.size(), expected.size());
    QTest::qWait(100);
    QCOMPARE(keys.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(keys[i][0].toBool(), expected[i][0].toBool());
        QCOMPARE(keys[i][1].toInt(), expected[i][1].toInt());
    }
    for (uint evdev : {96u, 119u, 69u})
        other.key(evdev, false);

    // Buttons, with the pointer's place on the screen.
    static QList<QList<int>> buttons;
    program.input().setMouseCallback(
        [](uchar button, bool isDown, int x, int y, void*) {
            buttons.append({button, isDown, x, y});
        },
        nullptr);
    XTestFakeMotionEvent(other.display, -1, 120, 80, CurrentTime);
    other.button(1, true);
    other.button(1, false);
    other.button(4, true); // the wheel is not reported
    other.button(4, false);
    QTRY_COMPARE(buttons.size(), 2);
    QCOMPARE(buttons[0], (QList<int>{0xF0, 1, 120, 80}));
    QCOMPARE(buttons[1], (QList<int>{0xF0, 0, 120, 80}));
    LinkFlags::reset();
}

QTEST_MAIN(tst_InputX11)
#include "tst_input_x11.moc"
