#include "QtAudioOutput.h"

#include "SoundMixer.h"

#include <QAudioSink>
#include <QMediaDevices>

QAudioSink* makeOutput(const SoundMixer& mixer, int bufferMs, QObject* parent)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr; // no audio device: nothing is heard, and nothing reads the mix
    QAudioFormat format;
    format.setSampleRate(mixer.rate());
    format.setChannelCount(mixer.channels());
    format.setSampleFormat(QAudioFormat::Int16);
    auto* output = new QAudioSink(device, format, parent);
    output->setBufferSize(qsizetype(mixer.rate()) * mixer.frameBytes() * bufferMs / 1000);
    return output;
}
