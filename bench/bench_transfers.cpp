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
#include <array>
#include <atomic>
#include <functional>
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
    // The time spent in the transfer's pauses. A command's own pause after dispatch
    // runs on the caller's thread alongside the transfer and is not on its path.
    std::atomic<double> slept = 0;
    std::atomic<bool> countCallerPauses = true;
    QThread* caller = QThread::currentThread();
    link.setPause([&](int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        QThread::msleep(milliseconds);
        if (countCallerPauses || QThread::currentThread() != caller)
            slept = slept + clock.nsecsElapsed() / 1e6;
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

    // Whole commands, as the bridge calls them, with the listener running as after a
    // verified handshake: from the call until the link is idle again.
    link.updateDevices(mouseTable);
    link.startListener(1);
    countCallerPauses = false;
    std::array<uchar, 128> buffer{};
    uchar a = 0, b = 0, c = 0;
    const std::vector<std::pair<const char*, std::function<void()>>> commands{
        {"hid_01H_SetReportRate", [&] { link.hid_01H_SetReportRate(2); }},
        {"hid_03H_SetFunctionOption", [&] { link.hid_03H_SetFunctionOption(0, 2, 0, 0); }},
        {"hid_07H_SetLEDInstructFunction", [&] { link.hid_07H_SetLEDInstructFunction(1, 0, 0, 0); }},
        {"hid_0BH_SetCurrentDPIStage", [&] { link.hid_0BH_SetCurrentDPIStage(2); }},
        {"hid_0DH_SetRGBLedEffect", [&] { link.hid_0DH_SetRGBLedEffect(1, 255, 2); }},
        {"hid_10H_SetLED8StageColor (24)", [&] { link.hid_10H_SetLED8StageColor(0, buffer.data()); }},
        {"hid_10H_SetLED8StageColor (4)", [&] { link.hid_10H_SetLED8StageColor(2, buffer.data()); }},
        {"hid_11H_SetDPISet", [&] { link.hid_11H_SetDPISet(8, buffer.data()); }},
        {"hid_12H_SetKeyMatrix", [&] { link.hid_12H_SetKeyMatrix(buffer.data()); }},
        {"hid_13H_SetMacroKey", [&] { link.hid_13H_SetMacroKey(1, buffer.data()); }},
        {"hid_81H_GetReportRate", [&] { link.hid_81H_GetReportRate(a); }},
        {"hid_83H_GetFunctionOption", [&] { link.hid_83H_GetFunctionOption(a, b, c); }},
        {"hid_87H_GetLEDInstructFunction", [&] { link.hid_87H_GetLEDInstructFunction(0, a, b, c); }},
        {"hid_8BH_GetCurrentDPIStage", [&] { link.hid_8BH_GetCurrentDPIStage(a); }},
        {"hid_8DH_GetRGBLedEffect", [&] { link.hid_8DH_GetRGBLedEffect(a, b, c); }},
        {"hid_90H_GetLED8StageColor", [&] { link.hid_90H_GetLED8StageColor(0, buffer.data()); }},
        {"hid_91H_GetDPISet", [&] { link.hid_91H_GetDPISet(a, buffer.data()); }},
        {"hid_92H_GetKeyMatrix", [&] { link.hid_92H_GetKeyMatrix(buffer.data()); }},
        {"hid_93H_GetMacroKey", [&] { link.hid_93H_GetMacroKey(1, buffer.data()); }},
    };
    out << "\n"
        << QStringLiteral("%1 %2 %3\n")
               .arg(QStringLiteral("command (listener running)"), -36)
               .arg(QStringLiteral("pauses median ms"), 17)
               .arg(QStringLiteral("link overhead median/max ms"), 28);
    bool commandsWithinGoal = true;
    for (const auto& [name, call] : commands) {
        std::vector<double> own, pauses;
        for (int round = 0; round < rounds; ++round) {
            slept = 0;
            QElapsedTimer clock;
            clock.start();
            call();
            while (!link.isIdle)
                QThread::yieldCurrentThread();
            const double ms = clock.nsecsElapsed() / 1e6;
            own.push_back(ms - slept);
            pauses.push_back(slept);
        }
        commandsWithinGoal = commandsWithinGoal && median(own) <= 2.0;
        out << QStringLiteral("%1 %2 %3\n")
                   .arg(QString::fromLatin1(name), -36)
                   .arg(median(pauses), 17, 'f', 1)
                   .arg(QStringLiteral("%1 / %2")
                            .arg(median(own), 0, 'f', 3)
                            .arg(*std::max_element(own.begin(), own.end()), 0, 'f', 3),
                        28);
        out.flush();
    }
    link.stopListener();
    out << (commandsWithinGoal ? "goal met: every command (median) completes within its pauses + 2 ms\n"
                               : "GOAL MISSED: a command (median) took more than its pauses + 2 ms\n");
    return withinGoal && commandsWithinGoal ? 0 : 1;
}
