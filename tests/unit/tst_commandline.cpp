// The program's command line, run as a user runs it: what it prints where, its exit
// status, and that answering it touches no device.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
};

void tst_CommandLine::rows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a text the standard output holds, or "" for none
    QTest::addColumn<QString>("err"); // the first line of the standard error, or "" for none

    const QString hint = QStringLiteral("Try 't6config --help' for the options.");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "--virtual-mouse <OPTIONS>"
                            << "";
    QTest::newRow("-h with others") << QStringList{"--virtual-mouse", "-h"} << 0 << "T6CONFIG_HID_TRACE"
                                    << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "t6config 0.1.0\n"
                               << "";
    QTest::newRow("unknown option") << QStringList{"--turbo"} << 2 << ""
                                    << "t6config: Unknown option 'turbo'.";
    QTest::newRow("stray argument") << QStringList{"p3.pf"} << 2 << ""
                                    << "t6config: unexpected argument 'p3.pf'";
    QTest::newRow("bad virtual mouse")
        << QStringList{"--virtual-mouse=sensor=9"} << 2 << ""
        << "t6config: --virtual-mouse: virtual mouse option \"sensor=9\": bad value";
    QTest::newRow("missing value") << QStringList{"--skin"} << 2 << ""
                                   << "t6config: Missing value after '--skin'.";
    // A Qt option is no bundle of our letters (-reverse is not -r -e -v ...).
    QTest::newRow("Qt's own option") << QStringList{"-reverse", "--turbo"} << 2 << ""
                                     << "t6config: Unknown option 'turbo'.";
    QTest::newRow("unknown skin") << QStringList{"--skin", "3"} << 2 << ""
                                  << "t6config: --skin: no skin '3' (1 or 2)";
    QTest::newRow("unknown page") << QStringList{"--show=keys"} << 2 << ""
                                  << "t6config: --show: no page 'keys' (settings or 0 to 3)";
    Q_UNUSED(hint);
}

void tst_CommandLine::rows()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("wire.trace"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("T6CONFIG_HID_TRACE"), trace);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(T6_BINARY_DIR "/t6config"), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);

    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QStringList stdErr =
        QString::fromLocal8Bit(program.readAllStandardError()).split(QLatin1Char('\n'));
    if (out.isEmpty())
        QCOMPARE(stdOut, QString());
    else
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    if (err.isEmpty()) {
        QCOMPARE(stdErr.join(QLatin1Char('\n')), QString());
    } else {
        QCOMPARE(stdErr.value(0), err);
        QCOMPARE(stdErr.value(1), QStringLiteral("Try 't6config --help' for the options."));
    }
    // Nothing was opened: no trace line, not even the file.
    QVERIFY(!QFile::exists(trace));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
