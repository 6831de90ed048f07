#pragma once

#include "MusicLoop.h"

#include <memory>

// Where the background music is heard: a stream of its own, in the music's own format,
// that plays a MusicLoop. It holds about two seconds and is
// topped up in pieces of half a second, so that playing music wakes the program about
// twice a second rather than with every small piece an audio output usually asks for.
// One implementation per platform (MusicStream_pulse on Linux, MusicStream_qt
// elsewhere); made on the GUI thread.
class MusicStream
{
public:
    static constexpr int kBufferMs = 2000;
    static constexpr int kPieceMs = 500;

    virtual ~MusicStream() = default;

    // Plays the music from where it stands, replacing what played; the stream reads it
    // until stopped, on a thread of its own. False when there is no audio output:
    // nothing is heard then.
    virtual bool start(std::shared_ptr<MusicLoop> music) = 0;
    // Silent at once: what the stream still holds is dropped.
    virtual void stop() = 0;

    static std::unique_ptr<MusicStream> open();
};
