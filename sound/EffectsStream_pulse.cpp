#include "EffectsStream.h"
#include "PulseServer.h"
#include "SoundMixer.h"

#include <QObject>
#include <algorithm>

namespace {

// The effects' stream on the music's connection to the sound server: the server asks
// for more on the library's thread, which reads the mixer there. While the mix is
// silent nothing is written and the server stops asking (the stream runs dry), so
// nothing wakes; a new sound writes the mix at once from the thread that started it.
class PulseEffectsStream final : public EffectsStream
{
public:
    PulseEffectsStream(SoundMixer& mixer, std::shared_ptr<PulseServer> server)
        : m_mixer(mixer), m_server(std::move(server))
    {}

    ~PulseEffectsStream() override
    {
        QObject::disconnect(m_wake);
        const PulseServer::Lock lock(*m_server);
        if (!m_stream)
            return;
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }

    bool connect(int bufferMs)
    {
        const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(m_mixer.rate()), uint8_t(m_mixer.channels())};
        if (!pa_sample_spec_valid(&format))
            return false;
        const PulseServer::Lock lock(*m_server);
        m_stream = pa_stream_new(m_server->context(), "Interface sounds", &format, nullptr);
        if (!m_stream)
            return false;
        m_frameBytes = pa_frame_size(&format);
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(bufferMs) * PA_USEC_PER_MSEC, &format));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        pa_stream_set_write_callback(m_stream, &PulseEffectsStream::onWritable, this);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) != 0)
            return false;
        m_wake = QObject::connect(&m_mixer, &SoundMixer::readyRead, [this] { wake(); });
        return true;
    }

    bool isOpen() const override
    {
        const PulseServer::Lock lock(*m_server);
        return m_stream && PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream));
    }

private:
    // On the GUI thread: a sound started. A stream that ran dry is asked for nothing
    // more, so the mix is written now (a stream still connecting reads it when ready).
    void wake()
    {
        const PulseServer::Lock lock(*m_server);
        if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY)
            fill(m_stream, pa_stream_writable_size(m_stream));
    }

    // Under the lock: the server has room for `bytes` more.
    void fill(pa_stream* stream, size_t bytes)
    {
        while (bytes >= m_frameBytes) {
            void* buffer = nullptr;
            size_t size = bytes;
            if (pa_stream_begin_write(stream, &buffer, &size) < 0 || !buffer)
                return;
            size = std::min(size, bytes) / m_frameBytes * m_frameBytes;
            const qint64 mixed = size > 0 ? m_mixer.read(static_cast<char*>(buffer), qint64(size)) : 0;
            if (mixed <= 0) {
                pa_stream_cancel_write(stream); // silent: the stream runs dry
                return;
            }
            if (pa_stream_write(stream, buffer, size_t(mixed), nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            bytes -= size_t(mixed);
        }
    }

    static void onWritable(pa_stream* stream, size_t bytes, void* self)
    {
        static_cast<PulseEffectsStream*>(self)->fill(stream, bytes);
    }

    SoundMixer& m_mixer;
    std::shared_ptr<PulseServer> m_server;
    pa_stream* m_stream = nullptr;
    size_t m_frameBytes = 4;
    QMetaObject::Connection m_wake;
};

} // namespace

std::unique_ptr<EffectsStream> EffectsStream::open(SoundMixer& mixer, int bufferMs)
{
    std::shared_ptr<PulseServer> server = PulseServer::connect();
    if (!server)
        return nullptr;
    auto stream = std::make_unique<PulseEffectsStream>(mixer, std::move(server));
    if (!stream->connect(bufferMs))
        return nullptr;
    return stream;
}
