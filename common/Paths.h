#pragma once

#include <QString>

// Files beside the program, relative to the data root that start-up makes the working
// directory.
namespace Paths {

inline constexpr const char* kApConfig = "./modules/setting/apConfig.bin";
inline constexpr const char* kApConfigDefault = "./modules/setting/apConfigD.bin";
inline constexpr const char* kDefaultProfile = "./modules/setting/pD.bin";
inline constexpr const char* kLanguageDir = "./modules/i18n/";
inline constexpr const char* kImageDir = "./modules/img";
inline constexpr const char* kMacroDir = "./modules/macro/";

// Profile slot 0 .. 9 is p1.bin .. p10.bin.
inline QString profile(int slot)
{
    return QStringLiteral("./modules/setting/p%1.bin").arg(slot + 1);
}

inline QString languageFile(const QString& code)
{
    return QLatin1String(kLanguageDir) + QLatin1String("lang_") + code + QLatin1String(".ini");
}

} // namespace Paths
