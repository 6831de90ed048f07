/*
 * Decides where the program reads its installed data and where it keeps the user's files, then
 * makes that choice current. locate tries three cases in order and returns a Layout. seed fills a
 * seeded user folder with the starting files where they are missing. enter sets the working
 * directory, runs seed and points Paths at the folder to use, with a fallback when seeding fails.
 */
#include "DataRoots.h"

#include "common/FileReplace.h"
#include "common/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kAppFolder = QStringLiteral("t6config");

bool hasData(const QString& folder)
{
    // A folder counts as holding data only when modules/setting is a directory inside it.
    return QFileInfo(folder + QLatin1String("/modules/setting")).isDir();
}

// The files a user starts with; the factory profile stands in for a missing slot file.
QStringList starterFiles()
{
    // Eleven files in all: apConfig.bin and p1.bin to p10.bin.
    QStringList files{QStringLiteral("apConfig.bin")};
    for (int slot = 1; slot <= 10; ++slot)
        files << QStringLiteral("p%1.bin").arg(slot);
    return files;
}

} // namespace

DataRoots::Layout DataRoots::locate(const QString& programFolder, const QString& userDataHome)
{
    const QString beside = QDir(programFolder).absolutePath();
    // Data beside the program that can be written serves as both folders, so nothing is seeded.
    if (hasData(beside) && QFileInfo(beside + QLatin1String("/modules/setting")).isWritable())
        return {beside, beside + QLatin1String("/modules"), false};
    const QString user = QDir(userDataHome).absoluteFilePath(kAppFolder + QLatin1String("/modules"));
    if (hasData(beside))
        return {beside, user, true};
    // T6_DATA_FROM_BIN is joined to the program folder as a relative path, and cleanPath folds its
    // ".." parts.
    const QString installed = QDir::cleanPath(beside + QLatin1String("/" T6_DATA_FROM_BIN));
    if (hasData(installed))
        return {installed, user, true};
    // With no data found, the data folder stays empty so enter leaves the working directory alone.
    return {QString(), QStringLiteral("./modules"), false};
}

DataRoots::Layout DataRoots::locate()
{
    return locate(programFolder(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

bool DataRoots::seed(const Layout& layout, QString* failedFolder)
{
    // Unseeded layouts need nothing copied, so they always succeed.
    if (!layout.seeded)
        return true;
    const QString settings = layout.user + QLatin1String("/setting");
    const QString macros = layout.user + QLatin1String("/macro");
    const auto fail = [&](const QString& folder) {
        if (failedFolder)
            *failedFolder = folder;
        return false;
    };
    if (!QDir().mkpath(settings))
        return fail(settings);
    if (!QDir().mkpath(macros))
        return fail(macros);
    const QString installed = layout.data + QLatin1String("/modules/setting/");
    for (const QString& name : starterFiles()) {
        const QString target = settings + QLatin1Char('/') + name;
        // An existing file is kept whatever its content, so the user's changes survive restarts.
        if (QFileInfo::exists(target))
            continue;
        const QString source =
            QFileInfo::exists(installed + name) ? installed + name : installed + QLatin1String("pD.bin");
        if (!FileReplace::copyOver(source, target))
            return fail(settings);
    }
    return true;
}

QString DataRoots::enter(const Layout& layout)
{
    // The working directory changes before seeding, so relative paths used later resolve inside
    // the data folder.
    if (!layout.data.isEmpty())
        QDir::setCurrent(layout.data);
    QString failed;
    if (seed(layout, &failed)) {
        Paths::setUserRoot(layout.user);
        return QString();
    }
    const bool userHasSettings = QFileInfo::exists(layout.user + QLatin1String("/setting/apConfig.bin"));
    // When seeding failed, a user folder that already has apConfig.bin is still used; otherwise
    // the installed modules are read.
    Paths::setUserRoot(userHasSettings ? layout.user : layout.data + QLatin1String("/modules"));
    return failed;
}

QString DataRoots::programFolder()
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    // canonicalPath resolves symlinks, so a linked launcher still finds the folder of the real
    // executable.
    if (self.exists())
        return self.canonicalPath();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}
