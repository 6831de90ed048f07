/*
 * Mixes a fixed set of voices into a read-only, sequential device that an audio output pulls from.
 * The GUI thread starts and stops voices under the mutex. The reader's readData, holding the same
 * mutex, asks mixVoice to add each playing voice into a 32-bit scratch mix. It then saturates that
 * mix to 16-bit samples and clears every voice that ran out. Those voices' ended signals are
 * queued, so a listener reacts after the read rather than inside it. While any voice plays,
 * bytesAvailable reports a huge count, so the output keeps reading.
 */
#include "SoundMixer.h"

#include <algorithm>
#include <limits>

SoundMixer::SoundMixer(int voices, int rate, int channels, QObject* parent)
    : QIODevice(parent), m_rate(rate), m_channels(channels), m_voices(size_t(voices))
{
    // Unbuffered: QIODevice would otherwise mix ahead into its own buffer, and a new
    // sound would wait behind what was mixed before it.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundMixer::start(int voice, std::shared_ptr<const PcmSound> sound)
{
    // A voice index outside the mixer is ignored.
    if (voice < 0 || size_t(voice) >= m_voices.size())
        return;
    // A null or empty sound clears the voice instead, so a voice only ever holds a sound with
    // frames.
    if (!sound || sound->isEmpty()) {
        stop(voice);
        return;
    }
    {
        const std::lock_guard lock(m_lock);
        m_voices[size_t(voice)] = {std::move(sound), 0};
    }
    // readData gives nothing while every voice is silent, so this tells a waiting reader there is
    // data again.
    emit readyRead();
}

void SoundMixer::stop(int voice)
{
    const std::lock_guard lock(m_lock);
    if (voice >= 0 && size_t(voice) < m_voices.size())
        m_voices[size_t(voice)] = {};
}

void SoundMixer::stopAll()
{
    const std::lock_guard lock(m_lock);
    std::fill(m_voices.begin(), m_voices.end(), Voice{});
}

// Takes no lock: every caller already holds m_lock.
const SoundMixer::Voice* SoundMixer::playing(int voice) const
{
    return voice >= 0 && size_t(voice) < m_voices.size() && m_voices[size_t(voice)].sound
               ? &m_voices[size_t(voice)]
               : nullptr;
}

bool SoundMixer::isPlaying(int voice) const
{
    const std::lock_guard lock(m_lock);
    return playing(voice) != nullptr;
}

bool SoundMixer::isSilent() const
{
    const std::lock_guard lock(m_lock);
    return silent();
}

bool SoundMixer::silent() const
{
    return std::none_of(m_voices.begin(), m_voices.end(), [](const Voice& v) { return bool(v.sound); });
}

double SoundMixer::position(int voice) const
{
    const std::lock_guard lock(m_lock);
    const Voice* v = playing(voice);
    return v ? v->position : 0;
}

// Goes through isSilent, which locks. Code already holding m_lock uses silent() instead, since
// std::mutex cannot be locked twice.
qint64 SoundMixer::bytesAvailable() const
{
    // A stream that never runs dry while anything plays.
    return isSilent() ? QIODevice::bytesAvailable() : std::numeric_limits<int>::max();
}

bool SoundMixer::mixVoice(Voice& voice, int32_t* mix, qsizetype frames) const
{
    const PcmSound& sound = *voice.sound;
    const qsizetype length = sound.frames();
    const int channels = sound.channels;
    // Source frames per output frame: a 22050 Hz sound in a 44100 Hz mixer steps 0.5, so each
    // source frame lasts two output frames.
    const double step = double(sound.rate) / m_rate;
    const int16_t* samples = sound.samples.data();
    for (qsizetype frame = 0; frame < frames; ++frame) {
        if (voice.position >= double(length))
            return false;
        const auto at = qsizetype(voice.position);
        // Linear interpolation: at position 2.25, at is 2 and fraction is 0.25, giving a + (b - a)
        // * 0.25 between frames 2 and 3.
        const double fraction = voice.position - double(at);
        // The frame after the last is silence.
        const qsizetype next = at + 1 < length ? at + 1 : -1;
        for (int channel = 0; channel < m_channels; ++channel) {
            // Mono plays on every side; channels beyond the mixer's are left out.
            const int source = std::min(channel, channels - 1);
            const double a = samples[at * channels + source];
            const double b = next >= 0 ? samples[next * channels + source] : 0.0;
            mix[frame * m_channels + channel] += int32_t(a + (b - a) * fraction);
        }
        voice.position += step;
    }
    // Also false when the last step lands exactly on the end, so the voice ends in this read, not
    // the next.
    return voice.position < double(length);
}

qint64 SoundMixer::readData(char* data, qint64 maxSize)
{
    // Whole frames only: a maxSize smaller than one frame gives 0.
    const qsizetype frames = qsizetype(maxSize / frameBytes());
    const std::lock_guard lock(m_lock);
    if (frames <= 0 || silent())
        return 0;
    // Summed in 32 bits so that loud overlaps saturate at the clamp below instead of wrapping.
    m_mix.assign(size_t(frames * m_channels), 0);
    std::vector<int> ended;
    for (size_t voice = 0; voice < m_voices.size(); ++voice) {
        Voice& v = m_voices[voice];
        if (v.sound && !mixVoice(v, m_mix.data(), frames)) {
            // Cleared under the lock, so a later read skips it and isPlaying turns false at once.
            v = {};
            ended.push_back(int(voice));
        }
    }
    auto* out = reinterpret_cast<int16_t*>(data);
    for (size_t i = 0; i < m_mix.size(); ++i)
        out[i] = int16_t(std::clamp<int32_t>(m_mix[i], std::numeric_limits<int16_t>::min(),
                                             std::numeric_limits<int16_t>::max()));
    if (!ended.empty()) {
        // Told after the read: a listener may start the next sound.
        QMetaObject::invokeMethod(
            this,
            [this, ended] {
                for (int voice : ended)
                    emit this->ended(voice);
            },
            Qt::QueuedConnection);
    }
    // The full request is always returned. A voice that ended partway leaves zeros for the rest of
    // the block.
    return frames * frameBytes();
}
