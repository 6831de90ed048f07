/*
 * Makes Qt's sink for interleaved 16-bit samples on the default output device, with a buffer sized
 * to hold the given span of time.
 */
#include "QtAudioOutput.h"

#include <QAudioSink>
#include <QMediaDevices>

QAudioSink* makeOutput(int rate, int channels, int bufferMs, QObject* parent)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr; // no audio device: nothing is heard, and nothing reads the stream
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    auto* output = new QAudioSink(device, format, parent);
    // The buffer is bufferMs of frames in bytes: at 44100 Hz, 2 channels and 100 ms, that is
    // 44100*2*2*100/1000 = 17640. The rate is widened first, so the product does not overflow int.
    output->setBufferSize(qsizetype(rate) * channels * qsizetype(sizeof(short)) * bufferMs / 1000);
    return output;
}
