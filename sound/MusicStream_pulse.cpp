#include "MusicStream.h"
#include "PulseServer.h"

#include <algorithm>
#include <cstring>

namespace {

// The stream is filled on the sound server library's thread whenever the server has
// room for another half second, so nothing of the program wakes in between (Qt's
// output keeps a 20 ms timer running on the GUI thread while a stream is open, however
// large its buffer). The music is read there, under the server's lock, as everything
// else of the stream is.
class PulseMusicStream final : public MusicStream
{
public:
    ~PulseMusicStream() override { stop(); }

    bool start(std::shared_ptr<MusicLoop> music) override
    {
        stop();
        if (!music)
            return false;
        const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(music->rate()), uint8_t(music->channels())};
        if (!pa_sample_spec_valid(&format))
            return false;
        if (!m_server || !m_server->isReady())
            m_server = PulseServer::connect();
        if (!m_server)
            return false;
        const PulseServer::Lock lock(*m_server);
        m_music = std::move(music);
        m_frameBytes = pa_frame_size(&format);
        m_stream = pa_stream_new(m_server->context(), "Background music", &format, nullptr);
        if (!m_stream)
            return false;
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(kBufferMs) * PA_USEC_PER_MSEC, &format));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(pa_usec_to_bytes(pa_usec_t(kPieceMs) * PA_USEC_PER_MSEC, &format));
        attr.fragsize = uint32_t(-1);
        pa_stream_set_write_callback(m_stream, &PulseMusicStream::onWritable, this);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) == 0)
            return true;
        dropStream();
        return false;
    }

    void stop() override
    {
        if (!m_server)
            return;
        const PulseServer::Lock lock(*m_server);
        dropStream();
    }

private:
    // Under the lock. Disconnecting drops what the server still holds of it.
    void dropStream()
    {
        if (!m_stream)
            return;
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
        m_music.reset();
    }

    // On the library's thread, under the lock: the server has room for `bytes` more.
    void fill(pa_stream* stream, size_t bytes)
    {
        while (bytes >= m_frameBytes) {
            void* buffer = nullptr;
            size_t size = bytes;
            if (pa_stream_begin_write(stream, &buffer, &size) < 0 || !buffer)
                return;
            size = std::min(size, bytes) / m_frameBytes * m_frameBytes;
            if (size == 0) {
                pa_stream_cancel_write(stream);
                return;
            }
            // Music of which a whole round yields no sound is heard as silence.
            const size_t got =
                size_t(m_music->read(static_cast<int16_t*>(buffer), qsizetype(size / m_frameBytes)));
            std::memset(static_cast<char*>(buffer) + got * m_frameBytes, 0, size - got * m_frameBytes);
            if (pa_stream_write(stream, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            bytes -= size;
        }
    }

    static void onWritable(pa_stream* stream, size_t bytes, void* self)
    {
        static_cast<PulseMusicStream*>(self)->fill(stream, bytes);
    }

    std::shared_ptr<PulseServer> m_server;
    pa_stream* m_stream = nullptr;
    std::shared_ptr<MusicLoop> m_music;
    size_t m_frameBytes = 2;
};

} // namespace

std::unique_ptr<MusicStream> MusicStream::open()
{
    return std::make_unique<PulseMusicStream>();
}
