#pragma once

#include "DeviceTable.h"
#include "Framing.h"

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

class HidApi;
class HidDevice;
class HidTrace;
class QWidget;

// The link's entry per device-table record.
struct DeviceEntry
{
    qint32 id = 0;
    QString name;
    qint32 type = -1;
    QString path;  // command interface; empty when not found or after a failed open
    QString path2; // notification interface; empty when not found or after removal
    qint32 reportLength = 0;
};

// The device link. The thread itself is never started: get transfers run on the
// caller's (GUI) thread, set transfers and the listener on the global thread pool, and
// isIdle is what serialises them.
class Hid_Thread : public QThread
{
    Q_OBJECT

public:
    // Every read of an input report waits at most this long; a read that expires fails
    // the transfer like a failed report.
    static constexpr int kReadTimeoutMs = 1000;

    explicit Hid_Thread(QWidget* owner = nullptr, std::shared_ptr<HidApi> hid = nullptr);
    ~Hid_Thread() override;

    void setOwner(QWidget* owner) { m_owner = owner; }
    QWidget* owner() const { return m_owner; }
    void setTrace(std::shared_ptr<HidTrace> trace);

    // Every fixed pause of the protocol goes through this (QThread::msleep by default),
    // so that a benchmark can tell the pauses from the link's own work.
    using Pause = std::function<void(int milliseconds)>;
    void setPause(Pause pause) { m_pause = std::move(pause); }

    // Transport.
    void updateDevices(const QList<DeviceInfo>& records);
    HidDevice* openDevice(uint did);
    HidDevice* openDevice2(uint did);
    bool sendCmd(int length, bool waitAck);
    bool readCmd(int length);
    void waitAck();

    QList<DeviceEntry> devices() const;
    uint currentDevice() const { return m_current; }

    // The buffers every command fills before a transfer and reads after it.
    FeatureReport& featureReport() { return m_feature; }
    FeatureReport& answerReport() { return m_answer; }
    std::array<uchar, 512>& dataBuffer() { return m_data; }

    std::atomic<bool> isIdle{true};
    std::atomic<bool> isListening{false};
    std::atomic<bool> isAck{true};

private:
    bool release(bool result);
    bool finish(bool result);
    int entryReportLength(uint did) const;
    void forgetPath(uint did, const QString& path, QString DeviceEntry::*which);

    QWidget* m_owner = nullptr;
    Pause m_pause;
    std::shared_ptr<HidApi> m_hid;
    std::shared_ptr<HidTrace> m_trace;
    mutable QMutex m_devicesMutex; // the listener empties path2 from the pool
    QList<DeviceEntry> m_devices;
    std::atomic<uint> m_current{1};
    std::unique_ptr<HidDevice> m_cmdHandle;
    std::unique_ptr<HidDevice> m_ntfHandle;
    QFuture<void> m_listener;
    FeatureReport m_feature;
    FeatureReport m_answer;
    std::array<uchar, 512> m_data{};
};
