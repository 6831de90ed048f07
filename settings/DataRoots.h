#pragma once

#include <QString>
#include <QStringList>

// The two folders the program works in. The data folder holds modules/ with the
// read-only data and becomes the working directory; the user folder holds setting/
// and macro/, the files the user changes. In order:
//  1. modules/ beside the program, writable: both are there (a build tree, a portable
//     copy), as before there was an install;
//  2. data installed with the program (modules/ beside it but read-only, or
//     ../share/t6config/modules from bin/): the user folder is XDG_DATA_HOME/t6config/modules
//     (~/.local/share/t6config/modules), seeded from the installed data on first start;
//  3. neither: the working directory stays, with ./modules as the user folder.
namespace DataRoots {

struct Layout
{
    QString data;        // absolute; empty in case 3
    QString user;        // absolute, or "./modules" in case 3
    bool seeded = false; // the user folder is one that is seeded (case 2)
};

// programFolder: where the executable is; userDataHome: XDG_DATA_HOME or its default.
Layout locate(const QString& programFolder, const QString& userDataHome);
// The same for this process (usable before the application object exists).
Layout locate();

// Copies the user's starting files (setting/apConfig.bin, p1.bin .. p10.bin) from the
// data folder where the user folder lacks them, and makes macro/. A file the user has
// is never touched; each copy is complete or absent (an interrupted seeding completes
// on the next start). Nothing to do unless layout.seeded. False, with the folder that
// could not be written in failedFolder, when the user folder cannot be made or filled.
bool seed(const Layout& layout, QString* failedFolder = nullptr);

// Seeds and makes the layout the program's: the data folder the working directory,
// the user folder the Paths' user root. When seeding fails the user's files are read
// from where they are (the user folder when it holds settings, else the installed
// defaults) and the returned text names the folder that cannot be written.
QString enter(const Layout& layout);

// The executable's folder: /proc/self/exe where there is one (no application object
// needed, so early options can use it), else the application's.
QString programFolder();

} // namespace DataRoots
