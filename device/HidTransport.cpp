// Hid_Thread: construction, device search and the two transfers.

#include "Hid_Thread.h"
#include "LinkFlags.h"
#include "device/hid/HidApi.h"
#include "device/hid/HidBackend.h"
#include "device/hid/HidTrace.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A report longer than this is not a HID report of any device we talk to; such a table
// value must not make a transfer allocate or copy out of bounds.
constexpr int kMaxReportLength = 4096;

} // namespace

Hid_Thread::Hid_Thread(QObject* owner, std::shared_ptr<HidApi> hid)
    : QThread(nullptr), m_owner(owner), m_hid(hid ? std::move(hid) : HidBackend::current()),
      m_trace(HidTrace::fromEnvironment())
{
    m_pause = [](int milliseconds) { QThread::msleep(milliseconds); };
    // The listener's thread and one transfer's, with room for a transfer that has given
    // the link back but not yet returned.
    m_pool.setMaxThreadCount(3);
}

Hid_Thread::~Hid_Thread()
{
    stopListener();
    // A set transfer still running on the link's pool uses this object.
    m_pool.waitForDone();
    m_cmdHandle.reset();
    m_ntfHandle.reset();
}

void Hid_Thread::setTrace(std::shared_ptr<HidTrace> trace)
{
    m_trace = std::move(trace);
}

QList<DeviceEntry> Hid_Thread::devices() const
{
    QMutexLocker lock(&m_devicesMutex);
    return m_devices;
}

void Hid_Thread::updateDevices(const QList<DeviceInfo>& records)
{
    QList<DeviceEntry> entries;
    for (int i = 0; i < records.size(); ++i) {
        const DeviceInfo& record = records[i];
        entries.append({i, record.name, record.type, {}, {}, qint32(record.reportLength)});
        // Only the mouse record is searched for. A record without identifiers matches
        // nothing; asking hidapi for 0:0 would list every device of the machine.
        if (i != 1 || record.vid == 0 || record.pid == 0)
            continue;
        QString path, path2;
        for (const HidInterfaceInfo& itf : m_hid->enumerate(record.vid, record.pid)) {
            if (itf.usagePage == record.usagePage && itf.usage == record.usage)
                path = QString::fromLatin1(itf.path);
            if (itf.usagePage == record.usagePage2 && itf.usage == record.usage2)
                path2 = QString::fromLatin1(itf.path);
            if (!path.isEmpty() && !path2.isEmpty())
                entries[1] = {1, record.name, record.type, path, path2, qint32(record.reportLength)};
        }
    }
    QMutexLocker lock(&m_devicesMutex);
    m_devices = entries;
}

void Hid_Thread::forgetPath(uint did, const QString& path, QString DeviceEntry::*which)
{
    QMutexLocker lock(&m_devicesMutex);
    // The list may have been rebuilt meanwhile; only forget the path that failed.
    if (did < uint(m_devices.size()) && m_devices[did].*which == path)
        (m_devices[did].*which).clear();
}

HidDevice* Hid_Thread::openInterface(uint did, QString DeviceEntry::*which,
                                     std::unique_ptr<HidDevice>& handle, HidTrace::Channel channel)
{
    QString path;
    {
        QMutexLocker lock(&m_devicesMutex);
        if (did >= uint(m_devices.size()) || (m_devices[did].*which).isEmpty())
            return nullptr;
        path = m_devices[did].*which;
    }
    handle.reset();
    handle = m_hid->open(path.toLatin1());
    if (m_trace)
        handle = m_trace->traceOpen(std::move(handle), channel);
    const bool denied = !handle && m_hid->accessDenied(path.toLatin1());
    {
        QMutexLocker lock(&m_devicesMutex);
        if (handle)
            m_deniedPath.clear();
        else if (denied)
            m_deniedPath = path;
    }
    if (!handle) {
        forgetPath(did, path, which);
        return nullptr;
    }
    handle->setNonblocking(0);
    return handle.get();
}

HidDevice* Hid_Thread::openDevice(uint did)
{
    return openInterface(did, &DeviceEntry::path, m_cmdHandle, HidTrace::Channel::Command);
}

HidDevice* Hid_Thread::openDevice2(uint did)
{
    return openInterface(did, &DeviceEntry::path2, m_ntfHandle, HidTrace::Channel::Notification);
}

int Hid_Thread::entryReportLength(uint did) const
{
    QMutexLocker lock(&m_devicesMutex);
    return did < uint(m_devices.size()) ? m_devices[did].reportLength : 0;
}

// Gives the link back without closing: a handle opened by a refused transfer stays
// held until the next open closes it.
void Hid_Thread::keepGotten()
{
    if (m_getTarget) {
        *m_getTarget = {m_answer.block, m_data};
        m_getTarget = nullptr;
    }
}

bool Hid_Thread::refuse(bool set, bool opened)
{
    // Reported before the link is given back, so that whoever waits for the link to be
    // idle has the result by then.
    if (!LinkFlags::demo)
        emit transferFinished(set, opened && !LinkFlags::ioEnabled ? TransferResult::IoOff
                                                                   : TransferResult::NoAnswer);
    keepGotten();
    isIdle = true;
    return false;
}

bool Hid_Thread::finish(bool set, bool result, bool acknowledged)
{
    m_cmdHandle.reset();
    lastTransferMs = steadyMs();
    emit transferFinished(set, !result         ? TransferResult::NoAnswer
                               : !acknowledged ? TransferResult::NotAcknowledged
                                               : TransferResult::Done);
    keepGotten();
    isIdle = true;
    return result;
}

bool Hid_Thread::sendBlock(uint did)
{
    if (LinkFlags::encode)
        USBDataEncryption(m_feature.block.data(), SecrecyCode::bytes().data());
    HidDevice* device = openDevice(did);
    return device && device->sendFeatureReport(m_feature.bytes(), sizeof(FeatureReport)) >= 0;
}

int Hid_Thread::payloadReportLength(uint did, int length) const
{
    const int reportLength = entryReportLength(did);
    if (length < 0 || length > int(m_data.size()) || reportLength < 1 || reportLength > kMaxReportLength)
        return 0;
    return reportLength;
}

bool Hid_Thread::sendCmd(int length, bool waitAck)
{
    const uint did = m_current;
    const bool opened = openDevice(did) != nullptr;
    if (!opened || !LinkFlags::ioEnabled || LinkFlags::demo)
        return refuse(true, opened);
    // The listener runs on its own thread and may take the acknowledgement before the
    // call that sent the report has returned: the flag is lowered before sending, not
    // after, or an early acknowledgement would be lost.
    if (waitAck)
        isAck = false;
    if (!sendBlock(did))
        return finish(true, false);
    bool acknowledged = !waitAck || this->waitAck(true);
    if (length == 0)
        return finish(true, true, acknowledged);

    const int reportLength = payloadReportLength(did, length);
    if (reportLength == 0)
        return finish(true, false);
    const int chunk = std::min(length, reportLength);
    std::vector<uchar> report(std::size_t(reportLength) + 1, 0);
    if (waitAck)
        isAck = false;
    for (int sent = 0; sent < length; sent += chunk) {
        const int n = std::min(chunk, length - sent);
        std::memcpy(&report[1], m_data.data() + sent, n);
        std::fill(report.begin() + 1 + n, report.begin() + 1 + chunk, 0);
        HidDevice* device = openDevice(did);
        if (!device || device->write(report.data(), report.size()) < 0)
            return finish(true, false);
        m_pause(8);
    }
    if (waitAck)
        acknowledged = this->waitAck(true) && acknowledged;
    return finish(true, true, acknowledged);
}

void Hid_Thread::drainStaleReports(HidDevice& device)
{
    // Reports of an earlier read that gave up waiting for them are not this read's.
    // Taken without waiting (and so seen in the wire trace), a bounded number.
    std::array<uchar, 4097> report{};
    for (int taken = 0; taken < kMaxStaleReports && device.readTimeout(report.data(), report.size(), 0) > 0;)
        ++taken;
}

bool Hid_Thread::readCmd(int length)
{
    const uint did = m_current;
    HidDevice* opened = openDevice(did);
    if (!opened || !LinkFlags::ioEnabled || LinkFlags::demo)
        return refuse(false, opened);
    const bool encode = LinkFlags::encode;
    drainStaleReports(*opened);
    if (!sendBlock(did))
        return finish(false, false);
    HidDevice* device = openDevice(did);
    if (!device || device->getFeatureReport(m_answer.bytes(), sizeof(FeatureReport)) < 0)
        return finish(false, false);
    if (length == 0) {
        if (encode)
            USBDataDecipher(m_answer.block.data(), SecrecyCode::bytes().data());
        return finish(false, true);
    }

    // A read with bulk data leaves the answer block as the device sent it.
    const int reportLength = payloadReportLength(did, length);
    if (reportLength == 0)
        return finish(false, false);
    const int chunk = std::min(length, reportLength);
    std::vector<uchar> report(std::size_t(reportLength) + 1);
    for (int received = 0; received < length; received += chunk) {
        std::fill(report.begin(), report.end(), 0);
        device = openDevice(did);
        if (!device || device->readTimeout(report.data(), report.size(), kReadTimeoutMs) <= 0)
            return finish(false, false);
        std::memcpy(m_data.data() + received, report.data(), std::min(chunk, length - received));
    }
    return finish(false, true);
}

bool Hid_Thread::waitAck(bool armed)
{
    if (!armed)
        isAck = false;
    m_pause(64);
    if (isAck)
        return true;
    isAck = true;
    m_pause(64);
    return false;
}
