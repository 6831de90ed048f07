#include "DataRoot.h"
#include "device/Framing.h"
#include "device/virtual/FirmwareFraming.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

class tst_Framing : public QObject
{
    Q_OBJECT

private slots:
    void checksum_data();
    void checksum();
    void unscrambleUndoesScramble();
    void onlyCodeBytesOneToSixMatter();
    void scramblingChangesTheBlock();
    void secrecyCodeTakesOnlySixCharacters();
    void knownAnswers_data();
    void knownAnswers();
};

void tst_Framing::checksum_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("expected");
    QTest::newRow("report-rate read") << QByteArray::fromHex("81000000000000") << 0x7E;
    QTest::newRow("four parameters") << QByteArray::fromHex("03010203040000") << 0xF2;
    QTest::newRow("all zero handshake") << QByteArray::fromHex("00000000000000") << 0xFF;
    QTest::newRow("key matrix write") << QByteArray::fromHex("12014008000000") << 0xA4;
    QTest::newRow("sum wraps past 255") << QByteArray::fromHex("ffffffffffffff") << 0x06;
}

void tst_Framing::checksum()
{
    QFETCH(QByteArray, block);
    QFETCH(int, expected);
    QCOMPARE(int(hidCS(reinterpret_cast<const uchar*>(block.constData()))), expected);
}

void tst_Framing::unscrambleUndoesScramble()
{
    QRandomGenerator random(20171);
    for (int round = 0; round < 20000; ++round) {
        Block plain, code;
        for (auto& b : plain)
            b = uchar(random.bounded(256));
        for (auto& b : code)
            b = uchar(random.bounded(256));
        Block block = plain;
        USBDataEncryption(block.data(), code.data());
        USBDataDecipher(block.data(), code.data());
        QCOMPARE(block, plain);
    }
}

void tst_Framing::onlyCodeBytesOneToSixMatter()
{
    const Block plain{0x11, 0x03, 0x08, 0x00, 0x00, 0x00, 0x00, 0xE3};
    const Block code{0, '5', '8', '2', '0', '1', '7', 0};
    Block reference = plain;
    USBDataEncryption(reference.data(), code.data());

    for (int index = 0; index < 8; ++index) {
        Block changedCode = code;
        changedCode[index] ^= 0x5A;
        Block block = plain;
        USBDataEncryption(block.data(), changedCode.data());
        const bool ignored = index == 0 || index == 7;
        QVERIFY2((block == reference) == ignored, qPrintable(QStringLiteral("code byte %1").arg(index)));
    }
}

void tst_Framing::scramblingChangesTheBlock()
{
    // Spot values worked out by hand from the four steps, so that a transform that is
    // merely self-inverse (or the identity) cannot pass.
    Block block{};
    const Block code{};
    USBDataEncryption(block.data(), code.data());
    // All-zero block and code: only the key is added, nibbles exchanged: "VeLmOrKa".
    QCOMPARE(block, (Block{0x65, 0x56, 0xC4, 0xD6, 0xF4, 0x27, 0xB4, 0x16}));

    Block one{0x80, 0, 0, 0, 0, 0, 0, 0};
    USBDataEncryption(one.data(), code.data());
    // 0x80 moves to byte 5 by the exchange, then the rotation by 3 carries its top bit
    // into byte 4 as 0x04.
    QCOMPARE(one, (Block{0x65, 0x56, 0xC4, 0xD6, 0xF8, 0x27, 0xB4, 0x16}));
}

void tst_Framing::secrecyCodeTakesOnlySixCharacters()
{
    SecrecyCode::clear();
    QVERIFY(!SecrecyCode::store(QStringLiteral("12345")));
    QCOMPARE(SecrecyCode::bytes(), (std::array<uchar, 8>{}));
    QVERIFY(SecrecyCode::store(QStringLiteral("582017")));
    QCOMPARE(SecrecyCode::bytes(), (std::array<uchar, 8>{0, '5', '8', '2', '0', '1', '7', 0}));
    QVERIFY(!SecrecyCode::store(QStringLiteral("1234567")));
    QCOMPARE(SecrecyCode::bytes()[1], uchar('5'));
}

// The table tools/framing_kat.py worked out from the protocol's description: the link's
// framing and the virtual mouse's (written apart from it) must both give every answer.
void tst_Framing::knownAnswers_data()
{
    QTest::addColumn<Block>("plain");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<Block>("wire");
    QFile table(DataRoot::sourceModules() + QStringLiteral("/../tests/data/framing_kat.txt"));
    QVERIFY2(table.open(QIODevice::ReadOnly), qPrintable(table.fileName()));
    const auto block = [](const QList<QByteArray>& words, int from) {
        Block b{};
        for (int i = 0; i < 8; ++i)
            b[i] = uchar(words.value(from + i).toUInt(nullptr, 16));
        return b;
    };
    int rows = 0;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (line.startsWith('#') || words.size() != 17)
            continue;
        QTest::addRow("%d: %s", ++rows, line.constData()) << block(words, 0) << words[8] << block(words, 9);
    }
    QVERIFY(rows >= 40);
}

void tst_Framing::knownAnswers()
{
    QFETCH(Block, plain);
    QFETCH(QByteArray, code);
    QFETCH(Block, wire);
    const Block secrecy{
        0, uchar(code[0]), uchar(code[1]), uchar(code[2]), uchar(code[3]), uchar(code[4]), uchar(code[5]), 0};

    QCOMPARE(hidCS(plain.data()), plain[7]);
    Block link = plain;
    USBDataEncryption(link.data(), secrecy.data());
    QCOMPARE(link, wire);
    USBDataDecipher(link.data(), secrecy.data());
    QCOMPARE(link, plain);

    const FirmwareFraming::Code deviceCode = FirmwareFraming::codeOf(code.constData());
    QCOMPARE(FirmwareFraming::checksum(plain), plain[7]);
    Block device = plain;
    FirmwareFraming::scramble(device, deviceCode);
    QCOMPARE(device, wire);
    FirmwareFraming::unscramble(device, deviceCode);
    QCOMPARE(device, plain);
}

QTEST_GUILESS_MAIN(tst_Framing)
#include "tst_framing.moc"
