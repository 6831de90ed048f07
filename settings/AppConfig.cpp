#include "AppConfig.h"

#include "common/FileReplace.h"
#include "common/Paths.h"
#include "common/SaveFailure.h"

#include <QDir>
#include <QSettings>
#include <array>

namespace {

// A list longer than any the page writes is a corrupt count, not a list to read.
constexpr int kMaxEntries = 4096;

// The entries the global settings page reads, as shipped: what an entry missing from
// both the user's file and the factory file stands for.
const std::array<const char*, AppConfig::kEntries> kShipped{
    "1",   "1",   "0",   "0",   "2",   "false", "",    "0",
    "0",   "255", "255", "255", "200", "150",   "255", "180",
    "0",   "200", "200", "100", "200", "170",   "255", "255",
    "180", "180", "160", "190", "160", "0",     "7",   "file:modules/help/index.html"};

template <class Settings>
QVariantList entries(const Settings& settings)
{
    QVariantList list;
    const int total = settings.value(QStringLiteral("common/total"), 0).toInt();
    for (int i = 0; i < kMaxEntries && i < total; ++i)
        list.append(settings.value(QStringLiteral("common/") + QString::number(i), 0));
    return list;
}

std::unique_ptr<SettingsFile> open()
{
    return std::make_unique<SettingsFile>(Paths::apConfig());
}

} // namespace

AppConfig::AppConfig() : m_settings(open()) {}

AppConfig::~AppConfig()
{
    m_settings->save();
}

bool AppConfig::save(const QVariantList& apConfigs)
{
    m_settings->setValue(QStringLiteral("common/total"), int(apConfigs.size()));
    for (int i = 0; i < apConfigs.size(); ++i)
        m_settings->setValue(QStringLiteral("common/") + QString::number(i), apConfigs[i]);
    return m_settings->save();
}

QVariantList AppConfig::load() const
{
    // A short list (an old or damaged file) takes the factory entries for what it
    // lacks: an entry read as nothing would give the page numbers such as an invisible
    // text colour, which an apply would then store. No list at all leaves the page
    // with its own defaults.
    QVariantList list = entries(*m_settings);
    if (!list.isEmpty() && list.size() < kEntries) {
        const QVariantList factory =
            entries(QSettings(QString::fromLatin1(Paths::kApConfigDefault), QSettings::IniFormat));
        for (int i = int(list.size()); i < kEntries; ++i)
            list.append(i < factory.size() ? factory[i] : QVariant(QString::fromLatin1(kShipped[i])));
    }
    return list;
}

QVariantList AppConfig::loadDevice() const
{
    return {m_settings->value(QStringLiteral("T6/colorMaxStage"), 8).toInt()};
}

bool AppConfig::reset()
{
    // Changes not yet written are replaced with the rest.
    const QString file = m_settings->fileName();
    if (!FileReplace::copyOver(QString::fromLatin1(Paths::kApConfigDefault), file)) {
        SaveFailure::report(file);
        return false;
    }
    m_settings = open();
    return true;
}

bool AppConfig::isSkinShow()
{
    return QDir(QString::fromLatin1(Paths::kImageDir)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() >=
           2;
}
