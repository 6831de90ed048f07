#pragma once

#include "device/Framing.h"

#include <QByteArray>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

// Which HID collection of the device a call reaches.
enum class VirtualPort
{
    Command,
    Notification
};

// The protocol side of a virtual device's firmware, shared by the mouse and the keyboard:
// it unscrambles command blocks with its own secrecy code, drops blocks with a wrong
// checksum, collects bulk payloads from output reports, answers get commands (scrambled,
// or plain followed by bulk input reports), and acknowledges with 04 04 00 00 on the
// notification collection. What the commands do to memory is the subclasses' business.
//
// All calls may come from any thread; one mutex guards everything.
class VirtualFirmware
{
public:
    struct Settings
    {
        QByteArray code = "582017";
        int reportLength = 32;
        bool noAck = false;
        bool hang = false;
        int latencyMs = 0;
        int unplugAfter = -1;
        std::array<uchar, 2> version{0x01, 0x05};
    };

    explicit VirtualFirmware(const Settings& settings);
    virtual ~VirtualFirmware();

    int reportLength() const { return m_settings.reportLength; }

    // Plugging: a handle is bound to the generation it was opened in and fails once the
    // device has been pulled out.
    bool isPresent() const;
    quint64 generation() const;
    void setPresent(bool present);
    void setPresenceCallback(std::function<void()> callback);

    // An open handle on one of the ports. As with hidraw, each has its own queue of
    // input reports, empty when it opens. A ready report leaves the device when a handle
    // of its port reads with an empty queue (the host polls the device for it), and goes
    // to every handle of that port then open; one that nobody asks for within 100 ms is
    // gone, so a handle opened later never sees it.
    quint64 openHandle(VirtualPort port);
    void closeHandle(quint64 handle);

    // The HID calls, with hidapi's results (-1 failure). Reports with a report ID other
    // than 0, feature reports of another size than 9 bytes and output reports of
    // another size than the report length fail or are dropped, as on the device.
    int setFeature(quint64 generation, const uchar* data, std::size_t length);
    int getFeature(quint64 generation, uchar* data, std::size_t length);
    int output(quint64 generation, const uchar* data, std::size_t length);
    // timeoutMs < 0 waits without bound.
    int input(quint64 generation, quint64 handle, uchar* data, std::size_t length, int timeoutMs);

    // The two bytes the version read (80H) answers with.
    void setVersion(std::array<uchar, 2> version);

    // Number of valid command blocks taken since start.
    int commandBlocks() const;
    // Of those, the handshakes (00H).
    int handshakes() const;

protected:
    struct Reply
    {
        Block answer{}; // plain; scrambled on the way out unless bulk follows
        QByteArray bulk;
    };

    // Set commands: bytes of payload that follow the block, or -1 for a block the
    // firmware does not know (ignored like a bad checksum).
    virtual int payloadLength(const Block& command) const = 0;
    virtual void apply(const Block& command, const QByteArray& payload) = 0;
    // Get commands other than the handshake and the version read; false when unknown.
    virtual bool answer(const Block& command, Reply& reply) = 0;
    // Called after every applied set command, lock held.
    virtual void memoryChanged() {}

    mutable std::mutex m_mutex;

private:
    using Clock = std::chrono::steady_clock;
    struct InputReport
    {
        Clock::time_point ready;
        QByteArray bytes;
    };
    struct PendingPayload
    {
        Block command{};
        int length = 0;
        QByteArray bytes;
    };

    bool usable(quint64 generation) const;
    void takeBlock(Block block);
    void acknowledge(Clock::duration delay);
    void queueInput(VirtualPort port, QByteArray bytes, Clock::duration delay);
    // Hands the port's next ready report to its open handles.
    void deliver(VirtualPort port, Clock::time_point now);
    void latency() const;
    void unplugIfDue(std::unique_lock<std::mutex>& lock);

    Settings m_settings;
    std::array<uchar, 6> m_code{}; // the secrecy code's six characters
    std::condition_variable m_inputArrived;
    bool m_present = true;
    quint64 m_generation = 1;
    int m_blocks = 0;
    int m_handshakes = 0;
    Reply m_reply;
    PendingPayload m_pending;
    struct Handle
    {
        VirtualPort port;
        std::deque<QByteArray> queue;
    };
    // Per port, the reports not yet handed to a handle.
    std::array<std::deque<InputReport>, 2> m_held;
    std::map<quint64, Handle> m_handles;
    quint64 m_nextHandle = 1;
    std::function<void()> m_presenceCallback;
};
