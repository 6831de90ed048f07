#pragma once

class QAudioSink;
class QObject;

// Qt's output on the default audio device for a stream of 16-bit samples at `rate`
// and `channels`, holding bufferMs of it; null when the machine has no audio device.
// The portable outputs are made with it.
QAudioSink* makeOutput(int rate, int channels, int bufferMs, QObject* parent = nullptr);
