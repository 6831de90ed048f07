/*
 * Watches the window's rendering once: on the first rendered frame it prints the steady clock in
 * nanoseconds and has the application exit with status 0.
 */
#include "FirstFrameProbe.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>

bool FirstFrameProbe::requested()
{
    return qEnvironmentVariableIsSet("T6CONFIG_FIRST_FRAME_PROBE");
}

void FirstFrameProbe::attach(QQuickWindow* window)
{
    // Kept on the heap so the handler can disconnect itself; the handler also frees it, after the
    // first frame.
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
            // The exit is queued to the event loop instead of being called from inside the render
            // signal's handler.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        },
        Qt::DirectConnection);
}
