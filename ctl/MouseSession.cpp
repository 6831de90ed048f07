/*
 * Wraps one Hid_Thread link for the command-line tool and keeps a record of how its transfers end.
 * The constructor counts every finished transfer and marks the record failed when one does not end
 * as Done. open loads the device table and the product names, then runs the device check. Callers
 * run a batch of commands, then call waitForTransfers, then takeAllAnswered to read and reset the
 * record. Both atomics may be written from pool threads through the direct connection.
 */
#include "MouseSession.h"

#include "device/DeviceTable.h"
#include "device/LinkFlags.h"
#include "settings/AppConfig.h"

#include <QSettings>
#include <QThread>
#include <utility>

MouseSession::MouseSession(std::shared_ptr<HidApi> hid) : m_link(nullptr, std::move(hid))
{
    // Gets run on this thread, sets on the pool: a direct connection counts both.
    QObject::connect(
        &m_link, &Hid_Thread::transferFinished, &m_link,
        [this](bool, Hid_Thread::TransferResult result) {
            ++m_transfers;
            if (result != Hid_Thread::TransferResult::Done)
                m_allAnswered = false;
        },
        Qt::DirectConnection);
}

MouseSession::~MouseSession()
{
    m_link.stopListener();
}

bool MouseSession::open()
{
    QSettings table(QString::fromLatin1(DeviceTable::kResource), QSettings::IniFormat);
    AppConfig config;
    const QStringList names = config.settings().value(QStringLiteral("common/product_name")).toStringList();
    m_link.updateDevices(DeviceTable::read(table, names));
    LinkFlags::encode = DeviceTable::readEncodeFlag(table);
    // The window's device check; its warning goes where the tool's warnings go.
    if (LinkFlags::encode)
        m_link.chkDeviceIsEnCode();
    else
        m_link.reportUndetected(); // nothing could be verified
    // The session opens only when the table enables encoding, the check verified the mouse and
    // demo mode is off.
    if (!LinkFlags::encode || !LinkFlags::verified || LinkFlags::demo)
        return false;
    // Clears any failure recorded during the handshake, so the first batch starts with a clean
    // record.
    takeAllAnswered();
    return true;
}

QString MouseSession::name() const
{
    const QList<DeviceEntry> devices = m_link.devices();
    const uint current = m_link.currentDevice();
    // An out-of-range current index gives an empty name.
    return current < uint(devices.size()) ? devices[current].name : QString();
}

void MouseSession::waitForTransfers()
{
    // Polls every millisecond for at most 30000 rounds, about 30 s. It returns early once the link
    // reports idle.
    for (int waited = 0; !m_link.isIdle && waited < 30000; ++waited)
        QThread::msleep(1);
}

bool MouseSession::takeAllAnswered()
{
    // Reads and resets in one atomic step, so a failure reported at that moment is not lost
    // between the read and the reset.
    return m_allAnswered.exchange(true);
}
