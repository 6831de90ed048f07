/*
 * Checks how DeviceTable::read turns an INI table, a [common] group with a total and numbered
 * groups [0], [1] and so on, into DeviceInfo records. Fields are read as hex, missing or
 * unreadable values get fixed defaults, names are attached by index, and the record count comes
 * from total but stays bounded. readText writes each test table to its own file in a temporary
 * folder and parses it through QSettings. Other checks compare the embedded resource with the
 * shipped table and the packaged udev rule file with the table's vendor and product pairs.
 */
#include "device/DeviceTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class tst_DeviceTable : public QObject
{
    Q_OBJECT

private slots:
    void embeddedTableIsTheShippedOne();
    void fieldValues_data();
    void fieldValues();
    void names();
    void countAndMissingGroups();
    void udevRuleGrantsEveryRecord();

private:
    QList<DeviceInfo> readText(const QByteArray& ini, const QStringList& names = {});
    QTemporaryDir m_dir;
    // Counts the files written so far, giving each readText call a fresh name: table0.ini,
    // table1.ini and so on.
    int m_files = 0;
};

QList<DeviceInfo> tst_DeviceTable::readText(const QByteArray& ini, const QStringList& names)
{
    // A new file per table: QSettings caches what it has read per file name.
    const QString path = m_dir.filePath(QStringLiteral("table%1.ini").arg(m_files++));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(ini);
    file.close();
    QSettings table(path, QSettings::IniFormat);
    return DeviceTable::read(table, names);
}

void tst_DeviceTable::embeddedTableIsTheShippedOne()
{
    QFile resource(QStringLiteral(":/DevInfo.ini"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    // The first line of the resource identifies the shipped table text.
    QCOMPARE(resource.readLine().trimmed(), QByteArray("; type 0: Keyboard, type 1: Mouse"));

    QSettings table(QStringLiteral(":/DevInfo.ini"), QSettings::IniFormat);
    QVERIFY(DeviceTable::readEncodeFlag(table));
    const QList<DeviceInfo> records = DeviceTable::read(table, {});
    // Records come back in group order: group 0, the keyboard, then group 1, the mouse.
    QCOMPARE(records.size(), 2);
    const DeviceInfo& keyboard = records[0];
    QCOMPARE(keyboard.type, 0);
    QCOMPARE(keyboard.vid, 0x04d9);
    QCOMPARE(keyboard.pid, 0x8008);
    QCOMPARE(keyboard.usagePage, 0xff01);
    QCOMPARE(keyboard.usage, 0x0001);
    QCOMPARE(keyboard.usagePage2, 0xff02);
    QCOMPARE(keyboard.usage2, 0x0001);
    // reportLength is unsigned, hence the 64u literal.
    QCOMPARE(keyboard.reportLength, 64u);
    const DeviceInfo& mouse = records[1];
    QCOMPARE(mouse.type, 1);
    QCOMPARE(mouse.vid, 0x04d9);
    QCOMPARE(mouse.pid, 0xa09f);
    QCOMPARE(mouse.usagePage, 0xff00);
    QCOMPARE(mouse.usage, 0xff00);
    QCOMPARE(mouse.usagePage2, 0xff01);
    QCOMPARE(mouse.usage2, 0xff01);
    QCOMPARE(mouse.reportLength, 32u);
}

void tst_DeviceTable::fieldValues_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("usagePage");
    QTest::addColumn<int>("usage");
    QTest::addColumn<uint>("reportLength");

    // Each row is the body of group [0]. The expected columns give the parsed type, usagePage,
    // usage and reportLength.
    QTest::newRow("lower-case hex") << QByteArray("type=1\nusagePage=ff00\nusage=0001\nreportLength=64") << 1
                                    << 0xff00 << 1 << 64u;
    QTest::newRow("upper-case hex") << QByteArray("type=1\nusagePage=FF00\nusage=FF01\nreportLength=32") << 1
                                    << 0xff00 << 0xff01 << 32u;
    // type is parsed as hex too, so "a" gives 10.
    QTest::newRow("type is hex too") << QByteArray("type=a") << 10 << 0 << 0 << 0u;
    // An absent type reads as -1 while the other absent fields read as 0.
    QTest::newRow("missing type is -1, not 0") << QByteArray("usagePage=ff00") << -1 << 0xff00 << 0 << 0u;
    // An unparseable value gives 0, type included, unlike an absent type, which gives -1.
    QTest::newRow("junk reads as 0") << QByteArray("type=mouse\nusagePage=zz\nusage=g1\nreportLength=lots")
                                     << 0 << 0 << 0 << 0u;
    // 0x1ff00 keeps its low 16 bits as 0xff00 and 0xfffff becomes 0xffff, while reportLength holds
    // the full 32-bit maximum.
    QTest::newRow("wide values keep the low 16 bits")
        << QByteArray("usagePage=1ff00\nusage=fffff\nreportLength=4294967295") << -1 << 0xff00 << 0xffff
        << 4294967295u;
    // A negative length reads as 0.
    QTest::newRow("negative length is not a length") << QByteArray("reportLength=-5") << -1 << 0 << 0 << 0u;
}

void tst_DeviceTable::fieldValues()
{
    QFETCH(QByteArray, group);
    QFETCH(int, type);
    QFETCH(int, usagePage);
    QFETCH(int, usage);
    QFETCH(uint, reportLength);

    // Wraps the row's group in a one-record table whose total is 1.
    const QList<DeviceInfo> records = readText("[common]\ntotal=1\n[0]\n" + group + "\n");
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].type, type);
    // The casts give both sides of QCOMPARE the same type as the int columns.
    QCOMPARE(int(records[0].usagePage), usagePage);
    QCOMPARE(int(records[0].usage), usage);
    QCOMPARE(records[0].reportLength, reportLength);
}

void tst_DeviceTable::names()
{
    const QByteArray ini = "[common]\ntotal=2\n[0]\ntype=0\n[1]\ntype=1\n";
    const QList<DeviceInfo> named = readText(ini, {QStringLiteral("KB"), QStringLiteral("T6 Mouse")});
    QCOMPARE(named[0].name, QStringLiteral("KB"));
    QCOMPARE(named[1].name, QStringLiteral("T6 Mouse"));

    // With fewer names than records, the count still follows total and the unnamed record gets an
    // empty name.
    const QList<DeviceInfo> short_ = readText(ini, {QStringLiteral("KB")});
    QCOMPARE(short_.size(), 2);
    QCOMPARE(short_[1].name, QString());
}

void tst_DeviceTable::countAndMissingGroups()
{
    // Without a readable total there are no records, even when groups are present.
    QVERIFY(readText("[0]\ntype=1\n").isEmpty()); // no common/total
    QVERIFY(readText("[common]\ntotal=many\n[0]\ntype=1\n").isEmpty());

    // A total above the groups present still yields that many records; the missing groups read
    // with type -1 and every other field 0.
    const QList<DeviceInfo> missing = readText("[common]\ntotal=3\n[0]\ntype=0\n");
    QCOMPARE(missing.size(), 3);
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(missing[i].type, -1);
        QCOMPARE(missing[i].vid, 0);
        QCOMPARE(missing[i].pid, 0);
        QCOMPARE(missing[i].usagePage2, 0);
        QCOMPARE(missing[i].reportLength, 0u);
    }

    // A corrupt count neither hangs nor fills memory.
    QVERIFY(readText("[common]\ntotal=2000000000\n").size() <= 256);
}

// The installed udev rule opens the hidraw nodes of exactly the table's devices to the
// user at the seat: a record added to the table without a rule would be "not detected"
// for every user but root.
void tst_DeviceTable::udevRuleGrantsEveryRecord()
{
    // T6_SOURCE_DIR is a string literal joined to the relative path at compile time.
    QFile rules(QStringLiteral(T6_SOURCE_DIR "/packaging/70-t6config.rules"));
    QVERIFY(rules.open(QIODevice::ReadOnly | QIODevice::Text));
    // Accepts only one exact rule form per line, capturing the vendor and product as four
    // lower-case hex digits each.
    const QRegularExpression line(QStringLiteral(
        R"re(^KERNEL=="hidraw\*", ATTRS\{idVendor\}=="([0-9a-f]{4})", ATTRS\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess"$)re"));
    QSet<QPair<quint16, quint16>> granted;
    while (!rules.atEnd()) {
        const QString text = QString::fromUtf8(rules.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const auto match = line.match(text);
        // Any other non-comment line fails the test and shows that line.
        QVERIFY2(match.hasMatch(), qPrintable(text));
        granted.insert({quint16(match.captured(1).toUShort(nullptr, 16)),
                        quint16(match.captured(2).toUShort(nullptr, 16))});
    }
    QSettings table(QStringLiteral(":/DevInfo.ini"), QSettings::IniFormat);
    QSet<QPair<quint16, quint16>> records;
    for (const DeviceInfo& record : DeviceTable::read(table, {}))
        records.insert({record.vid, record.pid});
    // Set equality requires every rule to match a record and every record to have a rule;
    // duplicates on either side collapse.
    QCOMPARE(granted, records);
}

QTEST_GUILESS_MAIN(tst_DeviceTable)
#include "tst_devicetable.moc"
