/*
 * Builds a Hid_Thread over a VirtualHid, tracing into its own temporary directory. The
 * process-wide link flags and secrecy code are reset first, so each instance starts from the same
 * link state. setBlock forges command blocks.
 */
#include "VirtualLink.h"

#include "WireBlocks.h"
#include "device/LinkFlags.h"

#include <QSettings>

VirtualLink::VirtualLink(const QString& options) : VirtualLink(options, embeddedTable()) {}

VirtualLink::VirtualLink(const QString& options, const QList<DeviceInfo>& records)
{
    LinkFlags::reset();
    LinkFlags::encode = true;
    SecrecyCode::store(QStringLiteral("582017"));
    traceFile = dir.filePath(QStringLiteral("wire.trace"));
    hid = std::make_shared<VirtualHid>(VirtualOptions::parse(options));
    link = std::make_unique<Hid_Thread>(nullptr, hid);
    link->setTrace(std::make_shared<HidTrace>(traceFile));
    link->updateDevices(records);
}

QList<DeviceInfo> VirtualLink::embeddedTable()
{
    QSettings table(QStringLiteral(":/DevInfo.ini"), QSettings::IniFormat);
    return DeviceTable::read(table, {QStringLiteral("Keyboard"), QStringLiteral("T6")});
}

void VirtualLink::setBlock(std::initializer_list<uchar> bytes)
{
    Block& block = link->featureReport().block;
    block.fill(0);
    std::copy(bytes.begin(), bytes.end(), block.begin());
    // The checksum is taken over the filled block and stored in byte 7, the last of the eight.
    block[7] = checksumOf(block);
}
