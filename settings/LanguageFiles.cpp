#include "LanguageFiles.h"

#include "LegacyLocaleNumbers.h"
#include "common/Paths.h"

#include <QDir>
#include <QLocale>
#include <QMetaEnum>
#include <QRegularExpression>

namespace {

// More strings than any interface has; a larger count is a corrupt file and must not
// make us read (or list) millions of empty strings.
constexpr int kMaxStrings = 100000;

bool isCode(const QString& code)
{
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    return sixDigits.match(code).hasMatch();
}

QString spacedIdentifier(const char* identifier)
{
    QString text = QString::fromLatin1(identifier);
    for (qsizetype i = text.size() - 1; i > 0; --i)
        if (text[i].isUpper() && text[i - 1].isLower())
            text.insert(i, QLatin1Char(' '));
    return text;
}

template <typename Enum, std::size_t N>
QString nameOf(const std::array<const char*, N>& table, int number, QString (*toString)(Enum))
{
    if (number < 0 || std::size_t(number) >= N)
        return {};
    bool known = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(table[number], &known);
    return known ? toString(Enum(value)) : spacedIdentifier(table[number]);
}

int stringCount(const QSettings& file)
{
    return qBound(0, file.value(QStringLiteral("font/total"), 0).toInt(), kMaxStrings);
}

QString stringKey(int k)
{
    return QStringLiteral("strings/") + QString::number(k);
}

} // namespace

QString LanguageFiles::displayName(const QString& code)
{
    QString name =
        nameOf<QLocale::Language>(LegacyLocale::kLanguages, code.left(3).toInt(), &QLocale::languageToString)
            .toUpper();
    const int country = code.mid(3, 3).toInt();
    if (country == 44)
        name += QStringLiteral(" (Simp)");
    else if (country == 208)
        name += QStringLiteral(" (Trad)");
    else if (country != 0)
        name +=
            QStringLiteral(" (") +
            nameOf<QLocale::Country>(LegacyLocale::kCountries, country, &QLocale::countryToString).toUpper() +
            QLatin1Char(')');
    return name;
}

QVariantMap LanguageFiles::chkLanguages(const QString& folder)
{
    QVariantMap languages;
    const QStringList files = QDir(folder).entryList({QStringLiteral("lang_*.ini")}, QDir::AllEntries,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        const QString code = file.mid(5, 6);
        languages.insert(displayName(code), code);
    }
    return languages;
}

QString LanguageFiles::expectedChecksum(qint64 S)
{
    // The low byte of each 32-bit result. Low bytes of sums and products depend only
    // on the low bytes of what goes in, so 64 bits give the same byte without the
    // overflow a 32-bit product has for texts of over 30 million characters.
    const auto lowByte = [](qint64 v) { return QString::number(quint8(v & 0xFF)); };
    return lowByte(S + 74) + lowByte(S - 69) + lowByte(70 * S) + lowByte(qint32(S) / 70);
}

qint64 LanguageFiles::stringLengthSum(const QSettings& file)
{
    qint64 S = 0;
    const int N = stringCount(file);
    for (int k = 1; k <= N; ++k) {
        const QVariant value = file.value(stringKey(k));
        // A plain text counts its characters; a value the file holds as a list has no
        // text and counts nothing.
        if (value.typeId() == QMetaType::QString)
            S += value.toString().size();
        else
            S += value.toByteArray().size();
    }
    return S;
}

LanguageFiles::GlobalStrings LanguageFiles::globalStrings(const QString& code)
{
    GlobalStrings result;
    const QSettings file(isCode(code) ? Paths::languageFile(code) : QString(), QSettings::IniFormat);
    result.strings.append(file.value(QStringLiteral("font/family")).toString());
    const int N = stringCount(file);
    for (int k = 1; k <= N; ++k)
        result.strings.append(file.value(stringKey(k)).toString());
    for (int i = 0; i < kMessages; ++i)
        result.messages.append(file.value(QStringLiteral("msg/") + QString::number(i)).toString());
    result.checksumMatches =
        expectedChecksum(stringLengthSum(file)) == file.value(QStringLiteral("font/cs")).toString();
    return result;
}

QStringList LanguageFiles::productLayoutStrings(const QString& code)
{
    const QSettings file(isCode(code) ? Paths::languageFile(code) : QString(), QSettings::IniFormat);
    QStringList names;
    for (int position = 0; position < 16; ++position)
        names.append(file.value(QStringLiteral("T6_4D0B9E2/") + QString::number(position)).toString());
    return names;
}
