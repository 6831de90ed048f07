/*
 * Turns a settings map into INI text. encode splits every key at its first '/' into section and
 * name, and QMap sorts both. It writes each name through appendKey and each value through
 * appendValue. appendValue writes either one text or a comma-joined list. textOf turns each
 * variant into a text, adding an '@' marker where the type needs one. appendText escapes and, when
 * needed, quotes that text. The only state is the output buffer, which each helper appends to.
 */
#include "IniWriter.h"

#include <QDataStream>
#include <QIODevice>
#include <QMap>

namespace {

#ifdef Q_OS_WIN
constexpr const char* kEol = "\r\n";
#else
constexpr const char* kEol = "\n";
#endif

// Letters, digits, '_', '-' and '.' stand for themselves, '/' becomes '\'; anything
// else is %XX (or %UXXXX beyond Latin-1).
void appendKey(const QString& key, QByteArray& out)
{
    // Each UTF-16 unit is handled on its own, so a character outside the BMP becomes two %U
    // escapes. For example, "a b/é" gives "a%20b\%E9".
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == u'/') {
            out += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') ||
                   ch == u'_' || ch == u'-' || ch == u'.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%' + QByteArray::number(ch, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(ch, 16).toUpper().rightJustified(4, '0');
        }
    }
}

bool isHexDigit(char16_t ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

void appendText(const QString& text, QByteArray& out)
{
    // Serialized bytes are kept as bytes; any other text is UTF-8.
    const bool bytes =
        text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant("));
    const qsizetype start = out.size();
    bool needsQuotes = false;
    // After a \x escape a following hex digit would be read as part of it.
    bool escapeNextIfDigit = false;
    for (const QChar c : text) {
        const char16_t ch = c.unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        // The flag stays set through a run of hex digits, so a NUL followed by "12" is written as
        // "\0\x31\x32", and none of the digits is read as part of the escape before it.
        if (escapeNextIfDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case 0:
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
            out += "\\\"";
            break;
        case u'\\':
            out += "\\\\";
            break;
        default:
            // In byte texts each unit is one raw byte from fromLatin1, so every unit from 0x7F up
            // is written as \x and its lower-case hex. In other texts only control units below
            // 0x20 are escaped, and everything else is written as UTF-8.
            if (ch <= 0x1F || (ch >= 0x7F && bytes)) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (bytes) {
                out += char(ch);
            } else {
                out += QString(c).toUtf8();
            }
        }
    }
    // The first and last byte written for this text decide the spaces test. An empty text writes
    // nothing and is never quoted.
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QString textOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        QString text = value.toString();
        // A NUL inside the text is wrapped as @String(...), and appendText later writes that NUL
        // as \0.
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + QLatin1Char(')');
        // A leading '@' is doubled so the text is not taken for a type marker, so "@home" is
        // written as "@@home".
        if (text.startsWith(QLatin1Char('@')))
            text.prepend(QLatin1Char('@'));
        return text;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return QStringLiteral("@ByteArray(") + QString::fromLatin1(bytes) + QLatin1Char(')');
    }
    default: {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // Pinning the stream version to Qt 4.0 keeps the serialized layout the same whichever Qt
        // version runs the writer.
        stream.setVersion(QDataStream::Qt_4_0);
        stream << value;
        return QStringLiteral("@Variant(") + QString::fromLatin1(bytes) + QLatin1Char(')');
    }
    }
}

void appendValue(const QVariant& value, QByteArray& out)
{
    // A one-element list is a variant of its own: as a bare text it would read back as
    // that text, not as a list.
    const bool list = value.typeId() == QMetaType::QStringList ||
                      (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1);
    // A QStringList of any size is treated as a list. Only a QVariantList with exactly one element
    // reaches textOf, which serializes it as @Variant.
    if (!list) {
        appendText(textOf(value), out);
        return;
    }
    const QVariantList elements = value.toList();
    if (elements.isEmpty())
        out += "@Invalid()";
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (i != 0)
            out += ", ";
        appendText(textOf(elements[i]), out);
    }
}

} // namespace

QByteArray IniWriter::encode(const QVariantMap& values)
{
    QMap<QString, QVariantMap> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Only the first '/' splits the key: "a/b/c" lands in section "a" under the name "b/c",
        // which appendKey writes as "b\c".
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            sections[QString()].insert(it.key(), it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray header;
        appendKey(section.key(), header);
        // Keys without a '/' share the empty section, which QMap orders first and which is written
        // as [General]. A real section called "general", in any letter case, is written as
        // [%General] so the two stay apart.
        if (header.isEmpty())
            header = "General";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header = "%General";
        // A blank line separates sections, and an empty map gives an empty result.
        if (section != sections.cbegin())
            out += kEol;
        out += '[' + header + ']' + kEol;
        for (auto it = section->cbegin(); it != section->cend(); ++it) {
            appendKey(it.key(), out);
            out += '=';
            appendValue(it.value(), out);
            out += kEol;
        }
    }
    return out;
}
