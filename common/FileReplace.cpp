#include "FileReplace.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <mutex>

bool FileReplace::copyOver(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Keeping" << target << "- cannot read" << source << ":" << in.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "Keeping" << target << "- cannot write it:" << out.errorString();
        return false;
    }
    char buffer[64 * 1024];
    for (qint64 n; (n = in.read(buffer, sizeof buffer)) > 0;) {
        if (out.write(buffer, n) != n)
            break;
    }
    if (in.error() != QFileDevice::NoError || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        qDebug().noquote() << "Keeping" << target << "- copying" << source << "failed";
        return false;
    }
    if (!out.commit()) {
        qDebug().noquote() << "Keeping" << target << "- cannot replace it:" << out.errorString();
        return false;
    }
    markReplaced(target);
    return true;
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
