/*
 * Fakes pointer motion and a left-button press and release through the XTest extension, one click
 * per point.
 */
#include "XClicks.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <thread>

void clickThroughX(const std::vector<QPoint>& points, int intervalMs, const QElapsedTimer& clock,
                   std::atomic<qint64>& lastClick)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    for (const QPoint& at : points) {
        XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        // The time is stamped after the flush, so it marks a click already sent to the server.
        lastClick = clock.nsecsElapsed();
        std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
    }
    XCloseDisplay(display);
}
