#pragma once

#include "PcmSound.h"

#include <QIODevice>
#include <memory>
#include <mutex>
#include <vector>

// Mixes sounds into one stream for one audio output: signed 16-bit samples at the
// mixer's rate and channel count, read by the output as it needs it. Each sound plays in a voice of
// its own straight from memory, resampled on the fly (linear) and summed with
// saturation, so no sound is ever decoded twice. A voice ends at its sound's end and
// says so. Sounds are started on the GUI thread; the output may read the mix on a
// thread of its own.
class SoundMixer : public QIODevice
{
    Q_OBJECT

public:
    explicit SoundMixer(int voices, int rate, int channels, QObject* parent = nullptr);

    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    int frameBytes() const { return m_channels * int(sizeof(int16_t)); }

    // Plays a sound in a voice from its beginning, replacing what the voice played.
    void start(int voice, std::shared_ptr<const PcmSound> sound);
    void stop(int voice);
    void stopAll();
    bool isPlaying(int voice) const;
    bool isSilent() const;
    // Where the voice is in its sound, in the sound's own frames.
    double position(int voice) const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

signals:
    // A voice reached the end of its sound (delivered later, not from inside a read).
    void ended(int voice);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Voice
    {
        std::shared_ptr<const PcmSound> sound;
        double position = 0;
    };
    // Under the lock.
    bool silent() const;
    const Voice* playing(int voice) const; // null when the voice plays nothing
    // Adds a voice's next frames into the mix; false when it ended within them.
    bool mixVoice(Voice& voice, int32_t* mix, qsizetype frames) const;

    int m_rate;
    int m_channels;
    mutable std::mutex m_lock; // the voices, between the GUI thread and the reader
    std::vector<Voice> m_voices;
    std::vector<int32_t> m_mix;
};
