#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QSettings;

// One record of the supported-device table.
struct DeviceInfo
{
    qint32 type = -1; // 0 keyboard, 1 mouse
    quint16 vid = 0;
    quint16 pid = 0;
    quint16 usagePage = 0; // command interface
    quint16 usage = 0;
    quint16 usagePage2 = 0; // notification interface
    quint16 usage2 = 0;
    QString name;
    quint32 reportLength = 0; // payload bytes of one input or output report
};

namespace DeviceTable {

// Where the table is compiled in.
inline constexpr const char* kResource = ":/DevInfo.ini";

// Reads the records of groups 0 .. common/total - 1. Record i takes element i of
// productNames as its name, or an empty name when the list is shorter.
QList<DeviceInfo> read(QSettings& table, const QStringList& productNames);

// common/isEncode, false when missing.
bool readEncodeFlag(QSettings& table);

} // namespace DeviceTable
