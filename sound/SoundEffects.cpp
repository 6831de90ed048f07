#include "SoundEffects.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace {

constexpr std::array<const char*, SoundEffects::kSounds> kFiles{
    "./modules/media/00.mp3", "./modules/media/01.wav", "./modules/media/02.wav",
    "./modules/media/03.wav", "./modules/media/04.wav",
};

} // namespace

SoundEffects::SoundEffects(QObject* parent) : QObject(parent) {}

SoundEffects::~SoundEffects() = default;

QUrl SoundEffects::fileOf(int index)
{
    return QUrl::fromLocalFile(QString::fromLatin1(kFiles[index]));
}

SoundEffects::Player& SoundEffects::player(int index)
{
    Player& p = m_players[index];
    if (!p.player) {
        p.output = new QAudioOutput(this);
        p.player = new QMediaPlayer(this);
        p.player->setAudioOutput(p.output);
        // The music loops, and the start-up sound hands over to it.
        if (index == 0 || index == 1)
            connect(p.player, &QMediaPlayer::mediaStatusChanged, this,
                    [this](QMediaPlayer::MediaStatus status) {
                        if (status == QMediaPlayer::EndOfMedia)
                            playBackground();
                    });
    }
    return p;
}

QUrl SoundEffects::source(int index) const
{
    const QMediaPlayer* p = m_players[index].player;
    return p ? p->source() : QUrl();
}

void SoundEffects::play(int index, bool restart)
{
    QMediaPlayer* p = player(index).player;
    if (restart) {
        p->stop();
        p->setSource(QUrl());
    }
    p->setSource(fileOf(index));
    p->play();
}

void SoundEffects::playIndex(uchar index)
{
    if (!m_enabled || index >= kSounds)
        return;
    if (index == 0)
        playBackground();
    else
        play(index, true); // a sound still playing starts again from its beginning
}

void SoundEffects::playBackground()
{
    play(0, false);
}

void SoundEffects::clearAll()
{
    for (Player& p : m_players) {
        if (!p.player)
            continue;
        p.player->stop();
        p.player->setSource(QUrl());
    }
}
