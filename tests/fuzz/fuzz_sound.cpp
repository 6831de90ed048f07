// The sound file readers: a sound file of any bytes, read as WAV and as MPEG audio, and
// what they give mixed, as the interface plays it.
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
        mixer.start(0, std::make_shared<const PcmSound>(std::move(sound)), true);
        std::array<char, 4096> out{};
        for (int i = 0; i < 4; ++i)
            (void)mixer.read(out.data(), qint64(out.size()));
    }
    return 0;
}
