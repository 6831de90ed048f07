#pragma once

#include <QString>
#include <QStringList>

// The interface's texts put values in "【 】". A Latin interface font lacks these two
// glyphs, and Qt would load a whole CJK font as their fallback (about 3 MB resident).
// The program ships them in a font of its own (modules/fonts/t6marks.ttf, drawn by
// tools/make_marks_font.py) and puts it right behind the font a family resolves to. A
// family that is installed itself (the Chinese languages' CJK font) keeps the system's
// fallbacks; it has the brackets anyway.
namespace MarksFont {

// False when the font file cannot be loaded: the system's fallback then draws them.
bool install(const QString& fontFile, const QStringList& families);

} // namespace MarksFont
