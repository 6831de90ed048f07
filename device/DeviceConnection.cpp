// Hid_Thread: selecting the current device, the secrecy-code handshake and the
// listener of the notification interface.

#include "Hid_Thread.h"
#include "LinkFlags.h"
#include "common/Dialogs.h"
#include "common/Paths.h"
#include "device/hid/HidApi.h"

#include <QDateTime>
#include <QDebug>
#include <QRandomGenerator>
#include <QSettings>
#include <QtConcurrent>

namespace {

const QString kDemoCode = QStringLiteral("m-corvel");
const QString kDefaultCode = QStringLiteral("582017");

} // namespace

void Hid_Thread::swichCurDevice(uint did)
{
    if (did != m_current) {
        m_current = did;
        startListener(did);
    }
    chkDeviceIsEnCode();
}

void Hid_Thread::chkDeviceIsEnCode()
{
    if (!LinkFlags::encode)
        return;
    const uint did = m_current;
    QString code;
    if (did == 0 || did == 1) {
        const QSettings config(Paths::apConfig(), QSettings::IniFormat);
        code = config.value(QStringLiteral("common/sCode") + QString::number(did), kDefaultCode).toString();
    }
    SecrecyCode::store(code); // only a code of six characters is taken

    // Seeded with whole seconds: two handshakes in the same second send the same challenge.
    QRandomGenerator random{quint32(QDateTime::currentSecsSinceEpoch())};
    uchar challenge[4];
    for (uchar& byte : challenge)
        byte = uchar(random.generate() & 0xFF);
    uchar echo[4] = {challenge[0], challenge[1], challenge[2], challenge[3]};

    // Only an answered transfer counts: a busy link or a failed read hands the
    // challenge (or zeros) back unchanged, which is not an answer.
    const bool answered = hid_00H_GetSecrecyCode(echo[0], echo[1], echo[2], echo[3]) &&
                          std::equal(std::begin(echo), std::end(echo), std::begin(challenge));
    if (answered) {
        qDebug("Device Connect");
        LinkFlags::verified = true;
        if (!listenerRunning())
            startListener(did);
        return;
    }
    qDebug("Device Error");
    LinkFlags::verified = false;
    if (code == kDemoCode) {
        LinkFlags::demo = true;
        LinkFlags::verified = true;
        LinkFlags::encode = false;
        return;
    }
    reportUndetected();
}

QString Hid_Thread::undetectedText() const
{
    QString name = QStringLiteral("T6");
    QString denied;
    {
        QMutexLocker lock(&m_devicesMutex);
        if (m_current < uint(m_devices.size()))
            name = m_devices[m_current].name;
        denied = m_deniedPath;
    }
    // Found but not ours to open: saying "not detected" would send the user looking
    // for a cable fault.
    if (!denied.isEmpty())
        return QStringLiteral("%1 was found at %2, but permission to use it was denied. Install the "
                              "udev rule 70-t6config.rules (the t6config package installs it), then "
                              "plug the mouse in again.")
            .arg(name, denied);
    return QStringLiteral("Can not detect %1 !").arg(name);
}

void Hid_Thread::reportUndetected()
{
    Dialogs::warning(m_owner ? m_owner->property("windowTitle").toString() : QString(), undetectedText());
    if (m_owner)
        QMetaObject::invokeMethod(m_owner, "close", Qt::QueuedConnection);
}

bool Hid_Thread::hid_00H_GetSecrecyCode(uchar& byte1, uchar& byte2, uchar& byte3, uchar& byte4)
{
    const GetResult result = runGet({0x00, byte1, byte2, byte3, byte4}, {}, nullptr, 0, "cmd Failed 00");
    if (result == GetResult::Busy)
        return false;
    byte1 = answer()[1];
    byte2 = answer()[2];
    byte3 = answer()[3];
    byte4 = answer()[4];
    return result == GetResult::Done;
}

bool Hid_Thread::listenerRunning() const
{
    return isListening && m_listener.isRunning();
}

void Hid_Thread::startListener(uint did)
{
    stopListener();
    isListening = true;
    m_listener = QtConcurrent::run(&m_pool, &Hid_Thread::listenDevice, this, did);
}

void Hid_Thread::stopListener()
{
    // The task notices the cleared flag within one slice of a poll.
    isListening = false;
    m_listener.waitForFinished();
}

void Hid_Thread::listenDevice(uint did)
{
    {
        QMutexLocker lock(&m_devicesMutex);
        if (did >= uint(m_devices.size()) || m_devices[did].path2.isEmpty())
            return;
    }
    bool removed = false;
    while (isListening) {
        HidDevice* notification = openDevice2(did); // empties path2 when it fails
        if (!notification) {
            removed = true;
            break;
        }
        // One poll of at most 500 ms on one handle; in slices while the link is busy.
        const bool busy = steadyMs() - lastTransferMs < kListenBusyMs;
        const int slice = busy ? kListenSliceMs : kListenPollMs;
        uchar report[4] = {};
        int got = 0;
        for (int waited = 0; got == 0 && isListening && waited < kListenPollMs; waited += slice)
            got = notification->readTimeout(report, sizeof report, slice);
        if (got == 4 && report[0] == 0x04 && report[1] == 0x04 && report[2] == 0x00 && report[3] == 0x00)
            isAck = true;
        m_ntfHandle.reset();
    }
    if (!removed)
        return;
    qDebug("Device removed");
    isListening = false;
}
