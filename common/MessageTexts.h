#pragma once

#include <QString>
#include <QStringList>

// The message texts of the current language ([msg] of the language file), for the parts
// of the program that tell the user something without the view: a failed save, a file
// that is not what it should be. Each text has an English fallback for a language file
// from before it.
namespace MessageTexts {

enum Text
{
    SaveFailedTitle = 6,
    SaveFailedText = 7, // followed by the file
    NotLoadedTitle = 8,
    NotAProfile = 9, // followed by the file
    NotAMacro = 10,  // followed by the file
};
inline constexpr int kCount = 11;

void set(const QStringList& messages);
QString text(Text which);

} // namespace MessageTexts
