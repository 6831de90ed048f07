/*
 * Hooks up to two benchmark probes to a window's rendering, each switched on by its own
 * environment variable. The first-frame probe prints the steady clock at the first rendered frame
 * and queues an exit. The frame-statistics probe counts frames from the first one for
 * kStatsWindowMs and prints the count and the elapsed time once. Each probe disconnects itself
 * when done.
 */
#include "FrameProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

// How long frames are counted, in milliseconds from the first rendered frame.
constexpr int kStatsWindowMs = 3500;

void attachFirstFrame(QQuickWindow* window)
{
    auto* connection = new QMetaObject::Connection;
    *connection = QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [connection] {
            QObject::disconnect(*connection);
            delete connection;
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf(
                "first-frame %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        },
        Qt::DirectConnection);
}

void attachFrameStats(QQuickWindow* window)
{
    struct Stats
    {
        QElapsedTimer clock;
        int frames = 0;
        QMetaObject::Connection connection;
    };
    // Owns its own connection, so the handler can disconnect and delete everything once the line
    // is printed.
    auto* stats = new Stats;
    stats->connection = QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [stats] {
            // The clock starts at the first frame, and that frame is counted too.
            if (!stats->clock.isValid())
                stats->clock.start();
            ++stats->frames;
            // The report waits for a frame that arrives after the window has passed. If nothing
            // renders after 3.5 s, no line is printed.
            if (stats->clock.elapsed() < kStatsWindowMs)
                return;
            std::printf("startup-frames %d %lld\n", stats->frames,
                        static_cast<long long>(stats->clock.elapsed()));
            std::fflush(stdout);
            QObject::disconnect(stats->connection);
            delete stats;
        },
        Qt::DirectConnection);
}

} // namespace

bool FrameProbe::requested()
{
    return qEnvironmentVariableIsSet("T6CONFIG_FIRST_FRAME_PROBE") ||
           qEnvironmentVariableIsSet("T6CONFIG_FRAME_STATS");
}

void FrameProbe::attach(QQuickWindow* window)
{
    // When both are set, the first-frame probe ends the program after one frame, so the statistics
    // line is never reached.
    if (qEnvironmentVariableIsSet("T6CONFIG_FIRST_FRAME_PROBE"))
        attachFirstFrame(window);
    if (qEnvironmentVariableIsSet("T6CONFIG_FRAME_STATS"))
        attachFrameStats(window);
}
