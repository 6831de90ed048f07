#pragma once

#include "device/Hid_Thread.h"

#include <QString>
#include <atomic>
#include <memory>

class HidApi;

// The mouse as the command-line tool sees it: the device table, the handshake, and the
// result of every transfer (the link reports each; a get that failed leaves the value
// it was given, so the result is what tells a real answer from none).
class MouseSession
{
public:
    explicit MouseSession(std::shared_ptr<HidApi> hid);
    ~MouseSession();

    // Finds the mouse and runs the handshake. False when it was not found or did not
    // answer; the link has said why through Dialogs::warning.
    bool open();

    Hid_Thread& link() { return m_link; }
    QString name() const;
    // Whether every transfer since the last call was answered (and acknowledged where
    // one was awaited); resets the record.
    bool takeAllAnswered();
    int transfers() const { return m_transfers; }
    // Sets run on the pool: returns once the link is idle again (every wait of the link
    // is bounded, so within seconds; given up after 30 s).
    void waitForTransfers();

private:
    Hid_Thread m_link;
    // Written by the pool thread that ran a set transfer.
    std::atomic<bool> m_allAnswered{true};
    std::atomic<int> m_transfers{0};
};
