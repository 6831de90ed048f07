#pragma once

#include "device/Framing.h"

#include <QByteArray>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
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

    // The HID calls, with hidapi's results (-1 failure).
    int setFeature(quint64 generation, const uchar* data, std::size_t length);
    int getFeature(quint64 generation, uchar* data, std::size_t length);
    int output(quint64 generation, const uchar* data, std::size_t length);
    // timeoutMs < 0 waits without bound.
    int input(quint64 generation, VirtualPort port, uchar* data, std::size_t length, int timeoutMs);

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
    void latency() const;
    void unplugIfDue(std::unique_lock<std::mutex>& lock);
    std::deque<InputReport>& queue(VirtualPort port);

    Settings m_settings;
    std::array<uchar, 6> m_code{}; // the secrecy code's six characters
    std::condition_variable m_inputArrived;
    bool m_present = true;
    quint64 m_generation = 1;
    int m_blocks = 0;
    int m_handshakes = 0;
    Reply m_reply;
    PendingPayload m_pending;
    std::deque<InputReport> m_commandInput;
    std::deque<InputReport> m_notificationInput;
    std::function<void()> m_presenceCallback;
};
