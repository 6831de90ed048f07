// The device table reader on a table of any bytes.
#include "FuzzInput.h"
#include "device/DeviceTable.h"

#include <QSettings>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One data root per process. Each input overwrites the table there.
    static const FuzzInput input;
    input.write(QStringLiteral("DevInfo.ini"), data, size);
    QSettings table(QStringLiteral("DevInfo.ini"), QSettings::IniFormat);
    const QList<DeviceInfo> devices =
        DeviceTable::read(table, {QStringLiteral("Keyboard"), QStringLiteral("T6")});
    // Volatile keeps the flag read from being dropped as unused.
    volatile bool encode = DeviceTable::readEncodeFlag(table);
    (void)encode;
    (void)devices;
    return 0;
}
