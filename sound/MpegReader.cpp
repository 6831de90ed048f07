#include "PcmSound.h"

#include <array>
#include <memory>
#include <mpg123.h>

// MPEG audio (the background music is an MP3) through libmpg123, fed from memory and
// asked for signed 16-bit samples at the stream's own rate and channel count. A stream
// that changes its format midway keeps what was decoded before the change.

namespace {

// Beyond this the length estimate is not believed (ten minutes at 48 kHz).
constexpr off_t kMaxFrames = off_t(48000) * 60 * 10;

struct HandleDeleter
{
    void operator()(mpg123_handle* handle) const
    {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

bool libraryReady()
{
    // mpg123_init is needed by older library versions only, and is safe to repeat.
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

} // namespace

PcmSound PcmSound::fromMpeg(const QByteArray& file)
{
    if (file.isEmpty() || !libraryReady())
        return {};
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &error));
    if (!handle)
        return {};
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    // Told the size, the library estimates the sound's length once it knows the format.
    if (mpg123_open_feed(handle.get()) != MPG123_OK ||
        mpg123_set_filesize(handle.get(), off_t(file.size())) != MPG123_OK ||
        mpg123_feed(handle.get(), reinterpret_cast<const unsigned char*>(file.constData()),
                    size_t(file.size())) != MPG123_OK)
        return {};

    PcmSound sound;
    std::array<unsigned char, 16384> buffer{};
    for (;;) {
        size_t done = 0;
        const int status = mpg123_read(handle.get(), buffer.data(), buffer.size(), &done);
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle.get(), &rate, &channels, &encoding);
            if (!sound.samples.empty() || encoding != MPG123_ENC_SIGNED_16)
                break;
            sound.rate = int(rate);
            sound.channels = channels;
            // Room for the whole sound at once: grown piece by piece, the buffer would
            // be copied as it doubles and hold up to three times the sound meanwhile.
            const off_t length = mpg123_length(handle.get());
            if (length > 0 && length < kMaxFrames)
                sound.samples.reserve(size_t(length) * size_t(channels) * 101 / 100);
            continue;
        }
        if (sound.channels > 0) {
            const auto* in = reinterpret_cast<const int16_t*>(buffer.data());
            sound.samples.insert(sound.samples.end(), in, in + done / sizeof(int16_t));
        }
        if (status != MPG123_OK)
            break; // MPG123_NEED_MORE: the whole file is fed, so this is its end
    }
    // Keep whole frames only.
    if (sound.channels > 0)
        sound.samples.resize(sound.samples.size() - sound.samples.size() % size_t(sound.channels));
    // A copy only for a wrong estimate: the untouched rest of the room costs no memory.
    if (sound.samples.capacity() > sound.samples.size() + sound.samples.size() / 4)
        sound.samples.shrink_to_fit();
    if (sound.isEmpty())
        return {};
    return sound; // moved: a copy would hold the sound twice for a moment
}
