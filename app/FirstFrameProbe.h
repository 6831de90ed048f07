#pragma once

class QQuickWindow;

// For the start-up benchmark: when T6CONFIG_FIRST_FRAME_PROBE is set, the program
// prints "first-frame <ns>" (the monotonic clock when the scene's first frame was
// rendered) on standard output and ends.
namespace FirstFrameProbe {

bool requested();
void attach(QQuickWindow* window);

} // namespace FirstFrameProbe
