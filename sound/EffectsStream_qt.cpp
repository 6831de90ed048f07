#include "EffectsStream.h"
#include "QtAudioOutput.h"
#include "SoundMixer.h"

#include <QAudioSink>

namespace {

// Qt's own output, pulling the mix on the GUI thread: it reads while an effect plays,
// and rests when the mix runs dry until the mixer has something again.
class QtEffectsStream final : public EffectsStream
{
public:
    QtEffectsStream(QAudioSink* output, SoundMixer& mixer) : m_output(output) { m_output->start(&mixer); }
    ~QtEffectsStream() override { m_output->stop(); }

    bool isOpen() const override { return m_output->error() != QAudio::FatalError; }

private:
    std::unique_ptr<QAudioSink> m_output;
};

} // namespace

std::unique_ptr<EffectsStream> EffectsStream::open(SoundMixer& mixer, int bufferMs)
{
    QAudioSink* output = makeOutput(mixer.rate(), mixer.channels(), bufferMs);
    if (!output)
        return nullptr;
    return std::make_unique<QtEffectsStream>(output, mixer);
}
