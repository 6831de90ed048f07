// The fault matrix: the whole program, in process, on a virtual mouse with each fault,
// through start-up and an ALL SAVE of every setting. Whatever the mouse does, nothing
// waits without bound, nothing crashes, a failed device check gives exactly one
// warning, the profile files are not changed by a failed transfer, and the mouse never
// keeps a payload that was cut off midway.
#include "Answers.h"
#include "WindowOnMouse.h"

#include <QDir>
#include <QElapsedTimer>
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
    // The scene's reads follow the window: started is when the mouse has been quiet a while.
    const auto settle = [&] {
        int blocks = -1;
        while (clock.elapsed() < kBoundMs && blocks != w.hid->mouse().commandBlocks()) {
            blocks = w.hid->mouse().commandBlocks();
            (void)QTest::qWaitFor([&] { return w.program->window().hid().isIdle.load(); }, kBoundMs);
            QTest::qWait(400);
        }
    };
    if (result.shown) {
        (void)QTest::qWaitFor([&] { return w.item("menuProf")->isVisible() && w.item("menuUp")->y() == 0; },
                              10000);
        settle();
    }
    result.startMs = clock.elapsed();
    if (result.shown && w.program->window().isVisible()) {
        clock.restart();
        w.click(w.item("applyAllButton"));
        settle();
        result.saveMs = clock.elapsed();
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

    // CTest runs the matrix in parts side by side (T6_FAULTS=other, latency or unplug).
    const QByteArray part = qgetenv("T6_FAULTS");
    const auto in = [&](const char* name) { return part.isEmpty() || part == name; };
    if (in("other")) {
        QTest::newRow("absent") << "absent" << true;
        QTest::newRow("foreign code") << "code=123456" << true;
        QTest::newRow("noack") << "noack" << false;
        QTest::newRow("hang") << "hang" << false;
    }
    if (in("latency")) {
        QTest::newRow("latency=900") << "latency=900" << false;
        QTest::newRow("latency=1500") << "latency=1500" << false;
    }
    // Pulled out after every block of the start-up and of the ALL SAVE.
    if (in("unplug")) {
        for (int n = 1; n <= s_healthyBlocks; ++n)
            QTest::addRow("unplug-after=%d", n) << QStringLiteral("unplug-after=%1").arg(n) << true;
    }
}

void tst_Faults::faults()
{
    QFETCH(QString, options);
    QFETCH(bool, checkFails);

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
        QCOMPARE(answers.warnings[0].text, QStringLiteral("Can not detect T6 Gaming Mouse !"));
    } else {
        QVERIFY(r.shown);
        QVERIFY(answers.warnings.isEmpty());
    }

    // Each payload is the factory's or the complete new one, never a part.
    const MouseMemory factory = MouseMemory::factory(VirtualOptions::parse(options));
    QVERIFY(r.memory.keyMatrix == factory.keyMatrix || r.memory.keyMatrix == s_complete.keyMatrix);
    QVERIFY(r.memory.dpiCodes == factory.dpiCodes || r.memory.dpiCodes == s_complete.dpiCodes);
    QVERIFY(r.memory.stageColours == factory.stageColours ||
            r.memory.stageColours == s_complete.stageColours);
    for (std::size_t m = 0; m < r.memory.macros.size(); ++m)
        QVERIFY(r.memory.macros[m] == factory.macros[m] || r.memory.macros[m] == s_complete.macros[m]);
    qInfo("start %lld ms, ALL SAVE %lld ms, %d blocks, %lld warnings", r.startMs, r.saveMs, r.blocks,
          qlonglong(answers.warnings.size()));
}

QTEST_MAIN(tst_Faults)
#include "tst_faults.moc"
