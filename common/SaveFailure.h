#pragma once

#include <QString>

// Tells the user that settings could not be written (full disk, read-only folder), so
// that a failed save is never taken for a done one. However many saves fail in one go
// (an ALL SAVE writes a file per command), the user gets one warning box: it is shown
// once control is back in the event loop, and failures reported until it is closed add
// nothing to it.
namespace SaveFailure {

void report(const QString& file);

// Whether a report is waiting for its box or the box is open.
bool isPending();

} // namespace SaveFailure
