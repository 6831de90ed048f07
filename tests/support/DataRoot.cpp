#include "DataRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DataRoot::DataRoot(const QByteArray& apConfig) : m_previous(QDir::currentPath())
{
    QDir(m_dir.path()).mkpath(QStringLiteral("modules/setting"));
    QDir(m_dir.path()).mkpath(QStringLiteral("modules/macro"));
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
