#pragma once

#include "DeviceTable.h"
#include "Framing.h"
#include "hid/HidTrace.h"

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>

class HidApi;
class HidDevice;
class QObject;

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
    // At most this many reports left over from an earlier read are drained.
    static constexpr int kMaxStaleReports = 64;
    // waitIdle gives up after this many rounds of 8 ms.
    static constexpr int kIdleRounds = 255;
    // The listener reopens the notification interface every poll. Within
    // kListenBusyMs of a transfer it reads in slices of kListenSliceMs, so that a stop
    // (a command-line run ends right after its last transfer) is noticed within one
    // slice; an idle link reads whole polls and wakes the program twice a second.
    static constexpr int kListenPollMs = 500;
    static constexpr int kListenSliceMs = 20;
    static constexpr int kListenBusyMs = 2000;

    // How a transfer ended, as the window tells the user.
    enum class TransferResult
    {
        Done,
        NotAcknowledged, // sent, but no acknowledgement came within its wait
        NoAnswer,        // the device could not be opened, refused a report or stayed silent
        IoOff            // device I/O is turned off; nothing was sent
    };
    Q_ENUM(TransferResult)

    explicit Hid_Thread(QObject* owner = nullptr, std::shared_ptr<HidApi> hid = nullptr);
    ~Hid_Thread() override;

    // The window whose title the warnings carry and which is closed after one.
    void setOwner(QObject* owner) { m_owner = owner; }
    QObject* owner() const { return m_owner; }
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
    // False when the acknowledgement did not come within the first of its two pauses.
    // armed: the flag was lowered before the report was sent (else it is lowered here).
    bool waitAck(bool armed = false);

    // Command runner: waits until the link is idle (at most kIdleRounds x 8 ms, with
    // event processing but the user's input held back) and takes it.
    bool waitIdle();
    // Hands the input held back by waits to the window once no wait is running.
    void releaseHeldInput();

    // Listener of the notification interface.
    void startListener(uint did);
    void stopListener();
    void listenDevice(uint did);
    bool listenerRunning() const;

    // The warning "Can not detect %1 !" (or, when the system refused this user the mouse,
    // what to do about it) and the close of the owner window.
    void reportUndetected();

    QList<DeviceEntry> devices() const;
    uint currentDevice() const { return m_current; }

    // The buffers every command fills before a transfer and reads after it.
    FeatureReport& featureReport() { return m_feature; }
    FeatureReport& answerReport() { return m_answer; }
    std::array<uchar, 512>& dataBuffer() { return m_data; }

    std::atomic<bool> isIdle{true};
    std::atomic<bool> isListening{false};
    std::atomic<bool> isAck{true};
    // When the last transfer ended, on the steady clock, in milliseconds.
    std::atomic<qint64> lastTransferMs{0};
    static qint64 steadyMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

signals:
    // Every transfer's end (set: a command that writes to the device), emitted on the
    // thread that ran it; nothing in demo mode, where no device is expected.
    void transferFinished(bool set, Hid_Thread::TransferResult result);

public slots:
    uchar hidCS(uchar* cmd) { return ::hidCS(cmd); }
    void USBDataEncryption(uchar FIFOBuf[], uchar SecrecyCode[])
    {
        ::USBDataEncryption(FIFOBuf, SecrecyCode);
    }
    void USBDataDecipher(uchar FIFOBuf[], uchar SecrecyCode[]) { ::USBDataDecipher(FIFOBuf, SecrecyCode); }

    // Discovery and connection.
    void swichCurDevice(uint did);
    void chkDeviceIsEnCode();
    // Returns whether the transfer ran and succeeded; the four bytes are the answer.
    bool hid_00H_GetSecrecyCode(uchar& byte1, uchar& byte2, uchar& byte3, uchar& byte4);

    // Mouse commands.
    void hid_01H_SetReportRate(uchar rate);
    void hid_03H_SetFunctionOption(uchar type, uchar rate, uchar option1, uchar option2);
    void hid_07H_SetLEDInstructFunction(uchar type, uchar option1, uchar option2, uchar option3);
    void hid_0BH_SetCurrentDPIStage(uchar dpiStage);
    void hid_0DH_SetRGBLedEffect(uchar effect, uchar option1, uchar option2);
    void hid_10H_SetLED8StageColor(uchar type, uchar* src24);
    void hid_11H_SetDPISet(uchar dpiStage, uchar* src8);
    void hid_12H_SetKeyMatrix(uchar* src64);
    void hid_13H_SetMacroKey(uchar macroId, uchar* src128);
    void hid_81H_GetReportRate(uchar& rate);
    void hid_83H_GetFunctionOption(uchar& type, uchar& option1, uchar& option2);
    bool hid_87H_GetLEDInstructFunction(uchar type, uchar& option1, uchar& option2, uchar& option3);
    void hid_8BH_GetCurrentDPIStage(uchar& dpiStage);
    void hid_8DH_GetRGBLedEffect(uchar& effect, uchar& option1, uchar& option2);
    void hid_90H_GetLED8StageColor(uchar type, uchar* src24);
    bool hid_91H_GetDPISet(uchar& dpiMAXStage, uchar* src8);
    void hid_92H_GetKeyMatrix(uchar* src64);
    void hid_93H_GetMacroKey(uchar macroId, uchar* src128);

    // Keyboard commands.
    void hid_02H_SetCurrentProfile(uchar profile);
    void hid_03H_SetKeyboardoption(uchar byte1, uchar byte2, uchar byte3, uchar byte4);
    void hid_04H_SetButtonSensitivity(uchar sens1, uchar sens2, uchar sens3, uchar sens4);
    void hid_07H_SetControlIndicatorLight(uchar effect, uchar frequenty);
    void hid_08H_SetLEDType(uchar option, uchar effect, uchar speed, uchar light, uchar color,
                            uchar direction);
    void hid_09H_SetKeyboardMode(uchar mode);
    void hid_0DH_SetKeyMatrix(uchar* src512);
    void hid_0EH_SetKeyOnOff(uchar* src21);
    void hid_11H_SetMacroKey(uchar macroId, uchar* src192);
    void hid_12H_SetUserPicture(uchar index, uchar option, uchar* src512);
    void hid_13H_SetRecoveryData();
    void hid_14H_SetColor(uchar index, uchar rValue, uchar gValue, uchar bValue);
    void hid_80H_GetFWVersion(QString& version);
    void hid_82H_GetCurrentProfile(uchar& profile);
    void hid_83H_GetKeyboardoption(uchar& byte1, uchar& byte2, uchar& byte3, uchar& byte4);
    void hid_84H_GetButtonSensitivity(uchar& sens1, uchar& sens2, uchar& sens3, uchar& sens4);
    void hid_88H_GetLEDType(uchar& effect, uchar& speed, uchar& light, uchar& color, uchar& direction);
    void hid_89H_GetKeyboardMode(uchar& mode);
    void hid_8DH_GetKeyMatrix(uchar* src512);
    void hid_8EH_GetKeyOnOff(uchar* src21);
    void hid_91H_GetMacroKey(uchar macroId, uchar* src192);
    void hid_92H_GetUserPicture(uchar index, uchar* src512);
    void hid_94H_GetColor(uchar index, uchar& rValue, uchar& gValue, uchar& bValue);

private:
    // The warning of reportUndetected for the current device.
    QString undetectedText() const;
    // How many waits for idle are running on the GUI thread (they can nest).
    int m_waits = 0;

    enum class Ack
    {
        Wait,
        None
    };
    enum class After
    {
        Pause,
        Return
    };
    enum class GetResult
    {
        Busy,
        Failed,
        Done
    };

    // The two command frames: fill the block (checksum added here) and the payload or
    // preload, then transfer on the pool (set) or right here (get).
    void runSet(std::initializer_list<uchar> block, const uchar* payload, int length, Ack ack, After after);
    GetResult runGet(std::initializer_list<uchar> block, std::initializer_list<uchar> preload,
                     const uchar* bulk = nullptr, int length = 0, const char* busyMessage = "cmd Failed");
    // What the last get received: read right after runGet returns.
    const Block& answer() const { return m_gotten.answer; }
    void copyData(uchar* to, int length) const;
    // Waits for a transfer on the pool with the window's events processed, as waitIdle
    // does, so that a slow mouse does not freeze the window.
    bool waitForTransfer(QFuture<bool> transfer);

    // A transfer refused before anything was sent: the link is given back and the refusal
    // reported (opened: whether the command interface could be opened).
    bool refuse(bool set, bool opened);
    // The end of a transfer that reached the device: closes the handle, gives the link
    // back and reports the result.
    bool finish(bool set, bool result, bool acknowledged = true);
    // Hands a get's answer and data to its caller's copy (see m_getTarget).
    void keepGotten();
    // Opens the interface at entry did's path (or path2) into handle, which is closed
    // first; a failed open forgets the path.
    HidDevice* openInterface(uint did, QString DeviceEntry::*which, std::unique_ptr<HidDevice>& handle,
                             HidTrace::Channel channel);
    // The command block (scrambled when the encode flag is set) as a feature report.
    bool sendBlock(uint did);
    // The report length a payload of length bytes travels in; 0 when either is unusable.
    int payloadReportLength(uint did, int length) const;
    void drainStaleReports(HidDevice& device);
    int entryReportLength(uint did) const;
    void forgetPath(uint did, const QString& path, QString DeviceEntry::*which);

    QObject* m_owner = nullptr;
    Pause m_pause;
    std::shared_ptr<HidApi> m_hid;
    std::shared_ptr<HidTrace> m_trace;
    mutable QMutex m_devicesMutex; // the listener empties path2 from the pool
    QList<DeviceEntry> m_devices;
    QString m_deniedPath; // the path the system last refused for lack of permission; empty after an open
    std::atomic<uint> m_current{1};
    std::unique_ptr<HidDevice> m_cmdHandle;
    std::unique_ptr<HidDevice> m_ntfHandle;
    QFuture<void> m_listener;
    FeatureReport m_feature;
    FeatureReport m_answer;
    std::array<uchar, 512> m_data{};
    // A get's answer and data, copied by the transfer before it gives the link back:
    // while its caller waits with events processed, another command may take the link
    // and refill m_answer and m_data.
    struct Gotten
    {
        Block answer{};
        std::array<uchar, 512> data{};
    };
    Gotten* m_getTarget = nullptr; // the running get's copy; set only while it holds the link
    Gotten m_gotten;
    // Transfers and the listener run here, not on the application's shared pool, whose
    // threads may all be busy with other work (decoding sounds) when a get must start.
    QThreadPool m_pool;
};
