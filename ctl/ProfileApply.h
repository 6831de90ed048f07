#pragma once

#include <QString>
#include <functional>

class MouseSession;
class ProfileStore;

// Sends a stored profile to the mouse, every setting of it, in the order of the pages:
// key matrix and scroll swap, DPI values, stage, report rate, stage indicator colours,
// lighting palette and effect, then the macros bound to the mouse. Each step is the
// bridge's own call (which stores what it sends, unchanged here) and is reported with
// its outcome and time.
class ProfileApply
{
public:
    struct Step
    {
        QString name;
        int commands = 0; // transfers the step ran
        bool ok = false;
        qint64 microseconds = 0;
    };
    using Progress = std::function<void(const Step&)>;

    ProfileApply(MouseSession& session, ProfileStore& profiles);
    // False when a step failed; the later steps still run, as in the window.
    bool run(const Progress& progress);

private:
    MouseSession& m_session;
    ProfileStore& m_profiles;
};
