// The sensor and lighting value tables against the bytes the mouse documents: every DPI
// value of every sensor type, the report rate both ways, and the lighting options.

#include "settings/MouseValues.h"

#include <QTest>

namespace {

using Pairs = QList<QPair<int, int>>;

// Value -> byte, as the mouse's documentation lists them.
const QList<Pairs> kDpiBytes{
    {{250, 0x01},
     {500, 0x02},
     {750, 0x03},
     {1000, 0x04},
     {1250, 0x05},
     {1500, 0x06},
     {1750, 0x07},
     {2000, 0x08},
     {2500, 0x45},
     {3000, 0x46},
     {3500, 0x47},
     {4000, 0x48}},
    {{500, 0x02},
     {1000, 0x04},
     {1750, 0x07},
     {2000, 0x08},
     {2500, 0x0A},
     {3000, 0x0C},
     {3500, 0x0E},
     {4000, 0x48},
     {5000, 0x4A},
     {6000, 0x4C},
     {7000, 0x4E}},
    {{250, 0x02},
     {500, 0x04},
     {750, 0x06},
     {1000, 0x08},
     {1250, 0x0A},
     {1500, 0x46},
     {1750, 0x47},
     {2000, 0x48},
     {2500, 0x4A},
     {2750, 0x4B}},
    {{200, 0x01},
     {400, 0x03},
     {600, 0x05},
     {800, 0x07},
     {1000, 0x09},
     {1200, 0x0B},
     {1400, 0x0D},
     {1600, 0x0F},
     {1800, 0x11},
     {2000, 0x13},
     {2400, 0x17},
     {2800, 0x1B},
     {3200, 0x1F},
     {4000, 0x27},
     {4800, 0x2F},
     {6000, 0x5D},
     {8000, 0x67},
     {10000, 0x71}},
};

// What a byte stands for: n x 250, n x 125 or (n + 1) x 100, doubled by bit 6.
int dpiOfByte(int type, int byte)
{
    // Bits 0 to 5 give the step count n, and bit 6 (0x40) is masked off here because it only
    // doubles the result; for example, 0x45 gives n = 5.
    const int n = byte & 0x3F;
    // Type 3 counts from 100, so byte 0x01 means 200. Type 2 steps by 125, and types 0 and 1 step
    // by 250. For example, type 2 with 0x4B gives n = 11 and 11 × 125 = 1375.
    const int base = type == 3 ? (n + 1) * 100 : n * (type == 2 ? 125 : 250);
    // Bit 6 doubles the base. Type 2 with 0x4B becomes 2750, and type 0 with 0x45 becomes 5 × 250
    // × 2 = 2500, both as kDpiBytes lists them.
    return byte & 0x40 ? 2 * base : base;
}

// Builds a QVariantList of ints so expected values compare directly with the QVariantList results
// of MouseValues.
QVariantList ints(std::initializer_list<int> values)
{
    QVariantList list;
    for (int v : values)
        list.append(v);
    return list;
}

} // namespace

// Each slot is one Qt Test case. A slot ending in _data fills the rows that the slot of the same
// name then runs once each.
class tst_Values : public QObject
{
    Q_OBJECT

private slots:
    void dpiBytes_data();
    void dpiBytes();
    void dpiMenusAndDefaults();
    void reportRate_data();
    void reportRate();
    void lighting_data();
    void lighting();
};

// Each row name must be unique, so the value goes into the name. Every listed value expects its
// documented byte. Every value that is not listed expects 0x80, the byte of a stage that is off.
void tst_Values::dpiBytes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("byte");
    for (int type = 0; type < 4; ++type) {
        for (const auto& [value, byte] : kDpiBytes[type])
            QTest::addRow("type %d, %d", type, value) << type << value << byte;
        // 0, a value no type lists and a negative value all fall back to 0x80 for each of the four
        // types.
        QTest::addRow("type %d, 0 is off", type) << type << 0 << 0x80;
        QTest::addRow("type %d, 300 is offered by none", type) << type << 300 << 0x80;
        QTest::addRow("type %d, negative", type) << type << -250 << 0x80;
    }
    // Types outside 0 to 3 give 0x80 even for 1000, which every type lists.
    QTest::addRow("type 4") << 4 << 1000 << 0x80;
    QTest::addRow("type -1") << -1 << 1000 << 0x80;
}

void tst_Values::dpiBytes()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(int, byte);
    QCOMPARE(MouseValues::dpiByte(type, value), byte);
    // Decoding the expected byte back must give the value, so the table and the formula check each
    // other. 0x80 is skipped because it stands for no value.
    if (byte != 0x80)
        QCOMPARE(dpiOfByte(type, byte), value); // the byte means the value it is sent for
}

void tst_Values::dpiMenusAndDefaults()
{
    for (int type = 0; type < 4; ++type) {
        const QVariantList menu = MouseValues::dpiMenu(type);
        // Every offered value but 0 has its byte; only type 3 cannot switch a stage off.
        QCOMPARE(menu.size(), kDpiBytes[type].size() + (type == 3 ? 0 : 1));
        QCOMPARE(menu.contains(0), type != 3);
        for (const auto& [value, byte] : kDpiBytes[type])
            QVERIFY(menu.contains(value));
    }
    QCOMPARE(MouseValues::dpiMenu(0).size(), 13);
    QCOMPARE(MouseValues::dpiMenu(3).size(), 18);
    // An unknown type yields an empty menu, and below, eight zero defaults.
    QVERIFY(MouseValues::dpiMenu(7).isEmpty());
    // Defaults always hold eight stages: four set and the remaining four off.
    QCOMPARE(MouseValues::dpiDefaults(1), ints({1000, 2500, 3500, 7000, 0, 0, 0, 0}));
    QCOMPARE(MouseValues::dpiDefaults(3), ints({1000, 2000, 4000, 8000, 0, 0, 0, 0}));
    QCOMPARE(MouseValues::dpiDefaults(9), ints({0, 0, 0, 0, 0, 0, 0, 0}));
    // Always eight bytes; a short list is padded with stages off.
    QCOMPARE(MouseValues::dpiBytes(0, ints({500, 0, 4000})),
             ints({0x02, 0x80, 0x48, 0x80, 0x80, 0x80, 0x80, 0x80}));
}

// Position is the rate slider index, running from 0 for 125 Hz to 3 for 1000 Hz.
void tst_Values::reportRate_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("position");
    QTest::newRow("0x01: 1000 Hz") << 0x01 << 3;
    QTest::newRow("0x02: 500 Hz") << 0x02 << 2;
    QTest::newRow("0x04: 250 Hz") << 0x04 << 1;
    QTest::newRow("0x08: 125 Hz") << 0x08 << 0;
    // A zero byte falls back to 1000 Hz. In 0x03 the lowest set bit decides the position. 0x10,
    // above the 125 Hz bit, maps to position 0.
    QTest::newRow("0: 1000 Hz") << 0x00 << 3;
    QTest::newRow("0x03: the lowest bit") << 0x03 << 3;
    QTest::newRow("0x10: beyond 125 Hz") << 0x10 << 0;
}

void tst_Values::reportRate()
{
    QFETCH(int, byte);
    QFETCH(int, position);
    QCOMPARE(MouseValues::ratePosition(byte), position);
    // Only the four single-bit bytes map back from their position, so only these rows check the
    // reverse direction.
    if (byte == 0x01 || byte == 0x02 || byte == 0x04 || byte == 0x08)
        QCOMPARE(MouseValues::rateByte(position), byte);
    // Positions out of range clamp to the nearest end: below 0 gives the 125 Hz byte, and above 3
    // gives the 1000 Hz byte.
    QCOMPARE(MouseValues::rateByte(-3), 0x08);
    QCOMPARE(MouseValues::rateByte(9), 0x01);
    QCOMPARE(MouseValues::rateNames().value(2), QStringLiteral("500 Hz"));
}

void tst_Values::lighting_data()
{
    QTest::addColumn<bool>("power");
    QTest::addColumn<int>("effect");
    QTest::addColumn<QList<int>>("speeds"); // the speed byte of positions 0 .. 7
    QTest::addColumn<bool>("usesBrightness");
    // Effects without speed send 0 at every position. The other lists fall as the slider position
    // rises.
    const QList<int> none(8, 0);
    const QList<int> slow{10, 9, 7, 6, 5, 4, 2, 1};
    QTest::newRow("STATIC") << true << 1 << none << true;
    QTest::newRow("TWINKLING") << true << 2 << none << true;
    QTest::newRow("BREATHING") << true << 3 << slow << false;
    QTest::newRow("NEON") << true << 4 << slow << false;
    QTest::newRow("WAVE") << true << 5 << slow << true;
    QTest::newRow("GLIDING") << true << 6 << none << false;
    QTest::newRow("FINGER MOVING") << true << 7 << none << true;
    QTest::newRow("VERTICAL FLIPPING") << true << 8 << QList<int>{20, 19, 17, 16, 14, 13, 11, 10} << true;
    QTest::newRow("YO-YO") << true << 9 << QList<int>{15, 14, 12, 11, 9, 8, 6, 5} << true;
    QTest::newRow("SPOTLIGHT") << true << 10 << QList<int>{30, 29, 27, 26, 24, 23, 21, 20} << true;
    // With the power off, or with an effect past 10, all three bytes are expected to be 0.
    QTest::newRow("power off") << false << 10 << none << false;
    QTest::newRow("no such effect") << true << 11 << none << false;
}

void tst_Values::lighting()
{
    QFETCH(bool, power);
    QFETCH(int, effect);
    QFETCH(QList<int>, speeds);
    QFETCH(bool, usesBrightness);
    // Brightness is 0 at position 0, then 45 rising by 35 per position up to 255.
    const QList<int> brightness{0, 45, 80, 115, 150, 185, 220, 255};
    // The effect byte is sent only with the power on and an effect of 10 or less; otherwise it is
    // 0.
    const bool sent = power && effect <= 10;
    for (int position = 0; position < 8; ++position) {
        // The same position is passed for both sliders, so one loop checks the brightness and
        // speed columns together.
        const QVariantList bytes = MouseValues::lightingBytes(power, effect, position, position);
        QCOMPARE(bytes,
                 ints({sent ? effect : 0, usesBrightness ? brightness[position] : 0, speeds[position]}));
    }
    // A position beyond the slider is its nearest end.
    QCOMPARE(MouseValues::lightingBytes(power, effect, 12, -4).value(2).toInt(), speeds[0]);
    if (sent) {
        // effects() is indexed from 0, so effect n is entry n - 1. Its speed flag must be set
        // exactly when some speed byte is non-zero.
        const QVariantMap entry = MouseValues::effects().value(effect - 1).toMap();
        QCOMPARE(entry.value(QStringLiteral("brightness")).toBool(), usesBrightness);
        QCOMPARE(entry.value(QStringLiteral("speed")).toBool(), speeds != QList<int>(8, 0));
    }
}

QTEST_APPLESS_MAIN(tst_Values)
#include "tst_values.moc"
