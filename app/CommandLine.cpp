/*
 * Reads the program's arguments with one parser set-up (Parser) that each entry point builds
 * afresh from the list it is given. usage renders the help text; answerEarly answers --help,
 * --version and --data-dir before the application object exists, leaving parse errors alone. check
 * runs later and turns a parse error, a stray argument, or a bad --skin, --show or --virtual-mouse
 * value into one message on standard error and kUsageError. screenshotOptions then reads the
 * screenshot values. The first failing test in check decides the message.
 */
#include "CommandLine.h"

#include "device/virtual/VirtualOptions.h"
#include "settings/DataRoots.h"

#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

namespace {

// Comes from the build's T6CONFIG_VERSION macro; printed after "t6config " by --version.
const char* const kVersion = T6CONFIG_VERSION;

// Converts to the local 8-bit encoding and flushes at once, so the text is out before the caller
// ends the program with the returned status.
void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Keeps the parser and its options together, so isSet and value can be asked with the same option
// objects that were registered.
struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and end.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and end.")};
    // Its value is checked only in check, through VirtualOptions::parse.
    QCommandLineOption virtualMouse{
        QStringLiteral("virtual-mouse"),
        QStringLiteral(
            "Use the virtual T6 mouse instead of the machine's HID devices. OPTIONS, comma-separated: "
            "sensor=0..3, stages=1..8, logoled=0|1, code=XXXXXX, state=FILE, absent, noaccess, noack, hang, "
            "unplug-after=N, latency=MS."),
        QStringLiteral("OPTIONS")};
    QCommandLineOption dataDir{
        QStringLiteral("data-dir"),
        QStringLiteral("Show the folder of your settings, profiles and macros and end.")};
    QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        QStringLiteral("Render the window to FILE (PNG) after the start-up and end."),
        QStringLiteral("FILE")};
    // check accepts only "1" or "2"; screenshotOptions turns the value into a number.
    QCommandLineOption skin{QStringLiteral("skin"), QStringLiteral("With --screenshot: show skin N."),
                            QStringLiteral("N")};
    // check accepts only "settings" or "0" to "3".
    QCommandLineOption show{
        QStringLiteral("show"),
        QStringLiteral("With --screenshot: open settings (the global settings) or page 0..3 first."),
        QStringLiteral("WHAT")};

    Parser()
    {
        parser.setApplicationDescription(
            QStringLiteral("Configures the T6 USB gaming mouse.\n\n"
                           "Environment:\n"
                           "  T6CONFIG_VIRTUAL_MOUSE=OPTIONS   as --virtual-mouse=OPTIONS\n"
                           "  T6CONFIG_HID_TRACE=FILE          append one line per HID call to FILE\n"
                           "  T6CONFIG_FIRST_FRAME_PROBE=1     print the time to the first frame and end\n"
                           "  T6CONFIG_FRAME_STATS=1           print frame statistics\n"
                           "  QT_QUICK_BACKEND                 Qt's choice of renderer"));
        // The options are registered here, before any parse; the help text lists them in this
        // order.
        parser.addOptions({help, version, dataDir, virtualMouse, screenshot, skin, show});
        // Qt's own options are single-dash words ("-reverse", "-qmljsdebugger=..."): read as
        // bundled letters, "-reverse" would hold a -v and only print the version.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }

    // "--virtual-mouse" stands alone as well as with a value.
    bool parse(QStringList arguments)
    {
        // The list is taken by value, so this rewrite leaves the caller's list alone. Without the
        // "=", the parser would take the next argument as the value: "--virtual-mouse
        // --screenshot=a.png" would read "--screenshot=a.png" as the mouse's options. Only the
        // exact bare spelling is changed; "--virtual-mouse=noack" passes as it is.
        for (QString& argument : arguments)
            if (argument == QLatin1String("--virtual-mouse"))
                argument += QLatin1Char('=');
        // False on an unknown option or a value option without its value; errorText then holds the
        // reason.
        return parser.parse(arguments);
    }
};

} // namespace

QString CommandLine::usage()
{
    Parser p;
    // The first element counts as the program name, so this list gives the parser nothing to read.
    p.parse({QStringLiteral("t6config")});
    // Before the application object there is no program name to put in.
    return p.parser.helpText().replace(QLatin1String("<executable_name>"), QLatin1String("t6config"));
}

// Help wins over version and version over data-dir: "--version --help" prints only the help. Each
// answer ends the program with status 0.
std::optional<int> CommandLine::answerEarly(const QStringList& arguments)
{
    Parser p;
    p.parse(arguments); // errors wait for check(), which knows Qt's own options are gone
    if (p.parser.isSet(p.help)) {
        print(stdout, usage());
        return 0;
    }
    if (p.parser.isSet(p.version)) {
        print(stdout, QStringLiteral("t6config ") + QLatin1String(kVersion) + QLatin1Char('\n'));
        return 0;
    }
    if (p.parser.isSet(p.dataDir)) {
        // The located user folder, made absolute so a relative root prints as a full path.
        print(stdout, QDir(DataRoots::locate().user).absolutePath() + QLatin1Char('\n'));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> CommandLine::check(const QStringList& arguments)
{
    Parser p;
    const QString hint = QStringLiteral("Try 't6config --help' for the options.\n");
    // An unknown option, or a value option given no value.
    if (!p.parse(arguments)) {
        print(stderr, QStringLiteral("t6config: ") + p.parser.errorText() + QLatin1Char('\n') + hint);
        return kUsageError;
    }
    // Only the first stray argument is named.
    if (!p.parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("t6config: unexpected argument '%1'\n")
                              .arg(p.parser.positionalArguments().first()) +
                          hint);
        return kUsageError;
    }
    // Compared as text, so "01" is refused although it reads as the number 1.
    if (p.parser.isSet(p.skin) &&
        !QStringList{QStringLiteral("1"), QStringLiteral("2")}.contains(p.parser.value(p.skin))) {
        print(stderr,
              QStringLiteral("t6config: --skin: no skin '%1' (1 or 2)\n").arg(p.parser.value(p.skin)) + hint);
        return kUsageError;
    }
    static const QStringList pages{QStringLiteral("settings"), QStringLiteral("0"), QStringLiteral("1"),
                                   QStringLiteral("2"), QStringLiteral("3")};
    if (p.parser.isSet(p.show) && !pages.contains(p.parser.value(p.show))) {
        print(stderr, QStringLiteral("t6config: --show: no page '%1' (settings or 0 to 3)\n")
                              .arg(p.parser.value(p.show)) +
                          hint);
        return kUsageError;
    }
    // values returns every occurrence, so a repeated --virtual-mouse has each of its values
    // checked; the bare form arrives here as an empty value because of the rewrite in parse. Only
    // the first problem is printed.
    for (const QString& value : p.parser.values(p.virtualMouse)) {
        QStringList problems;
        VirtualOptions::parse(value, &problems);
        if (!problems.isEmpty()) {
            print(stderr, QStringLiteral("t6config: --virtual-mouse: ") + problems.first() +
                              QLatin1Char('\n') + hint);
            return kUsageError;
        }
    }
    return std::nullopt;
}

CommandLine::ScreenshotOptions CommandLine::screenshotOptions(const QStringList& arguments)
{
    Parser p;
    p.parse(arguments);
    return {p.parser.value(p.screenshot), p.parser.value(p.skin).toInt(), p.parser.value(p.show)};
}
