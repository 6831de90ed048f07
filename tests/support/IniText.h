#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The raw text of one key of an INI file's text ("" when absent), for checking what
// was written without going through QSettings' per-process cache.
inline QString iniValue(const QByteArray& text, const QString& group, const QString& key)
{
    QString current;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            current = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && current == group && line.left(eq).trimmed() == key)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}
