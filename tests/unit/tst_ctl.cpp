// t6ctl run as a script runs it, against the virtual mouse: what it prints where, its
// exit status, and that a usage error touches no device.
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_Ctl : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void statusAsJson_data();
    void statusAsJson();
    void aSecondProgramIsRefused();
};

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
    bool touchedDevice = false;
};

Run t6ctl(const QStringList& arguments)
{
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("wire.trace"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("T6CONFIG_HID_TRACE"), trace);
    environment.remove(QStringLiteral("T6CONFIG_VIRTUAL_MOUSE")); // only the arguments choose
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(T6_BINARY_DIR "/t6ctl"), arguments);
    Run run;
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = program.exitCode();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    run.touchedDevice = QFileInfo(trace).size() > 0;
    return run;
}

} // namespace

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
    QTest::newRow("data-dir") << QStringList{"data-dir"} << 0 << "/modules\n"
                              << "";
    QTest::newRow("no command") << QStringList{} << 2 << ""
                                << "t6ctl: no command given";
    QTest::newRow("unknown command") << QStringList{"frob"} << 2 << ""
                                     << "t6ctl: unknown command 'frob'";
    QTest::newRow("unknown option") << QStringList{"--turbo", "status"} << 2 << ""
                                    << "t6ctl: Unknown option 'turbo'.";
    QTest::newRow("status with an argument") << mouse + QStringList{"status", "now"} << 2 << ""
                                             << "t6ctl: status takes no arguments";
    QTest::newRow("get without a setting") << mouse + QStringList{"get"} << 2 << ""
                                           << "t6ctl: get: expected one setting (dpi, stage, rate, effect)";
    QTest::newRow("get an unknown setting")
        << mouse + QStringList{"get", "colour"} << 2 << ""
        << "t6ctl: get: unknown setting 'colour' (dpi, stage, rate, effect)";
    QTest::newRow("bad virtual mouse")
        << QStringList{"--virtual-mouse=stages=9", "status"} << 2 << ""
        << "t6ctl: --virtual-mouse: virtual mouse option \"stages=9\": bad value";
    QTest::newRow("macro without a subcommand") << QStringList{"macro"} << 2 << ""
                                                << "t6ctl: macro: expected 'list' or 'encode NAME'";

    QTest::newRow("status")
        << mouse + QStringList{"status"} << 0
        << "found:         yes, handshake verified\nsensor type:   0\nDPI stages:    8\n"
           "report rate:   250 Hz\ncurrent stage: 3\nDPI:           500 1000 1500 2000 0 0 0 0\n"
           "logo LED:      works\n"
        << "";
    QTest::newRow("get dpi") << mouse + QStringList{"get", "dpi"} << 0 << "500 1000 1500 2000 0 0 0 0\n"
                             << "";
    QTest::newRow("get stage") << mouse + QStringList{"get", "stage"} << 0 << "3\n"
                               << "";
    QTest::newRow("get rate, JSON") << mouse + QStringList{"--json", "get", "rate"} << 0 << "{\"rate\":250}\n"
                                    << "";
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
    QCOMPARE(status.value("dpi").toArray().size(), stages);
}

// Two programs on one mouse would interleave their transfers: while one holds it, the
// other is refused before it sends anything, and gets it once it is free.
void tst_Ctl::aSecondProgramIsRefused()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("mouse.state"));
    const QStringList status{"--virtual-mouse=state=" + state, "status"};
    {
        QLockFile other(state + ".lock");
        QVERIFY(other.tryLock(0));
        const Run refused = t6ctl(status);
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.err,
                 QStringLiteral("t6ctl: The mouse is in use by %1 (process %2). Close it, then try again.\n")
                     .arg(QCoreApplication::applicationName())
                     .arg(QCoreApplication::applicationPid()));
        QVERIFY(!refused.touchedDevice);
    }
    QCOMPARE(t6ctl(status).status, 0);
}

QTEST_GUILESS_MAIN(tst_Ctl)
#include "tst_ctl.moc"
