#pragma once

#include "SettingsFile.h"

#include <QVariantList>
#include <memory>

// The application config (./modules/setting/apConfig.bin): the global settings list,
// the window title, product names and secrecy codes, and the mouse's colour stage count.
class AppConfig
{
public:
    // The entries of the global settings list the page reads.
    static constexpr int kEntries = 32;

    AppConfig();
    ~AppConfig();

    SettingsFile& settings() { return *m_settings; }

    // The global settings list: common/total and common/0 .. common/n-1. Keys of a
    // longer earlier list stay in the file. False when the file could not be written.
    bool save(const QVariantList& apConfigs);
    // Empty when the file has no list, else at least kEntries entries: those the file
    // lacks come from the factory copy, or as shipped when that has none either.
    QVariantList load() const;
    // [T6/colorMaxStage], 8 when missing.
    QVariantList loadDevice() const;
    // Replaces the config by the factory copy; when that fails the config stays.
    bool reset();

    // Whether there is a choice of skins: two or more folders in ./modules/img.
    static bool isSkinShow();

private:
    std::unique_ptr<SettingsFile> m_settings;
};
