#include "MusicStream.h"

#include <algorithm>
#include <cstring>
#include <pulse/pulseaudio.h>

namespace {

// A sound server that does not answer within this long is taken as none.
constexpr pa_usec_t kConnectUsec = 2 * PA_USEC_PER_SEC;

// The sound server's own client library: the stream is filled on the library's thread
// whenever the server has room for another half second, so nothing of the program
// wakes in between (Qt's output keeps a 20 ms timer running on the GUI thread while a
// stream is open, however large its buffer). The sound is immutable and shared, so the
// library's thread reads it without further locking; everything else happens under
// the mainloop's lock.
class PulseMusicStream final : public MusicStream
{
public:
    ~PulseMusicStream() override { disconnect(); }

    bool start(std::shared_ptr<const PcmSound> sound) override
    {
        stop();
        if (!sound || sound->isEmpty() || !connect())
            return false;
        const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(sound->rate), uint8_t(sound->channels)};
        if (!pa_sample_spec_valid(&format))
            return false;
        pa_threaded_mainloop_lock(m_loop);
        m_sound = std::move(sound);
        m_frameBytes = pa_frame_size(&format);
        m_offset = 0;
        m_stream = pa_stream_new(m_context, "Background music", &format, nullptr);
        bool started = false;
        if (m_stream) {
            pa_buffer_attr attr;
            attr.maxlength = uint32_t(-1);
            attr.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(kBufferMs) * PA_USEC_PER_MSEC, &format));
            attr.prebuf = uint32_t(-1);
            attr.minreq = uint32_t(pa_usec_to_bytes(pa_usec_t(kPieceMs) * PA_USEC_PER_MSEC, &format));
            attr.fragsize = uint32_t(-1);
            pa_stream_set_write_callback(m_stream, &PulseMusicStream::onWritable, this);
            started = pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr,
                                                 nullptr) == 0;
            if (!started)
                dropStream();
        }
        pa_threaded_mainloop_unlock(m_loop);
        return started;
    }

    void stop() override
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_lock(m_loop);
        dropStream();
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    // A context to a server that is ready; false when there is none.
    bool connect()
    {
        if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
            return true;
        disconnect(); // a server that went away: try afresh
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return false;
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "t6config");
        if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            disconnect();
            return false;
        }
        pa_context_set_state_callback(m_context, &PulseMusicStream::onChange, this);
        if (pa_threaded_mainloop_start(m_loop) < 0) {
            disconnect();
            return false;
        }
        pa_threaded_mainloop_lock(m_loop);
        m_timedOut = false;
        pa_time_event* deadline = pa_context_rttime_new(m_context, pa_rtclock_now() + kConnectUsec,
                                                        &PulseMusicStream::onDeadline, this);
        pa_context_state_t state = pa_context_get_state(m_context);
        while (PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY && !m_timedOut) {
            pa_threaded_mainloop_wait(m_loop);
            state = pa_context_get_state(m_context);
        }
        if (deadline)
            pa_threaded_mainloop_get_api(m_loop)->time_free(deadline);
        pa_threaded_mainloop_unlock(m_loop);
        if (state != PA_CONTEXT_READY) {
            disconnect();
            return false;
        }
        return true;
    }

    void disconnect()
    {
        if (!m_loop)
            return;
        stop();
        pa_threaded_mainloop_stop(m_loop);
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }

    // Under the lock. Disconnecting drops what the server still holds of it.
    void dropStream()
    {
        if (!m_stream)
            return;
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
        m_sound.reset();
    }

    // On the library's thread, under the lock: the server has room for `bytes` more.
    void fill(pa_stream* stream, size_t bytes)
    {
        const auto* sound = reinterpret_cast<const char*>(m_sound->samples.data());
        const size_t total = m_sound->samples.size() * sizeof(int16_t) / m_frameBytes * m_frameBytes;
        while (bytes >= m_frameBytes && total > 0) {
            void* buffer = nullptr;
            size_t size = bytes;
            if (pa_stream_begin_write(stream, &buffer, &size) < 0 || !buffer)
                return;
            size = std::min(size, bytes) / m_frameBytes * m_frameBytes;
            if (size == 0) {
                pa_stream_cancel_write(stream);
                return;
            }
            auto* out = static_cast<char*>(buffer);
            for (size_t done = 0; done < size;) {
                const size_t piece = std::min(size - done, total - m_offset);
                std::memcpy(out + done, sound + m_offset, piece);
                done += piece;
                m_offset = (m_offset + piece) % total; // the loop starts again without a gap
            }
            if (pa_stream_write(stream, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            bytes -= size;
        }
    }

    static void onWritable(pa_stream* stream, size_t bytes, void* self)
    {
        static_cast<PulseMusicStream*>(self)->fill(stream, bytes);
    }
    static void onChange(pa_context*, void* self)
    {
        pa_threaded_mainloop_signal(static_cast<PulseMusicStream*>(self)->m_loop, 0);
    }
    static void onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
    {
        auto* stream = static_cast<PulseMusicStream*>(self);
        stream->m_timedOut = true;
        pa_threaded_mainloop_signal(stream->m_loop, 0);
    }

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    std::shared_ptr<const PcmSound> m_sound;
    size_t m_frameBytes = 2;
    size_t m_offset = 0;
    bool m_timedOut = false;
};

} // namespace

std::unique_ptr<MusicStream> MusicStream::open()
{
    return std::make_unique<PulseMusicStream>();
}
