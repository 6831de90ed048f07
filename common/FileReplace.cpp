#include "FileReplace.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <mutex>

bool FileReplace::write(const QString& target, const QByteArray& content)
{
    if (QFileInfo(target).isDir()) {
        qDebug().noquote() << "Keeping" << target << "- it is a folder";
        return false;
    }
    QSaveFile out(target);
    // Unbuffered, so that every write reaches the file system here and its failure is
    // seen here: a buffered rest flushed while committing fails without stopping the
    // rename, which would put a cut-off file in the target's place.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qDebug().noquote() << "Keeping" << target << "- cannot write beside it:" << out.errorString();
        return false;
    }
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 n = out.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != content.size() || !out.flush() || out.error() != QFileDevice::NoError) {
        qDebug().noquote() << "Keeping" << target << "- writing the new content failed after" << written
                           << "of" << content.size() << "bytes:" << out.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        qDebug().noquote() << "Keeping" << target << "- cannot replace it:" << out.errorString();
        return false;
    }
    markReplaced(target);
    return true;
}

bool FileReplace::copyOver(const QString& source, const QString& target)
{
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Keeping" << target << "- cannot read" << source << ":" << in.errorString();
        return false;
    }
    if (in.size() > kMaxCopy) {
        qDebug().noquote() << "Keeping" << target << "-" << source << "is too large";
        return false;
    }
    const QByteArray content = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        qDebug().noquote() << "Keeping" << target << "- reading" << source << "failed:" << in.errorString();
        return false;
    }
    return write(target, content);
}

void FileReplace::markReplaced(const QString& path)
{
    // Later than any write so far (a write's time is now at the latest) and than every
    // earlier mark, even of replacements less than a millisecond apart.
    static std::mutex mutex;
    static qint64 lastMark = 0;
    qint64 mark;
    {
        std::lock_guard lock(mutex);
        mark = std::max(QDateTime::currentMSecsSinceEpoch() + 2, lastMark + 1);
        lastMark = mark;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(QDateTime::fromMSecsSinceEpoch(mark, Qt::UTC), QFileDevice::FileModificationTime);
}
