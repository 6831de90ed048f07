#include "PcmSound.h"

#include <QFile>
#include <QFileInfo>

QByteArray PcmSound::readFile(const QString& path)
{
    // Sound files are small; anything larger is not one of ours and is not read. Only a
    // regular file is opened: opening a pipe would wait for a writer.
    constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Read to its size: readAll grows its buffer ahead, and the music's file is kept.
    return file.read(info.size());
}

PcmSound PcmSound::fromFile(const QString& path)
{
    const QByteArray bytes = readFile(path);
    return bytes.startsWith("RIFF") ? fromWave(bytes) : fromMpeg(bytes);
}
