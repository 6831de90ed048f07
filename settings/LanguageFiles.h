#pragma once

#include "common/MessageTexts.h"

#include <QSettings>
#include <QStringList>
#include <QVariantMap>

// The language files ./modules/i18n/lang_LLLCCC.ini: interface strings and their font,
// the native message-box texts and the names of the mouse's button positions.
namespace LanguageFiles {

// Display name -> language code, ordered by display name ("CHINESE (Simp)",
// "CHINESE (Trad)", "ENGLISH").
QVariantMap chkLanguages(const QString& folder);

// The display name of a six-digit code: language upper-cased, then " (Simp)",
// " (Trad)" or " (COUNTRY)" unless the country is 0.
QString displayName(const QString& code);

// The message texts: box titles and texts of the view (0 to 5), then those of
// MessageTexts (6 to 10).
inline constexpr int kMessages = MessageTexts::kCount;

struct GlobalStrings
{
    QStringList strings;  // font family, then interface strings 1 .. N
    QStringList messages; // msg/0 .. msg/kMessages-1
    bool checksumMatches = false;
};
// A code that is not six digits, or a missing file, reads as an empty file.
GlobalStrings globalStrings(const QString& code);
QStringList productLayoutStrings(const QString& code);

// The checksum text of a file whose interface strings add up to S characters:
// a = S + 74, b = S - 69, c = 70 S, d = S / 70, each as its low byte, written in
// decimal one after the other.
QString expectedChecksum(qint64 S);
// S of an open language file (what font/cs must match).
qint64 stringLengthSum(const QSettings& file);

} // namespace LanguageFiles
