#include "PcmSound.h"

#include <cstring>

// RIFF/WAVE with PCM samples of 8 or 16 bits:
//   "RIFF" <u32 size> "WAVE", then chunks of <4-char id> <u32 LE size> <data, padded to even>
//   "fmt " (16+ bytes): u16 format (1 = PCM), u16 channels, u32 rate, u32 byte rate,
//                       u16 block align, u16 bits per sample
//   "data": the samples, interleaved; 8-bit unsigned, 16-bit signed little-endian
// Anything else (compressed formats, more than 8 channels, a chunk running past the end
// of the file) gives an empty sound; a data chunk cut short keeps its whole frames.

namespace {

uint32_t le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24;
}

uint16_t le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint16_t(u[0] | u[1] << 8);
}

struct Format
{
    uint16_t code = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
};

constexpr uint16_t kPcm = 1;
constexpr uint16_t kMaxChannels = 8;
constexpr uint32_t kMaxRate = 384000;

} // namespace

PcmSound PcmSound::fromWave(const QByteArray& file)
{
    const qsizetype size = file.size();
    const char* data = file.constData();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return {};
    Format format;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= size;) {
        const char* id = data + at;
        const qsizetype length = le32(data + at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = size - body;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (length < 16 || length > available)
                return {};
            format = {le16(data + body), le16(data + body + 2), le32(data + body + 4),
                      le16(data + body + 14)};
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat || format.code != kPcm || format.channels == 0 ||
                format.channels > kMaxChannels || format.rate == 0 || format.rate > kMaxRate ||
                (format.bits != 8 && format.bits != 16))
                return {};
            const int bytesPerSample = format.bits / 8;
            const qsizetype frameBytes = qsizetype(bytesPerSample) * format.channels;
            const qsizetype frames = std::min(length, available) / frameBytes;
            PcmSound sound;
            sound.rate = int(format.rate);
            sound.channels = format.channels;
            sound.samples.resize(size_t(frames * format.channels));
            const char* in = data + body;
            for (int16_t& sample : sound.samples) {
                sample = bytesPerSample == 1 ? int16_t((int(uint8_t(*in)) - 128) * 256) : int16_t(le16(in));
                in += bytesPerSample;
            }
            return sound;
        }
        if (length > available)
            return {};
        at = body + length + (length & 1);
    }
    return {};
}
