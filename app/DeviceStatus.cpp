#include "DeviceStatus.h"

DeviceStatus::DeviceStatus(QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &DeviceStatus::endBurst);
}

void DeviceStatus::setIoOff(const QString& languageFile)
{
    m_languageFile = languageFile;
    if (!languageFile.isEmpty()) {
        m_burst = {};
        m_quiet.stop();
        show(IoOff);
    } else if (m_state == IoOff) {
        show(Quiet);
    }
}

void DeviceStatus::showFocusOnlyInput()
{
    if (m_state == Quiet)
        show(FocusOnlyInput);
}

void DeviceStatus::transferFinished(bool set, Hid_Thread::TransferResult result)
{
    // Nothing reaches the mouse while I/O is off; that stays the news until it is on.
    if (m_state == IoOff)
        return;
    using Result = Hid_Thread::TransferResult;
    switch (result) {
    case Result::IoOff:
        return;
    case Result::NoAnswer:
        m_burst.unanswered = true;
        show(NoAnswer);
        break;
    case Result::NotAcknowledged:
        ++m_burst.unacknowledged;
        break;
    case Result::Done:
        // An answered read ends the silence; whether a write was saved waits for the burst.
        if (!set && m_state == NoAnswer && !m_burst.unanswered)
            show(Quiet);
        break;
    }
    if (set)
        ++m_burst.commands;
    m_quiet.start();
}

void DeviceStatus::endBurst()
{
    if (m_link && !m_link->isIdle) {
        m_quiet.start();
        return;
    }
    const Burst burst = std::exchange(m_burst, {});
    if (burst.unanswered)
        return; // NoAnswer is already shown
    if (burst.commands == 0) {
        if (m_state == NoAnswer)
            show(Quiet);
        return;
    }
    m_shown = burst;
    show(burst.unacknowledged > 0 ? NotAcknowledged : Saved);
}

void DeviceStatus::show(State state)
{
    m_state = state;
    emit changed();
}
