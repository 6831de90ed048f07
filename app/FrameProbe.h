#pragma once

class QQuickWindow;

// For the benchmarks, switched on by the environment:
//   T6CONFIG_FIRST_FRAME_PROBE  prints "first-frame <ns>" (the monotonic clock when the
//                               scene's first frame was rendered) and ends the program;
//   T6CONFIG_FRAME_STATS        prints "startup-frames <frames> <ms>", the frames
//                               rendered in the first 3.5 s after the first one (the
//                               start-up animation), and goes on running.
namespace FrameProbe {

bool requested();
void attach(QQuickWindow* window);

} // namespace FrameProbe
