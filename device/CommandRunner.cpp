// Hid_Thread: the frame every command runs in.

#include "Hid_Thread.h"
#include "LinkFlags.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent>
#include <algorithm>
#include <cstring>

namespace {

Block blockOf(std::initializer_list<uchar> bytes, bool withChecksum)
{
    Block block{};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), 7), block.begin());
    if (withChecksum)
        block[7] = hidCS(block.data());
    return block;
}

} // namespace

bool Hid_Thread::waitIdle()
{
    // Events are processed while waiting, so the window stays alive (it paints, its
    // animations and timers run) and another command may be issued from inside the
    // wait; it waits in turn. The user's input waits until no wait is running: a click
    // handled inside one would issue its command from a nested loop and claim the link
    // before the command waiting here, so commands would reach the mouse newest first.
    bool claimed = isIdle.exchange(false);
    if (claimed)
        return true;
    ++m_waits;
    for (int round = 0; round < kIdleRounds && !claimed; ++round) {
        m_pause(8);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        claimed = isIdle.exchange(false);
    }
    --m_waits;
    // The window system does not wake the loop again for input it has delivered.
    QTimer::singleShot(0, this, &Hid_Thread::releaseHeldInput);
    return claimed;
}

void Hid_Thread::releaseHeldInput()
{
    if (m_waits > 0)
        QTimer::singleShot(0, this, &Hid_Thread::releaseHeldInput);
    else
        QCoreApplication::processEvents();
}

void Hid_Thread::runSet(std::initializer_list<uchar> block, const uchar* payload, int length, Ack ack,
                        After after)
{
    const uchar code = *block.begin();
    if (!waitIdle()) {
        // The transfer before this one has not given the link back.
        qDebug("cmd Failed %02X", code);
        if (!LinkFlags::demo)
            emit transferFinished(true, TransferResult::NoAnswer);
        return;
    }
    m_feature = {0x00, blockOf(block, true)};
    if (payload && length > 0)
        std::memcpy(m_data.data(), payload, std::min<std::size_t>(length, m_data.size()));
    // Nobody waits for the transfer; destruction waits for the link's pool.
    (void)QtConcurrent::run(&m_pool, &Hid_Thread::sendCmd, this, length, ack == Ack::Wait);
    if (after == After::Pause)
        m_pause(8);
}

Hid_Thread::GetResult Hid_Thread::runGet(std::initializer_list<uchar> block,
                                         std::initializer_list<uchar> preload, const uchar* bulk, int length,
                                         const char* busyMessage)
{
    if (!waitIdle()) {
        qDebug("%s", busyMessage);
        if (!LinkFlags::demo)
            emit transferFinished(false, TransferResult::NoAnswer);
        return GetResult::Busy;
    }
    m_feature = {0x00, blockOf(block, true)};
    m_answer = {0x00, blockOf(preload, false)};
    if (bulk && length > 0)
        std::memcpy(m_data.data(), bulk, std::min<std::size_t>(length, m_data.size()));
    Gotten gotten;
    m_getTarget = &gotten;
    const bool done = waitForTransfer(QtConcurrent::run(&m_pool, &Hid_Thread::readCmd, this, length));
    // Handed over before the caller reads it, with no event processed in between.
    m_gotten = gotten;
    return done ? GetResult::Done : GetResult::Failed;
}

bool Hid_Thread::waitForTransfer(QFuture<bool> transfer)
{
    // The transfer has a bound of its own (every read of it times out), so this wait
    // ends. User input waits meanwhile, for the reason given in waitIdle. The loop runs
    // even for a transfer already done: the watcher's news is posted after the
    // transfer's transferFinished, so the caller returns with that delivered, as it
    // was when gets ran on this thread.
    // Without an event loop on this thread (a program without an application object,
    // or a worker thread) there is nothing to keep alive: plain waiting it is.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() != QThread::currentThread())
        return transfer.result();
    ++m_waits;
    QEventLoop loop;
    QFutureWatcher<bool> watcher;
    connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(transfer);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    --m_waits;
    QTimer::singleShot(0, this, &Hid_Thread::releaseHeldInput);
    return transfer.result();
}

void Hid_Thread::copyData(uchar* to, int length) const
{
    std::memcpy(to, m_data.data(), std::min<std::size_t>(length, m_data.size()));
}
