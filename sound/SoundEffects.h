#pragma once

#include <QObject>
#include <QUrl>
#include <array>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

// The interface's sounds: 0 the background music (looping), 1 the start-up sound
// (followed by the music), 2 page changes, 3 the web link, 4 button clicks. The players
// are made on first use, so they cost nothing before the window's first frame, and a
// machine without an audio device simply stays silent.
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
    // Stops every player and drops its sound.
    void clearAll();

    // What player index was last asked to play (empty after clearAll), for tests.
    QUrl source(int index) const;
    static QUrl fileOf(int index);

private:
    struct Player
    {
        QMediaPlayer* player = nullptr;
        QAudioOutput* output = nullptr;
    };
    Player& player(int index);
    void play(int index, bool restart);

    bool m_enabled = true;
    std::array<Player, kSounds> m_players{};
};
