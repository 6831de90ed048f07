#include "MusicStream.h"
#include "QtAudioOutput.h"

#include <QAudioSink>
#include <QTimer>

namespace {

// Qt's own audio output, written ahead by a timer. Where Qt's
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

    bool start(std::shared_ptr<MusicLoop> music) override
    {
        stop();
        if (!music)
            return false;
        if (!m_music || m_music->rate() != music->rate() || m_music->channels() != music->channels()) {
            m_output.reset();
            m_output.reset(makeOutput(music->rate(), music->channels(), kBufferMs));
        }
        m_music = std::move(music);
        if (!m_output)
            return false;
        m_device = m_output->start();
        feed();
        m_feed.start(kPieceMs);
        return m_device != nullptr;
    }

    void stop() override
    {
        m_feed.stop();
        if (m_output && m_device)
            m_output->stop();
        m_device = nullptr;
    }

private:
    void feed()
    {
        if (!m_device)
            return;
        const qint64 frames = m_output->bytesFree() / m_music->frameBytes();
        if (frames <= 0)
            return;
        QByteArray piece(frames * m_music->frameBytes(), Qt::Uninitialized);
        const qint64 got = m_music->read(reinterpret_cast<int16_t*>(piece.data()), frames);
        if (got > 0)
            m_device->write(piece.constData(), got * m_music->frameBytes());
    }

    std::shared_ptr<MusicLoop> m_music;
    std::unique_ptr<QAudioSink> m_output;
    QIODevice* m_device = nullptr;
    QTimer m_feed;
};

} // namespace

std::unique_ptr<MusicStream> MusicStream::open()
{
    return std::make_unique<QtMusicStream>();
}
