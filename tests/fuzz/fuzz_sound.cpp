// The sound file readers: a sound file of any bytes, read as WAV and as MPEG audio, and
// what they give mixed, as the interface plays it; and played as the music, round
// and round.
#include "sound/MusicLoop.h"
#include "sound/PcmSound.h"
#include "sound/SoundMixer.h"

#include <QByteArray>
#include <array>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    for (PcmSound sound : {PcmSound::fromWave(file), PcmSound::fromMpeg(file)}) {
        if (sound.isEmpty())
            continue;
        SoundMixer mixer(2, 44100, 2);
        mixer.start(0, std::make_shared<const PcmSound>(std::move(sound)));
        std::array<char, 4096> out{};
        for (int i = 0; i < 4; ++i)
            (void)mixer.read(out.data(), qint64(out.size()));
    }
    if (const std::unique_ptr<MusicLoop> music = MusicLoop::fromBytes(file)) {
        std::array<int16_t, 8192> out{};
        for (int i = 0; i < 3; ++i)
            (void)music->read(out.data(), qsizetype(out.size()) / music->channels());
        music->rewind();
        (void)music->read(out.data(), 1);
    }
    return 0;
}
