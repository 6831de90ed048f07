// The command runner and the connection: ordering, busy links, the handshake, demo mode
// and the listener.

#include "Answers.h"
#include "DataRoot.h"
#include "VirtualLink.h"
#include "WireBlocks.h"
#include "device/LinkFlags.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <mutex>

namespace {

QList<int> codesOnWire(const VirtualLink& v)
{
    QList<int> codes;
    for (const TraceLine& line : callsOf(v.trace(), "cmd", "set-feature"))
        codes.append(unscrambled(line)[0]);
    return codes;
}

QByteArray config(const QByteArray& code)
{
    return "[common]\nname=T6 Configurator\nproduct_name=Keyboard, T6 Gaming Mouse\nsCode1=" + code + "\n";
}

} // namespace

class tst_Link : public QObject
{
    Q_OBJECT

private slots:
    void setCommandsReachTheMouseInOrder();
    void busyLinkDropsCommandsAndKeepsTheGuiAlive();
    void demoModeFailsAtOnceWithoutTraffic();
    void handshake_data();
    void handshake();
    void busyHandshakeIsAFailure();
    void handshakeWithoutScramblingDoesNothing();
    void listenerShortensTheAcknowledgementWait();
    void listenerNoticesRemoval();
    void traceReplacedWhileTheListenerReads();
    void listenerWithoutNotificationPathEndsAtOnce();
};

void tst_Link::setCommandsReachTheMouseInOrder()
{
    VirtualLink v;
    v.link->hid_0BH_SetCurrentDPIStage(5);
    v.link->hid_01H_SetReportRate(0x01); // waits for the first transfer
    uchar stage = 0;
    v.link->hid_8BH_GetCurrentDPIStage(stage); // waits for the second
    QCOMPARE(stage, 5);
    QCOMPARE(codesOnWire(v), (QList<int>{0x0B, 0x01, 0x8B}));
    QCOMPARE(v.hid->mouse().memory().reportRate, 0x01);

    // The second block goes out only after the first transfer closed its handle.
    const QList<TraceLine> trace = v.trace();
    const QList<TraceLine> sets = callsOf(trace, "cmd", "set-feature");
    const QList<TraceLine> closes = callsOf(trace, "cmd", "close");
    const auto firstTransferEnd =
        std::find_if(closes.begin(), closes.end(), [&](const TraceLine& c) { return c.ms > sets[0].ms; });
    QVERIFY(firstTransferEnd != closes.end());
    QVERIFY(sets[1].ms >= firstTransferEnd->ms);
    QVERIFY(sets[1].ms - sets[0].ms >= 128); // the first waited for its acknowledgement
}

void tst_Link::busyLinkDropsCommandsAndKeepsTheGuiAlive()
{
    // Every report takes 6 s: the first transfer holds the link past two waits.
    VirtualLink v(QStringLiteral("latency=6000"));
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(100);

    v.link->hid_0BH_SetCurrentDPIStage(7);
    QElapsedTimer clock;
    clock.start();
    uchar rate = 0x33;
    QTest::ignoreMessage(QtDebugMsg, "cmd Failed");
    v.link->hid_81H_GetReportRate(rate);
    const qint64 waited = clock.elapsed();
    QCOMPARE(rate, 0x33);
    QVERIFY2(waited >= 2000 && waited < 3000, qPrintable(QString::number(waited)));
    QVERIFY2(ticks >= 15, qPrintable(QString::number(ticks)));

    QTest::ignoreMessage(QtDebugMsg, "cmd Failed 01");
    v.link->hid_01H_SetReportRate(0x08);

    QTRY_VERIFY_WITH_TIMEOUT(v.link->isIdle, 7000);
    QCOMPARE(v.hid->mouse().memory().dpiStage, 7);
    QCOMPARE(v.hid->mouse().memory().reportRate, MouseMemory::factory({}).reportRate);
    QCOMPARE(codesOnWire(v), QList<int>{0x0B});
}

void tst_Link::demoModeFailsAtOnceWithoutTraffic()
{
    VirtualLink v;
    LinkFlags::demo = true;
    uchar rate = 0x04;
    uchar stage = 0x07;
    QElapsedTimer clock;
    clock.start();
    v.link->hid_81H_GetReportRate(rate);
    v.link->hid_8BH_GetCurrentDPIStage(stage);
    v.link->hid_12H_SetKeyMatrix(MouseMemory::factory({}).keyMatrix.data());
    QTRY_VERIFY(v.link->isIdle);
    QVERIFY(clock.elapsed() < 100);
    QCOMPARE(rate, 0x04); // the caller's own value
    QCOMPARE(stage, 0);   // the zero preload
    QVERIFY(codesOnWire(v).isEmpty());
    LinkFlags::reset();
}

void tst_Link::handshake_data()
{
    QTest::addColumn<QString>("mouseOptions");
    QTest::addColumn<QByteArray>("configuredCode");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("warning");

    QTest::newRow("matching code") << "" << QByteArray("582017") << true << false << "";
    QTest::newRow("no code configured reads the default") << "" << QByteArray() << true << false << "";
    QTest::newRow("foreign code on the mouse")
        << "code=123456" << QByteArray("582017") << false << false << "Can not detect T6 Gaming Mouse !";
    QTest::newRow("other code configured")
        << "" << QByteArray("111111") << false << false << "Can not detect T6 Gaming Mouse !";
    // A code of five characters leaves the stored one (582017) in place.
    QTest::newRow("five characters keep the old code") << "" << QByteArray("12345") << true << false << "";
    QTest::newRow("demo code") << "code=123456" << QByteArray("m-corvel") << true << true << "";
    QTest::newRow("mouse absent") << "absent" << QByteArray("582017") << false << false
                                  << "Can not detect T6 Gaming Mouse !";
    QTest::newRow("mouse absent, demo code") << "absent" << QByteArray("m-corvel") << true << true << "";
}

void tst_Link::handshake()
{
    QFETCH(QString, mouseOptions);
    QFETCH(QByteArray, configuredCode);
    QFETCH(bool, verified);
    QFETCH(bool, demo);
    QFETCH(QString, warning);

    DataRoot root(configuredCode.isNull() ? QByteArray("[common]\nproduct_name=Keyboard, T6 Gaming Mouse\n")
                                          : config(configuredCode));
    Answers answers;
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("T6 Configurator"));
    owner.show();
    VirtualLink v(mouseOptions, [] {
        QList<DeviceInfo> records = VirtualLink::embeddedTable();
        records[1].name = QStringLiteral("T6 Gaming Mouse");
        return records;
    }());
    v.link->setOwner(&owner);

    QTest::ignoreMessage(QtDebugMsg, verified && !demo ? "Device Connect" : "Device Error");
    v.link->swichCurDevice(1);
    QCOMPARE(bool(LinkFlags::verified), verified);
    QCOMPARE(bool(LinkFlags::demo), demo);
    QCOMPARE(bool(LinkFlags::encode), !demo);
    QCOMPARE(v.link->listenerRunning(), verified && !demo);
    if (warning.isEmpty()) {
        QVERIFY(answers.warnings.isEmpty());
        QTest::qWait(10);
        QVERIFY(owner.isVisible());
    } else {
        QCOMPARE(answers.warnings.size(), 1);
        QCOMPARE(answers.warnings[0].title, QStringLiteral("T6 Configurator"));
        QCOMPARE(answers.warnings[0].text, warning);
        QTRY_VERIFY(!owner.isVisible()); // closed once the box was answered
    }
    if (demo) {
        // Every command now fails at once, without a report on the wire.
        const int before = callsOf(v.trace(), "cmd", "set-feature").size();
        uchar rate = 0;
        v.link->hid_81H_GetReportRate(rate);
        QCOMPARE(callsOf(v.trace(), "cmd", "set-feature").size(), before);
    }
    v.link->stopListener();
    LinkFlags::reset();
}

void tst_Link::busyHandshakeIsAFailure()
{
    DataRoot root(config("582017"));
    Answers answers;
    VirtualLink v;
    v.link->isIdle = false; // a transfer that never ends
    QTest::ignoreMessage(QtDebugMsg, "cmd Failed 00");
    QTest::ignoreMessage(QtDebugMsg, "Device Error");
    v.link->chkDeviceIsEnCode();
    QVERIFY(!LinkFlags::verified);
    QCOMPARE(answers.warnings.size(), 1);
    QCOMPARE(answers.warnings[0].text, QStringLiteral("Can not detect T6 !"));

    // No entry at all for the current index: the warning still names the mouse.
    answers.warnings.clear();
    v.link->isIdle = true;
    v.link->swichCurDevice(2);
    QCOMPARE(answers.warnings.size(), 1);
    QCOMPARE(answers.warnings[0].text, QStringLiteral("Can not detect T6 !"));
    LinkFlags::reset();
}

void tst_Link::handshakeWithoutScramblingDoesNothing()
{
    DataRoot root(config("582017"));
    Answers answers;
    VirtualLink v;
    LinkFlags::encode = false;
    SecrecyCode::store(QStringLiteral("abcdef"));
    v.link->chkDeviceIsEnCode();
    QVERIFY(v.trace().isEmpty());
    QVERIFY(!LinkFlags::verified);
    QVERIFY(answers.warnings.isEmpty());
    QCOMPARE(SecrecyCode::bytes()[1], uchar('a'));
}

void tst_Link::listenerShortensTheAcknowledgementWait()
{
    DataRoot root(config("582017"));
    VirtualLink v;
    QTest::ignoreMessage(QtDebugMsg, "Device Connect");
    v.link->swichCurDevice(1);
    QVERIFY(v.link->listenerRunning());

    std::mutex mutex;
    QList<int> pauses;
    v.link->setPause([&](int ms) {
        std::lock_guard lock(mutex);
        pauses.append(ms);
        QThread::msleep(ms);
    });
    v.link->hid_12H_SetKeyMatrix(MouseMemory::factory({}).keyMatrix.data());
    QTRY_VERIFY(v.link->isIdle);
    // Each acknowledgement arrived within the first 64 ms period.
    QCOMPARE(pauses, (QList<int>{64, 8, 8, 64}));
    v.link->stopListener();
    QVERIFY(!v.link->listenerRunning());
}

// The listener's handle was opened through the old trace and keeps writing to it.
void tst_Link::traceReplacedWhileTheListenerReads()
{
    DataRoot root(config("582017"));
    VirtualLink v;
    QTest::ignoreMessage(QtDebugMsg, "Device Connect");
    v.link->swichCurDevice(1);
    QVERIFY(v.link->listenerRunning());
    // Once the listener has a handle open through the trace, the link's only
    // reference to the trace goes.
    QTRY_VERIFY(!callsOf(v.trace(), QStringLiteral("ntf"), QStringLiteral("open")).isEmpty());
    v.link->setTrace({});
    v.link->hid_0BH_SetCurrentDPIStage(3);
    QTRY_VERIFY(v.link->isIdle);
    QTRY_VERIFY(!callsOf(v.trace(), QStringLiteral("ntf"), QStringLiteral("read")).isEmpty());
    v.link->stopListener();
}

void tst_Link::listenerNoticesRemoval()
{
    DataRoot root(config("582017"));
    VirtualLink v;
    QTest::ignoreMessage(QtDebugMsg, "Device Connect");
    v.link->swichCurDevice(1);
    QTest::ignoreMessage(QtDebugMsg, "Device removed");
    v.hid->mouse().setPresent(false);
    QTRY_VERIFY_WITH_TIMEOUT(!v.link->isListening, 2000);
    QCOMPARE(v.link->devices()[1].path2, QString());
}

void tst_Link::listenerWithoutNotificationPathEndsAtOnce()
{
    VirtualLink v({}, [] {
        QList<DeviceInfo> records = VirtualLink::embeddedTable();
        records[1].usage2 = 0x4242; // no such notification collection: nothing found
        return records;
    }());
    v.link->startListener(1);
    QTRY_VERIFY(!v.link->listenerRunning());
    QVERIFY(v.link->isListening); // left set, as the task found nothing to do
    v.link->updateDevices(VirtualLink::embeddedTable());
    v.link->startListener(1); // waits for the finished task and starts anew
    QVERIFY(v.link->listenerRunning());
    v.link->stopListener();
}

QTEST_MAIN(tst_Link)
#include "tst_link.moc"
