/*
 * Plays a sound endlessly by chaining rounds. The base read calls readRound until it gives 0, then
 * restart begins the next round, while m_position counts frames into the current round. MemoryLoop
 * copies from a shared, already decoded PcmSound by offset. MpegLoop decodes on demand and
 * restarts by rewinding its decoder. fromBytes picks the kind by a RIFF header and otherwise tries
 * MPEG, yielding null when nothing decodes.
 */
#include "MusicLoop.h"

#include "MpegDecoder.h"

#include <algorithm>
#include <cstring>

namespace {

class MemoryLoop final : public MusicLoop
{
public:
    explicit MemoryLoop(std::shared_ptr<const PcmSound> sound)
        : MusicLoop(sound->rate, sound->channels), m_sound(std::move(sound))
    {}

private:
    qsizetype readRound(int16_t* out, qsizetype frames) override
    {
        // Clamps to what is left of the round: 10000 frames at offset 9000 asked for 4096 gives
        // 1000, and the next call gives 0.
        const qsizetype piece = std::min(frames, m_sound->frames() - m_offset);
        if (piece <= 0)
            return 0;
        // Offsets are in samples, that is frames times channels.
        std::memcpy(out, m_sound->samples.data() + m_offset * channels(),
                    size_t(piece) * size_t(frameBytes()));
        m_offset += piece;
        return piece;
    }

    bool restart() override
    {
        m_offset = 0;
        return true;
    }

    std::shared_ptr<const PcmSound> m_sound;
    qsizetype m_offset = 0;
};

class MpegLoop final : public MusicLoop
{
public:
    explicit MpegLoop(std::unique_ptr<MpegDecoder> decoder)
        : MusicLoop(decoder->rate(), decoder->channels()), m_decoder(std::move(decoder))
    {}

private:
    qsizetype readRound(int16_t* out, qsizetype frames) override { return m_decoder->read(out, frames); }
    bool restart() override { return m_decoder->rewind(); }

    std::unique_ptr<MpegDecoder> m_decoder;
};

} // namespace

qsizetype MusicLoop::read(int16_t* out, qsizetype frames)
{
    qsizetype done = 0;
    while (done < frames) {
        // out advances by whole frames, done times the channel count in samples.
        const qsizetype got = readRound(out + done * m_channels, frames - done);
        if (got > 0) {
            done += got;
            m_position += got;
            continue;
        }
        // The end of a round; one that gave nothing would only spin.
        if (m_position == 0 || !restart())
            break;
        m_position = 0;
    }
    return done;
}

void MusicLoop::rewind()
{
    // At position 0 nothing is restarted, so an MpegLoop does not reopen its decoder needlessly.
    if (m_position > 0 && restart())
        m_position = 0;
}

std::unique_ptr<MusicLoop> MusicLoop::fromFile(const QString& path)
{
    return fromBytes(PcmSound::readFile(path));
}

std::unique_ptr<MusicLoop> MusicLoop::fromBytes(QByteArray file)
{
    // A WAVE file that fails to decode gives an empty sound, which fromSound turns into null.
    if (file.startsWith("RIFF"))
        return fromSound(std::make_shared<const PcmSound>(PcmSound::fromWave(file)));
    auto decoder = std::make_unique<MpegDecoder>(std::move(file));
    if (!decoder->isValid())
        return {};
    return std::make_unique<MpegLoop>(std::move(decoder));
}

std::unique_ptr<MusicLoop> MusicLoop::fromSound(std::shared_ptr<const PcmSound> sound)
{
    if (!sound || sound->isEmpty())
        return {};
    return std::make_unique<MemoryLoop>(std::move(sound));
}
