#include "DeviceTable.h"

#include <QSettings>

namespace {

// The table is ours and holds two records; the bound only keeps a corrupt count from
// building millions of empty records.
constexpr int kMaxRecords = 256;

// Identifiers are written in hexadecimal without prefix; text that is not a number reads as 0.
int hexValue(const QSettings& table, const QString& key, int fallback)
{
    const QVariant value = table.value(key);
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const int number = value.toString().toInt(&ok, 16);
    return ok ? number : 0;
}

quint16 hex16(const QSettings& table, const QString& key)
{
    return static_cast<quint16>(hexValue(table, key, 0));
}

} // namespace

QList<DeviceInfo> DeviceTable::read(QSettings& table, const QStringList& productNames)
{
    QList<DeviceInfo> records;
    // The count is read again before each record, as the table's own loop bound.
    for (int i = 0; i < kMaxRecords && i < table.value(QStringLiteral("common/total"), 0).toInt(); ++i) {
        const QString group = QString::number(i) + QLatin1Char('/');
        DeviceInfo info;
        info.type = hexValue(table, group + QLatin1String("type"), -1);
        info.vid = hex16(table, group + QLatin1String("vid"));
        info.pid = hex16(table, group + QLatin1String("pid"));
        info.usagePage = hex16(table, group + QLatin1String("usagePage"));
        info.usage = hex16(table, group + QLatin1String("usage"));
        info.usagePage2 = hex16(table, group + QLatin1String("usagePage2"));
        info.usage2 = hex16(table, group + QLatin1String("usage2"));
        info.name = productNames.value(i);
        info.reportLength = table.value(group + QLatin1String("reportLength"), 0).toUInt();
        records.append(info);
    }
    return records;
}

bool DeviceTable::readEncodeFlag(QSettings& table)
{
    return table.value(QStringLiteral("common/isEncode"), false).toBool();
}
