#include "PcmSound.h"

#include <QFile>
#include <QFileInfo>

PcmSound PcmSound::fromFile(const QString& path)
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
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("RIFF") ? fromWave(bytes) : fromMpeg(bytes);
}
