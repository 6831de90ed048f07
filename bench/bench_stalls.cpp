// The longest time the window stops answering: a 5 ms heartbeat timer on the GUI
// thread, and the longest gap between its beats beyond the 5 ms, during the start-up
// (with its animation and the pages' reads), a profile switch (click on the second
// profile), ALL SAVE and the first opening of a page, each until the link has been quiet for a while. The
// whole window runs in process, offscreen, on the virtual mouse, healthy and with each read answered 900 ms
// late.

#include "DataRoot.h"
#include "WindowOnMouse.h"
#include "device/Hid_Thread.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kBeatMs = 5;

class Heartbeat
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kBeatMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    // The longest stall since the last call, in ms.
    double take()
    {
        const double stall = std::max<qint64>(0, m_longest - kBeatMs * 1000000LL) / 1e6;
        m_longest = 0;
        m_last = m_clock.nsecsElapsed();
        return stall;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Until the link has been idle and the mouse quiet for a while.
void settle(Window& w)
{
    int blocks = -1;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && blocks != w.hid->mouse().commandBlocks()) {
        blocks = w.hid->mouse().commandBlocks();
        (void)QTest::qWaitFor([&] { return w.program->window().hid().isIdle.load(); }, 30000);
        QTest::qWait(600);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("T6CONFIG_VIRTUAL_MOUSE", "1");
    qputenv("T6CONFIG_HID_TRACE", "");
    qputenv("PULSE_SERVER", "unix:/nonexistent/no-sound-server");
    qputenv("GSETTINGS_BACKEND", "memory"); // the sensor page must not change this desktop
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << "longest stall of the window beyond its 5 ms heartbeat, ms:\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg("mouse", -14)
               .arg("start-up", 10)
               .arg("profile", 10)
               .arg("ALL SAVE", 10)
               .arg("page open", 10)
               .arg("settings", 10);
    for (const QString& options : {QString(), QStringLiteral("latency=900")}) {
        DataRoot root;
        root.installShippedData();
        root.installSkins();
        Window w(options);
        Heartbeat beat;
        if (!w.program->start()) {
            out << "the window did not start\n";
            return 1;
        }
        settle(w);
        const double startup = beat.take();
        w.click(w.item("profile1"));
        settle(w);
        const double profile = beat.take();
        w.click(w.item("applyAllButton"));
        settle(w);
        const double save = beat.take();
        // The one page ALL SAVE did not need, opened for the first time: made, then read.
        const bool madeBefore = w.item("pageMacro");
        QMetaObject::invokeMethod(w.item("menuFunc"), "choose", Q_ARG(QVariant, 1));
        settle(w);
        const double firstOpen = beat.take();
        // The global settings, whose controls are made when they first open.
        w.click(w.item("settingsButton"));
        settle(w);
        const double settings = beat.take();
        out << QStringLiteral("%1 %2 %3 %4 %5 %6%7\n")
                   .arg(options.isEmpty() ? QStringLiteral("healthy") : options, -14)
                   .arg(startup, 10, 'f', 1)
                   .arg(profile, 10, 'f', 1)
                   .arg(save, 10, 'f', 1)
                   .arg(firstOpen, 10, 'f', 1)
                   .arg(settings, 10, 'f', 1)
                   .arg(madeBefore || !w.item("pageMacro") ? QStringLiteral(" (the page was not made then)")
                                                           : QString());
        out.flush();
    }
    return 0;
}
