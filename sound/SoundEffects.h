#pragma once

#include "PcmSound.h"

#include <QObject>
#include <QUrl>
#include <array>
#include <memory>

class EffectsStream;
class MusicStream;
class SoundMixer;

// The interface's sounds: 0 the background music (looping), 1 the start-up sound
// (followed by the music), 2 page changes, 3 the web link, 4 button clicks.
//
// Each file is decoded once, off the GUI thread, and kept; nothing is decoded again.
// Two outputs play them from memory:
// - the effects (1-4) are mixed into a stream (EffectsStream) read a tenth of a second
//   ahead, so that a click is heard at once; it stops reading while no effect plays;
// - the music loops in a stream of its own (MusicStream) in the music's own format,
//   written two seconds ahead and topped up twice a second, which wakes the program
//   far less often than a stream read in small pieces. Its mixer here keeps what
//   plays, for tests; the stream plays the sound itself.
// The outputs are made on the first sound, so nothing of them exists before the
// window's first frame. A machine without an audio device simply stays silent.
class SoundEffects : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSounds = 5;

    explicit SoundEffects(QObject* parent = nullptr);
    ~SoundEffects() override;

    // Gates playIndex; does not stop what is playing.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void playIndex(uchar index);
    void playBackground();
    // Stops every sound and drops it.
    void clearAll();

    // What sound index was last asked to play (empty after clearAll), for tests.
    QUrl source(int index) const { return m_sources[size_t(index)]; }
    static QUrl fileOf(int index);
    // Whether the sound is playing, and the mixers the outputs read, for tests.
    bool isPlaying(int index) const;
    SoundMixer* effects() const { return m_effects; }
    SoundMixer* music() const { return m_music; }

private:
    void play(int index);
    void decodeThenPlay(int index);
    void startSound(int index);
    void startEffect(int index);
    void startMusic();
    void stopMusic();
    void effectEnded(int index);

    bool m_enabled = true;
    std::array<QUrl, kSounds> m_sources{};
    std::array<std::shared_ptr<const PcmSound>, kSounds> m_decoded{};
    std::array<bool, kSounds> m_decoding{};
    // Asked to play and not cleared since: a sound still being decoded starts when ready.
    std::array<bool, kSounds> m_wanted{};

    SoundMixer* m_effects = nullptr;
    std::unique_ptr<EffectsStream> m_effectsOutput;
    SoundMixer* m_music = nullptr;
    std::unique_ptr<MusicStream> m_musicOutput;
};
