#pragma once

#include "MusicLoop.h"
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
// Each file is read once, off the GUI thread, and kept. Two outputs play them:
// - the effects (1-4), decoded once, are mixed from memory into a stream
//   (EffectsStream) read a tenth of a second ahead, so that a click is heard at once;
//   it stops reading while no effect plays;
// - the music, decoded as it plays (MusicLoop), loops in a stream of its own
//   (MusicStream) in its own format, written two seconds ahead and topped up twice a
//   second, which wakes the program far less often than a stream read in small pieces.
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
    // Whether the sound is playing, and what the outputs read, for tests.
    bool isPlaying(int index) const;
    SoundMixer* effects() const { return m_effects; }
    MusicLoop* music() const { return m_read[0].music.get(); }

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
    // What each file gave once read: the music as a loop decoded as it plays, an
    // effect decoded whole. Neither, once read, for a file that could not be decoded.
    struct Read
    {
        bool done = false;
        std::shared_ptr<MusicLoop> music;
        std::shared_ptr<const PcmSound> effect;
    };
    std::array<Read, kSounds> m_read{};
    std::array<bool, kSounds> m_decoding{};
    // Asked to play and not cleared since: a sound still being decoded starts when ready.
    std::array<bool, kSounds> m_wanted{};

    SoundMixer* m_effects = nullptr;
    std::unique_ptr<EffectsStream> m_effectsOutput;
    bool m_musicPlaying = false;
    std::unique_ptr<MusicStream> m_musicOutput;
};
