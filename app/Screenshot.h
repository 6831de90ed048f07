#pragma once

#include "CommandLine.h"

#include <QString>

class Program;

// --screenshot=FILE renders the window to FILE (PNG) once the start-up animation has
// ended and quits; --skin=N shows skin N meanwhile, and --show=settings opens the
// global settings (--show=0 .. 3 a function page) before the picture is taken. Message boxes are not shown
// but written to standard error, so that this runs without anyone at the screen (and on the offscreen
// platform, which is how the README's picture is made).
class Screenshot
{
public:
    explicit Screenshot(const CommandLine::ScreenshotOptions& options);

    bool requested() const { return !m_file.isEmpty(); }
    // Before the first device check: the boxes go to standard error.
    void prepare() const;
    // After start-up: the skin, then the picture and the end of the program.
    void schedule(Program& program) const;

private:
    QString m_file;
    int m_skin = 0;
    QString m_show;
    int m_delayMs = 6000;
};
