/*
 * Decides whether a macro name can be used directly as a file name in the macro folder and builds
 * that path. fileOf gives an empty string for any rejected name, so callers need only test for
 * emptiness.
 */
#include "MacroName.h"

#include "common/Paths.h"

#include <QRegularExpression>

namespace {

// Longest file name most file systems take, in bytes, minus the ".bin" suffix.
constexpr int kMaxNameBytes = 255 - 4;

bool isDeviceName(const QString& name)
{
    // Matches a reserved name alone or with any extension, such as "nul.txt", in any case;
    // "CONSOLE" does not match.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(name).hasMatch();
}

} // namespace

bool MacroName::isSafe(const QString& name)
{
    // Any "..", even inside a name such as "a..b", is refused.
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    }
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    // The length is counted in UTF-8 bytes: 100 three-byte characters make 300 bytes and fail.
    return !isDeviceName(name) && name.toUtf8().size() <= kMaxNameBytes;
}

QString MacroName::fileOf(const QString& name)
{
    if (!isSafe(name))
        return {};
    return Paths::macroDir() + name + QLatin1String(".bin");
}
