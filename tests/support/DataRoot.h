#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// A fresh data root (modules/setting/...) made the working directory for the life of
// the object. Each one has its own path, so QSettings' per-file cache never serves a
// file of an earlier case.
class DataRoot
{
public:
    explicit DataRoot(const QByteArray& apConfig = {});
    ~DataRoot();

    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    void write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
