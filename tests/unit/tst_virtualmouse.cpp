// The virtual mouse as a test peer: its options and the state file that end-to-end
// tests read its memory from.

#include "VirtualLink.h"
#include "device/virtual/FirmwareFraming.h"
#include "device/virtual/VirtualHid.h"
#include "device/virtual/VirtualOptions.h"

#include <QFile>
#include <QTest>

// Each slot is one Qt Test case, and options and takesOnlyWellFormedReports take their rows from
// the matching _data slots.
class tst_VirtualMouse : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void stateFileFollowsEveryChange();
    void corruptStateFileKeepsFactoryValues();
    void optionsShapeTheFirmware();
    void takesOnlyWellFormedReports_data();
    void takesOnlyWellFormedReports();
    void eachHandleHasItsOwnQueue();
};

namespace {

// A command block as the mouse receives it: checksum added, scrambled with the shipped
// secrecy code, behind report ID id.
QByteArray featureReport(Block block, uchar id = 0, int size = 9)
{
    // The checksum goes into byte 7 of the plain block before scrambling, and "582017" is the code
    // used when options name none. Report byte 0 is the report ID, followed by up to eight block
    // bytes. A size of 9 holds exactly one block, and 10 leaves a trailing zero.
    block[7] = FirmwareFraming::checksum(block);
    FirmwareFraming::scramble(block, FirmwareFraming::codeOf("582017"));
    QByteArray report(size, '\0');
    report[0] = char(id);
    std::copy_n(block.begin(), std::min(8, size - 1), report.begin() + 1);
    return report;
}

// By default this is a report ID plus 32 bytes of one fill value. A well-formed pair of these
// fills the key matrix, and stored entry 0 comes from the first report and entry 63 from the
// second.
QByteArray outputReport(uchar fill, uchar id = 0, int size = 33)
{
    QByteArray report(size, char(fill));
    report[0] = char(id);
    return report;
}

// Views the QByteArray contents as uchar for the HID calls.
const auto uc = [](const QByteArray& bytes) { return reinterpret_cast<const uchar*>(bytes.constData()); };

// Reads 4-byte reports until one read returns anything else within the timeout of 60. This empties
// the handle's queue and returns how many reports arrived.
int acknowledgements(HidDevice& notification)
{
    int n = 0;
    uchar report[4];
    while (notification.readTimeout(report, sizeof report, 60) == 4)
        ++n;
    return n;
}

} // namespace

// Declaring the metatype lets QList<QByteArray> serve as a test data column.
Q_DECLARE_METATYPE(QList<QByteArray>)

void tst_VirtualMouse::options_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("sensor");
    QTest::addColumn<int>("unplugAfter");
    QTest::addColumn<QString>("code");

    // Empty text and a bare "1" give no message and leave the defaults: sensor 0, unplugAfter -1
    // and code 582017.
    QTest::newRow("empty") << "" << 0 << 0 << -1 << "582017";
    QTest::newRow("just on") << "1" << 0 << 0 << -1 << "582017";
    QTest::newRow("values") << "sensor=3, unplug-after=5,code=123456" << 0 << 3 << 5 << "123456";
    // Each of the four rejected settings adds one message, including both stages entries, and the
    // defaults stay.
    QTest::newRow("out of range") << "sensor=4,stages=0,stages=9,logoled=2" << 4 << 0 << -1 << "582017";
    // A five-digit code is rejected with one message, and the default code is kept.
    QTest::newRow("short code") << "code=12345" << 1 << 0 << -1 << "582017";
    // Each of the three entries yields one message, and every value stays at its default.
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
    // A rejected setting adds a message and keeps the default, so parsing still returns usable
    // options.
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
        // The braces end this mouse before the second one opens the same state file.
        VirtualLink v(QStringLiteral("state=") + state);
        // 0x11 is the DPI set, and its third byte is the data length: 8 here, while 0 is refused
        // in the report test. Its second byte becomes stageCount 05.
        v.setBlock({0x11, 0x05, 0x08});
        const std::array<uchar, 8> codes{0x01, 0x02, 0x03, 0x04, 0x05, 0x80, 0x80, 0x80};
        // The eight DPI codes go into the link's data buffer, which sendCmd(8, ...) sends after
        // the block.
        std::copy(codes.begin(), codes.end(), v.link->dataBuffer().begin());
        QVERIFY(v.link->sendCmd(8, false));
        QFile file(state);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The state file is text, with one "name = hex bytes" line per field, written as soon as
        // the command is taken.
        QVERIFY(text.contains("stageCount = 05\n"));
        QVERIFY(text.contains("dpiCodes = 01 02 03 04 05 80 80 80\n"));
    }
    // A new mouse on the same file starts from it.
    VirtualLink again(QStringLiteral("state=") + state);
    const MouseMemory memory = again.hid->mouse().memory();
    QCOMPARE(memory.stageCount, 5);
    QCOMPARE(memory.dpiCodes[4], 0x05);
}

// Each malformed line is dropped on its own: no name, too few DPI codes, a value that is not hex,
// no value, stray bytes. The one well-formed line, dpiStage, is still read as 7.
void tst_VirtualMouse::corruptStateFileKeepsFactoryValues()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("mouse.state"));
    QFile file(state);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("garbage\n= 01\ndpiCodes = 01 02\nreportRate = zz\nkeyMatrix\ndpiStage = 07\n\xff\xfe");
    file.close();
    // Options parsed from empty text give the factory memory used as the baseline.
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
    // 0x83 answers with the sensor type from the options in byte 1, and 0x91, read with eight data
    // bytes, answers with the stage count in byte 1.
    v.setBlock({0x83});
    QVERIFY(v.link->readCmd(0));
    QCOMPARE(v.link->answerReport().block[1], 2);
    v.setBlock({0x87, 0x00});
    QVERIFY(v.link->readCmd(0));
    QCOMPARE(v.link->answerReport().block[2], 1); // the logo LED does not work
    v.setBlock({0x91});
    QVERIFY(v.link->readCmd(8));
    QCOMPARE(v.link->answerReport().block[1], 4);

    // With "absent", the mouse's second interface is listed without a path.
    VirtualLink absent(QStringLiteral("absent"));
    QCOMPARE(absent.link->devices()[1].path, QString());
}

void tst_VirtualMouse::takesOnlyWellFormedReports_data()
{
    QTest::addColumn<QByteArray>("feature");
    QTest::addColumn<int>("featureResult");
    QTest::addColumn<QList<QByteArray>>("outputs");
    QTest::addColumn<int>("outputResult");
    QTest::addColumn<int>("acks");
    QTest::addColumn<bool>("stored");

    // 0x12 with length 0x40 announces 64 key-matrix bytes, which the two 32-byte output reports
    // then carry.
    const QByteArray matrixBlock = featureReport({0x12, 0x01, 0x40, 0x08});
    const QList<QByteArray> twoReports{outputReport(0x21), outputReport(0x22)};
    // In the well-formed case, the feature report returns 9, each write returns 33, two
    // acknowledgements arrive and the key matrix changes.
    QTest::newRow("key matrix") << matrixBlock << 9 << twoReports << 33 << 2 << true;
    // A wrong feature report ID or size returns -1, so no acknowledgement comes and the following
    // writes store nothing.
    QTest::newRow("feature report ID 07")
        << featureReport({0x12, 0x01, 0x40, 0x08}, 0x07) << -1 << twoReports << 33 << 0 << false;
    QTest::newRow("feature report of 10 bytes")
        << featureReport({0x12, 0x01, 0x40, 0x08}, 0, 10) << -1 << twoReports << 33 << 0 << false;
    // The feature report is taken and acknowledged once, but writes with report ID 9 return -1 and
    // change nothing.
    QTest::newRow("output report ID 09")
        << matrixBlock << 9 << QList<QByteArray>{outputReport(0x21, 0x09), outputReport(0x22, 0x09)} << -1
        << 1 << false;
    // The 65-byte writes report 65 bytes written, yet only the feature's acknowledgement arrives
    // and the matrix stays as it was.
    QTest::newRow("65-byte output reports")
        << matrixBlock << 9 << QList<QByteArray>{outputReport(0x21, 0, 65), outputReport(0x22, 0, 65)} << 65
        << 1 << false;
    // A length of 0 is accepted at the feature level, but it brings no acknowledgement and no
    // stored data.
    QTest::newRow("length byte 0") << featureReport({0x12, 0x01, 0x00, 0x08}) << 9 << twoReports << 33 << 0
                                   << false;
    // With no feature report, nothing is sent first (see the isEmpty check), and the output
    // reports alone get no acknowledgement.
    QTest::newRow("payload without a block") << QByteArray() << 0 << twoReports << 33 << 0 << false;
    // A DPI set with no data length stores nothing, which is why the stored check also compares
    // dpiCodes.
    QTest::newRow("DPI set of length 0") << featureReport({0x11, 0x05, 0x00}) << 9
                                         << QList<QByteArray>{outputReport(0x21)} << 33 << 0 << false;
}

void tst_VirtualMouse::takesOnlyWellFormedReports()
{
    QFETCH(QByteArray, feature);
    QFETCH(int, featureResult);
    QFETCH(QList<QByteArray>, outputs);
    QFETCH(int, outputResult);
    QFETCH(int, acks);
    QFETCH(bool, stored);

    // Interface 1 carries commands and reports, and interface 2 delivers acknowledgements.
    VirtualHid hid;
    const MouseMemory before = hid.mouse().memory();
    auto command = hid.open("virtual:04d9:a09f:1");
    auto notification = hid.open("virtual:04d9:a09f:2");
    QVERIFY(command && notification);
    if (!feature.isEmpty())
        QCOMPARE(command->sendFeatureReport(uc(feature), std::size_t(feature.size())), featureResult);
    for (const QByteArray& report : outputs)
        QCOMPARE(command->write(uc(report), std::size_t(report.size())), outputResult);
    // Acknowledgements are counted only after every report has been written.
    QCOMPARE(acknowledgements(*notification), acks);

    const MouseMemory after = hid.mouse().memory();
    // Both keyMatrix and dpiCodes are compared, so a DPI case that wrote codes would also fail.
    QCOMPARE(after.keyMatrix != before.keyMatrix || after.dpiCodes != before.dpiCodes, stored);
    if (stored) {
        QCOMPARE(after.keyMatrix[0], uchar(0x21));
        QCOMPARE(after.keyMatrix[63], uchar(0x22));
    }
}

void tst_VirtualMouse::eachHandleHasItsOwnQueue()
{
    VirtualHid hid;
    auto command = hid.open("virtual:04d9:a09f:1");
    const QByteArray rate = featureReport({0x01, 0x02});

    // Both handles open when the acknowledgement comes get it.
    auto first = hid.open("virtual:04d9:a09f:2");
    auto second = hid.open("virtual:04d9:a09f:2");
    QCOMPARE(command->sendFeatureReport(uc(rate), 9), 9);
    QCOMPARE(acknowledgements(*first), 1);
    QCOMPARE(acknowledgements(*second), 1);

    // One nobody reads is gone; a handle opened later starts empty.
    first.reset();
    second.reset();
    QCOMPARE(command->sendFeatureReport(uc(rate), 9), 9);
    // The wait lets the acknowledgement arrive while no notification handle is open, before the
    // late handle is made.
    QTest::qWait(300);
    auto late = hid.open("virtual:04d9:a09f:2");
    QCOMPARE(acknowledgements(*late), 0);
}

QTEST_GUILESS_MAIN(tst_VirtualMouse)
#include "tst_virtualmouse.moc"
