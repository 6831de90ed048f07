#pragma once

#include <memory>

class SoundMixer;

// Where the interface's effects are heard: a stream that reads the effects' mixer a
// short buffer ahead while anything plays and rests while the mix is silent. One
// implementation per platform (EffectsStream_pulse on Linux, EffectsStream_qt
// elsewhere); made on the GUI thread, and the mixer outlives it.
class EffectsStream
{
public:
    virtual ~EffectsStream() = default;

    // Whether the stream still plays: false after its sound server went away.
    virtual bool isOpen() const = 0;

    // Null when there is no audio output: nothing reads the mix then.
    static std::unique_ptr<EffectsStream> open(SoundMixer& mixer, int bufferMs);
};
