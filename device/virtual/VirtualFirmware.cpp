#include "VirtualFirmware.h"

#include "FirmwareFraming.h"

#include <QThread>
#include <algorithm>
#include <cstring>

namespace {

// A real controller needs a moment before its acknowledgement is on the bus, and
// longer after a payload, which it stores before acknowledging. The host pauses 8 ms
// after its last report before it starts waiting; an acknowledgement sooner than that
// would go unseen.
constexpr auto kAckDelay = std::chrono::milliseconds(2);
constexpr auto kStoreDelay = std::chrono::milliseconds(12);
// Reports nobody collects pile up in a handle only this far; the oldest go first.
constexpr std::size_t kInputDepth = 64;
// How long the device keeps a ready report that no open handle takes.
constexpr auto kHoldTime = std::chrono::milliseconds(100);

bool isGetCommand(uchar code)
{
    return code == 0x00 || code >= 0x80;
}

} // namespace

VirtualFirmware::VirtualFirmware(const Settings& settings) : m_settings(settings)
{
    for (int i = 0; i < 6 && i < settings.code.size(); ++i)
        m_code[i] = static_cast<uchar>(settings.code[i]);
    // Pulled out after no command at all: never there.
    m_present = settings.unplugAfter != 0;
}

VirtualFirmware::~VirtualFirmware() = default;

bool VirtualFirmware::isPresent() const
{
    std::lock_guard lock(m_mutex);
    return m_present;
}

quint64 VirtualFirmware::generation() const
{
    std::lock_guard lock(m_mutex);
    return m_generation;
}

void VirtualFirmware::setPresent(bool present)
{
    std::function<void()> callback;
    {
        std::lock_guard lock(m_mutex);
        if (m_present == present)
            return;
        m_present = present;
        ++m_generation;
        for (auto& held : m_held)
            held.clear();
        for (auto& [id, handle] : m_handles)
            handle.queue.clear();
        m_pending = {};
        callback = m_presenceCallback;
    }
    m_inputArrived.notify_all();
    if (callback)
        callback();
}

void VirtualFirmware::setPresenceCallback(std::function<void()> callback)
{
    std::lock_guard lock(m_mutex);
    m_presenceCallback = std::move(callback);
}

void VirtualFirmware::setVersion(std::array<uchar, 2> version)
{
    std::lock_guard lock(m_mutex);
    m_settings.version = version;
}

int VirtualFirmware::commandBlocks() const
{
    std::lock_guard lock(m_mutex);
    return m_blocks;
}

int VirtualFirmware::handshakes() const
{
    std::lock_guard lock(m_mutex);
    return m_handshakes;
}

bool VirtualFirmware::usable(quint64 generation) const
{
    return m_present && generation == m_generation;
}

void VirtualFirmware::latency() const
{
    if (m_settings.latencyMs > 0)
        QThread::msleep(m_settings.latencyMs);
}

quint64 VirtualFirmware::openHandle(VirtualPort port)
{
    std::lock_guard lock(m_mutex);
    const quint64 id = m_nextHandle++;
    m_handles.emplace(id, Handle{port, {}});
    return id;
}

void VirtualFirmware::closeHandle(quint64 handle)
{
    std::lock_guard lock(m_mutex);
    m_handles.erase(handle);
}

int VirtualFirmware::setFeature(quint64 generation, const uchar* data, std::size_t length)
{
    latency();
    std::unique_lock lock(m_mutex);
    // The command interface has one feature report: no report ID, 8 bytes.
    if (!usable(generation) || length != sizeof(FeatureReport) || data[0] != 0)
        return -1;
    Block block;
    std::memcpy(block.data(), data + 1, block.size());
    takeBlock(block);
    unplugIfDue(lock);
    return int(length);
}

void VirtualFirmware::takeBlock(Block block)
{
    FirmwareFraming::unscramble(block, m_code);

    m_reply = {};
    m_pending = {};
    if (FirmwareFraming::checksum(block) != block[7])
        return; // not ours or corrupted: no acknowledgement, an all-zero answer
    ++m_blocks;

    const uchar code0 = block[0];
    if (isGetCommand(code0)) {
        Reply reply;
        reply.answer[0] = code0;
        if (code0 == 0x00) {
            ++m_handshakes;
            std::copy(block.begin() + 1, block.begin() + 5, reply.answer.begin() + 1); // echo the challenge
        } else if (code0 == 0x80)
            std::copy(m_settings.version.begin(), m_settings.version.end(), reply.answer.begin() + 1);
        else if (!answer(block, reply))
            reply = {};
        reply.answer[7] = FirmwareFraming::checksum(reply.answer);
        m_reply = reply;
        return;
    }

    const int length = payloadLength(block);
    if (length < 0)
        return;
    m_reply.answer[0] = code0;
    acknowledge(kAckDelay);
    if (length == 0) {
        apply(block, {});
        memoryChanged();
    } else {
        m_pending.command = block;
        m_pending.length = length;
    }
}

void VirtualFirmware::unplugIfDue(std::unique_lock<std::mutex>& lock)
{
    if (m_settings.unplugAfter < 0 || m_blocks < m_settings.unplugAfter || !m_present)
        return;
    lock.unlock();
    setPresent(false);
}

int VirtualFirmware::getFeature(quint64 generation, uchar* data, std::size_t length)
{
    latency();
    std::lock_guard lock(m_mutex);
    if (!usable(generation) || length < sizeof(FeatureReport) || data[0] != 0)
        return -1;
    FeatureReport report;
    report.block = m_reply.answer;
    if (m_reply.bulk.isEmpty()) {
        FirmwareFraming::scramble(report.block, m_code);
    } else {
        // The answer of a bulk read goes out plain, followed by the bulk reports.
        const int chunk = m_settings.reportLength;
        for (int offset = 0; offset < m_reply.bulk.size(); offset += chunk) {
            QByteArray report = m_reply.bulk.mid(offset, chunk);
            report.append(QByteArray(chunk - report.size(), '\0'));
            const auto n = offset / chunk + 1;
            queueInput(VirtualPort::Command, report, std::chrono::milliseconds(m_settings.latencyMs * n));
        }
        m_reply.bulk.clear();
    }
    const std::size_t n = std::min(length, sizeof(FeatureReport));
    std::memcpy(data, report.bytes(), n);
    return int(n);
}

int VirtualFirmware::output(quint64 generation, const uchar* data, std::size_t length)
{
    latency();
    std::lock_guard lock(m_mutex);
    if (!usable(generation) || length < 1 || data[0] != 0)
        return -1;
    // Sent, but not taken: a report of another size than the interface's, or a payload
    // no block announced.
    if (length != std::size_t(m_settings.reportLength) + 1 || m_pending.length == 0)
        return int(length);
    const int carried = std::min<int>(int(length) - 1, m_settings.reportLength);
    const int wanted = m_pending.length - int(m_pending.bytes.size());
    m_pending.bytes.append(reinterpret_cast<const char*>(data + 1), std::min(carried, wanted));
    if (m_pending.bytes.size() >= m_pending.length) {
        const PendingPayload done = std::exchange(m_pending, {});
        apply(done.command, done.bytes);
        memoryChanged();
        acknowledge(kStoreDelay);
    }
    return int(length);
}

void VirtualFirmware::acknowledge(Clock::duration delay)
{
    if (m_settings.noAck)
        return;
    queueInput(VirtualPort::Notification, QByteArray("\x04\x04\x00\x00", 4),
               delay + std::chrono::milliseconds(m_settings.latencyMs));
}

void VirtualFirmware::queueInput(VirtualPort port, QByteArray bytes, Clock::duration delay)
{
    if (m_settings.hang)
        return;
    auto& held = m_held[std::size_t(port)];
    // A port's reports leave the device in the order they were sent.
    auto ready = Clock::now() + delay;
    if (!held.empty())
        ready = std::max(ready, held.back().ready);
    held.push_back({ready, std::move(bytes)});
    m_inputArrived.notify_all();
}

void VirtualFirmware::deliver(VirtualPort port, Clock::time_point now)
{
    auto& held = m_held[std::size_t(port)];
    // Not asked for in time: the host stopped polling, the report is lost.
    while (!held.empty() && held.front().ready + kHoldTime <= now)
        held.pop_front();
    if (held.empty() || held.front().ready > now)
        return;
    for (auto& [id, handle] : m_handles) {
        if (handle.port != port)
            continue;
        if (handle.queue.size() >= kInputDepth)
            handle.queue.pop_front();
        handle.queue.push_back(held.front().bytes);
    }
    held.pop_front();
}

int VirtualFirmware::input(quint64 generation, quint64 handle, uchar* data, std::size_t length, int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    const auto deadline =
        timeoutMs < 0 ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto own = m_handles.find(handle);
        if (!usable(generation) || own == m_handles.end())
            return -1;
        const auto now = Clock::now();
        const VirtualPort port = own->second.port;
        auto& q = own->second.queue;
        if (q.empty())
            deliver(port, now);
        if (!q.empty()) {
            const QByteArray bytes = std::move(q.front());
            q.pop_front();
            const std::size_t n = std::min<std::size_t>(length, std::size_t(bytes.size()));
            std::memcpy(data, bytes.constData(), n);
            return int(n);
        }
        if (now >= deadline)
            return 0;
        // This handle is open, so the port's first held report is ready later.
        auto wakeAt = deadline;
        const auto& held = m_held[std::size_t(port)];
        if (!held.empty())
            wakeAt = std::min(wakeAt, held.front().ready);
        if (wakeAt == Clock::time_point::max())
            m_inputArrived.wait(lock);
        else
            m_inputArrived.wait_until(lock, wakeAt);
    }
}
