#include "MpegDecoder.h"
#include "PcmSound.h"

#include <algorithm>
#include <mpg123.h>

namespace {

// Beyond this the length estimate is not believed (ten minutes at 48 kHz).
constexpr off_t kMaxFrames = off_t(48000) * 60 * 10;
// Fed in pieces: the library copies what it is fed until it has decoded it.
constexpr qsizetype kFeedBytes = 16 * 1024;

bool libraryReady()
{
    // mpg123_init is needed by older library versions only, and is safe to repeat.
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

} // namespace

void MpegDecoder::HandleDeleter::operator()(mpg123_handle_struct* handle) const
{
    mpg123_close(handle);
    mpg123_delete(handle);
}

MpegDecoder::MpegDecoder(QByteArray file) : m_file(std::move(file))
{
    if (m_file.isEmpty() || !libraryReady())
        return;
    int error = MPG123_OK;
    m_handle.reset(mpg123_new(nullptr, &error));
    if (!m_handle)
        return;
    mpg123_param(m_handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(m_handle.get());
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(m_handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (!open()) {
        m_rate = 0;
        m_handle.reset();
    }
}

MpegDecoder::~MpegDecoder() = default;

// Opens the stream and feeds it until its format is known. Told the file's size, the
// library also estimates the length.
bool MpegDecoder::open()
{
    m_fed = 0;
    m_ended = false;
    if (mpg123_open_feed(m_handle.get()) != MPG123_OK ||
        mpg123_set_filesize(m_handle.get(), off_t(m_file.size())) != MPG123_OK)
        return false;
    for (;;) {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        const int status = mpg123_getformat(m_handle.get(), &rate, &channels, &encoding);
        if (status == MPG123_NEED_MORE && feedMore())
            continue;
        if (status != MPG123_OK || encoding != MPG123_ENC_SIGNED_16 || rate <= 0 || channels <= 0)
            return false;
        if (m_rate > 0 && (rate != m_rate || channels != m_channels))
            return false; // not the stream it was the first time
        m_rate = int(rate);
        m_channels = channels;
        return true;
    }
}

bool MpegDecoder::feedMore()
{
    const qsizetype piece = std::min(kFeedBytes, m_file.size() - m_fed);
    if (piece <= 0)
        return false;
    if (mpg123_feed(m_handle.get(), reinterpret_cast<const unsigned char*>(m_file.constData() + m_fed),
                    size_t(piece)) != MPG123_OK)
        return false;
    m_fed += piece;
    return true;
}

qsizetype MpegDecoder::estimatedFrames() const
{
    if (!isValid())
        return 0;
    const off_t length = mpg123_length(m_handle.get());
    return length > 0 && length < kMaxFrames ? qsizetype(length) : 0;
}

qsizetype MpegDecoder::read(int16_t* out, qsizetype frames)
{
    if (!isValid() || m_ended || frames <= 0)
        return 0;
    const size_t frameBytes = size_t(m_channels) * sizeof(int16_t);
    const size_t wanted = size_t(frames) * frameBytes;
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    size_t got = 0;
    while (got < wanted) {
        size_t done = 0;
        const int status = mpg123_read(m_handle.get(), bytes + got, wanted - got, &done);
        got += done;
        if (status == MPG123_OK || (status == MPG123_NEED_MORE && feedMore()))
            continue;
        // All of it fed and decoded, a changed format (its format was asked for, so the
        // first one is not announced), or an error: the end either way.
        m_ended = true;
        break;
    }
    return qsizetype(got / frameBytes); // whole frames only
}

bool MpegDecoder::rewind()
{
    if (!isValid())
        return false;
    if (open())
        return true;
    m_ended = true;
    return false;
}

PcmSound PcmSound::fromMpeg(const QByteArray& file)
{
    MpegDecoder decoder(file);
    if (!decoder.isValid())
        return {};
    PcmSound sound;
    sound.rate = decoder.rate();
    sound.channels = decoder.channels();
    const size_t channels = size_t(sound.channels);
    // Room for the whole sound at once: grown piece by piece, the buffer would be
    // copied as it doubles and hold up to three times the sound meanwhile.
    sound.samples.reserve(size_t(decoder.estimatedFrames()) * channels * 101 / 100);
    constexpr qsizetype kPieceFrames = 4096;
    for (;;) {
        const size_t before = sound.samples.size();
        sound.samples.resize(before + size_t(kPieceFrames) * channels);
        const qsizetype got = decoder.read(sound.samples.data() + before, kPieceFrames);
        sound.samples.resize(before + size_t(got) * channels);
        if (got < kPieceFrames)
            break;
    }
    // A copy only for a wrong estimate: the untouched rest of the room costs no memory.
    if (sound.samples.capacity() > sound.samples.size() + sound.samples.size() / 4)
        sound.samples.shrink_to_fit();
    if (sound.isEmpty())
        return {};
    return sound; // moved: a copy would hold the sound twice for a moment
}
