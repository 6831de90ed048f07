#pragma once

#include <QString>

// Where the program's files are. The read-only data (pictures, sounds, languages, help,
// factory settings) is relative to the working directory, which start-up makes the
// data folder; the user's own files (settings, profiles, macros) are below the user
// folder, which is ./modules beside a portable program and a per-user folder when the
// program is installed (see DataRoots).
namespace Paths {

inline constexpr const char* kApConfigDefault = "./modules/setting/apConfigD.bin";
inline constexpr const char* kDefaultProfile = "./modules/setting/pD.bin";
inline constexpr const char* kLanguageDir = "./modules/i18n/";
inline constexpr const char* kImageDir = "./modules/img";

// The folder holding setting/ and macro/ of the user ("./modules" unless set).
QString userRoot();
void setUserRoot(const QString& folder);

QString apConfig();
// Profile slot 0 .. 9 is p1.bin .. p10.bin.
QString profile(int slot);
// With a trailing slash.
QString macroDir();

inline QString languageFile(const QString& code)
{
    return QLatin1String(kLanguageDir) + QLatin1String("lang_") + code + QLatin1String(".ini");
}

} // namespace Paths
