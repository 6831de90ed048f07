/*
 * Reads a trace file back into TraceLine records. callsOf filters them by channel and call,
 * keeping the file's order; a file that cannot be opened gives an empty list.
 */
#include "WireTrace.h"

#include <QFile>
#include <QRegularExpression>

QList<TraceLine> readTrace(const QString& fileName)
{
    // A line is a time with three decimals, the channel and the call, then space-separated
    // lowercase hex bytes, nothing, or ERR. For example, "12.345 cmd write 00 ff" gives ms 12.345
    // and bytes 00 ff.
    static const QRegularExpression format(
        QStringLiteral("^(\\d+\\.\\d{3}) (cmd|ntf) (open|close|set-feature|get-feature|write|read)"
                       "((?: [0-9a-f]{2})*| ERR)$"));
    QList<TraceLine> lines;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        if (raw.isEmpty())
            continue;
        TraceLine line;
        line.text = QString::fromLatin1(raw);
        const auto match = format.match(line.text);
        if (match.hasMatch()) {
            line.ms = match.captured(1).toDouble();
            line.channel = match.captured(2);
            line.call = match.captured(3);
            const QString tail = match.captured(4).trimmed();
            line.failed = tail == QLatin1String("ERR");
            if (!line.failed)
                line.bytes = QByteArray::fromHex(tail.toLatin1());
        }
        lines.append(line);
    }
    return lines;
}

QList<TraceLine> callsOf(const QList<TraceLine>& lines, const QString& channel, const QString& call)
{
    QList<TraceLine> out;
    for (const TraceLine& line : lines)
        if (line.channel == channel && line.call == call)
            out.append(line);
    return out;
}
