// The program started in process (offscreen) on the virtual mouse: the first check,
// the window and the scene, demo mode, no mouse, re-checks after device changes and
// the window text message.

#include "Answers.h"
#include "DataRoot.h"
#include "WireTrace.h"
#include "app/Program.h"
#include "app/Ui_Controler.h"
#include "app/UserEvent.h"
#include "app/Widget.h"
#include "app/myQQuickView.h"
#include "app/platform/WindowMessages.h"
#include "device/LinkFlags.h"
#include "device/hid/HidBackend.h"
#include "device/hid/HidTrace.h"
#include "device/virtual/VirtualHid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtEndian>

namespace {

// The text stops right after the sCode1 key. Started appends its code and a newline, so by default
// the data root's config ends in sCode1=582017; the demo test appends a different value in the
// same way.
const QByteArray kConfig = "[common]\nname=T6 Configurator\nproduct_name=Keyboard, T6 Gaming Mouse\nsCode1=";

// The scene has run its start-up (initUI was queued first, run after it).
bool sceneRunning(Widget& window)
{
    // A visible root object is what the tests take as the sign that the scene's queued start-up
    // has run.
    return window.view()->rootObject()->isVisible();
}

// A started program on a virtual mouse with these options, in a data root of its own.
struct Started
{
    // The backend is made current before the Program is built, and the trace is attached before
    // start(). That way the handshake done by start() is in the trace file, as the first test
    // expects.
    explicit Started(const QString& options, const QByteArray& code = "582017")
        : root(kConfig + code + "\n"), hid(std::make_shared<VirtualHid>(VirtualOptions::parse(options)))
    {
        LinkFlags::reset();
        HidBackend::setCurrent(hid);
        program = std::make_unique<Program>(*qApp);
        trace = root.path(QStringLiteral("wire.trace"));
        program->window().hid().setTrace(std::make_shared<HidTrace>(trace));
        shown = program->start();
    }
    // The program goes first, then the shared flags are reset, so the next test starts with fresh
    // flags.
    ~Started()
    {
        program.reset();
        LinkFlags::reset();
    }
    // Counted by the virtual mouse itself, not by the program.
    int handshakes() const { return hid->mouse().handshakes(); }

    // Declared first, so it is built before the program exists and destroyed after it; tests read
    // its list of warnings.
    Answers answers;
    DataRoot root;
    std::shared_ptr<VirtualHid> hid;
    std::unique_ptr<Program> program;
    QString trace;
    // What start() returned: true when the window was shown.
    bool shown = false;
};

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void verifiedMouseShowsTheWindowAndStartsTheScene();
    void demoModeShowsTheWindowThenTheWarning();
    void noMouseWarnsAndNeverShowsTheWindow_data();
    void noMouseWarnsAndNeverShowsTheWindow();
    void unplugEndsTheProgramAfterTheRecheck();
    void noticesAreDebounced();
    void controllerMovesAndLocks();
    void textMessages_data();
    void textMessages();
    void textMessageFromAnotherProgram();
};

void tst_Startup::verifiedMouseShowsTheWindowAndStartsTheScene()
{
    Started s({});
    QVERIFY(s.shown);
    Widget& window = s.program->window();
    QVERIFY(window.isVisible());
    QCOMPARE(window.size(), QSize(1000, 600));
    QCOMPARE(window.windowTitle(), QStringLiteral("T6 Configurator"));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(s.answers.warnings.isEmpty());
    QVERIFY(window.hid().listenerRunning());

    // Both calls are queued: nothing has run yet.
    QVERIFY(!sceneRunning(window));
    // QTRY_VERIFY keeps running the event loop until the queued start-up has run or the timeout
    // passes.
    QTRY_VERIFY(sceneRunning(window));

    // Another request code does nothing: the start-up animation is not run again,
    // which would first hide the logo.
    QObject* logo = window.view()->rootObject()->findChild<QObject*>(QStringLiteral("logo"));
    QTRY_COMPARE(logo->property("opacity").toReal(), 1.0);
    // The 50 ms wait lets the posted event be handled before the opacity is read again.
    QCoreApplication::postEvent(&window, new UserEvent(0x882));
    QTest::qWait(50);
    QCOMPARE(logo->property("opacity").toReal(), 1.0);

    // The handshake's scrambled block is the first on the wire (the pages' reads follow).
    QCOMPARE(s.handshakes(), 1);
    const QList<TraceLine> trace = readTrace(s.trace);
    // Byte 0 of a traced report is the report number, so mid(1, 5) looks only at the block; not
    // all zero means it went out scrambled.
    QVERIFY(callsOf(trace, "cmd", "set-feature")[0].bytes.mid(1, 5) != QByteArray(5, '\0'));
}

void tst_Startup::demoModeShowsTheWindowThenTheWarning()
{
    // Set inside the handler, so it records whether the window was already shown when the warning
    // came.
    bool visibleAtWarning = false;
    DataRoot root(kConfig + "m-corvel\n");
    LinkFlags::reset();
    HidBackend::setCurrent(
        std::make_shared<VirtualHid>(VirtualOptions::parse(QStringLiteral("code=999999"))));
    Program program(*qApp);
    QList<Dialogs::Warning> warnings;
    // Answering Ok lets start() go on past the warning.
    Dialogs::setWarningHandler([&](const Dialogs::Warning& w) {
        visibleAtWarning = program.window().isVisible();
        warnings.append(w);
        return Dialogs::Ok;
    });
    QTest::ignoreMessage(QtDebugMsg, "Device Error");
    QVERIFY(program.start());
    // Cleared right after start() so no later failing check leaves the handler holding references
    // to this function's locals.
    Dialogs::setWarningHandler({});
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].title, QStringLiteral("T6 Configurator"));
    QCOMPARE(warnings[0].text, QStringLiteral("===== Demo Mode ====="));
    QVERIFY(visibleAtWarning);
    QVERIFY(LinkFlags::demo);
    QTRY_VERIFY(sceneRunning(program.window()));
    // The program set the demo flag; it is reset so later tests do not run in demo mode.
    LinkFlags::reset();
}

void tst_Startup::noMouseWarnsAndNeverShowsTheWindow_data()
{
    QTest::addColumn<QString>("options");
    QTest::newRow("absent") << "absent";
    QTest::newRow("foreign code") << "code=123456";
    QTest::newRow("pulled out at the first command") << "unplug-after=1";
}

void tst_Startup::noMouseWarnsAndNeverShowsTheWindow()
{
    QFETCH(QString, options);
    // An ignored message must be registered before it is printed, so this comes before Started
    // runs start().
    QTest::ignoreMessage(QtDebugMsg, "Device Error");
    Started s(options);
    QVERIFY(!s.shown);
    QCOMPARE(s.answers.warnings.size(), 1);
    QCOMPARE(s.answers.warnings[0].text, QStringLiteral("Can not detect T6 Gaming Mouse !"));
    QCOMPARE(s.answers.warnings[0].title, QStringLiteral("T6 Configurator"));
    // Lets queued events run, so a window shown late would still be caught.
    QTest::qWait(10);
    QVERIFY(!s.program->window().isVisible());
}

void tst_Startup::unplugEndsTheProgramAfterTheRecheck()
{
    Started s({});
    QVERIFY(s.shown);
    QElapsedTimer clock;
    QTest::ignoreMessage(QtDebugMsg, "Device removed");
    QTest::ignoreMessage(QtDebugMsg, "Device Error");
    // A zero-delay timer fires only once exec() is running, so the clock starts at the moment the
    // mouse disappears.
    QTimer::singleShot(0, [&] {
        s.hid->mouse().setPresent(false);
        clock.start();
    });
    // If the program never ends, exec() returns 99 and the comparison below fails instead of
    // hanging.
    QTimer::singleShot(8000, [] { QCoreApplication::exit(99); }); // in case it does not end
    // The program's own event loop ends when its window closes.
    QCOMPARE(QCoreApplication::exec(), 0);
    // The 50 ms allowance covers timer jitter.
    QVERIFY2(clock.elapsed() >= Widget::kDetectionDelayMs - 50, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(s.answers.warnings.size(), 1);
    QCOMPARE(s.answers.warnings[0].text, QStringLiteral("Can not detect T6 Gaming Mouse !"));
    QVERIFY(!s.program->window().isVisible());
}

void tst_Startup::noticesAreDebounced()
{
    Started s({});
    QVERIFY(s.shown);
    QCOMPARE(s.handshakes(), 1);
    // Notices come at 0, 1000 and 2000 ms. The check at 2000 + kDetectionDelayMs - 150 still sees
    // one handshake, which shows the delay restarts with each notice: a timer started at 0 would
    // already have fired.
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            QTest::qWait(1000);
        s.program->window().deviceChanged();
    }
    QTest::qWait(Widget::kDetectionDelayMs - 150);
    QCOMPARE(s.handshakes(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(s.handshakes(), 2, 1000);
    // The extra 300 ms shows the earlier notices caused no further handshake.
    QTest::qWait(300);
    QCOMPARE(s.handshakes(), 2);
    QVERIFY(s.answers.warnings.isEmpty());
    QVERIFY(s.program->window().isVisible());
}

void tst_Startup::controllerMovesAndLocks()
{
    Started s({});
    Widget& window = s.program->window();
    QTRY_VERIFY(sceneRunning(window));
    Ui_Controler* controller = window.controller();
    const QPoint start = window.pos();
    // The values are moves relative to the current position: zero leaves the window in place, and
    // (5, -3) shifts it by exactly that.
    controller->onXChanged(0);
    controller->onYChanged(0);
    QCOMPARE(window.pos(), start);
    controller->onXChanged(5);
    controller->onYChanged(-3);
    QCOMPARE(window.pos(), start + QPoint(5, -3));

    controller->setBusy();
    QVERIFY(!window.view()->isEnabled());
    QTRY_VERIFY(window.view()->isEnabled()); // released in the next pass of the event loop
    // With a duration, the view stays locked for that time: it is still disabled at 150 ms of 300.
    controller->setBusy(300);
    QTest::qWait(150);
    QVERIFY(!window.view()->isEnabled());
    QTRY_VERIFY(window.view()->isEnabled());

    // Keys reach the scene queued, in the order they happened.
    QSignalSpy keys(window.view()->rootObject(), SIGNAL(msg_KB(bool, int)));
    // Right after the calls the spy is empty, because delivery is queued; the mouse call in
    // between adds nothing to msg_KB.
    window.view()->callDetectKeyboard(true, 0x04);
    window.view()->callDetectMouse(false, 0xF1, 10, 20); // the scene does nothing with buttons
    window.view()->callDetectKeyboard(false, 0x04);
    QCOMPARE(keys.size(), 0);
    QTRY_COMPARE(keys.size(), 2);
    QCOMPARE(keys[0], (QList<QVariant>{true, 0x04}));
    QCOMPARE(keys[1], (QList<QVariant>{false, 0x04}));

    controller->onMinimize();
    QVERIFY(!window.isVisible());
}

void tst_Startup::textMessages_data()
{
    QTest::addColumn<quint32>("dwData");
    QTest::addColumn<quint32>("cbData");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // null: ignored

    const QByteArray demo = "===== Demo Mode =====";
    // Rows with a null text expect textOf to return a null string; rows with "" expect an empty
    // but non-null one.
    QTest::newRow("text message") << 0x250Fu << quint32(demo.size()) << demo << QString::fromLatin1(demo);
    QTest::newRow("UTF-8") << 0x250Fu << 6u << QByteArray("gr\xc3\xbc\xc3\x9f") << QStringLiteral("grüß");
    QTest::newRow("other dwData") << 0x2510u << quint32(demo.size()) << demo << QString();
    // The length is one byte longer than the data, so the message is rejected rather than read
    // past its end.
    QTest::newRow("length claims more") << 0x250Fu << quint32(demo.size() + 1) << demo << QString();
    QTest::newRow("NUL inside") << 0x250Fu << 5u << QByteArray("ab\0cd", 5) << QString();
    // Only the cbData bytes are read: "abcd" with a length of 2 gives "ab".
    QTest::newRow("bytes beyond the length are not read") << 0x250Fu << 2u << QByteArray("abcd") << "ab";
    QTest::newRow("empty") << 0x250Fu << 0u << QByteArray() << "";
    // Invalid UTF-8, a sequence cut off at the end and an encoded surrogate are each rejected with
    // a null string.
    QTest::newRow("not UTF-8") << 0x250Fu << 4u << QByteArray("ab\xff\xfe") << QString();
    QTest::newRow("a cut-off character") << 0x250Fu << 3u << QByteArray("gr\xc3") << QString();
    QTest::newRow("an encoded surrogate") << 0x250Fu << 3u << QByteArray("\xed\xa0\x80") << QString();
}

void tst_Startup::textMessages()
{
    QFETCH(quint32, dwData);
    QFETCH(quint32, cbData);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    const QString got = WindowMessages::textOf({dwData, cbData, bytes});
    // QString() and "" compare equal, so the null-ness is checked on its own to tell the empty row
    // from the ignored ones.
    QCOMPARE(got.isNull(), text.isNull());
    QCOMPARE(got, text);
}

void tst_Startup::textMessageFromAnotherProgram()
{
    Started s({});
    QVERIFY(s.shown);
    // The socket block is an 8-byte header, dwData then the length, both little-endian, followed
    // by the bytes.
    const auto send = [](quint32 dwData, const QByteArray& bytes) {
        QLocalSocket socket;
        // The channel is named after the window title, so the sender must use the same title.
        socket.connectToServer(WindowMessages::channelName(QStringLiteral("T6 Configurator")));
        QVERIFY(socket.waitForConnected(1000));
        QByteArray block(8, '\0');
        qToLittleEndian<quint32>(dwData, block.data());
        qToLittleEndian<quint32>(quint32(bytes.size()), block.data() + 4);
        socket.write(block + bytes);
        QVERIFY(socket.waitForBytesWritten(1000));
        socket.disconnectFromServer();
    };
    // The first message carries the other dwData and is ignored, so exactly one warning, from the
    // second message, is expected.
    send(0x2510, "not for us");
    send(0x250F, "Hello from elsewhere");
    // Delivery over the socket is asynchronous, so the count is polled.
    QTRY_COMPARE(s.answers.warnings.size(), 1);
    QCOMPARE(s.answers.warnings[0].text, QStringLiteral("Hello from elsewhere"));
    QCOMPARE(s.answers.warnings[0].title, QStringLiteral("T6 Configurator"));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
