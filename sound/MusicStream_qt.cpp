#include "MusicStream.h"
#include "QtAudioOutput.h"
#include "SoundMixer.h"

#include <QAudioSink>
#include <QTimer>

namespace {

// Qt's own audio output, written ahead from a one-voice mixer by a timer. Where Qt's
// output has a short timer of its own while it plays, this wakes more often than the
// stream asks for; it is the portable choice.
class QtMusicStream final : public MusicStream
{
public:
    QtMusicStream()
    {
        QObject::connect(&m_feed, &QTimer::timeout, [this] { feed(); });
    }
    ~QtMusicStream() override { stop(); }

    bool start(std::shared_ptr<const PcmSound> sound) override
    {
        stop();
        if (!sound || sound->isEmpty())
            return false;
        if (!m_mixer || m_mixer->rate() != sound->rate || m_mixer->channels() != sound->channels) {
            m_output.reset();
            m_mixer = std::make_unique<SoundMixer>(1, sound->rate, sound->channels);
            m_output.reset(makeOutput(*m_mixer, kBufferMs));
        }
        if (!m_output)
            return false;
        m_mixer->start(0, std::move(sound), true);
        m_device = m_output->start();
        feed();
        m_feed.start(kPieceMs);
        return m_device != nullptr;
    }

    void stop() override
    {
        m_feed.stop();
        if (m_mixer)
            m_mixer->stopAll();
        if (m_output && m_device)
            m_output->stop();
        m_device = nullptr;
    }

private:
    void feed()
    {
        if (!m_device)
            return;
        const qint64 room = m_output->bytesFree() / m_mixer->frameBytes() * m_mixer->frameBytes();
        if (room <= 0)
            return;
        QByteArray piece(room, Qt::Uninitialized);
        const qint64 mixed = m_mixer->read(piece.data(), room);
        if (mixed > 0)
            m_device->write(piece.constData(), mixed);
    }

    std::unique_ptr<SoundMixer> m_mixer;
    std::unique_ptr<QAudioSink> m_output;
    QIODevice* m_device = nullptr;
    QTimer m_feed;
};

} // namespace

std::unique_ptr<MusicStream> MusicStream::open()
{
    return std::make_unique<QtMusicStream>();
}
