/*
 * Wraps opened HID handles in a decorator that forwards each call and appends one timestamped text
 * line per call to a trace file. The trace is held by a shared pointer and each wrapped handle
 * keeps a copy, so the file outlives whatever link made the handle. writeLine is the single
 * writer: a mutex serialises it, and it drops lines when the file failed to open.
 */
#include "HidTrace.h"

#include "HidApi.h"

#include <QDebug>
#include <chrono>

namespace {

// "Since start" is since this module was loaded, which is before main() runs.
const auto kStart = std::chrono::steady_clock::now();

const char* channelName(HidTrace::Channel channel)
{
    // Any channel other than Command is written as "ntf".
    return channel == HidTrace::Channel::Command ? "cmd" : "ntf";
}

class TracedDevice final : public HidDevice
{
public:
    // The handle keeps its trace: a link given another trace (or none) while a handle
    // is open, as the listener's is, must not leave it writing to a deleted one.
    TracedDevice(std::unique_ptr<HidDevice> inner, std::shared_ptr<HidTrace> trace, HidTrace::Channel channel)
        : m_inner(std::move(inner)), m_trace(std::move(trace)), m_channel(channel)
    {}
    ~TracedDevice() override
    {
        // The inner handle is closed first, so the close line follows the real close.
        m_inner.reset();
        m_trace->record(m_channel, "close", nullptr, 0);
    }

    int setNonblocking(int nonblock) override { return m_inner->setNonblocking(nonblock); }
    int sendFeatureReport(const uchar* data, std::size_t length) override
    {
        const int result = m_inner->sendFeatureReport(data, length);
        // A successful write is logged with the full length passed, not the call's result, so the
        // trace shows every byte handed over.
        return traced("set-feature", data, result < 0 ? result : int(length));
    }
    int getFeatureReport(uchar* data, std::size_t length) override
    {
        return traced("get-feature", data, m_inner->getFeatureReport(data, length));
    }
    int write(const uchar* data, std::size_t length) override
    {
        const int result = m_inner->write(data, length);
        return traced("write", data, result < 0 ? result : int(length));
    }
    int read(uchar* data, std::size_t length) override
    {
        return tracedRead(data, m_inner->read(data, length));
    }
    int readTimeout(uchar* data, std::size_t length, int milliseconds) override
    {
        return tracedRead(data, m_inner->readTimeout(data, length, milliseconds));
    }

private:
    // Writes show the bytes passed; reads show what the call returned.
    int traced(const char* call, const uchar* data, int result)
    {
        if (result < 0)
            m_trace->recordFailure(m_channel, call);
        else
            m_trace->record(m_channel, call, data, result);
        return result;
    }
    // A zero result (a read that timed out) is passed back with no line; negative results still go
    // to traced() and log ERR.
    int tracedRead(const uchar* data, int result) { return result == 0 ? 0 : traced("read", data, result); }

    std::unique_ptr<HidDevice> m_inner;
    std::shared_ptr<HidTrace> m_trace;
    HidTrace::Channel m_channel;
};

} // namespace

HidTrace::HidTrace(const QString& fileName) : m_file(fileName)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        qWarning().noquote() << "HID trace: cannot open" << fileName << ":" << m_file.errorString();
}

std::shared_ptr<HidTrace> HidTrace::fromEnvironment()
{
    const QString fileName = qEnvironmentVariable("T6CONFIG_HID_TRACE");
    if (fileName.isEmpty())
        return nullptr;
    return std::make_shared<HidTrace>(fileName);
}

std::unique_ptr<HidDevice> HidTrace::traceOpen(std::unique_ptr<HidDevice> device, Channel channel)
{
    if (!device) {
        recordFailure(channel, "open");
        return nullptr;
    }
    record(channel, "open", nullptr, 0);
    // shared_from_this() needs this trace to be owned by a shared_ptr already; the wrapper keeps
    // it alive.
    return std::make_unique<TracedDevice>(std::move(device), shared_from_this(), channel);
}

void HidTrace::record(Channel channel, const char* call, const uchar* bytes, int count)
{
    QByteArray tail;
    if (count > 0) {
        // Hex pairs are separated by spaces, and a leading space joins them to the call name:
        // bytes 0x01 0xAB give " 01 ab".
        tail = QByteArray(reinterpret_cast<const char*>(bytes), count).toHex(' ');
        tail.prepend(' ');
    }
    writeLine(channel, call, tail);
}

void HidTrace::recordFailure(Channel channel, const char* call)
{
    writeLine(channel, call, QByteArrayLiteral(" ERR"));
}

void HidTrace::writeLine(Channel channel, const char* call, const QByteArray& tail)
{
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStart).count();
    // For example, 12.3456 ms on the command channel, writing bytes 0x01 0xAB, gives "12.346 cmd
    // write 01 ab".
    const QByteArray line =
        QByteArray::number(ms, 'f', 3) + ' ' + channelName(channel) + ' ' + call + tail + '\n';
    // The line is built before the lock is taken, so only the write and flush are serialised;
    // flushing each line puts it in the file at once.
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen())
        return;
    m_file.write(line);
    m_file.flush();
}
