#pragma once

#include <QStringList>
#include <optional>

// The program's command line. --help and --version are answered before anything else
// happens (no window system, no device); an option the program does not know, or a
// --virtual-mouse option it cannot read, is a usage error: one line naming it and the
// usage hint on standard error, exit status 2.
namespace CommandLine {

inline constexpr int kUsageError = 2;

// The exit status when the program must end here, nothing when it runs on.
// Before the application object: answers --help and --version.
std::optional<int> answerEarly(const QStringList& arguments);
// After it (Qt's own options taken out): refuses what it does not know.
std::optional<int> check(const QStringList& arguments);

QString usage();

// What --screenshot, --skin and --show ask for (file empty when no picture is asked),
// read by the same parser as the check, so "--show 2" and "--show=2" mean the same.
struct ScreenshotOptions
{
    QString file;
    int skin = 0;
    QString show;
};
ScreenshotOptions screenshotOptions(const QStringList& arguments);

} // namespace CommandLine
