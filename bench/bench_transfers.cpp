// Overhead of the device link's transfers on the virtual mouse: wall time of a transfer
// minus the pauses the protocol itself asks for (8 ms after every output report, 64 or
// 128 ms per acknowledgement wait). Without a listener every acknowledgement wait is
// the long one, 128 ms.
//
// Two figures per kind: the wall overhead (wall time minus the nominal pauses), which
// includes how late the system wakes a sleeping thread, and the link overhead (wall
// time minus the time actually spent in the pauses), which is the link's own work and
// the virtual firmware's.

#include "device/DeviceTable.h"
#include "device/Hid_Thread.h"
#include "device/LinkFlags.h"
#include "device/virtual/VirtualHid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Kind
{
    const char* name;
    bool keyboard;
    Block block; // plain, checksum filled in below
    bool isRead;
    int length;
    bool ack;
    int reportLength;
};

double protocolPauseMs(const Kind& kind)
{
    if (kind.isRead)
        return 0;
    const int reports = kind.length == 0 ? 0 : (kind.length + kind.reportLength - 1) / kind.reportLength;
    return (kind.ack ? (kind.length ? 2 : 1) * 128.0 : 0) + 8.0 * reports;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    const std::vector<Kind> kinds{
        {"set, no payload, no ack (07H)", false, {0x07, 0, 0, 0, 0, 0, 0, 0}, false, 0, false, 32},
        {"set, no payload, ack (0BH)", false, {0x0B, 2, 0, 0, 0, 0, 0, 0}, false, 0, true, 32},
        {"set, 8 bytes, ack (11H)", false, {0x11, 8, 8, 0, 0, 0, 0, 0}, false, 8, true, 32},
        {"set, 64 bytes, ack (12H)", false, {0x12, 1, 0x40, 8, 0, 0, 0, 0}, false, 64, true, 32},
        {"set, 128 bytes, ack (13H)", false, {0x13, 1, 0x80, 0, 0, 0, 0, 0}, false, 128, true, 32},
        {"set, 512 bytes, ack (keyboard 0DH)", true, {0x0D, 0, 0, 8, 0, 0, 0, 0}, false, 512, true, 64},
        {"get, no bulk (81H)", false, {0x81, 0, 0, 0, 0, 0, 0, 0}, true, 0, false, 32},
        {"get, 8 bytes (91H)", false, {0x91, 0, 0, 0, 0, 0, 0, 0}, true, 8, false, 32},
        {"get, 64 bytes (92H)", false, {0x92, 1, 0, 0, 0, 0, 0, 0}, true, 64, false, 32},
        {"get, 128 bytes (93H)", false, {0x93, 1, 0, 0, 0, 0, 0, 0}, true, 128, false, 32},
        {"get, 512 bytes (keyboard 8DH)", true, {0x8D, 0, 0, 0, 0, 0, 0, 0}, true, 512, false, 64},
    };

    LinkFlags::encode = true;
    SecrecyCode::store(QStringLiteral("582017"));
    auto hid = std::make_shared<VirtualHid>();
    Hid_Thread link(nullptr, hid);
    double slept = 0;
    link.setPause([&slept](int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        QThread::msleep(milliseconds);
        slept += clock.nsecsElapsed() / 1e6;
    });
    QSettings table(QStringLiteral(":/DevInfo.ini"), QSettings::IniFormat);
    const QList<DeviceInfo> mouseTable = DeviceTable::read(table, {});
    QList<DeviceInfo> keyboardTable = mouseTable;
    keyboardTable[1] = keyboardTable[0];

    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 %3 %4%5\n")
               .arg(QStringLiteral("transfer"), -36)
               .arg(QStringLiteral("pauses ms"), 10)
               .arg(QStringLiteral("wall overhead median/max ms"), 28)
               .arg(QStringLiteral("link overhead median/max ms"), 28)
               .arg(QString(), 0);
    bool withinGoal = true;
    for (const Kind& kind : kinds) {
        link.updateDevices(kind.keyboard ? keyboardTable : mouseTable);
        std::vector<double> overheads;
        std::vector<double> own;
        for (int round = 0; round < rounds; ++round) {
            link.featureReport().block = kind.block;
            link.featureReport().block[7] = hidCS(kind.block.data());
            link.isIdle = false;
            slept = 0;
            QElapsedTimer clock;
            clock.start();
            const bool ok = kind.isRead ? link.readCmd(kind.length) : link.sendCmd(kind.length, kind.ack);
            const double ms = clock.nsecsElapsed() / 1e6;
            if (!ok) {
                out << "transfer failed: " << kind.name << '\n';
                return 2;
            }
            overheads.push_back(ms - protocolPauseMs(kind));
            own.push_back(ms - slept);
        }
        const double ownMax = *std::max_element(own.begin(), own.end());
        // Judged on the median: a single round can lose the processor to anything else
        // on the machine, which is not the link's cost.
        withinGoal = withinGoal && median(own) <= 1.0;
        const auto pair = [](double a, double b) {
            return QStringLiteral("%1 / %2").arg(a, 0, 'f', 3).arg(b, 0, 'f', 3);
        };
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(QString::fromLatin1(kind.name), -36)
                   .arg(protocolPauseMs(kind), 10, 'f', 0)
                   .arg(pair(median(overheads), *std::max_element(overheads.begin(), overheads.end())), 28)
                   .arg(pair(median(own), ownMax), 28);
        out.flush();
    }
    out << (withinGoal
                ? "goal met: the link's own work per transfer (median) is under 1 ms beyond the pauses\n"
                : "GOAL MISSED: the link's own work per transfer (median) took more than 1 ms\n");
    return withinGoal ? 0 : 1;
}
