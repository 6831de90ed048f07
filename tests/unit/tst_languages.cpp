// Language files (discovery, strings, checksum and the device I/O it guards) and the
// key-name table.

#include "DataRoot.h"
#include "IniText.h"
#include "app/myQQuickView.h"
#include "device/LinkFlags.h"
#include "settings/KeyNames.h"
#include "settings/LanguageFiles.h"

#include <QDir>
#include <QSettings>
#include <QTest>

namespace {

QByteArray languageFile(const QStringList& strings, const QByteArray& cs)
{
    QByteArray text = "[font]\nfamily=Test Sans\ntotal=" + QByteArray::number(strings.size()) + "\ncs=" + cs +
                      "\n[strings]\n";
    for (int i = 0; i < strings.size(); ++i)
        text += QByteArray::number(i + 1) + "=" + strings[i].toUtf8() + "\n";
    return text;
}

} // namespace

class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void displayNames_data();
    void displayNames();
    void languageMenuOrder();
    void checksum_data();
    void checksum();
    void checksumGuardsDeviceIo();
    void missingStringsAndFiles();
    void hugeAndBrokenFiles();
    void shippedLanguageFiles();
    void keyNames_data();
    void keyNames();
    void keyNameTableIsComplete();
    void legacyNumbersAllHaveNames();
};

void tst_Languages::displayNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("Chinese, China") << "025044"
                                    << "CHINESE (Simp)";
    QTest::newRow("Chinese, Taiwan") << "025208"
                                     << "CHINESE (Trad)";
    QTest::newRow("English, no country") << "031000"
                                         << "ENGLISH";
    QTest::newRow("English, United States") << "031225"
                                            << "ENGLISH (UNITED STATES)";
    QTest::newRow("German, Germany") << "042082"
                                     << "GERMAN (GERMANY)";
    QTest::newRow("Japanese") << "059000"
                              << "JAPANESE";
    QTest::newRow("a retired name") << "017000"
                                    << "BIHARI";
}

void tst_Languages::displayNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(LanguageFiles::displayName(code), name);
}

void tst_Languages::languageMenuOrder()
{
    DataRoot root;
    for (const char* code : {"031000", "025208", "025044"})
        root.write(QStringLiteral("modules/i18n/lang_%1.ini").arg(QLatin1String(code)), "[font]\n");
    root.write(QStringLiteral("modules/i18n/readme.txt"), "not a language");
    myQQuickView view;
    const QVariantMap languages = view.chkLanguages();
    QCOMPARE(languages.keys(), (QStringList{"CHINESE (Simp)", "CHINESE (Trad)", "ENGLISH"}));
    QCOMPARE(languages.value("CHINESE (Trad)").toString(), QStringLiteral("025208"));
    QCOMPARE(languages.value("ENGLISH").toString(), QStringLiteral("031000"));
}

void tst_Languages::checksum_data()
{
    QTest::addColumn<int>("S");
    QTest::addColumn<QString>("cs");
    QTest::newRow("S = 100") << 100 << "17431881";
    QTest::newRow("S = 0") << 0 << "7418700";
    QTest::newRow("S = 69: b is 0") << 69 << "14302220";              // 143, 0, 222, 0
    QTest::newRow("S = 10: b below zero wraps") << 10 << "841971880"; // 84, 197, 188, 0
    QTest::newRow("S = 959: d counts") << 959 << "91225813";          // 9, 122, 58, 13
    // 70 x S is beyond 32 bits: the low byte of the wrapped product.
    QTest::newRow("S = 40000000: c wraps") << 40000000 << "74187036"; // 74, 187, 0, 36
}

void tst_Languages::checksum()
{
    QFETCH(int, S);
    QFETCH(QString, cs);
    QCOMPARE(LanguageFiles::expectedChecksum(S), cs);
}

void tst_Languages::checksumGuardsDeviceIo()
{
    DataRoot root;
    // Strings adding up to 100 characters.
    const QStringList strings{QString(40, 'a'), QString(50, 'b'), QString(10, 'c')};
    root.write(QStringLiteral("modules/i18n/lang_031000.ini"), languageFile(strings, "17431881"));
    root.write(QStringLiteral("modules/i18n/lang_025044.ini"), languageFile(strings, "17431882"));
    myQQuickView view;
    LinkFlags::ioEnabled = true;
    view.getGlobalStrings(QStringLiteral("025044"));
    QVERIFY(!LinkFlags::ioEnabled);
    const QStringList loaded = view.getGlobalStrings(QStringLiteral("031000"));
    QVERIFY(LinkFlags::ioEnabled);
    QCOMPARE(loaded.size(), 4);
    QCOMPARE(loaded[0], QStringLiteral("Test Sans"));
    QCOMPARE(loaded[3], QString(10, 'c'));
    // Characters, not bytes: the same count in Chinese passes too.
    root.write(QStringLiteral("modules/i18n/lang_025208.ini"),
               languageFile({QString(40, QChar(0x4E2D)), QString(60, QChar(0x6587))}, "17431881"));
    view.getGlobalStrings(QStringLiteral("025208"));
    QVERIFY(LinkFlags::ioEnabled);
}

void tst_Languages::missingStringsAndFiles()
{
    DataRoot root;
    root.write(QStringLiteral("modules/i18n/lang_031000.ini"),
               "[font]\nfamily=X\ntotal=3\n[strings]\n1=one\n3=three\n[msg]\n4=guard\n");
    myQQuickView view;
    QCOMPARE(view.getGlobalStrings(QStringLiteral("031000")), (QStringList{"X", "one", "", "three"}));
    QCOMPARE(view.messageStrings(),
             QStringList({"", "", "", "", "guard"}) + QStringList(LanguageFiles::kMessages - 5));
    QCOMPARE(view.getProductLayoutStrings_T6(QStringLiteral("031000")).size(), 16);

    LinkFlags::ioEnabled = true;
    QCOMPARE(view.getGlobalStrings(QStringLiteral("099000")), QStringList{QString()});
    QVERIFY(!LinkFlags::ioEnabled); // 7418700 against an empty value
    QCOMPARE(view.messageStrings(), QStringList(LanguageFiles::kMessages));
    QCOMPARE(view.getProductLayoutStrings_T6(QStringLiteral("099000")), QStringList(16));
    // Not a language code: read as a missing file, whatever the path it names.
    QCOMPARE(view.getGlobalStrings(QStringLiteral("../../setting/apConfig")), QStringList{QString()});
    LinkFlags::reset();
}

void tst_Languages::hugeAndBrokenFiles()
{
    DataRoot root;
    QStringList many;
    for (int i = 0; i < 100000; ++i)
        many.append(QStringLiteral("s%1").arg(i));
    root.write(QStringLiteral("modules/i18n/lang_031000.ini"), languageFile(many, "0"));
    root.write(QStringLiteral("modules/i18n/lang_025044.ini"),
               "[font]\nfamily=\xff\xfe\xc3\nTotal=x\ntotal=2000000000\n[strings]\n1=\x80\x81\x82\n");
    myQQuickView view;
    QCOMPARE(view.getGlobalStrings(QStringLiteral("031000")).size(), 100001);
    const QStringList broken = view.getGlobalStrings(QStringLiteral("025044"));
    QVERIFY(broken.size() <= 100001); // a wild count is bounded
    QVERIFY(!LinkFlags::ioEnabled);
    LinkFlags::reset();
}

void tst_Languages::shippedLanguageFiles()
{
    DataRoot root;
    root.installShippedData();
    myQQuickView view;
    const QVariantMap languages = view.chkLanguages();
    QCOMPARE(languages.keys(), (QStringList{"CHINESE (Simp)", "CHINESE (Trad)", "ENGLISH"}));
    const QList<int> present{0, 1, 2, 3, 4, 5, 6, 14, 15};
    for (const QVariant& code : languages) {
        LinkFlags::ioEnabled = false;
        const QStringList strings = view.getGlobalStrings(code.toString());
        QVERIFY2(LinkFlags::ioEnabled, qPrintable(code.toString() + ": font/cs does not match"));
        // The font, then strings 1 to 122 (117: a pointer setting the desktop lacks; 118 to
        // 122: the status line, two of them with the numbers or file they are given).
        QCOMPARE(strings.size(), 123);
        QVERIFY(strings[119].contains("%1") && strings[119].contains("%2"));
        QVERIFY(strings[121].contains("%1"));
        QVERIFY(!strings[0].isEmpty());
        for (int i = 1; i < strings.size(); ++i)
            QVERIFY2(!strings[i].isEmpty(), qPrintable(code.toString() + " string " + QString::number(i)));
        for (const QString& message : view.messageStrings())
            QVERIFY(!message.isEmpty());
        const QStringList layout = view.getProductLayoutStrings_T6(code.toString());
        for (int position = 0; position < 16; ++position)
            QCOMPARE(!layout[position].isEmpty(), present.contains(position));
    }
}

void tst_Languages::keyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("A") << "A" << 4;
    QTest::newRow("0") << "0" << 39;
    QTest::newRow("backslash") << "\\ |" << 49;
    QTest::newRow("apostrophe") << "' \"" << 52;
    QTest::newRow("KP 7 with its blank") << "KP 7 " << 95;
    QTest::newRow("KP 7 without it") << "KP 7" << 0;
    QTest::newRow("Int'l 2") << "Int'l 2" << 137;
    QTest::newRow("Intl'2") << "Intl'2" << 136;
    QTest::newRow("right arrow") << QString(QChar(0x25BA)) << 79;
    QTest::newRow("up arrow") << QString(QChar(0x25B2)) << 82;
    QTest::newRow("L Ctrl") << "L Ctrl" << 224;
    QTest::newRow("MS-B5") << "MS-B5" << 244;
    QTest::newRow("case matters") << "ms-l" << 0;
    QTest::newRow("unknown") << "Hyper" << 0;
}

void tst_Languages::keyNames()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    KeyNames::build();
    QCOMPARE(int(KeyNames::code(name)), code);
}

void tst_Languages::keyNameTableIsComplete()
{
    KeyNames::build();
    KeyNames::build(); // again: the same table
    const QHash<QString, uchar>& table = KeyNames::table();
    QCOMPARE(table.size(), 132);
    QSet<int> codes;
    for (uchar code : table)
        codes.insert(code);
    QCOMPARE(codes.size(), 132);
    for (int unused : {0, 50, 116, 132, 134, 140, 143, 146, 223, 232, 239, 245})
        QVERIFY2(!codes.contains(unused), qPrintable(QString::number(unused)));
}

void tst_Languages::legacyNumbersAllHaveNames()
{
    for (int language = 2; language < 215; ++language)
        QVERIFY2(!LanguageFiles::displayName(QStringLiteral("%1000").arg(language, 3, 10, QLatin1Char('0')))
                      .isEmpty(),
                 qPrintable(QString::number(language)));
    for (int country = 1; country < 247; ++country) {
        const QString name =
            LanguageFiles::displayName(QStringLiteral("031%1").arg(country, 3, 10, QLatin1Char('0')));
        QVERIFY2(name.size() > int(strlen("ENGLISH (")) + 1, qPrintable(QString::number(country)));
    }
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
