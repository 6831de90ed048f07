#include "AppConfig.h"

#include "common/FileReplace.h"
#include "common/Paths.h"

#include <QDir>

namespace {

// A list longer than any the page writes is a corrupt count, not a list to read.
constexpr int kMaxEntries = 4096;

std::unique_ptr<QSettings> open()
{
    return std::make_unique<QSettings>(QString::fromLatin1(Paths::kApConfig), QSettings::IniFormat);
}

} // namespace

AppConfig::AppConfig() : m_settings(open()) {}

AppConfig::~AppConfig()
{
    m_settings->sync();
}

void AppConfig::save(const QVariantList& apConfigs)
{
    m_settings->setValue(QStringLiteral("common/total"), int(apConfigs.size()));
    for (int i = 0; i < apConfigs.size(); ++i)
        m_settings->setValue(QStringLiteral("common/") + QString::number(i), apConfigs[i]);
    m_settings->sync();
}

QVariantList AppConfig::load() const
{
    QVariantList list;
    for (int i = 0; i < kMaxEntries && i < m_settings->value(QStringLiteral("common/total"), 0).toInt(); ++i)
        list.append(m_settings->value(QStringLiteral("common/") + QString::number(i), 0));
    return list;
}

QVariantList AppConfig::loadDevice() const
{
    return {m_settings->value(QStringLiteral("T6/colorMaxStage"), 8).toInt()};
}

void AppConfig::reset()
{
    // Flushed first, so that nothing written back later lands on the new file.
    m_settings->sync();
    const QString file = m_settings->fileName();
    m_settings.reset();
    FileReplace::copyOver(QString::fromLatin1(Paths::kApConfigDefault), file);
    m_settings = open();
}

bool AppConfig::isSkinShow()
{
    return QDir(QString::fromLatin1(Paths::kImageDir)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() >=
           2;
}
