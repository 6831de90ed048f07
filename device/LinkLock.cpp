/*
 * Takes a per-device lock file without waiting and, when another process holds it, builds a
 * message naming the holder. An empty lock-file path counts as held at once, with no file.
 */
#include "LinkLock.h"

#include "hid/HidApi.h"

LinkLock::LinkLock(const HidApi& hid)
{
    const QString path = hid.lockFile();
    if (path.isEmpty()) {
        m_held = true;
        return;
    }
    m_file = std::make_unique<QLockFile>(path);
    // Never waits: the other program may run for hours.
    m_held = m_file->tryLock(0);
}

LinkLock::~LinkLock() = default;

QString LinkLock::refusal() const
{
    qint64 pid = 0;
    QString host, application;
    // getLockInfo reads the holder's process id and application name; when it cannot, the message
    // falls back to naming the lock file.
    if (m_file && m_file->getLockInfo(&pid, &host, &application))
        return QStringLiteral("The mouse is in use by %1 (process %2). Close it, then try again.")
            .arg(application.isEmpty() ? QStringLiteral("another program") : application)
            .arg(pid);
    return QStringLiteral("The mouse is in use by another program (lock file %1). Close it, then try again.")
        .arg(m_file ? m_file->fileName() : QString());
}
