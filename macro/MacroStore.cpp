#include "MacroStore.h"

#include "MacroName.h"
#include "common/FileReplace.h"
#include "common/Paths.h"
#include "common/SaveFailure.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// No macro has this many actions; a larger count is a corrupt file, read up to here.
constexpr int kMaxActions = 65536;

QString counterName(int n)
{
    return QStringLiteral("Macro. ") + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// The slot a macro is bound to; -1 (not bound) for anything but a number, which must
// not bind a damaged file to slot 0.
int storedIndex(const QSettings& file)
{
    bool ok = false;
    const int index = file.value(QStringLiteral("config/index"), -1).toInt(&ok);
    return ok ? index : -1;
}

} // namespace

MacroStore::MacroStore(std::function<uint()> currentDevice) : m_currentDevice(std::move(currentDevice)) {}

bool MacroStore::exists(const QString& name) const
{
    // A folder or a file that cannot be read under a macro's name is not a macro.
    const QString file = MacroName::fileOf(name);
    const QFileInfo info(file);
    return !file.isEmpty() && info.isFile() && info.isReadable();
}

QString MacroStore::create() const
{
    QDir().mkpath(Paths::macroDir());
    int n = 1;
    while (QFile::exists(MacroName::fileOf(counterName(n))))
        ++n;
    const QString name = counterName(n);
    // Written as text: the keys in this order, which a settings object would sort.
    if (!FileReplace::write(MacroName::fileOf(name), "[config]\nindex=-1\ntotal=0\nrepeat=1\ndid=-1\n")) {
        SaveFailure::report(MacroName::fileOf(name));
        return QString();
    }
    return name;
}

bool MacroStore::remove(const QString& name) const
{
    return exists(name) && QFile::remove(MacroName::fileOf(name));
}

QStringList MacroStore::names() const
{
    return QDir(Paths::macroDir())
        .entryList({QStringLiteral("*.bin")}, QDir::AllEntries | QDir::NoDotAndDotDot,
                   QDir::Name | QDir::IgnoreCase);
}

bool MacroStore::save(const QString& name, const QStringList& macros) const
{
    if (!exists(name))
        return false;
    SettingsFile file(MacroName::fileOf(name));
    file.remove(QStringLiteral("macro"));
    file.setValue(QStringLiteral("config/total"), int(macros.size()));
    for (int i = 0; i < macros.size(); ++i)
        file.setValue(QStringLiteral("macro/") + QString::number(i), macros[i]);
    // On disk before anyone (the re-send of a bound macro) reads it again.
    return file.save();
}

QStringList MacroStore::load(const QString& name) const
{
    if (!exists(name))
        return {};
    const QSettings file(MacroName::fileOf(name), QSettings::IniFormat);
    const int total = qBound(0, file.value(QStringLiteral("config/total"), 0).toInt(), kMaxActions);
    QStringList actions;
    for (int i = 0; i < total; ++i)
        actions.append(file.value(QStringLiteral("macro/") + QString::number(i), 0).toString());
    return actions;
}

QVariantList MacroStore::loadConfig(const QString& name) const
{
    if (!exists(name))
        return {};
    const QSettings file(MacroName::fileOf(name), QSettings::IniFormat);
    const int repeat = file.value(QStringLiteral("config/repeat"), 1).toInt();
    if (file.value(QStringLiteral("config/did"), -1).toLongLong() == qlonglong(m_currentDevice()))
        return {storedIndex(file), repeat};
    return {-1, repeat};
}

bool MacroStore::setConfig(const QString& name, const QVariantList& config) const
{
    if (!exists(name))
        return false;
    SettingsFile file(MacroName::fileOf(name));
    file.setValue(QStringLiteral("config/index"), config.value(0).toInt());
    file.setValue(QStringLiteral("config/repeat"), config.value(1).toInt());
    file.setValue(QStringLiteral("config/did"), m_currentDevice());
    return file.save();
}

bool MacroStore::rename(const QString& oldName, const QString& newName) const
{
    const QString from = MacroName::fileOf(oldName);
    const QString to = MacroName::fileOf(newName);
    return !from.isEmpty() && !to.isEmpty() && QFile::rename(from, to);
}

int MacroStore::index(const QString& name) const
{
    if (!exists(name))
        return -1;
    return storedIndex(QSettings(MacroName::fileOf(name), QSettings::IniFormat));
}

uint MacroStore::repeat(const QString& name) const
{
    if (!exists(name))
        return 1;
    return QSettings(MacroName::fileOf(name), QSettings::IniFormat)
        .value(QStringLiteral("config/repeat"), 1)
        .toUInt();
}
