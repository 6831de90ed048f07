#include "FileReplace.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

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
    return true;
}
