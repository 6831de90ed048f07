#pragma once

#include "device/Hid_Thread.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <utility>

// What the bottom bar's status line tells the user about the mouse, from the link's
// transfer results. The commands of one action (a page's apply, ALL SAVE, a profile
// switch) reach the link in a burst; a burst ends when no transfer has finished for
// kQuietMs and none is running (a slow mouse takes longer than that per transfer), and
// only then is its outcome shown, so that "saved" is never shown while the rest of the
// burst may still fail. A mouse that does not answer is shown at once.
class DeviceStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY changed)
    // Of the last burst: its set commands, and how many of them were not acknowledged.
    Q_PROPERTY(int commands READ commands NOTIFY changed)
    Q_PROPERTY(int unacknowledged READ unacknowledged NOTIFY changed)
    // The language file that failed its check while the state is IoOff.
    Q_PROPERTY(QString languageFile READ languageFile NOTIFY changed)

public:
    enum State
    {
        Quiet,           // nothing to say (yet)
        Saved,           // every set command of the last burst was acknowledged
        NotAcknowledged, // some were not
        NoAnswer,        // the mouse does not answer
        IoOff,           // device I/O is off: the language file failed its check
        FocusOnlyInput   // not about the mouse: keys reach the program only while it has the focus
    };
    Q_ENUM(State)

    static constexpr int kQuietMs = 400;

    explicit DeviceStatus(QObject* parent = nullptr);

    State state() const { return m_state; }
    int commands() const { return m_shown.commands; }
    int unacknowledged() const { return m_shown.unacknowledged; }
    QString languageFile() const { return m_languageFile; }

    // Said once at start where the desktop gives no system-wide input (Wayland without
    // X11), until the first news of the mouse replaces it.
    void showFocusOnlyInput();
    // The link whose transfers are reported; a running transfer holds the burst open.
    void setLink(const Hid_Thread* link) { m_link = link; }
    // Device I/O turned off (the file that failed) or back on (an empty name).
    void setIoOff(const QString& languageFile);

public slots:
    void transferFinished(bool set, Hid_Thread::TransferResult result);

signals:
    void changed();

private:
    struct Burst
    {
        int commands = 0;
        int unacknowledged = 0;
        bool unanswered = false;
    };

    void endBurst();
    void show(State state);

    const Hid_Thread* m_link = nullptr;
    State m_state = Quiet;
    QString m_languageFile;
    Burst m_burst;
    Burst m_shown;
    QTimer m_quiet;
};
