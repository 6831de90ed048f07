// The key assignment and macro pages in the whole window, in process, offscreen, on the
// virtual mouse:
// - a profile switch's refresh of the key page (sixteen reads and the decoding);
// - apply of the key page, from the call until the link is idle again, against the
//   protocol's own pauses, with one button changed so that the profile is written. The pauses are timed
//   through the link's pause seam on every thread, and overlapping ones (the caller waiting for idle while a
//   transfer waits for its acknowledgement) count once: "own" is the time when no pause was running;
// - listing 200 macro files on the macro page;
// - recording 500 key events relayed as the input capture relays them;
// - a profile switch's refresh of the lighting and sensor pages, beyond the pauses of
//   the device reads the sensor page makes;
// - ALL SAVE with the four pages, against the protocol's own pauses.

#include "DataRoot.h"
#include "WindowOnMouse.h"
#include "device/Hid_Thread.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double maximum(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

// Every pause the link takes, as [start, end] in ms of one clock, on any thread.
class PauseLog
{
public:
    void record(int milliseconds)
    {
        const double start = m_clock.nsecsElapsed() / 1e6;
        QThread::msleep(milliseconds);
        const double end = m_clock.nsecsElapsed() / 1e6;
        QMutexLocker lock(&m_mutex);
        m_spans.push_back({start, end});
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_spans.clear();
    }
    // The time covered by at least one pause.
    double covered()
    {
        QMutexLocker lock(&m_mutex);
        std::sort(m_spans.begin(), m_spans.end());
        double total = 0, reach = -1;
        for (const auto& [start, end] : m_spans) {
            const double from = std::max(start, reach);
            if (end > from)
                total += end - from;
            reach = std::max(reach, end);
        }
        return total;
    }
    QElapsedTimer m_clock;

private:
    QMutex m_mutex;
    std::vector<std::pair<double, double>> m_spans;
};

QString figures(const std::vector<double>& values)
{
    return QStringLiteral("median %1 ms, max %2 ms")
        .arg(median(values), 0, 'f', 3)
        .arg(maximum(values), 0, 'f', 3);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 20;
    QTextStream out(stdout);
    bool met = true;

    DataRoot root;
    prepareRoot(root);
    // 200 macros, each a few actions long.
    const QByteArray macro =
        "[config]\nindex=-1\ntotal=2\nrepeat=1\ndid=-1\n\n[macro]\n0=A    [Down]\n1=A      [Up]\n";
    for (int i = 1; i <= 200; ++i)
        root.write(QStringLiteral("modules/macro/Macro. %1.bin").arg(i, 3, 10, QLatin1Char('0')), macro);

    Window w;
    if (!w.start()) {
        out << "the window did not start\n";
        return 2;
    }
    Hid_Thread* link = w.view()->hidThread();
    PauseLog pauses;
    pauses.m_clock.start();
    link->setPause([&](int milliseconds) { pauses.record(milliseconds); });
    QQuickItem* keyPage = w.page("pageKeydefine");
    QQuickItem* macroPage = w.page("pageMacro");

    std::vector<double> refresh;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(keyPage, "initUI");
        refresh.push_back(clock.nsecsElapsed() / 1e6);
    }
    met = met && median(refresh) < 5.0;
    out << "key page refresh after a profile switch (16 reads, decoding): " << figures(refresh)
        << " (goal < 5 ms)\n";

    // Each round changes one button, so that the profile file is written as well.
    QQuickItem* buttons = w.item(keyPage, "mouseModel");
    std::vector<double> own, wall, paused;
    for (int round = 0; round < std::min(rounds, 10); ++round) {
        w.js(buttons, QStringLiteral("setCode(12, [0, 0, %1, 0])").arg(4 + round));
        pauses.clear();
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(keyPage, "applyAll");
        while (!link->isIdle)
            QThread::yieldCurrentThread();
        const double ms = clock.nsecsElapsed() / 1e6;
        wall.push_back(ms);
        paused.push_back(pauses.covered());
        own.push_back(ms - paused.back());
    }
    met = met && median(own) <= 2.0;
    out << "key page apply (83H, 81H, 03H, 12H; one button changed): wall " << figures(wall)
        << "; protocol pauses median " << QString::number(median(paused), 'f', 1) << " ms; beyond the pauses "
        << figures(own) << " (goal <= 2 ms)\n";

    std::vector<double> listing;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(macroPage, "initUI");
        listing.push_back(clock.nsecsElapsed() / 1e6);
    }
    QQuickItem* files = w.item(macroPage, "macroFiles");
    const int listed = w.js(files, QStringLiteral("mdItems.count")).toInt();
    met = met && median(listing) < 50.0 && listed == 200;
    out << "macro page with " << listed << " macro files: " << figures(listing) << " (goal < 50 ms)\n";

    // Recording: 500 key events, queued to the scene as the input capture queues them.
    w.js(files, QStringLiteral("lvItems.currentIndex = 0"));
    w.js(macroPage, QStringLiteral("reloadActions(); record()"));
    QElapsedTimer clock;
    clock.start();
    QStringList expected;
    for (int i = 0; i < 500; ++i) {
        const bool down = i % 2 == 0;
        const int letter = (i / 2) % 26;
        w.view()->callDetectKeyboard(down, 0x04 + letter);
        expected << QString(QChar(u'A' + letter)) +
                        (down ? QStringLiteral("    [Down]") : QStringLiteral("      [Up]"));
    }
    QCoreApplication::processEvents();
    w.js(macroPage, QStringLiteral("stop()"));
    const double recording = clock.nsecsElapsed() / 1e6;
    const QStringList kept = w.view()->loadMacroIni(QStringLiteral("Macro. 001"));
    const bool allKept = kept == expected;
    met = met && allKept;
    out << "recording 500 key events: " << kept.size() << " kept"
        << (allKept ? ", in order" : ", NOT IN ORDER") << ", " << QString::number(recording, 'f', 1)
        << " ms from the first event to the saved file\n";

    // Both colour pages after a profile switch.
    QQuickItem* colourPage = w.page("pageColor");
    QQuickItem* sensorPage = w.page("pageSensor");
    std::vector<double> colourRefresh, colourWall;
    const int refreshesBefore = sensorPage->property("refreshes").toInt();
    for (int round = 0; round < rounds; ++round) {
        pauses.clear();
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(colourPage, "refreshUI");
        QMetaObject::invokeMethod(sensorPage, "initUI");
        colourWall.push_back(clock.nsecsElapsed() / 1e6);
        colourRefresh.push_back(colourWall.back() - pauses.covered());
    }
    const bool refreshed = sensorPage->property("refreshes").toInt() == refreshesBefore + rounds;
    met = met && refreshed && median(colourRefresh) < 5.0;
    out << "lighting and sensor pages refresh after a profile switch (3 device reads, no pauses): wall " << figures(colourWall)
        << "; beyond the reads' pauses " << figures(colourRefresh) << " (goal < 5 ms)"
        << (refreshed ? "" : " PAGES NOT REFRESHED") << "\n";

    // ALL SAVE with the four pages.
    QQuickItem* bottomBar = w.item("menuDown");
    std::vector<double> saveOwn, saveWall, savePaused;
    for (int round = 0; round < 5; ++round) {
        pauses.clear();
        QElapsedTimer saving;
        saving.start();
        QMetaObject::invokeMethod(bottomBar, "btnTotalApplyClicked");
        while (!link->isIdle)
            QThread::yieldCurrentThread();
        saveWall.push_back(saving.nsecsElapsed() / 1e6);
        savePaused.push_back(pauses.covered());
        saveOwn.push_back(saveWall.back() - savePaused.back());
    }
    const double ratio = median(saveWall) / median(savePaused);
    met = met && ratio <= 1.10;
    out << "ALL SAVE (83H, 81H, 03H, 12H, 0DH, 01H, 0BH and the pointer settings): wall " << figures(saveWall)
        << "; protocol pauses median " << QString::number(median(savePaused), 'f', 1) << " ms; wall / pauses "
        << QString::number(ratio, 'f', 3) << " (goal <= 1.10)\n";

    out << (met ? "goals met\n" : "GOAL MISSED\n");
    return met ? 0 : 1;
}
