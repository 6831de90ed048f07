#pragma once

#include "WireTrace.h"
#include "device/Hid_Thread.h"
#include "device/hid/HidTrace.h"
#include "device/virtual/VirtualHid.h"

#include <QTemporaryDir>
#include <initializer_list>
#include <memory>

// A device link on the virtual mouse with its own wire trace, the devices searched
// with the embedded table (or the records given), and the process-wide link flags
// reset to a verified, scrambling link with the mouse's code.
struct VirtualLink
{
    explicit VirtualLink(const QString& options = {});
    VirtualLink(const QString& options, const QList<DeviceInfo>& records);

    static QList<DeviceInfo> embeddedTable();

    // Fills the command block with these bytes (the rest zero) and its checksum.
    void setBlock(std::initializer_list<uchar> bytes);
    QList<TraceLine> trace() const { return readTrace(traceFile); }

    QTemporaryDir dir;
    QString traceFile;
    std::shared_ptr<VirtualHid> hid;
    std::unique_ptr<Hid_Thread> link;
};
