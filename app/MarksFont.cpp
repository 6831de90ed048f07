/*
 * Registers the font file that holds the bracket glyphs. Each listed family that the system
 * resolves to another font gets that font and then the marks font as its substitutes.
 */
#include "MarksFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

bool MarksFont::install(const QString& fontFile, const QStringList& families)
{
    const int id = QFontDatabase::addApplicationFont(fontFile);
    // A failed load yields an empty family list, so value(0) is empty and install reports false.
    const QString marks = QFontDatabase::applicationFontFamilies(id).value(0);
    if (marks.isEmpty())
        return false;
    for (const QString& family : families) {
        // Substitutes are tried only for a family the system does not have.
        const QString resolved = QFontInfo(QFont(family)).family();
        // A family that resolves to itself is installed and is skipped, as is one that already
        // resolves to the marks font.
        if (!resolved.isEmpty() && resolved != family && resolved != marks)
            QFont::insertSubstitutions(family, {resolved, marks});
    }
    return true;
}
