#include "device/DeviceTable.h"
#include "device/Hid_Thread.h"
#include "device/hid/HidBackend.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList warnings;
    HidBackend::select(app.arguments(), &warnings);
    QTextStream err(stderr);
    for (const QString& warning : warnings)
        err << warning << '\n';

    QSettings table(QString::fromLatin1(DeviceTable::kResource), QSettings::IniFormat);
    Hid_Thread link;
    link.updateDevices(DeviceTable::read(table, {}));
    const QList<DeviceEntry> entries = link.devices();
    QTextStream out(stdout);
    if (entries.size() > 1 && !entries[1].path.isEmpty()) {
        out << "T6 mouse found: command " << entries[1].path << ", notification " << entries[1].path2 << '\n';
        return 0;
    }
    out << "No T6 mouse found.\n";
    return 1;
}
