#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

class HidApi;

// Keeps a second program (another window, t6ctl) from talking to the mouse while one
// does: their transfers would interleave on the device and each would read the other's
// answers. A lock file (QLockFile: the holder's process id, taken over when that
// process is gone), not a socket: nothing has to answer it, and a crashed holder does
// not block the next start.
class LinkLock
{
public:
    // Takes the lock of hid's devices; with nothing to lock it is held at once.
    explicit LinkLock(const HidApi& hid);
    ~LinkLock();

    bool held() const { return m_held; }
    // Why it is not held: who has the mouse, and what to do.
    QString refusal() const;

private:
    std::unique_ptr<QLockFile> m_file;
    bool m_held = false;
};
