#include "SoundEffects.h"

#include "EffectsStream.h"
#include "MusicStream.h"
#include "SoundMixer.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

constexpr std::array<const char*, SoundEffects::kSounds> kFiles{
    "./modules/media/00.mp3", "./modules/media/01.wav", "./modules/media/02.wav",
    "./modules/media/03.wav", "./modules/media/04.wav",
};

constexpr int kMusic = 0;
constexpr int kStartup = 1;

constexpr int kEffectsRate = 44100;
constexpr int kEffectsChannels = 2;
// How far ahead the effects are read: how late a click is heard.
constexpr int kEffectsBufferMs = 100;

} // namespace

SoundEffects::SoundEffects(QObject* parent) : QObject(parent) {}

SoundEffects::~SoundEffects() = default;

QUrl SoundEffects::fileOf(int index)
{
    return QUrl::fromLocalFile(QString::fromLatin1(kFiles[size_t(index)]));
}

bool SoundEffects::isPlaying(int index) const
{
    if (index == kMusic)
        return m_musicPlaying;
    return m_effects && m_effects->isPlaying(index);
}

void SoundEffects::playIndex(uchar index)
{
    if (!m_enabled || index >= kSounds)
        return;
    if (index == kMusic)
        playBackground();
    else
        play(index); // a sound still playing starts again from its beginning
}

void SoundEffects::playBackground()
{
    play(kMusic);
}

void SoundEffects::clearAll()
{
    m_sources.fill(QUrl());
    m_wanted.fill(false);
    if (m_effects)
        m_effects->stopAll();
    stopMusic();
}

void SoundEffects::play(int index)
{
    m_sources[size_t(index)] = fileOf(index);
    m_wanted[size_t(index)] = true;
    if (m_read[size_t(index)].done)
        startSound(index);
    else
        decodeThenPlay(index);
}

void SoundEffects::decodeThenPlay(int index)
{
    if (m_decoding[size_t(index)])
        return; // it starts when its decoding ends
    m_decoding[size_t(index)] = true;
    // Shared from where it is decoded: handing the samples over by value would copy them.
    auto* watcher = new QFutureWatcher<Read>(this);
    connect(watcher, &QFutureWatcher<Read>::finished, this, [this, watcher, index] {
        m_read[size_t(index)] = watcher->result();
        m_decoding[size_t(index)] = false;
        watcher->deleteLater();
        if (m_wanted[size_t(index)])
            startSound(index);
    });
    const QString path = fileOf(index).toLocalFile();
    watcher->setFuture(QtConcurrent::run([path, index] {
        Read read{true, nullptr, nullptr};
        if (index == kMusic)
            read.music = MusicLoop::fromFile(path);
        else
            read.effect = std::make_shared<const PcmSound>(PcmSound::fromFile(path));
        return read;
    }));
}

void SoundEffects::startSound(int index)
{
    // A file that could not be decoded plays nothing and never ends, as a player in its
    // error state would.
    const Read& read = m_read[size_t(index)];
    if (read.music)
        startMusic();
    else if (read.effect && !read.effect->isEmpty())
        startEffect(index);
}

void SoundEffects::startEffect(int index)
{
    if (!m_effects) {
        m_effects = new SoundMixer(kSounds, kEffectsRate, kEffectsChannels, this);
        connect(m_effects, &SoundMixer::ended, this, &SoundEffects::effectEnded);
    }
    m_effects->start(index, m_read[size_t(index)].effect);
    if (!m_effectsOutput || !m_effectsOutput->isOpen())
        m_effectsOutput = EffectsStream::open(*m_effects, kEffectsBufferMs);
}

void SoundEffects::startMusic()
{
    // From the beginning, replacing what played and what the stream holds; rewound
    // while no stream reads it.
    if (!m_musicOutput)
        m_musicOutput = MusicStream::open();
    m_musicOutput->stop();
    const std::shared_ptr<MusicLoop>& music = m_read[kMusic].music;
    music->rewind();
    m_musicOutput->start(music);
    m_musicPlaying = true;
}

void SoundEffects::stopMusic()
{
    if (m_musicOutput)
        m_musicOutput->stop();
    m_musicPlaying = false;
}

void SoundEffects::effectEnded(int index)
{
    // The start-up sound hands over to the music, whether sound is switched on or not,
    // as the music's own end does (the music loops without a gap).
    if (index == kStartup && m_wanted[kStartup])
        playBackground();
    m_wanted[size_t(index)] = false;
}
