#pragma once

class QAudioSink;
class QObject;
class SoundMixer;

// Qt's output on the default audio device for a mixer's stream (its rate and channels,
// 16-bit), holding bufferMs of it; null when the machine has no audio device. The
// portable outputs are made with it.
QAudioSink* makeOutput(const SoundMixer& mixer, int bufferMs, QObject* parent = nullptr);
