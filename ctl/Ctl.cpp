/*
 * Implements the command-line tool. run parses the options and the command, locates the data
 * folders and dispatches. Commands that touch only files (data-dir, profile, and macro list, show
 * and encode) return before the link lock is taken. The others take the lock on the selected HID
 * backend, open a MouseSession, and then do one of three things: read the mouse into a MouseState
 * (status, get); check values, send them through CommandBridge or MacroUpload and wait for every
 * answer (set, macro upload); or run ProfileApply (apply). Results go to stdout as aligned lines
 * or compact JSON, and problems go to stderr.
 */
#include "Ctl.h"

#include "MouseSession.h"
#include "ProfileApply.h"
#include "common/Dialogs.h"
#include "common/Paths.h"
#include "device/LinkFlags.h"
#include "device/LinkLock.h"
#include "device/hid/HidBackend.h"
#include "device/virtual/VirtualOptions.h"
#include "macro/MacroEncoder.h"
#include "macro/MacroStore.h"
#include "macro/MacroUpload.h"
#include "settings/CommandBridge.h"
#include "settings/DataRoots.h"
#include "settings/MouseValues.h"
#include "settings/ProfileStore.h"
#include "settings/ProfileTransfer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Printed after every usage error, so the user is pointed to the command list.
const QString kHint = QStringLiteral("Try 't6ctl --help' for the commands.");

void out(const QString& text)
{
    // Flushed after each line so stdout and stderr lines reach a shared terminal or pipe in the
    // order they were written.
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void err(const QString& text)
{
    std::fputs(qPrintable(QStringLiteral("t6ctl: ") + text + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

void outJson(const QJsonDocument& document)
{
    out(QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
}

// Every refused argument ends here: the problem, then the hint, then the usage exit code.
int usageError(const QString& problem)
{
    err(problem);
    std::fputs(qPrintable(kHint + QLatin1Char('\n')), stderr);
    return Ctl::kUsageError;
}

// The settings that get and set accept, also listed in their error messages.
const QStringList kSettings{QStringLiteral("dpi"), QStringLiteral("stage"), QStringLiteral("rate"),
                            QStringLiteral("effect"), QStringLiteral("palette")};
const QString kComma = QStringLiteral(", ");

// Appended by run to the description, so it forms the body of --help.
const char* const kCommands =
    "Commands:\n"
    "  status                 the mouse: found, handshake, sensor, DPI stages, rate, LED\n"
    "  apply                  send every setting of a profile (--profile N, default 1)\n"
    "                         to the mouse, one line per step and the total time\n"
    "  get dpi|stage|rate|effect|palette\n"
    "                         one setting as the mouse has it\n"
    "  set dpi V1 [.. V8]     DPI of stage 1, 2, ... (0: off); stages not given are off\n"
    "  set stage N            current DPI stage, 1 to the mouse's number of stages\n"
    "  set rate 125|250|500|1000\n"
    "  set effect N [B S]     lighting effect 1-10, brightness and speed positions 0-7\n"
    "  set palette C1 .. C8   the eight lighting colours, RRGGBB each\n"
    "                         set stores the value in the profile (--profile N, default 1)\n"
    "                         and sends it to the mouse, as the window does\n"
    "  macro list             the stored macros\n"
    "  macro show NAME        a macro's actions\n"
    "  macro encode NAME      a macro's bytes as the mouse takes them (no device)\n"
    "  macro upload NAME --id N\n"
    "                         a macro to the mouse's macro N (1-12)\n"
    "  profile export N FILE  profile N (1-10) to FILE\n"
    "  profile import N FILE  FILE (a profile) over profile N\n"
    "  data-dir               the folder of your settings, profiles and macros\n";

// The values the mouse holds, as status and get show them.
struct MouseState
{
    // The sensor type from command 83H; it selects the DPI menu and the byte table used to turn
    // DPI codes into values.
    int sensorType = 0;
    // The stage count the mouse reports; dpi holds at most eight entries whatever this says.
    int stages = 0;
    int currentStage = 0; // 1-based
    // Derived from the rate's list position p as 125 << p, so positions 0 to 3 give 125, 250, 500
    // and 1000.
    int rateHz = 0;
    QList<int> dpi; // per stage, 0 = off
    // True only when the LED query answered and its first option byte is 0.
    bool logoLed = false;
    int effect = 0, brightness = 0, speed = 0; // brightness and speed as slider positions
    QStringList palette;                       // eight RRGGBB
};

// The slider position whose byte the mouse holds (the position of the nearest byte
// for one no position gives).
template <typename ByteOf>
int positionOf(int byte, ByteOf byteOf)
{
    // Starts at position 0 and replaces the best only on a strictly smaller distance, so ties go
    // to the lower position: with bytes 10 and 20 at positions 1 and 2, byte 15 gives position 1.
    int best = 0;
    for (int position = 1; position < MouseValues::kSliderPositions; ++position)
        if (std::abs(byteOf(position) - byte) < std::abs(byteOf(best) - byte))
            best = position;
    return best;
}

int dpiOfByte(int sensorType, uchar code)
{
    // Searches the sensor's DPI menu for the value whose byte equals code; a code no value
    // produces reads as 0, the same as an off stage.
    for (const QVariant& value : MouseValues::dpiMenu(sensorType))
        if (MouseValues::dpiByte(sensorType, value.toInt()) == code)
            return value.toInt();
    return 0;
}

// The queries are not checked one by one; takeAllAnswered at the end decides whether the state
// counts as read.
bool readState(MouseSession& session, MouseState& state)
{
    Hid_Thread& link = session.link();
    uchar sensor = 0, option1 = 0, option2 = 0, option3 = 0;
    link.hid_83H_GetFunctionOption(sensor, option1, option2);
    state.sensorType = sensor;
    uchar stages = 0;
    std::array<uchar, 8> codes{};
    link.hid_91H_GetDPISet(stages, codes.data());
    state.stages = stages;
    // The buffer holds eight codes, so a larger stage count from the mouse is cut to eight.
    for (int stage = 0; stage < std::min<int>(stages, 8); ++stage)
        state.dpi << dpiOfByte(sensor, codes[stage]);
    uchar stage = 0;
    link.hid_8BH_GetCurrentDPIStage(stage);
    state.currentStage = stage; // stages count from 1 on the wire
    uchar rate = 0;
    link.hid_81H_GetReportRate(rate);
    state.rateHz = 125 << MouseValues::ratePosition(rate);
    // option1 is reused here for the LED answer, after 83H filled it earlier.
    state.logoLed = link.hid_87H_GetLEDInstructFunction(0, option1, option2, option3) && option1 == 0;
    uchar effect = 0, brightness = 0, speed = 0;
    link.hid_8DH_GetRGBLedEffect(effect, brightness, speed);
    state.effect = effect;
    // Brightness and speed arrive as bytes and are shown as the nearest slider positions; the
    // speed bytes depend on the effect.
    state.brightness = positionOf(brightness, [](int p) { return MouseValues::brightnessByte(p); });
    state.speed = positionOf(speed, [effect](int p) { return MouseValues::speedByte(effect, p); });
    std::array<uchar, 24> colours{};
    // Eight colours of three bytes each, formatted as lowercase RRGGBB with leading zeros: bytes
    // 255, 8, 0 give "ff0800".
    link.hid_90H_GetLED8StageColor(0, colours.data());
    for (int c = 0; c < 8; ++c)
        state.palette << QStringLiteral("%1%2%3")
                             .arg(colours[3 * c], 2, 16, QLatin1Char('0'))
                             .arg(colours[3 * c + 1], 2, 16, QLatin1Char('0'))
                             .arg(colours[3 * c + 2], 2, 16, QLatin1Char('0'));
    return session.takeAllAnswered();
}

// The mouse found and read; false, with the reason on stderr, when it was not.
bool openAndRead(MouseSession& session, MouseState& state)
{
    if (!session.open())
        return false; // the link has said why
    if (readState(session, state))
        return true;
    err(QStringLiteral("the mouse does not answer"));
    return false;
}

QJsonArray toJson(const QList<int>& values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

QString joined(const QList<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

// With json only the object is printed. Otherwise each label gets a colon and is padded to the
// longest label plus two, so the values line up: with labels "mouse" and "report rate", values
// start 13 characters in.
void print(bool json, const QJsonObject& object, const QList<std::pair<QString, QString>>& lines)
{
    if (json) {
        outJson(QJsonDocument(object));
        return;
    }
    int width = 0;
    for (const auto& [label, value] : lines)
        width = std::max(width, int(label.size()));
    for (const auto& [label, value] : lines)
        out((label + QLatin1Char(':')).leftJustified(width + 2) + value);
}

int status(MouseSession& session, bool json)
{
    // status prints even when the mouse is missing or silent; found, verified and name are always
    // present, and the read values appear only when every query answered.
    const bool found = session.open();
    MouseState state;
    const bool answered = found && readState(session, state);
    QJsonObject object{{QStringLiteral("found"), found},
                       {QStringLiteral("verified"), found && LinkFlags::verified.load()},
                       {QStringLiteral("name"), session.name()}};
    QList<std::pair<QString, QString>> lines{
        {QStringLiteral("mouse"), session.name()},
        {QStringLiteral("found"), found ? QStringLiteral("yes, handshake verified") : QStringLiteral("no")}};
    if (answered) {
        object.insert(QStringLiteral("sensorType"), state.sensorType);
        object.insert(QStringLiteral("stages"), state.stages);
        object.insert(QStringLiteral("reportRateHz"), state.rateHz);
        object.insert(QStringLiteral("currentStage"), state.currentStage);
        object.insert(QStringLiteral("dpi"), toJson(state.dpi));
        object.insert(QStringLiteral("logoLed"), state.logoLed);
        lines << std::pair{QStringLiteral("sensor type"), QString::number(state.sensorType)}
              << std::pair{QStringLiteral("DPI stages"), QString::number(state.stages)}
              << std::pair{QStringLiteral("report rate"), QStringLiteral("%1 Hz").arg(state.rateHz)}
              << std::pair{QStringLiteral("current stage"), QString::number(state.currentStage)}
              << std::pair{QStringLiteral("DPI"), joined(state.dpi)}
              << std::pair{QStringLiteral("logo LED"),
                           state.logoLed ? QStringLiteral("works") : QStringLiteral("does not work")};
    }
    print(json, object, lines);
    if (found && !answered)
        err(QStringLiteral("the mouse does not answer"));
    // Exit 0 only when the mouse answered; both "not found" and "does not answer" give
    // kDeviceFailure.
    return answered ? 0 : Ctl::kDeviceFailure;
}

int get(MouseSession& session, bool json, const QString& what)
{
    // The name is checked before the device is opened, so a mistyped setting never touches the
    // mouse.
    if (!kSettings.contains(what))
        return usageError(QStringLiteral("get: unknown setting '%1' (%2)").arg(what, kSettings.join(kComma)));
    MouseState state;
    if (!openAndRead(session, state))
        return Ctl::kDeviceFailure;
    QJsonValue value;
    QString text;
    if (what == QLatin1String("dpi")) {
        value = toJson(state.dpi);
        text = joined(state.dpi);
    } else if (what == QLatin1String("stage")) {
        value = state.currentStage;
        text = QString::number(state.currentStage);
    } else if (what == QLatin1String("rate")) {
        value = state.rateHz;
        text = QString::number(state.rateHz);
    } else if (what == QLatin1String("palette")) {
        value = QJsonArray::fromStringList(state.palette);
        text = state.palette.join(QLatin1Char(' '));
    } else {
        value = QJsonObject{{QStringLiteral("effect"), state.effect},
                            {QStringLiteral("brightness"), state.brightness},
                            {QStringLiteral("speed"), state.speed}};
        text = QStringLiteral("%1 %2 %3").arg(state.effect).arg(state.brightness).arg(state.speed);
    }
    // JSON puts the value under the setting's name, for example {"rate":1000}.
    if (json)
        outJson(QJsonDocument(QJsonObject{{what, value}}));
    else
        out(text);
    return 0;
}

// Checks a set command's values against the mouse (its sensor's DPI values, its stages)
// and sends it through the bridge, which stores it in the profile first. Nothing is
// stored or sent when a value is refused.
int set(MouseSession& session, const QStringList& args, int profile)
{
    const QString what = args.value(0);
    const QStringList values = args.mid(1);
    if (!kSettings.contains(what))
        return usageError(QStringLiteral("set: unknown setting '%1' (%2)").arg(what, kSettings.join(kComma)));
    // Parses every value as an integer within [low, high] and appends it to out; the first bad
    // value returns false, and every caller then returns a usage error.
    const auto numbers = [&](int low, int high, QList<int>& out) {
        for (const QString& text : values) {
            bool ok = false;
            const int n = text.toInt(&ok);
            if (!ok || n < low || n > high)
                return false;
            out << n;
        }
        return true;
    };
    // A rate's index in this list is the position passed to rateByte: 1000 is index 3.
    static const QList<int> kRates{125, 250, 500, 1000}; // the report rate's list positions
    QList<int> n;
    if (what == QLatin1String("rate")) {
        // The range check alone would let 300 through, so the list check follows it.
        if (values.size() != 1 || !numbers(125, 1000, n) || !kRates.contains(n[0]))
            return usageError(QStringLiteral("set rate: expected 125, 250, 500 or 1000"));
    } else if (what == QLatin1String("stage")) {
        if (values.size() != 1 || !numbers(1, MouseValues::kStages, n))
            return usageError(QStringLiteral("set stage: expected a stage from 1 to 8"));
    } else if (what == QLatin1String("dpi")) {
        // The bound 1 << 20 only limits parsing; each value is checked against the sensor's menu
        // once the mouse has been read.
        if (values.isEmpty() || values.size() > MouseValues::kStages || !numbers(0, 1 << 20, n))
            return usageError(QStringLiteral("set dpi: expected one to eight DPI values"));
    } else if (what == QLatin1String("effect")) {
        // Every value must first be 0 to 10; then the effect must be at least 1 and brightness and
        // speed at most 7. "set effect 3 7 2" passes and "set effect 3 8 2" does not.
        if ((values.size() != 1 && values.size() != 3) || !numbers(0, 10, n) || n[0] < 1 ||
            (n.size() == 3 && (n[1] > 7 || n[2] > 7)))
            return usageError(QStringLiteral("set effect: expected an effect 1-10, optionally brightness and "
                                             "speed positions 0-7"));
    } else {
        // Exactly six hex digits in either case; the anchors refuse "#ff0000" and "ff00001".
        static const QRegularExpression kColour(QStringLiteral("^[0-9a-fA-F]{6}$"));
        if (values.size() != 8 || !std::all_of(values.begin(), values.end(),
                                               [](const QString& c) { return kColour.match(c).hasMatch(); }))
            return usageError(QStringLiteral("set palette: expected eight colours, RRGGBB each"));
    }

    // Values that depend on this mouse are checked after it is read and before anything is stored
    // or sent.
    MouseState state;
    if (!openAndRead(session, state))
        return Ctl::kDeviceFailure;
    // n[0] exists here because the stage branch required exactly one value.
    if (what == QLatin1String("stage") && n[0] > state.stages)
        return usageError(QStringLiteral("set stage: the mouse has %1 stages").arg(state.stages));
    if (what == QLatin1String("dpi")) {
        const QVariantList menu = MouseValues::dpiMenu(state.sensorType);
        for (int value : n)
            if (!menu.contains(value))
                return usageError(
                    QStringLiteral("set dpi: %1 is not a DPI value of this mouse's sensor").arg(value));
        // Stages not given are sent as 0, which only a menu that contains 0 can express.
        if (n.size() < MouseValues::kStages && !menu.contains(0))
            return usageError(QStringLiteral("set dpi: this sensor cannot switch stages off; give all %1")
                                  .arg(MouseValues::kStages));
    }

    // profile is already 0-based here, because run subtracted one from --profile.
    ProfileStore profiles;
    profiles.select(profile);
    const QStringList messages;
    CommandBridge bridge(profiles, messages);
    bridge.setHid(&session.link());
    if (what == QLatin1String("rate")) {
        // The Hz value becomes its list index and then the rate byte: 500 is index 2.
        bridge.ui_01H_SetReportRate(uchar(MouseValues::rateByte(int(kRates.indexOf(n[0])))));
    } else if (what == QLatin1String("stage")) {
        bridge.ui_0BH_SetCurrentDPIStage(uchar(n[0]));
    } else if (what == QLatin1String("dpi")) {
        QVariantList list;
        for (int stage = 0; stage < MouseValues::kStages; ++stage)
            list << n.value(stage, 0);
        // The stage count sent is the mouse's own, not the number of values given.
        bridge.ui_11H_SetDPISet(uchar(state.stages), MouseValues::dpiBytes(state.sensorType, list), list);
    } else if (what == QLatin1String("effect")) {
        // When only the effect is given, brightness position 7 and speed position 3 are used.
        const int brightness = n.value(1, 7), speed = n.value(2, 3);
        const QVariantList bytes = MouseValues::lightingBytes(true, n[0], brightness, speed);
        bridge.ui_0DH_SetRGBLedEffect(uchar(bytes[0].toInt()), uchar(bytes[1].toInt()),
                                      uchar(bytes[2].toInt()), {n[0] - 1, brightness, speed});
    } else {
        QVariantList src24;
        for (const QString& colour : values)
            for (int i = 0; i < 3; ++i)
                src24 << colour.mid(2 * i, 2).toInt(nullptr, 16);
        bridge.ui_10H_SetLED8StageColor(0, src24);
    }
    // Waits for the queued transfers before saving and before asking whether all were answered.
    session.waitForTransfers();
    // The profile is saved even when the mouse refused; in that case the mouse's failure is the
    // message reported, and a failed save is not mentioned.
    const bool saved = profiles.save();
    if (!session.takeAllAnswered()) {
        err(QStringLiteral("the mouse did not take the setting"));
        return Ctl::kDeviceFailure;
    }
    if (!saved) {
        err(QStringLiteral("the profile could not be saved in %1").arg(Paths::userRoot()));
        return Ctl::kDeviceFailure;
    }
    return 0;
}

// One line each, or a JSON array.
void printList(bool json, const QStringList& list)
{
    if (json)
        outJson(QJsonDocument(QJsonArray::fromStringList(list)));
    else
        for (const QString& line : list)
            out(line);
}

// The macros on the mouse's side of the files (the mouse is device 1 of the table).
const MacroStore& macroStore()
{
    // Built on first use and shared by every macro command; its device callback always answers 1.
    static const MacroStore store([] { return 1u; });
    return store;
}

// macro upload NAME: needs the mouse, so it runs under the lock.
int macroUpload(MouseSession& session, const QStringList& args, int macroId)
{
    const MacroStore& store = macroStore();
    // args is "upload NAME"; the name is checked before the id.
    if (args.size() != 2 || !store.exists(args[1]))
        return usageError(QStringLiteral("macro upload: no macro named '%1'").arg(args.value(1)));
    // run leaves macroId at 0 when --id is missing and sets it to -1 when --id is not a number, so
    // both cases are refused here.
    if (macroId < 1 || macroId > 12)
        return usageError(QStringLiteral("macro upload: expected --id N, a macro of the mouse from 1 to 12"));
    if (!session.open())
        return Ctl::kDeviceFailure;
    const QStringList messages;
    MacroUpload upload(store, messages);
    upload.setHid(&session.link());
    upload.toMouse(macroId, args[1]);
    session.waitForTransfers();
    if (!session.takeAllAnswered()) {
        err(QStringLiteral("the mouse did not take the macro"));
        return Ctl::kDeviceFailure;
    }
    return 0;
}

// macro list, show and encode read files only: no device, no lock, so they work while
// the window has the mouse.
int macroFiles(bool json, const QStringList& args)
{
    const MacroStore& store = macroStore();
    const QString sub = args.value(0);
    // Each subcommand is accepted only with its exact argument count; anything else falls through
    // to the usage error at the end.
    if (sub == QLatin1String("show") && args.size() == 2) {
        if (!store.exists(args[1]))
            return usageError(QStringLiteral("macro show: no macro named '%1'").arg(args[1]));
        printList(json, store.load(args[1]));
        return 0;
    }
    if (sub == QLatin1String("list") && args.size() == 1) {
        QStringList names; // the macros' names are their file names without the suffix
        for (const QString& file : store.names())
            names << QFileInfo(file).completeBaseName();
        printList(json, names);
        return 0;
    }
    if (sub == QLatin1String("encode") && args.size() == 2) {
        if (!store.exists(args[1]))
            return usageError(QStringLiteral("macro encode: no macro named '%1'").arg(args[1]));
        QStringList hex;
        for (uchar byte : MacroEncoder::encode(store.load(args[1]), 1))
            hex << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
        if (json)
            outJson(QJsonDocument(QJsonObject{{QStringLiteral("bytes"), hex.join(QString())}}));
        else
            out(hex.join(QLatin1Char(' ')));
        return 0;
    }
    return usageError(
        QStringLiteral("macro: expected 'list', 'show NAME', 'encode NAME' or 'upload NAME --id N'"));
}

int apply(MouseSession& session, bool json, int profile)
{
    // The mouse must open before the profile is read; the profile is reported 1-based.
    if (!session.open())
        return Ctl::kDeviceFailure;
    ProfileStore profiles;
    profiles.select(profile);
    // The clock runs around the whole run, including the callbacks' own printing, so the total can
    // exceed the sum of the steps.
    QElapsedTimer clock;
    clock.start();
    QJsonArray steps;
    const bool ok = ProfileApply(session, profiles).run([&](const ProfileApply::Step& step) {
        // Called after each step: JSON collects the steps into one document printed at the end,
        // while text prints a line at once.
        if (json)
            steps.append(QJsonObject{{QStringLiteral("step"), step.name},
                                     {QStringLiteral("commands"), step.commands},
                                     {QStringLiteral("ok"), step.ok},
                                     {QStringLiteral("ms"), step.microseconds / 1000.0}});
        else
            out(QStringLiteral("%1 %2 %3 command%4, %5 ms")
                    .arg(step.name.leftJustified(17),
                         step.ok ? QStringLiteral("ok    ") : QStringLiteral("FAILED"))
                    .arg(step.commands)
                    .arg(step.commands == 1 ? QString() : QStringLiteral("s"))
                    .arg(step.microseconds / 1000.0, 0, 'f', 1));
    });
    const double totalMs = clock.nsecsElapsed() / 1e6;
    if (json)
        outJson(QJsonDocument(QJsonObject{{QStringLiteral("profile"), profile + 1},
                                          {QStringLiteral("ok"), ok},
                                          {QStringLiteral("steps"), steps},
                                          {QStringLiteral("ms"), totalMs}}));
    else
        out(QStringLiteral("profile %1 %2 in %3 ms")
                .arg(profile + 1)
                .arg(ok ? QStringLiteral("applied") : QStringLiteral("not completely applied"))
                .arg(totalMs, 0, 'f', 1));
    if (!ok)
        err(QStringLiteral("the mouse did not take every setting"));
    return ok ? 0 : Ctl::kDeviceFailure;
}

int profileTransfer(const QStringList& args)
{
    const QString sub = args.value(0);
    bool ok = false;
    // Read before the argument count is checked; value(1) on a short list gives an empty string,
    // whose toInt fails and leaves ok false.
    const int profile = args.value(1).toInt(&ok) - 1;
    if ((sub != QLatin1String("export") && sub != QLatin1String("import")) || args.size() != 3)
        return usageError(QStringLiteral("profile: expected 'export N FILE' or 'import N FILE'"));
    // The user's 1-based number is checked as the 0-based slot.
    if (!ok || !ProfileStore::isSlot(profile))
        return usageError(QStringLiteral("profile %1: expected a profile from 1 to 10").arg(sub));
    ProfileStore profiles;
    if (sub == QLatin1String("export")) {
        if (ProfileTransfer::exportTo(profiles, profile, args[2]))
            return 0;
        err(QStringLiteral("profile export: %1 could not be written").arg(args[2]));
        return Ctl::kDeviceFailure;
    }
    // A file that is not a profile is a usage error; a failed write falls through to a device
    // failure.
    switch (ProfileTransfer::importFrom(profiles, profile, args[2])) {
    case ProfileTransfer::Import::Done:
        return 0;
    case ProfileTransfer::Import::NotAProfile:
        return usageError(QStringLiteral("profile import: %1 is not a readable profile").arg(args[2]));
    case ProfileTransfer::Import::Failed:
        break;
    }
    err(QStringLiteral("profile import: profile %1 could not be written").arg(profile + 1));
    return Ctl::kDeviceFailure;
}

} // namespace

// Returns the process exit code; a refused argument prints the problem and the hint and returns
// kUsageError.
int Ctl::run(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Configures the T6 USB gaming mouse from a terminal.\n\n") + QLatin1String(kCommands));
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and end.")};
    const QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Print results as JSON.")};
    const QCommandLineOption virtualMouse{
        QStringLiteral("virtual-mouse"),
        QStringLiteral("Use the virtual T6 mouse (options as for t6config --help)."),
        QStringLiteral("OPTIONS")};
    const QCommandLineOption profileOption{
        QStringLiteral("profile"), QStringLiteral("The profile set stores into, 1 to 10 (default 1)."),
        QStringLiteral("N")};
    const QCommandLineOption idOption{QStringLiteral("id"),
                                      QStringLiteral("The mouse's macro macro upload writes, 1 to 12."),
                                      QStringLiteral("N")};
    parser.addOptions({help, version, json, virtualMouse, profileOption, idOption});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do (see Commands)."));
    QStringList args = arguments;
    // A bare --virtual-mouse gets "=" appended, so the parser takes it as the option with an empty
    // value instead of taking the next argument as its value.
    for (QString& argument : args)
        if (argument == QLatin1String("--virtual-mouse"))
            argument += QLatin1Char('=');
    if (!parser.parse(args))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        out(parser.helpText().replace(QLatin1String("<executable_name>"), QLatin1String("t6ctl")).trimmed());
        return 0;
    }
    if (parser.isSet(version)) {
        out(QStringLiteral("t6ctl " T6CONFIG_VERSION));
        return 0;
    }
    // The values are only checked here; the backend is later chosen from args itself.
    for (const QString& value : parser.values(virtualMouse)) {
        QStringList problems;
        VirtualOptions::parse(value, &problems);
        if (!problems.isEmpty())
            return usageError(QStringLiteral("--virtual-mouse: ") + problems.first());
    }
    const QStringList command = parser.positionalArguments();
    if (command.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const QString verb = command.first();
    const QStringList rest = command.mid(1);
    const bool asJson = parser.isSet(json);

    // Located before any command, so data-dir can answer without entering the folders.
    const DataRoots::Layout layout = DataRoots::locate();
    if (verb == QLatin1String("data-dir")) {
        if (!rest.isEmpty())
            return usageError(QStringLiteral("data-dir takes no arguments"));
        out(QDir(layout.user).absolutePath());
        return 0;
    }
    static const QStringList kVerbs{QStringLiteral("status"), QStringLiteral("apply"),
                                    QStringLiteral("get"),    QStringLiteral("set"),
                                    QStringLiteral("macro"),  QStringLiteral("profile")};
    // Checked before the verb is known, so a bad --profile is reported even for an unknown
    // command.
    int profile = 0;
    if (parser.isSet(profileOption)) {
        bool ok = false;
        profile = parser.value(profileOption).toInt(&ok) - 1;
        if (!ok || !ProfileStore::isSlot(profile))
            return usageError(QStringLiteral("--profile: expected a profile from 1 to 10"));
    }
    if (!kVerbs.contains(verb))
        return usageError(QStringLiteral("unknown command '%1'").arg(verb));
    // A non-empty return names a folder where saves will fail; the command still runs after the
    // warning.
    const QString unwritable = DataRoots::enter(layout);
    if (!unwritable.isEmpty())
        err(QStringLiteral("settings cannot be saved in %1").arg(unwritable));
    if (verb == QLatin1String("profile"))
        return profileTransfer(rest);
    // upload is the only macro subcommand that needs the mouse, so the others return before the
    // lock is taken.
    const bool upload = verb == QLatin1String("macro") && rest.value(0) == QLatin1String("upload");
    if (verb == QLatin1String("macro") && !upload)
        return macroFiles(asJson, rest);
    int macroId = 0;
    if (parser.isSet(idOption)) {
        bool ok = false;
        macroId = parser.value(idOption).toInt(&ok);
        if (!ok)
            macroId = -1;
    }

    // Every warning of the link (not found, permission denied) is one line on stderr.
    Dialogs::setPlatform(
        [](const Dialogs::Warning& box) {
            err(box.text);
            // Each warning is answered with its default button, or Ok, so nothing waits for input.
            return box.defaultButton != Dialogs::NoButton ? box.defaultButton : Dialogs::Ok;
        },
        nullptr);
    const std::shared_ptr<HidApi> hid = HidBackend::select(args);
    // Held until run returns; when the lock cannot be taken, the command ends with the lock's
    // reason and no device access.
    const LinkLock lock(*hid);
    if (!lock.held()) {
        err(lock.refusal());
        return Ctl::kDeviceFailure;
    }
    MouseSession session(hid);
    if (upload)
        return macroUpload(session, rest, macroId);
    if (verb == QLatin1String("status")) {
        if (!rest.isEmpty())
            return usageError(QStringLiteral("status takes no arguments"));
        return status(session, asJson);
    }
    if (verb == QLatin1String("set"))
        return set(session, rest, profile);
    if (verb == QLatin1String("apply")) {
        if (!rest.isEmpty())
            return usageError(QStringLiteral("apply takes no arguments (--profile N chooses the profile)"));
        return apply(session, asJson, profile);
    }
    // The only verb left is get, which takes exactly one setting.
    if (rest.size() != 1)
        return usageError(QStringLiteral("get: expected one setting (%1)").arg(kSettings.join(kComma)));
    return get(session, asJson, rest.first());
}
