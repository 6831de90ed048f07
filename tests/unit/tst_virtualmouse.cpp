// The virtual mouse as a test peer: its options and the state file that end-to-end
// tests read its memory from.

#include "VirtualLink.h"
#include "device/virtual/VirtualOptions.h"

#include <QFile>
#include <QTest>

class tst_VirtualMouse : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void stateFileFollowsEveryChange();
    void corruptStateFileKeepsFactoryValues();
    void optionsShapeTheFirmware();
};

void tst_VirtualMouse::options_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("sensor");
    QTest::addColumn<int>("unplugAfter");
    QTest::addColumn<QString>("code");

    QTest::newRow("empty") << "" << 0 << 0 << -1 << "582017";
    QTest::newRow("just on") << "1" << 0 << 0 << -1 << "582017";
    QTest::newRow("values") << "sensor=3, unplug-after=5,code=123456" << 0 << 3 << 5 << "123456";
    QTest::newRow("out of range") << "sensor=4,stages=0,stages=9,logoled=2" << 4 << 0 << -1 << "582017";
    QTest::newRow("short code") << "code=12345" << 1 << 0 << -1 << "582017";
    QTest::newRow("unknown and junk") << "turbo,sensor=x,latency=-1" << 3 << 0 << -1 << "582017";
}

void tst_VirtualMouse::options()
{
    QFETCH(QString, text);
    QFETCH(int, errors);
    QFETCH(int, sensor);
    QFETCH(int, unplugAfter);
    QFETCH(QString, code);

    QStringList messages;
    const VirtualOptions options = VirtualOptions::parse(text, &messages);
    QCOMPARE(messages.size(), errors);
    QCOMPARE(options.sensor, sensor);
    QCOMPARE(options.unplugAfter, unplugAfter);
    QCOMPARE(options.code, code);
}

void tst_VirtualMouse::stateFileFollowsEveryChange()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("mouse.state"));
    {
        VirtualLink v(QStringLiteral("state=") + state);
        v.setBlock({0x11, 0x05, 0x08});
        const std::array<uchar, 8> codes{0x01, 0x02, 0x03, 0x04, 0x05, 0x80, 0x80, 0x80};
        std::copy(codes.begin(), codes.end(), v.link->dataBuffer().begin());
        QVERIFY(v.link->sendCmd(8, false));
        QFile file(state);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("stageCount = 05\n"));
        QVERIFY(text.contains("dpiCodes = 01 02 03 04 05 80 80 80\n"));
    }
    // A new mouse on the same file starts from it.
    VirtualLink again(QStringLiteral("state=") + state);
    const MouseMemory memory = again.hid->mouse().memory();
    QCOMPARE(memory.stageCount, 5);
    QCOMPARE(memory.dpiCodes[4], 0x05);
}

void tst_VirtualMouse::corruptStateFileKeepsFactoryValues()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("mouse.state"));
    QFile file(state);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("garbage\n= 01\ndpiCodes = 01 02\nreportRate = zz\nkeyMatrix\ndpiStage = 07\n\xff\xfe");
    file.close();
    const MouseMemory factory = MouseMemory::factory({});
    const MouseMemory memory =
        MouseFirmware(VirtualOptions::parse(QStringLiteral("state=") + state)).memory();
    QCOMPARE(memory.dpiCodes, factory.dpiCodes);
    QCOMPARE(memory.reportRate, factory.reportRate);
    QCOMPARE(memory.keyMatrix, factory.keyMatrix);
    QCOMPARE(memory.dpiStage, 7);
}

void tst_VirtualMouse::optionsShapeTheFirmware()
{
    VirtualLink v(QStringLiteral("sensor=2,stages=4,logoled=0"));
    v.setBlock({0x83});
    QVERIFY(v.link->readCmd(0));
    QCOMPARE(v.link->answerReport().block[1], 2);
    v.setBlock({0x87, 0x00});
    QVERIFY(v.link->readCmd(0));
    QCOMPARE(v.link->answerReport().block[2], 1); // the logo LED does not work
    v.setBlock({0x91});
    QVERIFY(v.link->readCmd(8));
    QCOMPARE(v.link->answerReport().block[1], 4);

    VirtualLink absent(QStringLiteral("absent"));
    QCOMPARE(absent.link->devices()[1].path, QString());
}

QTEST_GUILESS_MAIN(tst_VirtualMouse)
#include "tst_virtualmouse.moc"
