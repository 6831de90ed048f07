#pragma once

#include "PcmSound.h"

#include <QString>
#include <memory>

// The background music as it is heard: round and round from its beginning, without a
// gap. An MP3 is decoded as it plays, so that what is kept is the file and the decoder
// (the shipped music: 190 KiB, where its samples would take 1 MiB; all of its 24 s
// decode in a few milliseconds); other sounds loop from memory.
// Read by one thread at a time.
class MusicLoop
{
public:
    virtual ~MusicLoop() = default;

    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    qsizetype frameBytes() const { return qsizetype(m_channels) * qsizetype(sizeof(int16_t)); }
    // Frames into the current round.
    qsizetype position() const { return m_position; }

    // Fills `out` with `frames` frames, going round as often as needed; fewer only
    // when a round yields no sound at all.
    qsizetype read(int16_t* out, qsizetype frames);
    // From the beginning again.
    void rewind();

    // Null when the file holds no sound that can be decoded.
    static std::unique_ptr<MusicLoop> fromFile(const QString& path);
    static std::unique_ptr<MusicLoop> fromBytes(QByteArray file);
    // Null for an empty sound.
    static std::unique_ptr<MusicLoop> fromSound(std::shared_ptr<const PcmSound> sound);

protected:
    MusicLoop(int rate, int channels) : m_rate(rate), m_channels(channels) {}

    // The next frames of this round: up to `frames`, 0 at its end.
    virtual qsizetype readRound(int16_t* out, qsizetype frames) = 0;
    // Starts a round; false if no round can be started.
    virtual bool restart() = 0;

private:
    int m_rate;
    int m_channels;
    qsizetype m_position = 0;
};
