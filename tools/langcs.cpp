// Computes the font/cs value of language files, the checksum the program verifies
// before it lets any device I/O happen:
//   langcs FILE...           prints each file's string-length sum, expected and stored value
//   langcs --write FILE...   writes the expected value into each file's [font] group
// The exit status is 1 when a file's stored value is wrong (and not written).

#include "settings/LanguageFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTextStream>

namespace {

// Replaces (or adds) the cs line of the [font] group, leaving every other byte as it is.
bool writeChecksum(const QString& fileName, const QString& checksum)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    bool inFont = false;
    qsizetype fontHeader = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines[i].trimmed();
        if (trimmed.startsWith('[')) {
            inFont = trimmed == "[font]";
            if (inFont)
                fontHeader = i;
        } else if (inFont && trimmed.startsWith("cs") && trimmed.mid(2).trimmed().startsWith('=')) {
            lines[i] = "cs=" + checksum.toLatin1();
            fontHeader = -2;
            break;
        }
    }
    if (fontHeader == -1)
        lines.prepend("[font]\ncs=" + checksum.toLatin1());
    else if (fontHeader >= 0)
        lines.insert(fontHeader + 1, "cs=" + checksum.toLatin1());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(lines.join('\n'));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    const bool write = files.removeAll(QStringLiteral("--write")) > 0;
    QTextStream out(stdout);
    if (files.isEmpty()) {
        out << "usage: langcs [--write] lang_LLLCCC.ini...\n";
        return 2;
    }
    int status = 0;
    for (const QString& fileName : files) {
        QString expected, stored;
        qint64 S = 0;
        {
            const QSettings file(fileName, QSettings::IniFormat);
            S = LanguageFiles::stringLengthSum(file);
            expected = LanguageFiles::expectedChecksum(S);
            stored = file.value(QStringLiteral("font/cs")).toString();
        }
        out << fileName << ": S=" << S << " cs=" << expected;
        if (stored == expected) {
            out << " (as stored)\n";
        } else if (write) {
            const bool ok = writeChecksum(fileName, expected);
            out << (ok ? " (written)\n" : " (CANNOT WRITE)\n");
            status = ok ? status : 1;
        } else {
            out << " (stored: \"" << stored << "\")\n";
            status = 1;
        }
    }
    return status;
}
