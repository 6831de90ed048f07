/*
 * Makes a temporary directory the working directory for the object's life, so the program's
 * relative modules/... paths land inside it. write, read and the install steps all resolve names
 * through path(), and the destructor restores the directory that was current before.
 */
#include "DataRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DataRoot::DataRoot(const QByteArray& apConfig) : m_previous(QDir::currentPath())
{
    QDir(m_dir.path()).mkpath(QStringLiteral("modules/setting"));
    QDir(m_dir.path()).mkpath(QStringLiteral("modules/macro"));
    // A null array skips the file, but an empty non-null one still writes an empty apConfig.bin.
    if (!apConfig.isNull())
        write(QStringLiteral("modules/setting/apConfig.bin"), apConfig);
    QDir::setCurrent(m_dir.path());
}

DataRoot::~DataRoot()
{
    QDir::setCurrent(m_previous);
}

void DataRoot::write(const QString& relative, const QByteArray& bytes) const
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(bytes);
}

QByteArray DataRoot::read(const QString& relative) const
{
    QFile in(path(relative));
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

QString DataRoot::sourceModules()
{
    return QStringLiteral(T6_SOURCE_DIR "/modules");
}

void DataRoot::installShippedData() const
{
    for (const QString& folder : {QStringLiteral("setting"), QStringLiteral("i18n")}) {
        const QDir from(sourceModules() + QLatin1Char('/') + folder);
        QDir().mkpath(path(QStringLiteral("modules/") + folder));
        for (const QString& name : from.entryList(QDir::Files)) {
            const QString target = path(QStringLiteral("modules/") + folder + QLatin1Char('/') + name);
            // QFile::copy does not overwrite, so any existing target is removed first.
            QFile::remove(target);
            QFile::copy(from.filePath(name), target);
        }
    }
    // This runs after the setting folder is copied, because pD.bin comes from it; slots p1 to p10
    // each start as a copy of it.
    for (int slot = 1; slot <= 10; ++slot)
        QFile::copy(path(QStringLiteral("modules/setting/pD.bin")),
                    path(QStringLiteral("modules/setting/p%1.bin").arg(slot)));
}

void DataRoot::installSkins() const
{
    QFile::link(QStringLiteral(T6_BINARY_DIR "/modules/img"), path(QStringLiteral("modules/img")));
}
