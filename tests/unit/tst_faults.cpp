// The fault matrix: the whole program, in process, on a virtual mouse with each fault,
// through start-up and an ALL SAVE of every setting. Whatever the mouse does, nothing
// waits without bound, nothing crashes, a failed device check gives exactly one
// warning, the profile files are not changed by a failed transfer, and the mouse never
// keeps a payload that was cut off midway. The status line says what became of the ALL
// SAVE.
#include "Answers.h"
#include "WindowOnMouse.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

namespace {

// What a start and an ALL SAVE may take at most on any of these mice: every wait of the
// link is bounded (1000 ms reads, two 64 ms acknowledgement periods, 255 rounds of
// 8 ms for a busy link), and a slow mouse makes each call slower only by its latency.
constexpr int kBoundMs = 120000;

QMap<QString, QByteArray> profileFiles(const DataRoot& root)
{
    QMap<QString, QByteArray> files;
    const QDir folder(root.path(QStringLiteral("modules/setting")));
    for (const QString& name : folder.entryList({QStringLiteral("p*.bin")}, QDir::Files))
        files.insert(name, root.read(QStringLiteral("modules/setting/") + name));
    return files;
}

struct Run
{
    QMap<QString, QByteArray> before;   // the profile files before the program started
    QMap<QString, QByteArray> profiles; // after the ALL SAVE
    bool shown = false;
    int blocks = 0; // command blocks the mouse took
    qint64 startMs = 0;
    qint64 saveMs = 0;
    MouseMemory memory{};
    // The status line once the ALL SAVE's burst is over (Quiet when there was none).
    DeviceStatus::State status = DeviceStatus::Quiet;
    QString statusText;
};

// The memory of a healthy mouse after the same start and ALL SAVE: what a complete
// transfer leaves.
MouseMemory s_complete{};
QMap<QString, QByteArray> s_saved;
int s_healthyBlocks = 0;

} // namespace

class tst_Faults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void faults_data();
    void faults();

private:
    Run run(const QString& options, bool unplugs = false);
};

Run tst_Faults::run(const QString& options, bool unplugs)
{
    Run result;
    DataRoot root;
    prepareRoot(root);
    result.before = profileFiles(root);
    Window w(options);
    QElapsedTimer clock;
    clock.start();
    result.shown = w.program->start();
    // The scene's reads follow the window: started is when the mouse has been quiet a
    // while, longer than the status line waits to close a burst of transfers, so that
    // the start-up's results are not taken for the ALL SAVE's.
    const auto settle = [&] {
        int blocks = -1;
        while (clock.elapsed() < kBoundMs && blocks != w.hid->mouse().commandBlocks()) {
            blocks = w.hid->mouse().commandBlocks();
            (void)QTest::qWaitFor([&] { return w.program->window().hid().isIdle.load(); }, kBoundMs);
            QTest::qWait(DeviceStatus::kQuietMs + 100);
        }
    };
    if (result.shown) {
        (void)QTest::qWaitFor([&] { return w.item("menuProf")->isVisible() && w.item("menuUp")->y() == 0; },
                              10000);
        // Every page read its settings, as after a user looked at each: the ALL SAVE's
        // burst holds its sets only.
        if (w.program->window().isVisible())
            for (const char* page : {"pageKeydefine", "pageMacro", "pageColor", "pageSensor"})
                w.page(page);
        settle();
    }
    result.startMs = clock.elapsed();
    if (result.shown && w.program->window().isVisible()) {
        clock.restart();
        w.click(w.item("applyAllButton"));
        settle();
        result.saveMs = clock.elapsed();
        QTest::qWait(DeviceStatus::kQuietMs);
        result.status = w.view()->deviceStatus()->state();
        result.statusText = w.item("deviceStatusLine")->property("text").toString();
        // A device pulled out is noticed, re-checked and warned of after the re-check delay.
        if (unplugs)
            QTest::qWait(Widget::kDetectionDelayMs + 500);
    }
    result.profiles = profileFiles(root);
    result.blocks = w.hid->mouse().commandBlocks();
    result.memory = w.hid->mouse().memory();
    return result;
}

void tst_Faults::initTestCase()
{
    Answers answers;
    const Run healthy = run(QString());
    QVERIFY(healthy.shown);
    QVERIFY(answers.warnings.isEmpty());
    QCOMPARE(healthy.status, DeviceStatus::Saved);
    QCOMPARE(healthy.statusText, QStringLiteral("Saved to the mouse"));
    s_complete = healthy.memory;
    s_saved = healthy.profiles;
    s_healthyBlocks = healthy.blocks;
    qInfo("healthy mouse: %d blocks, start %lld ms, ALL SAVE %lld ms", healthy.blocks, healthy.startMs,
          healthy.saveMs);
}

void tst_Faults::faults_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("checkFails"); // the device check fails: one warning
    // What the status line says after the ALL SAVE; Quiet where the window is gone by then.
    QTest::addColumn<DeviceStatus::State>("status");
    constexpr auto quiet = DeviceStatus::Quiet;
    constexpr auto unanswered = DeviceStatus::NoAnswer;
    constexpr auto unacknowledged = DeviceStatus::NotAcknowledged;

    // CTest runs the matrix in parts side by side (T6_FAULTS=other, latency or unplug).
    const QByteArray part = qgetenv("T6_FAULTS");
    const auto in = [&](const char* name) { return part.isEmpty() || part == name; };
    if (in("other")) {
        QTest::newRow("absent") << "absent" << true << quiet;
        QTest::newRow("foreign code") << "code=123456" << true << quiet;
        QTest::newRow("no permission") << "noaccess" << true << quiet;
        QTest::newRow("noack") << "noack" << false << unacknowledged;
        // Feature reports are answered, input reports (acknowledgements, bulk reads) never.
        QTest::newRow("hang") << "hang" << false << unacknowledged;
    }
    if (in("latency")) {
        // A report and a payload each take the latency, so a set with a payload holds the
        // link past the 2 s the next command waits for it: that command is not sent.
        QTest::newRow("latency=900") << "latency=900" << false << unanswered;
        QTest::newRow("latency=1500") << "latency=1500" << false << unanswered;
    }
    // Pulled out after every block of the start-up and of the ALL SAVE. After the first
    // the handshake fails and no window shows; after the last, the last command's
    // acknowledgement never comes; in between, the ALL SAVE meets a mouse that is gone.
    if (in("unplug")) {
        for (int n = 1; n <= s_healthyBlocks; ++n)
            QTest::addRow("unplug-after=%d", n) << QStringLiteral("unplug-after=%1").arg(n) << true
                                                << (n == 1                 ? quiet
                                                    : n == s_healthyBlocks ? unacknowledged
                                                                           : unanswered);
    }
}

void tst_Faults::faults()
{
    QFETCH(QString, options);
    QFETCH(bool, checkFails);
    QFETCH(DeviceStatus::State, status);

    Answers answers;
    const Run r = run(options, options.startsWith(QLatin1String("unplug")));

    QVERIFY2(r.startMs < kBoundMs && r.saveMs < kBoundMs,
             qPrintable(QStringLiteral("start %1 ms, ALL SAVE %2 ms").arg(r.startMs).arg(r.saveMs)));
    // What a transfer stores in the profile first is the same however the transfer
    // ends; a window that never showed stored nothing.
    if (r.shown)
        QCOMPARE(r.profiles, s_saved);
    else
        QCOMPARE(r.profiles, r.before);
    if (checkFails) {
        QCOMPARE(answers.warnings.size(), 1);
        // A mouse that is there but may not be opened is not called undetected.
        if (options == QLatin1String("noaccess"))
            QCOMPARE(
                answers.warnings[0].text,
                QStringLiteral("T6 Gaming Mouse was found at virtual:04d9:a09f:1, but permission to use it "
                               "was denied. Install the udev rule 70-t6config.rules (the t6config package "
                               "installs it), then plug the mouse in again."));
        else
            QCOMPARE(answers.warnings[0].text, QStringLiteral("Can not detect T6 Gaming Mouse !"));
    } else {
        QVERIFY(r.shown);
        QVERIFY(answers.warnings.isEmpty());
    }

    QCOMPARE(r.status, status);
    if (status == DeviceStatus::NotAcknowledged) {
        const auto counts =
            QRegularExpression(QStringLiteral("^(\\d+) of (\\d+) commands not acknowledged by the mouse$"))
                .match(r.statusText);
        QVERIFY2(counts.hasMatch(), qPrintable(r.statusText));
        // A mouse that never acknowledges leaves every command of the burst unacknowledged.
        const int unacknowledged = counts.captured(1).toInt();
        const int commands = counts.captured(2).toInt();
        QVERIFY(unacknowledged >= 1 && unacknowledged <= commands);
        if (options == QLatin1String("noack") || options == QLatin1String("hang"))
            QCOMPARE(unacknowledged, commands);
    }

    // Each payload is the factory's or the complete new one, never a part.
    const MouseMemory factory = MouseMemory::factory(VirtualOptions::parse(options));
    QVERIFY(r.memory.keyMatrix == factory.keyMatrix || r.memory.keyMatrix == s_complete.keyMatrix);
    QVERIFY(r.memory.dpiCodes == factory.dpiCodes || r.memory.dpiCodes == s_complete.dpiCodes);
    QVERIFY(r.memory.stageColours == factory.stageColours ||
            r.memory.stageColours == s_complete.stageColours);
    for (std::size_t m = 0; m < r.memory.macros.size(); ++m)
        QVERIFY(r.memory.macros[m] == factory.macros[m] || r.memory.macros[m] == s_complete.macros[m]);
    qInfo("start %lld ms, ALL SAVE %lld ms, %d blocks, %lld warnings, status \"%s\"", r.startMs, r.saveMs,
          r.blocks, qlonglong(answers.warnings.size()), qPrintable(r.statusText));
}

QTEST_MAIN(tst_Faults)
#include "tst_faults.moc"
