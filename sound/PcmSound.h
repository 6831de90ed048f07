#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// A sound decoded once into memory: interleaved signed 16-bit samples at its own rate
// and channel count. Empty when the file was missing or could not be decoded, which
// plays as silence.
struct PcmSound
{
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;

    bool isEmpty() const { return samples.empty() || rate <= 0 || channels <= 0; }
    qsizetype frames() const { return channels > 0 ? qsizetype(samples.size()) / channels : 0; }

    // Decodes a sound file by its content: RIFF/WAVE PCM, otherwise MPEG audio.
    static PcmSound fromFile(const QString& path);
    // A sound file's bytes; empty for anything but a regular file of a sound's size.
    static QByteArray readFile(const QString& path);
    static PcmSound fromWave(const QByteArray& file);
    static PcmSound fromMpeg(const QByteArray& file);
};
