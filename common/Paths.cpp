/*
 * Keeps the user folder in a function-local static, so every path built after setUserRoot uses the
 * new folder.
 */
#include "Paths.h"

namespace {

QString& userFolder()
{
    static QString folder = QStringLiteral("./modules");
    return folder;
}

} // namespace

QString Paths::userRoot()
{
    return userFolder();
}

void Paths::setUserRoot(const QString& folder)
{
    userFolder() = folder;
}

QString Paths::apConfig()
{
    return userFolder() + QLatin1String("/setting/apConfig.bin");
}

QString Paths::profile(int slot)
{
    // The slot is 0-based, the file name 1-based: slot 2 gives <root>/setting/p3.bin.
    return userFolder() + QStringLiteral("/setting/p%1.bin").arg(slot + 1);
}

QString Paths::macroDir()
{
    return userFolder() + QLatin1String("/macro/");
}
