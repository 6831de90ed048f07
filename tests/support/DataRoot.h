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
    QByteArray read(const QString& relative) const;

    // Copies the program's shipped data (modules/setting and modules/i18n of the source
    // tree, and the ten slots made from pD.bin as the build makes them).
    void installShippedData() const;
    // The skin images the build drew, linked in.
    void installSkins() const;
    // Where the shipped data comes from.
    static QString sourceModules();

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
