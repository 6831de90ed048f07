#pragma once

#include <QFile>
#include <QMutex>
#include <QString>
#include <memory>

class HidDevice;

// The wire trace: one line per HID call that opens, closes or moves bytes,
//   <ms since start, 3 decimals> <cmd|ntf> <open|close|set-feature|get-feature|write|read> <bytes>
// with the bytes as lower-case hex pairs exactly as passed to or returned from the call,
// or ERR when the call failed. Open and close carry no bytes; a read that timed out
// moved nothing and is not written.
class HidTrace : public std::enable_shared_from_this<HidTrace>
{
public:
    enum class Channel
    {
        Command,
        Notification
    };

    explicit HidTrace(const QString& fileName);

    // The trace named by T6CONFIG_HID_TRACE, or null when it is not set.
    static std::shared_ptr<HidTrace> fromEnvironment();

    // Wraps an opened device so that its calls are traced, and records the open
    // itself (ERR when device is null). The trace must be owned by a shared pointer;
    // the wrapped device shares it.
    std::unique_ptr<HidDevice> traceOpen(std::unique_ptr<HidDevice> device, Channel channel);

    void record(Channel channel, const char* call, const uchar* bytes, int count);
    void recordFailure(Channel channel, const char* call);

private:
    void writeLine(Channel channel, const char* call, const QByteArray& tail);

    QMutex m_mutex;
    QFile m_file;
};
