// t6ctl run as a script runs it, against the virtual mouse: what it prints where, its
// exit status, what a set leaves in the mouse's memory and the profile, and that a
// usage error touches no device and changes no file. It runs as a portable copy in a
// folder of its own, so that its profiles are the test's.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Runs the portable program as a separate process for each check. Each check is judged by exit
// status, standard output and error, the trace file, the virtual mouse's state file and the
// profile files.
class tst_Ctl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void statusAsJson_data();
    void statusAsJson();
    void aSecondProgramIsRefused();
    void setReachesTheMouseAndTheProfile_data();
    void setReachesTheMouseAndTheProfile();
    void profileExportAndImport();
    void macroShowAndUpload();
    void applySendsTheWholeProfile();
};

namespace {

// Folder holding the portable copy and its modules tree, shared by every test here. initTestCase
// fills it, and it is removed when the process ends.
QTemporaryDir s_portable;

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "name = 01 02 ..." lines of the virtual mouse's state file.
QMap<QString, QString> mouseMemory(const QString& stateFile)
{
    QMap<QString, QString> fields;
    // A missing state file yields an empty map.
    for (const QByteArray& bytes : fileBytes(stateFile).split('\n')) {
        const QString line = QString::fromLatin1(bytes);
        // Lines without " = " are skipped. The name is the text before the first " = " and the
        // value is everything after it, so a value containing " = " is kept whole.
        if (line.contains(QLatin1String(" = ")))
            fields.insert(line.section(QLatin1String(" = "), 0, 0), line.section(QLatin1String(" = "), 1));
    }
    return fields;
}

struct Run
{
    // Stays -1 when the program did not finish normally in time; no test expects that value.
    int status = -1;
    QString out;
    QString err;
    // True when the program wrote anything to its trace file.
    bool touchedDevice = false;
};

// Starts the portable copy with the given arguments, waits up to 30 s and collects what it left.
// Each run gets its own trace file in a fresh folder, so touchedDevice reflects this run only.
Run t6ctl(const QStringList& arguments)
{
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("wire.trace"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("T6CONFIG_HID_TRACE"), trace);
    environment.remove(QStringLiteral("T6CONFIG_VIRTUAL_MOUSE")); // only the arguments choose
    program.setProcessEnvironment(environment);
    program.start(s_portable.filePath(QStringLiteral("t6ctl")), arguments);
    Run run;
    // On timeout or crash the output is not read, and out and err stay empty.
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = program.exitCode();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    // QFileInfo gives size 0 for a file that does not exist, so both no trace file and an empty
    // one count as untouched.
    run.touchedDevice = QFileInfo(trace).size() > 0;
    return run;
}

} // namespace

// Runs once before every test. It puts the program next to a modules folder, so that, as a
// portable copy, it reads and writes profiles and macros there.
void tst_Ctl::initTestCase()
{
    QVERIFY(
        QFile::copy(QStringLiteral(T6_BINARY_DIR "/t6ctl"), s_portable.filePath(QStringLiteral("t6ctl"))));
    const QString setting = s_portable.filePath(QStringLiteral("modules/setting/"));
    QVERIFY(QDir().mkpath(setting));
    QVERIFY(QDir().mkpath(s_portable.filePath(QStringLiteral("modules/macro"))));
    const QString shipped = QStringLiteral(T6_SOURCE_DIR "/modules/setting/");
    // QVERIFY stops the test case if any shipped file cannot be copied, so later tests never run
    // on a half-built folder.
    for (const char* file : {"apConfig.bin", "apConfigD.bin", "pD.bin"})
        QVERIFY(QFile::copy(shipped + QLatin1String(file), setting + QLatin1String(file)));
    // Profile slots 1 to 10 all start as copies of pD.bin, so every slot begins with the same
    // content and slot 11 does not exist.
    for (int slot = 1; slot <= 10; ++slot)
        QVERIFY(
            QFile::copy(shipped + QLatin1String("pD.bin"), setting + QStringLiteral("p%1.bin").arg(slot)));
    QFile macro(s_portable.filePath(QStringLiteral("modules/macro/tap.bin")));
    QVERIFY(macro.open(QIODevice::WriteOnly));
    // A two-action macro named tap. macroShowAndUpload expects show to print these two action
    // lines back as written.
    macro.write("[config]\nindex=-1\ntotal=2\nrepeat=1\ndid=-1\n[macro]\n0=A    [Down]\n1=A      [Up]\n");
}

// Rows use status 0 for success, 1 for a device failure and 2 for a usage error. Rows passing
// --virtual-mouse run against the virtual mouse.
void tst_Ctl::rows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a text the standard output holds, "" for none
    QTest::addColumn<QString>("err"); // the first line of the standard error, "" for none

    const QStringList mouse{"--virtual-mouse"};
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "get dpi|stage|rate|effect"
                            << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "t6ctl 0.1.0\n"
                               << "";
    // The data directory printed is the portable copy's modules folder, the one initTestCase
    // filled.
    QTest::newRow("data-dir") << QStringList{"data-dir"} << 0 << s_portable.filePath("modules") + "\n"
                              << "";
    QTest::newRow("no command") << QStringList{} << 2 << ""
                                << "t6ctl: no command given";
    QTest::newRow("unknown command") << QStringList{"frob"} << 2 << ""
                                     << "t6ctl: unknown command 'frob'";
    QTest::newRow("unknown option") << QStringList{"--turbo", "status"} << 2 << ""
                                    << "t6ctl: Unknown option 'turbo'.";
    QTest::newRow("status with an argument") << mouse + QStringList{"status", "now"} << 2 << ""
                                             << "t6ctl: status takes no arguments";
    QTest::newRow("get without a setting")
        << mouse + QStringList{"get"} << 2 << ""
        << "t6ctl: get: expected one setting (dpi, stage, rate, effect, palette)";
    QTest::newRow("get an unknown setting")
        << mouse + QStringList{"get", "colour"} << 2 << ""
        << "t6ctl: get: unknown setting 'colour' (dpi, stage, rate, effect, palette)";
    QTest::newRow("bad virtual mouse")
        << QStringList{"--virtual-mouse=stages=9", "status"} << 2 << ""
        << "t6ctl: --virtual-mouse: virtual mouse option \"stages=9\": bad value";
    QTest::newRow("macro without a subcommand")
        << QStringList{"macro"} << 2 << ""
        << "t6ctl: macro: expected 'list', 'show NAME', 'encode NAME' or 'upload NAME --id N'";

    QTest::newRow("status")
        << mouse + QStringList{"status"} << 0
        << "found:         yes, handshake verified\nsensor type:   0\nDPI stages:    8\n"
           "report rate:   500 Hz\ncurrent stage: 2\nDPI:           500 1000 1500 2000 0 0 0 0\n"
           "logo LED:      works\n"
        << "";
    QTest::newRow("get dpi") << mouse + QStringList{"get", "dpi"} << 0 << "500 1000 1500 2000 0 0 0 0\n"
                             << "";
    QTest::newRow("get stage") << mouse + QStringList{"get", "stage"} << 0 << "2\n"
                               << "";
    QTest::newRow("get rate, JSON") << mouse + QStringList{"--json", "get", "rate"} << 0 << "{\"rate\":500}\n"
                                    << "";
    // A missing mouse still prints "found: no" on standard output, while the error goes to
    // standard error with status 1.
    QTest::newRow("no mouse") << QStringList{"--virtual-mouse=absent", "status"} << 1 << "found: no\n"
                              << "t6ctl: Can not detect T6 Gaming Mouse !";
    QTest::newRow("no permission")
        << QStringList{"--virtual-mouse=noaccess", "get", "dpi"} << 1 << ""
        << "t6ctl: T6 Gaming Mouse was found at virtual:04d9:a09f:1, but permission to use it was denied. "
           "Install the udev rule 70-t6config.rules (the t6config package installs it), then plug the mouse "
           "in again.";
    QTest::newRow("mouse not answering") << QStringList{"--virtual-mouse=hang", "get", "dpi"} << 1 << ""
                                         << "t6ctl: the mouse does not answer";
}

void tst_Ctl::rows()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // out is matched as contained text, so a long output can be checked by one distinctive part;
    // only the first line of standard error is compared.
    const Run run = t6ctl(arguments);
    QCOMPARE(run.status, status);
    if (out.isEmpty())
        QCOMPARE(run.out, QString());
    else
        QVERIFY2(run.out.contains(out), qPrintable(run.out));
    QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), err);
    // A usage error is found before any device is looked at.
    if (status == 2)
        QVERIFY(!run.touchedDevice);
}

// The empty option value gives the factory mouse; the second row changes the sensor type and the
// stage count.
void tst_Ctl::statusAsJson_data()
{
    QTest::addColumn<QString>("mouse");
    QTest::addColumn<int>("sensorType");
    QTest::addColumn<int>("stages");
    QTest::newRow("factory mouse") << "" << 0 << 8;
    QTest::newRow("another sensor, four stages") << "sensor=2,stages=4" << 2 << 4;
}

void tst_Ctl::statusAsJson()
{
    QFETCH(QString, mouse);
    QFETCH(int, sensorType);
    QFETCH(int, stages);
    // For the factory row this is "--virtual-mouse=" with an empty value.
    const Run run = t6ctl({"--virtual-mouse=" + mouse, "--json", "status"});
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    const QJsonObject status = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(status.value("found").toBool(), true);
    QCOMPARE(status.value("verified").toBool(), true);
    QCOMPARE(status.value("name").toString(), QStringLiteral("T6 Gaming Mouse"));
    QCOMPARE(status.value("sensorType").toInt(), sensorType);
    QCOMPARE(status.value("stages").toInt(), stages);
    // The DPI list holds one entry per stage: 8 on the factory mouse, 4 with stages=4.
    QCOMPARE(status.value("dpi").toArray().size(), stages);
}

// Two programs on one mouse would interleave their transfers: while one holds it, the
// other is refused before it sends anything (unless it only reads files), and gets it
// once it is free.
void tst_Ctl::aSecondProgramIsRefused()
{
    // Its own state file, so the lock name is private to this test.
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("mouse.state"));
    const QStringList status{"--virtual-mouse=state=" + state, "status"};
    {
        // The lock file is named after the state file; holding it in this process makes the
        // program see the mouse as busy.
        QLockFile other(state + ".lock");
        QVERIFY(other.tryLock(0));
        const Run refused = t6ctl(status);
        QCOMPARE(refused.status, 1);
        // The message names this test process's application name and PID, which QLockFile records
        // in the lock file.
        QCOMPARE(refused.err,
                 QStringLiteral("t6ctl: The mouse is in use by %1 (process %2). Close it, then try again.\n")
                     .arg(QCoreApplication::applicationName())
                     .arg(QCoreApplication::applicationPid()));
        QVERIFY(!refused.touchedDevice);
        // What only reads files is not refused.
        QCOMPARE(t6ctl({"--virtual-mouse=state=" + state, "macro", "list"}).status, 0);
    }
    // Leaving the scope releases the lock through QLockFile's destructor, so the same command now
    // succeeds.
    QCOMPARE(t6ctl(status).status, 0);
}

// Each row runs one set command on profile 3. It names the one memory field that must change, its
// new bytes and the text the profile file must then contain.
void tst_Ctl::setReachesTheMouseAndTheProfile_data()
{
    QTest::addColumn<QStringList>("arguments"); // after "set"
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("field");      // of the mouse's memory ("" when it must not change)
    QTest::addColumn<QString>("bytes");      // "factory dpi swapped": the first two codes exchanged
    QTest::addColumn<QString>("profileKey"); // what the profile gains ("" when nothing)

    QTest::newRow("rate") << QStringList{"rate", "1000"} << 0 << "reportRate"
                          << "01"
                          << "reportRate_T6=1";
    QTest::newRow("stage") << QStringList{"stage", "4"} << 0 << "dpiStage"
                           << "04"
                           << "stage_T6=4";
    QTest::newRow("dpi, the rest off") << QStringList{"dpi", "1000", "500"} << 0 << "dpiCodes"
                                       << "factory dpi swapped"
                                       << "dpi_T6=1000, 500, 0, 0, 0, 0, 0, 0";
    QTest::newRow("palette") << QStringList{"palette", "ff0000", "00ff00", "0000ff", "ffffff",
                                            "000000",  "123456", "abcdef", "777777"}
                             << 0 << "lightingColours"
                             << "ff 00 00 00 ff 00 00 00 ff ff ff ff 00 00 00 12 34 56 ab cd ef 77 77 77"
                             << "type0=";
    QTest::newRow("effect") << QStringList{"effect", "5", "4", "6"} << 0 << "rgbEffect"
                            << ""
                            << "ledEffect=";
    // Refused before anything is stored or sent.
    QTest::newRow("stage 9") << QStringList{"stage", "9"} << 2 << ""
                             << ""
                             << "";
    QTest::newRow("stage 0") << QStringList{"stage", "0"} << 2 << ""
                             << ""
                             << "";
    QTest::newRow("a DPI the sensor lacks") << QStringList{"dpi", "801"} << 2 << ""
                                            << ""
                                            << "";
    QTest::newRow("rate 300") << QStringList{"rate", "300"} << 2 << ""
                              << ""
                              << "";
    QTest::newRow("seven colours") << QStringList{"palette", "ff0000", "00ff00", "0000ff",
                                                  "ffffff",  "000000", "123456", "abcdef"}
                                   << 2 << ""
                                   << ""
                                   << "";
    QTest::newRow("effect 11") << QStringList{"effect", "11"} << 2 << ""
                               << ""
                               << "";
}

void tst_Ctl::setReachesTheMouseAndTheProfile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, field);
    QFETCH(QString, bytes);
    QFETCH(QString, profileKey);
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("mouse.state"));
    const QString mouse = "--virtual-mouse=state=" + state;
    // A first change writes the state file: the factory memory, but for the stage.
    QCOMPARE(t6ctl({mouse, "--profile", "3", "set", "stage", "1"}).status, 0);
    // Snapshots are taken after the first change, so they include stage 1 and the profile as that
    // run left it.
    const QMap<QString, QString> before = mouseMemory(state);
    const QString profile = s_portable.filePath(QStringLiteral("modules/setting/p3.bin"));
    const QByteArray profileBefore = fileBytes(profile);

    const Run run = t6ctl(QStringList{mouse, "--profile", "3", "set"} + arguments);
    QCOMPARE(run.status, status);
    const QMap<QString, QString> after = mouseMemory(state);
    // No field may appear or disappear.
    QCOMPARE(after.keys(), before.keys());
    for (const QString& name : before.keys()) {
        // Every field but the named one must keep its bytes. For refused rows the name is empty,
        // so every field must stay the same.
        if (name != field) {
            QCOMPARE(after[name], before[name]);
            continue;
        }
        QVERIFY2(after[name] != before[name], qPrintable(name));
        // "dpi 1000 500" on a mouse whose first two codes are those of 500 and 1000 gives those
        // two codes swapped and every later stage set to 80.
        if (bytes == QLatin1String("factory dpi swapped")) {
            QStringList codes = before[name].split(' ');
            std::swap(codes[0], codes[1]);
            for (int stage = 2; stage < codes.size(); ++stage)
                codes[stage] = QStringLiteral("80"); // off
            QCOMPARE(after[name], codes.join(' '));
        } else if (!bytes.isEmpty()) {
            QCOMPARE(after[name], bytes);
        }
    }
    // Refused rows must leave the profile file byte for byte as it was.
    if (profileKey.isEmpty())
        QCOMPARE(fileBytes(profile), profileBefore);
    else
        QVERIFY2(fileBytes(profile).contains(profileKey.toUtf8()), fileBytes(profile).constData());
}

// Export must copy slot 1 to a file unchanged. Four bad imports must each be refused with status 2
// and leave slot 2 alone; then a changed export is imported.
void tst_Ctl::profileExportAndImport()
{
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("mine.pf"));
    const QString slot2 = s_portable.filePath(QStringLiteral("modules/setting/p2.bin"));
    QCOMPARE(t6ctl({"profile", "export", "1", exported}).status, 0);
    QCOMPARE(fileBytes(exported), fileBytes(s_portable.filePath(QStringLiteral("modules/setting/p1.bin"))));

    // Refused, and the slot stays: not a profile, not there, a slot that does not exist.
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("hello\n");
    notes.close();
    const QByteArray before = fileBytes(slot2);
    // Slot 11 is one past the ten slots made in initTestCase, and the last argument list gives no
    // file at all.
    for (const QStringList& refused :
         {QStringList{"profile", "import", "2", text},
          QStringList{"profile", "import", "2", dir.filePath("missing.pf")},
          QStringList{"profile", "import", "11", exported}, QStringList{"profile", "import", "2"}}) {
        const Run run = t6ctl(refused);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(QLatin1String("t6ctl: profile")), qPrintable(run.err));
        QCOMPARE(fileBytes(slot2), before);
    }

    QFile changed(exported);
    QVERIFY(changed.open(QIODevice::Append));
    // An extra section the program did not write. The import must keep it, so slot 2 ends up
    // identical to the file.
    changed.write("\n[mine]\nkept=1\n");
    changed.close();
    QCOMPARE(t6ctl({"profile", "import", "2", exported}).status, 0);
    QCOMPARE(fileBytes(slot2), fileBytes(exported)); // byte for byte
}

void tst_Ctl::macroShowAndUpload()
{
    // The list shows the macro file's name without its .bin ending, and show prints the action
    // lines as they stand in the file.
    QCOMPARE(t6ctl({"macro", "list"}).out, QStringLiteral("tap\n"));
    QCOMPARE(t6ctl({"macro", "show", "tap"}).out, QStringLiteral("A    [Down]\nA      [Up]\n"));
    const Run encoded = t6ctl({"macro", "encode", "tap"});
    QCOMPARE(encoded.status, 0);
    // Encoding reads only the file and must not touch the device; its output is used below as the
    // expected bytes.
    QVERIFY(!encoded.touchedDevice);

    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("mouse.state"));
    const QString mouse = "--virtual-mouse=state=" + state;
    // Each is refused with status 2: id 13 (the memory holds 12 macros of 128 bytes), no --id, and
    // a macro with no file.
    QCOMPARE(t6ctl({mouse, "macro", "upload", "tap", "--id", "13"}).status, 2);
    QCOMPARE(t6ctl({mouse, "macro", "upload", "tap"}).status, 2);
    QCOMPARE(t6ctl({mouse, "macro", "upload", "nothing", "--id", "3"}).status, 2);
    QVERIFY(!QFile::exists(state)); // nothing reached the mouse
    QCOMPARE(t6ctl({mouse, "macro", "upload", "tap", "--id", "3"}).status, 0);
    // Macro 3 of the mouse holds the encoded actions after the repeat count.
    const QStringList macros = mouseMemory(state).value(QStringLiteral("macros")).split(' ');
    QCOMPARE(macros.size(), 12 * 128);
    const QStringList third = macros.mid(2 * 128, 128);
    const QStringList stream = encoded.out.trimmed().split(' ');
    QCOMPARE(third.mid(0, 2), (QStringList{"00", "01"}));
    // The first two tokens of the encode output are not compared; from the third on they must
    // match the slot's.
    QCOMPARE(third.mid(2, stream.size() - 2), stream.mid(2));
    // Slots 1 and 2 stay all zero, so the upload wrote only its own slot.
    QCOMPARE(macros.mid(0, 2 * 128), QStringList(2 * 128, QStringLiteral("00")));
}

void tst_Ctl::applySendsTheWholeProfile()
{
    // Profile 4 with its first button changed from the factory's.
    const QString slot4 = s_portable.filePath(QStringLiteral("modules/setting/p4.bin"));
    QByteArray profile = fileBytes(slot4);
    // The edit relies on slot 4 still holding this line from pD.bin, so its presence is checked
    // first.
    QVERIFY(profile.contains("\n0=1, 0, 240, 0\n"));
    profile.replace("\n0=1, 0, 240, 0\n", "\n0=2, 0, 5, 0\n");
    QFile file(slot4);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(profile);
    file.close();

    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("mouse.state"));
    const Run run = t6ctl({"--virtual-mouse=state=" + state, "--profile", "4", "apply"});
    QCOMPARE(run.status, 0);
    // Each step name must start a line and be followed by spaces and "ok ".
    for (const char* step : {"key matrix", "scroll swap", "DPI values", "DPI stage", "report rate",
                             "stage colours", "lighting palette", "lighting effect", "bound macros"})
        QVERIFY2(QRegularExpression(QStringLiteral("(^|\n)%1 +ok ").arg(QLatin1String(step)))
                     .match(run.out)
                     .hasMatch(),
                 qPrintable(run.out));
    // The output must end with the timing line for profile 4.
    QVERIFY(run.out.contains(QRegularExpression(QStringLiteral("\nprofile 4 applied in [0-9.]+ ms\n$"))));
    const QMap<QString, QString> memory = mouseMemory(state);
    // The edited line's values 2, 0, 5, 0 must be the first four bytes of the key matrix.
    QVERIFY2(memory.value(QStringLiteral("keyMatrix")).startsWith(QLatin1String("02 00 05 00 01 00 f1 00")),
             qPrintable(memory.value(QStringLiteral("keyMatrix"))));
    QCOMPARE(memory.value(QStringLiteral("lightingColours")),
             QStringLiteral("ff 00 00 00 ff 00 00 00 ff ff 00 ff 00 ff ff ff ff 00 ff ff ff ff 80 00"));
    // What it sent is what the profile holds (stored again as the window stores it).
    QVERIFY(fileBytes(slot4).contains("\n0=2, 0, 5, 0\n"));

    // Without --profile. With "noack" the settings go unacknowledged, and apply reports this with
    // status 1.
    const Run unacknowledged = t6ctl({"--virtual-mouse=noack", "apply"});
    QCOMPARE(unacknowledged.status, 1);
    QCOMPARE(unacknowledged.err, QStringLiteral("t6ctl: the mouse did not take every setting\n"));
}

QTEST_GUILESS_MAIN(tst_Ctl)
#include "tst_ctl.moc"
