#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <atomic>
#include <vector>

// Left clicks at the given screen points, intervalMs apart, through the X server's
// test extension, as a person's clicks arrive. lastClick gets the clock's time of
// each click as it is made.
void clickThroughX(const std::vector<QPoint>& points, int intervalMs, const QElapsedTimer& clock,
                   std::atomic<qint64>& lastClick);
