// The transfers of the device link against the virtual mouse, checked on the wire.

#include "VirtualLink.h"
#include "WireBlocks.h"
#include "device/LinkFlags.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

const QByteArray kMouseCommand = "virtual:04d9:a09f:1";
const QByteArray kMouseNotification = "virtual:04d9:a09f:2";

// The keyboard placed at index 1, the one record the link searches for.
QList<DeviceInfo> keyboardAsSearched()
{
    QList<DeviceInfo> records = VirtualLink::embeddedTable();
    records[1] = records[0];
    return records;
}

// The listener taking the acknowledgement while the command's report is still being
// sent: the mouse's own acknowledgements are off, this one arrives inside the send.
class EarlyAcknowledgement final : public HidApi
{
public:
    explicit EarlyAcknowledgement(std::shared_ptr<HidApi> inner) : m_inner(std::move(inner)) {}
    Hid_Thread* link = nullptr;

    QList<HidInterfaceInfo> enumerate(quint16 vendorId, quint16 productId) override
    {
        return m_inner->enumerate(vendorId, productId);
    }
    bool accessDenied(const QByteArray& path) const override { return m_inner->accessDenied(path); }
    QString lockFile() const override { return {}; }
    std::unique_ptr<HidDevice> open(const QByteArray& path) override
    {
        auto device = m_inner->open(path);
        return device ? std::make_unique<Device>(std::move(device), link) : nullptr;
    }

private:
    struct Device final : HidDevice
    {
        Device(std::unique_ptr<HidDevice> inner, Hid_Thread* link) : inner(std::move(inner)), link(link) {}
        int setNonblocking(int nonblock) override { return inner->setNonblocking(nonblock); }
        int sendFeatureReport(const uchar* data, std::size_t length) override
        {
            const int result = inner->sendFeatureReport(data, length);
            link->isAck = true;
            return result;
        }
        int getFeatureReport(uchar* data, std::size_t length) override
        {
            return inner->getFeatureReport(data, length);
        }
        int write(const uchar* data, std::size_t length) override
        {
            const int result = inner->write(data, length);
            link->isAck = true;
            return result;
        }
        int read(uchar* data, std::size_t length) override { return inner->read(data, length); }
        int readTimeout(uchar* data, std::size_t length, int milliseconds) override
        {
            return inner->readTimeout(data, length, milliseconds);
        }
        std::unique_ptr<HidDevice> inner;
        Hid_Thread* link;
    };
    std::shared_ptr<HidApi> m_inner;
};

QByteArray payload(int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char(i + 1));
    return bytes;
}

} // namespace

class tst_Transport : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void payloadReports_data();
    void payloadReports();
    void answersAreUnscrambledOnlyWithoutBulk();
    void handshakeEchoesTheChallenge();
    void traceLinesHaveTheTraceFormat();
    void waitAckPause_data();
    void waitAckPause();
    void acknowledgementBeforeTheSendReturns();
    void refusedTransfersSendNothing_data();
    void refusedTransfersSendNothing();
    void openFailureForgetsThePath();
    void unpluggedDeviceFailsTheTransfer();
    void hangingDeviceFailsWithinTheBound();
    void wrongChecksumIsIgnoredByTheMouse();
    void corruptReportLengthFailsInsteadOfLooping();
};

void tst_Transport::search_data()
{
    QTest::addColumn<int>("usagePage");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("expectedPath");

    // The virtual mouse lists a vendor collection ff00/0001 after the command collection;
    // a search on the page alone would take it.
    QTest::newRow("page and usage match") << 0xff00 << 0xff00 << QString::fromLatin1(kMouseCommand);
    QTest::newRow("page without usage is not taken") << 0xff00 << 0x1234 << QString();
    QTest::newRow("usage without page is not taken") << 0xfff0 << 0xff00 << QString();
}

void tst_Transport::search()
{
    QFETCH(int, usagePage);
    QFETCH(int, usage);
    QFETCH(QString, expectedPath);

    QList<DeviceInfo> records = VirtualLink::embeddedTable();
    records[1].usagePage = quint16(usagePage);
    records[1].usage = quint16(usage);
    VirtualLink v({}, records);
    const QList<DeviceEntry> entries = v.link->devices();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].path, QString()); // the keyboard record is never searched for
    QCOMPARE(entries[1].path, expectedPath);
    // An entry is filled only when both collections were found.
    QCOMPARE(entries[1].path2, expectedPath.isEmpty() ? QString() : QString::fromLatin1(kMouseNotification));
    QCOMPARE(entries[1].name, QStringLiteral("T6"));
    QCOMPARE(entries[1].reportLength, 32);
}

void tst_Transport::payloadReports_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("reports");

    QTest::newRow("21 bytes on 64-byte reports") << true << 21 << 1;
    QTest::newRow("512 bytes on 64-byte reports") << true << 512 << 8;
    QTest::newRow("8 bytes on 32-byte reports") << false << 8 << 1;
    QTest::newRow("64 bytes on 32-byte reports") << false << 64 << 2;
    QTest::newRow("128 bytes on 32-byte reports") << false << 128 << 4;
}

void tst_Transport::payloadReports()
{
    QFETCH(bool, keyboard);
    QFETCH(int, length);
    QFETCH(int, reports);

    VirtualLink v({}, keyboard ? keyboardAsSearched() : VirtualLink::embeddedTable());
    const int reportLength = keyboard ? 64 : 32;
    // A key-matrix write of either device; the firmware takes what it is sent.
    if (keyboard)
        v.setBlock({uchar(length == 21 ? 0x0E : 0x0D), 0, 0, uchar(length == 21 ? 0x15 : 0x08)});
    else
        v.setBlock({uchar(length == 8 ? 0x11 : length == 64 ? 0x12 : 0x13), 0x01, uchar(length)});
    const QByteArray bytes = payload(length);
    std::copy(bytes.begin(), bytes.end(), v.link->dataBuffer().begin());

    v.link->isIdle = false;
    QVERIFY(v.link->sendCmd(length, false));
    QVERIFY(v.link->isIdle);

    const QList<TraceLine> trace = v.trace();
    const QList<TraceLine> writes = callsOf(trace, "cmd", "write");
    QCOMPARE(writes.size(), reports);
    QByteArray carried;
    for (int i = 0; i < writes.size(); ++i) {
        QCOMPARE(writes[i].bytes.size(), reportLength + 1);
        QCOMPARE(writes[i].bytes[0], '\0');
        carried += writes[i].bytes.mid(1);
        if (i > 0)
            QVERIFY2(writes[i].ms - writes[i - 1].ms >= 8.0, "output reports are paced 8 ms apart");
    }
    QCOMPARE(carried.left(length), bytes);
    QCOMPARE(carried.mid(length), QByteArray(carried.size() - length, '\0')); // zero padding
    // Every call is made on a freshly opened handle, and the transfer closes its last one.
    QCOMPARE(callsOf(trace, "cmd", "open").size(), callsOf(trace, "cmd", "close").size());
    QCOMPARE(trace.last().call, QStringLiteral("close"));
}

void tst_Transport::answersAreUnscrambledOnlyWithoutBulk()
{
    VirtualLink v;
    const MouseMemory memory = v.hid->mouse().memory();

    v.setBlock({0x81});
    QVERIFY(v.link->readCmd(0));
    QCOMPARE(v.link->answerReport().block[1], memory.reportRate);

    // With bulk data the answer block stays as the device sent it: plain from the
    // mouse, since it does not scramble the answer of a bulk read.
    v.setBlock({0x91});
    QVERIFY(v.link->readCmd(8));
    QCOMPARE(v.link->answerReport().block[1], memory.stageCount);
    QVERIFY(std::equal(memory.dpiCodes.begin(), memory.dpiCodes.end(), v.link->dataBuffer().begin()));

    // On the wire, the request block was scrambled and the answer of 81H too.
    const QList<TraceLine> sets = callsOf(v.trace(), "cmd", "set-feature");
    QCOMPARE(sets.size(), 2);
    Block plain{0x81, 0, 0, 0, 0, 0, 0, 0x7E};
    Block onWire = scrambled(plain);
    QCOMPARE(sets[0].bytes, QByteArray(1, '\0') + QByteArray(reinterpret_cast<char*>(onWire.data()), 8));

    // With scrambling off the wire carries the plain block.
    LinkFlags::encode = false;
    v.setBlock({0x81});
    v.link->readCmd(0);
    QCOMPARE(callsOf(v.trace(), "cmd", "set-feature").last().bytes,
             QByteArray(1, '\0') + QByteArray(reinterpret_cast<char*>(plain.data()), 8));
}

void tst_Transport::handshakeEchoesTheChallenge()
{
    VirtualLink v;
    v.setBlock({0x00, 0x12, 0x34, 0x56, 0x78});
    QVERIFY(v.link->readCmd(0));
    const Block& answer = v.link->answerReport().block;
    QCOMPARE(answer[1], 0x12);
    QCOMPARE(answer[2], 0x34);
    QCOMPARE(answer[3], 0x56);
    QCOMPARE(answer[4], 0x78);

    // Another code on our side: the echo unscrambles to something else.
    SecrecyCode::store(QStringLiteral("111111"));
    v.setBlock({0x00, 0x12, 0x34, 0x56, 0x78});
    QVERIFY(v.link->readCmd(0));
    QVERIFY(v.link->answerReport().block[1] != 0x12 || v.link->answerReport().block[2] != 0x34);
}

void tst_Transport::traceLinesHaveTheTraceFormat()
{
    VirtualLink v;
    v.setBlock({0x92, 0x01});
    QVERIFY(v.link->readCmd(64));
    v.link->openDevice2(1);
    uchar ack[4];
    QCOMPARE(v.link->openDevice2(1)->readTimeout(ack, 4, 10), 0); // nothing to read: not traced

    const QList<TraceLine> trace = v.trace();
    QVERIFY(trace.size() >= 10);
    for (const TraceLine& line : trace)
        QVERIFY2(!line.call.isEmpty(), qPrintable(line.text));
    QCOMPARE(callsOf(trace, "cmd", "get-feature").size(), 1);
    QCOMPARE(callsOf(trace, "cmd", "get-feature")[0].bytes.size(), 9);
    QCOMPARE(callsOf(trace, "cmd", "read").size(), 2);
    QCOMPARE(callsOf(trace, "cmd", "read")[0].bytes.size(), 32);
    QCOMPARE(callsOf(trace, "ntf", "open").size(), 2);
    QCOMPARE(callsOf(trace, "ntf", "close").size(), 1);
    QVERIFY(callsOf(trace, "ntf", "read").isEmpty());
}

void tst_Transport::waitAckPause_data()
{
    QTest::addColumn<int>("ackInPause"); // which pause the acknowledgement arrives in; 0: none
    QTest::addColumn<QList<int>>("pauses");

    QTest::newRow("acknowledged in the first period") << 1 << QList<int>{64};
    QTest::newRow("no acknowledgement") << 0 << QList<int>{64, 64};
    QTest::newRow("acknowledged only in the second period") << 2 << QList<int>{64, 64};
}

void tst_Transport::waitAckPause()
{
    QFETCH(int, ackInPause);
    QFETCH(QList<int>, pauses);

    // The listener raises the flag while the link pauses; which pause decides.
    VirtualLink v;
    QList<int> paused;
    v.link->setPause([&](int ms) {
        paused.append(ms);
        if (paused.size() == ackInPause)
            v.link->isAck = true;
    });
    v.link->waitAck();
    QCOMPARE(paused, pauses);
    QVERIFY(v.link->isAck);
}

// An acknowledgement that comes before the sending call returns is the command's: the
// link waits one period, not two, and reports the command acknowledged.
void tst_Transport::acknowledgementBeforeTheSendReturns()
{
    VirtualLink v(QStringLiteral("noack"));
    auto early = std::make_shared<EarlyAcknowledgement>(v.hid);
    v.link = std::make_unique<Hid_Thread>(nullptr, early);
    early->link = v.link.get();
    v.link->updateDevices(VirtualLink::embeddedTable());
    QList<int> paused;
    v.link->setPause([&](int ms) { paused.append(ms); });
    QList<Hid_Thread::TransferResult> results;
    connect(
        v.link.get(), &Hid_Thread::transferFinished, this,
        [&](bool, Hid_Thread::TransferResult result) { results.append(result); }, Qt::DirectConnection);

    v.setBlock({0x13, 0x01, 0x80});
    v.link->dataBuffer().fill(0);
    QVERIFY(v.link->sendCmd(128, true));
    // The block's period, four payload reports' pauses, the payload's period.
    QCOMPARE(paused, (QList<int>{64, 8, 8, 8, 8, 64}));
    QCOMPARE(results, QList<Hid_Thread::TransferResult>{Hid_Thread::TransferResult::Done});
}

void tst_Transport::refusedTransfersSendNothing_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("ioEnabled");
    QTest::newRow("demo mode") << true << true;
    QTest::newRow("device I/O disabled") << false << false;
}

void tst_Transport::refusedTransfersSendNothing()
{
    QFETCH(bool, demo);
    QFETCH(bool, ioEnabled);

    VirtualLink v;
    LinkFlags::demo = demo;
    LinkFlags::ioEnabled = ioEnabled;
    v.setBlock({0x0B, 0x03});
    v.link->isIdle = false;
    QVERIFY(!v.link->sendCmd(0, true));
    QVERIFY(v.link->isIdle);
    v.setBlock({0x8B});
    v.link->isIdle = false;
    QVERIFY(!v.link->readCmd(0));
    QVERIFY(v.link->isIdle);

    // The command interface was opened, and nothing moved.
    const QList<TraceLine> trace = v.trace();
    QVERIFY(!trace.isEmpty());
    for (const TraceLine& line : trace)
        QVERIFY2(line.call == "open" || line.call == "close", qPrintable(line.text));
    QCOMPARE(v.hid->mouse().commandBlocks(), 0);
    LinkFlags::reset();
}

void tst_Transport::openFailureForgetsThePath()
{
    VirtualLink v;
    v.hid->mouse().setPresent(false);
    v.setBlock({0x0B, 0x03});
    v.link->isIdle = false;
    QVERIFY(!v.link->sendCmd(0, false));
    QVERIFY(v.link->isIdle);
    QCOMPARE(v.link->devices()[1].path, QString());
    QCOMPARE(v.trace().size(), 1);
    QVERIFY(v.trace()[0].failed);

    // Back again, but the entry stays empty until the next search.
    v.hid->mouse().setPresent(true);
    const int opens = v.hid->openCalls();
    QVERIFY(!v.link->sendCmd(0, false));
    QVERIFY(!v.link->readCmd(8));
    QCOMPARE(v.hid->openCalls(), opens);
    QCOMPARE(v.trace().size(), 1);

    v.link->updateDevices(VirtualLink::embeddedTable());
    v.setBlock({0x0B, 0x03});
    QVERIFY(v.link->sendCmd(0, false));
}

void tst_Transport::unpluggedDeviceFailsTheTransfer()
{
    // Pulled out right after the second command block: the second transfer's payload
    // finds no device.
    VirtualLink v(QStringLiteral("unplug-after=2"));
    v.setBlock({0x0B, 0x03});
    QVERIFY(v.link->sendCmd(0, false));
    v.setBlock({0x12, 0x01, 0x40, 0x08});
    v.link->isIdle = false;
    QVERIFY(!v.link->sendCmd(64, false));
    QVERIFY(v.link->isIdle);
    QCOMPARE(v.link->devices()[1].path, QString());
    QCOMPARE(v.hid->mouse().memory().dpiStage, 3);
    QVERIFY(v.hid->enumerate(0x04d9, 0xa09f).isEmpty());

    const int lines = v.trace().size();
    const int opens = v.hid->openCalls();
    QVERIFY(!v.link->readCmd(0));
    QCOMPARE(v.hid->openCalls(), opens);
    QCOMPARE(v.trace().size(), lines);
}

void tst_Transport::hangingDeviceFailsWithinTheBound()
{
    VirtualLink v(QStringLiteral("hang"));
    v.setBlock({0x92, 0x01});
    v.link->isIdle = false;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!v.link->readCmd(64));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= Hid_Thread::kReadTimeoutMs && elapsed < Hid_Thread::kReadTimeoutMs + 500,
             qPrintable(QString::number(elapsed)));
    QVERIFY(v.link->isIdle);
    QCOMPARE(v.trace().last().call, QStringLiteral("close"));
    // The path stays: the device is there, it just did not answer.
    QVERIFY(!v.link->devices()[1].path.isEmpty());
}

void tst_Transport::wrongChecksumIsIgnoredByTheMouse()
{
    VirtualLink v;
    const MouseMemory before = v.hid->mouse().memory();
    v.setBlock({0x0B, 0x05});
    v.link->featureReport().block[7] ^= 0x01;
    QVERIFY(v.link->sendCmd(0, false)); // the report itself went out fine
    QCOMPARE(v.hid->mouse().memory(), before);
    QCOMPARE(v.hid->mouse().commandBlocks(), 0);

    // No acknowledgement on the notification collection.
    uchar report[4] = {};
    HidDevice* notification = v.link->openDevice2(1);
    QVERIFY(notification);
    QCOMPARE(notification->readTimeout(report, 4, 50), 0);

    // A read with a bad checksum gets an all-zero answer.
    v.setBlock({0x81});
    v.link->featureReport().block[7] ^= 0x80;
    LinkFlags::encode = true;
    QVERIFY(v.link->readCmd(0));
    const QByteArray raw = callsOf(v.trace(), "cmd", "get-feature").last().bytes;
    Block zero = scrambled(Block{});
    QCOMPARE(raw.mid(1), QByteArray(reinterpret_cast<char*>(zero.data()), 8));

    // The good block is acknowledged.
    v.setBlock({0x0B, 0x05});
    QVERIFY(v.link->sendCmd(0, false));
    QCOMPARE(v.link->openDevice2(1)->readTimeout(report, 4, 200), 4);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(report), 4), QByteArray("\x04\x04\x00\x00", 4));
    QCOMPARE(v.hid->mouse().memory().dpiStage, 5);
}

void tst_Transport::corruptReportLengthFailsInsteadOfLooping()
{
    QList<DeviceInfo> records = VirtualLink::embeddedTable();
    records[1].reportLength = 0;
    VirtualLink v({}, records);
    v.setBlock({0x12, 0x01, 0x40, 0x08});
    QVERIFY(!v.link->sendCmd(64, false));
    v.setBlock({0x92, 0x01});
    QVERIFY(!v.link->readCmd(64));
    QVERIFY(v.link->isIdle);
}

QTEST_GUILESS_MAIN(tst_Transport)
#include "tst_transport.moc"
