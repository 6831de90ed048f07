// Macro store, encoding, upload to the virtual mouse, import and export, and names
// that must never reach the file system.

#include "IniText.h"
#include "ViewOnMouse.h"
#include "macro/MacroEncoder.h"
#include "macro/MacroName.h"
#include "settings/KeyNames.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Registers QList<uchar> with the meta-type system, so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(QList<uchar>)

namespace {

// Builds a key-press action the way the store writes it: the key name followed by the store's down
// tag. up and wait below do the same with the release and delay tags, so no test spells a tag
// itself.
QString down(const QString& key)
{
    return key + QLatin1String(MacroStore::kDownTag);
}
QString up(const QString& key)
{
    return key + QLatin1String(MacroStore::kUpTag);
}
// The delay stays text, so rows can give the encoder non-numeric, zero, negative and out-of-range
// values.
QString wait(const QString& ms)
{
    return ms + QLatin1String(MacroStore::kDelayTag);
}

// Turns the hex of an expected stream into bytes. QByteArray::fromHex skips characters that are
// not hex digits, and adjacent literals let a row split a stream into its parts.
QList<uchar> hex(const char* text)
{
    QList<uchar> bytes;
    for (char c : QByteArray::fromHex(text))
        bytes.append(uchar(c));
    return bytes;
}

// Converts back to a QByteArray, so a failed comparison can print both streams as hex.
QByteArray asBytes(const QList<uchar>& list)
{
    QByteArray bytes;
    for (uchar b : list)
        bytes.append(char(b));
    return bytes;
}

// Answers every file dialog with one fixed path while the object lives, and counts the requests in
// asked. A test reads asked to learn whether a call consulted the dialog at all.
struct FileAnswer
{
    explicit FileAnswer(QString answer)
    {
        // The handler captures this, so the object must stay in scope while any call may open the
        // dialog; asked is counted on this instance.
        Dialogs::setFileHandler([this, answer](const Dialogs::FileRequest&) {
            ++asked;
            return answer;
        });
    }
    // An empty handler is installed on destruction, so later code does not receive this answer.
    ~FileAnswer() { Dialogs::setFileHandler({}); }
    int asked = 0;
};

} // namespace

class tst_Macros : public QObject
{
    Q_OBJECT

private slots:
    // Key names are turned into codes from this table, so it is built once before any test encodes
    // or uploads.
    void initTestCase() { KeyNames::build(); }
    void encoding_data();
    void encoding();
    void storeNamesAndCounters();
    void freshMacroAndSaving();
    void bindingsBelongToTheirDevice();
    void hugeAndBrokenFiles();
    void uploadToTheMouse();
    void uploadCutsWhatDoesNotFit();
    void uploadToTheKeyboard();
    void savingABoundMacroSendsItAgain();
    void exportAndImport();
    void unsafeNames_data();
    void unsafeNames();
};

// Each row pairs a list of actions and a device number with the exact stream encode must produce.
// In the tests below device 1 is the mouse and 0 the keyboard. For device 1, a wait up to 1270 ms
// folds into the event before it, a wait up to 5100 ms takes the short form, and a longer one
// takes the long form, as the boundary rows pin down.
void tst_Macros::encoding_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<uint>("device");
    QTest::addColumn<QList<uchar>>("stream");

    const QString A = QStringLiteral("A");
    QTest::newRow("wait folded into the press")
        << QStringList{down(A), wait("50"), up(A)} << 1u << hex("0001050481040000");
    QTest::newRow("first action a wait: long form") << QStringList{wait("100")} << 1u
                                                    << hex("000100010005"
                                                           "0000");
    QTest::newRow("wait after wait is not folded")
        << QStringList{down(A), wait("100"), wait("100")} << 1u << hex("00010a04000100050000");
    QTest::newRow("short form 2000") << QStringList{down(A), wait("2000")} << 1u << hex("0001010464010000");
    QTest::newRow("long form 6000") << QStringList{down(A), wait("6000")} << 1u
                                    << hex("000101040001012c0000");
    QTest::newRow("fold boundary 1270") << QStringList{down(A), wait("1270")} << 1u << hex("00017f040000");
    QTest::newRow("short boundary 1271")
        << QStringList{down(A), wait("1271")} << 1u << hex("0001010440010000");
    QTest::newRow("short boundary 5100")
        << QStringList{down(A), wait("5100")} << 1u << hex("00010104ff010000");
    QTest::newRow("long boundary 5101") << QStringList{down(A), wait("5101")} << 1u
                                        << hex("000101040001"
                                               "00ff"
                                               "0000");
    QTest::newRow("fold keeps the release bit")
        << QStringList{up(A), wait("30")} << 1u << hex("000183040000");
    QTest::newRow("fold of a tiny wait is 10 ms")
        << QStringList{down(A), wait("3")} << 1u << hex("000101040000");
    QTest::newRow("negative wait folds as 10 ms")
        << QStringList{down(A), wait("-50")} << 1u << hex("000101040000");
    QTest::newRow("keyboard wait") << QStringList{wait("1000")} << 0u << hex("00017f0000640000");
    QTest::newRow("keyboard never folds")
        << QStringList{down(A), wait("50")} << 0u << hex("000101047f0000050000");
    // On a device other than 0 or 1, waits produce nothing while the key event remains.
    QTest::newRow("another device drops waits")
        << QStringList{down(A), wait("50")} << 2u << hex("000101040000");
    QTest::newRow("mouse buttons and odd names")
        << QStringList{down("MS-L"), up("MS-B5"), down("KP 7 ")} << 1u
        << hex("0001"
               "01f0"
               "81f4"
               "015f"
               "0000");
    // Unknown key names, unknown or missing tags, empty text, and waits that are not a usable
    // number all produce no event. Only the stream's four opening and closing bytes remain, the
    // same four that go out for a macro without a file.
    QTest::newRow("dropped actions") << QStringList{down("Hyper"),
                                                    "A  [Jump]",
                                                    "A",
                                                    "",
                                                    wait("x"),
                                                    wait("0"),
                                                    wait("99999999999"),
                                                    "50 [Down]" + QLatin1String(MacroStore::kDelayTag)}
                                     << 1u << hex("00010000");
    // A dropped wait still counts as a wait for the one after it.
    QTest::newRow("after a dropped wait") << QStringList{down(A), wait("abc"), wait("50")} << 1u
                                          << hex("000101040001"
                                                 "0003"
                                                 "0000");
}

// Both sides are compared as hex text, so a mismatch prints readable streams.
void tst_Macros::encoding()
{
    QFETCH(QStringList, actions);
    QFETCH(uint, device);
    QFETCH(QList<uchar>, stream);
    QCOMPARE(asBytes(MacroEncoder::encode(actions, device)).toHex(), asBytes(stream).toHex());
}

// createMacroIni takes the lowest free counter. With 003 already present, the next two calls give
// 002 and then 004.
void tst_Macros::storeNamesAndCounters()
{
    ViewOnMouse v;
    // Starting without the folder checks that creating a macro makes the folder again.
    QDir(v.root.path(QStringLiteral("modules/macro"))).removeRecursively(); // made again when needed
    QCOMPARE(v.view->createMacroIni().toString(), QStringLiteral("Macro. 001"));
    v.root.write(QStringLiteral("modules/macro/Macro. 003.bin"), "[config]\n");
    QCOMPARE(v.view->createMacroIni().toString(), QStringLiteral("Macro. 002"));
    QCOMPARE(v.view->createMacroIni().toString(), QStringLiteral("Macro. 004"));

    v.root.write(QStringLiteral("modules/macro/b.bin"), "");
    v.root.write(QStringLiteral("modules/macro/A.bin"), "");
    v.root.write(QStringLiteral("modules/macro/c.txt"), "");
    // Only .bin files are listed, in an order that ignores case: A, b, then the Macro. names.
    // Plain byte order would put b after every Macro. name.
    QCOMPARE(v.view->getMacroIniNames(), (QStringList{"A.bin", "b.bin", "Macro. 001.bin", "Macro. 002.bin",
                                                      "Macro. 003.bin", "Macro. 004.bin"}));

    // Deleting reports true only when there was a file to delete; the second call finds none.
    QVERIFY(v.view->deleteMacroIni(QStringLiteral("b")).toBool());
    QVERIFY(!v.view->deleteMacroIni(QStringLiteral("b")).toBool());
    v.view->renameMacroIniFile(QStringLiteral("A"), QStringLiteral("Macro. 001")); // target exists: nothing
    QVERIFY(QFile::exists(v.root.path(QStringLiteral("modules/macro/A.bin"))));
    v.view->renameMacroIniFile(QStringLiteral("A"), QStringLiteral("Quick draw"));
    QVERIFY(QFile::exists(v.root.path(QStringLiteral("modules/macro/Quick draw.bin"))));

    // Counters of four digits are written whole.
    for (int n = 5; n <= 999; ++n)
        v.root.write(QStringLiteral("modules/macro/Macro. %1.bin").arg(n, 3, 10, QLatin1Char('0')), "");
    // With 001 to 999 taken, the next counter is 1000, written with all four digits rather than
    // cut to three.
    QCOMPARE(v.view->createMacroIni().toString(), QStringLiteral("Macro. 1000"));
}

void tst_Macros::freshMacroAndSaving()
{
    ViewOnMouse v;
    const QString name = v.view->createMacroIni().toString();
    const QString file = QStringLiteral("modules/macro/") + name + QStringLiteral(".bin");
    // A new macro file holds an empty config: index -1, total 0, repeat 1, did -1.
    // loadMacroIniConfig returns the pair index and repeat, so this file reads as {-1, 1}.
    QCOMPARE(v.root.read(file), QByteArray("[config]\nindex=-1\ntotal=0\nrepeat=1\ndid=-1\n"));
    QVERIFY(v.view->loadMacroIni(name).isEmpty());
    QCOMPARE(v.view->loadMacroIniConfig(name), (QVariantList{-1, 1}));

    const QStringList actions{down("L Shift"), wait("120"), up("L Shift")};
    QVERIFY(v.view->saveMacroIni(name, actions).toBool());
    QCOMPARE(v.view->loadMacroIni(name), actions);
    // Actions are stored under their position in a [macro] section, the first under key 0.
    QCOMPARE(iniValue(v.root.read(file), "macro", "0"), down("L Shift").trimmed());

    // Saving an empty list rewrites total as 0 and drops the [macro] section instead of leaving
    // old entries behind.
    QVERIFY(v.view->saveMacroIni(name, {}).toBool());
    const QByteArray text = v.root.read(file);
    QCOMPARE(iniValue(text, "config", "total"), QStringLiteral("0"));
    QVERIFY(!text.contains("[macro]"));
    // Saving only updates a macro that exists: an unknown name returns false and creates no file.
    QVERIFY(!v.view->saveMacroIni(QStringLiteral("never made"), actions).toBool());
    QVERIFY(!QFile::exists(v.root.path(QStringLiteral("modules/macro/never made.bin"))));
}

void tst_Macros::bindingsBelongToTheirDevice()
{
    ViewOnMouse v;
    const QString name = v.view->createMacroIni().toString();
    // The pair is index then repeat. The store also records in did the number of the device
    // current at binding, here 1.
    v.view->setMacroIniConfig(name, {5, 3});
    QCOMPARE(v.view->loadMacroIniConfig(name), (QVariantList{5, 3}));
    const QString file = QStringLiteral("modules/macro/") + name + QStringLiteral(".bin");
    QCOMPARE(iniValue(v.root.read(file), "config", "did"), QStringLiteral("1"));
    // Bound while the keyboard was current: no binding for the mouse. (A file of its
    // own, which this process has never read: the settings cache cannot hold it.)
    v.root.write(QStringLiteral("modules/macro/keyboard.bin"),
                 "[config]\nindex=5\ntotal=0\nrepeat=3\ndid=0\n");
    // Each store gets the current device number from the function passed in. With device 1 the
    // keyboard's binding is hidden, so index reads -1 while repeat 3 still comes through. With
    // device 0 the binding reads back whole.
    QCOMPARE(MacroStore([] { return 1u; }).loadConfig(QStringLiteral("keyboard")), (QVariantList{-1, 3}));
    QCOMPARE(MacroStore([] { return 0u; }).loadConfig(QStringLiteral("keyboard")), (QVariantList{5, 3}));
}

void tst_Macros::hugeAndBrokenFiles()
{
    ViewOnMouse v;
    // A total of a billion must not make the loader build that many entries; the result is capped
    // at 65536.
    v.root.write(QStringLiteral("modules/macro/huge.bin"),
                 "[config]\ntotal=1000000000\n[macro]\n0=A    [Down]\n");
    // A file with no section and bytes that are not text gives no actions and the default config
    // {-1, 1}.
    v.root.write(QStringLiteral("modules/macro/bare.bin"), "junk\n\xff\xfe\n");
    const QStringList huge = v.view->loadMacroIni(QStringLiteral("huge"));
    QVERIFY(huge.size() <= 65536);
    QCOMPARE(huge.value(1), QStringLiteral("0")); // a missing entry reads as 0
    QVERIFY(v.view->loadMacroIni(QStringLiteral("bare")).isEmpty());
    QCOMPARE(v.view->loadMacroIniConfig(QStringLiteral("bare")), (QVariantList{-1, 1}));
}

void tst_Macros::uploadToTheMouse()
{
    ViewOnMouse v;
    const QString name = v.view->createMacroIni().toString();
    v.view->saveMacroIni(name, {down("A"), wait("50"), up("A")});
    v.view->setMacroIniConfig(name, {-1, 300});
    // Key id 2 lands in slot 1: mouse slots are addressed by id minus one.
    v.js(QStringLiteral("ui_View.ui_13H_SetMacroKey(2, '%1')").arg(name));
    // The upload runs asynchronously over the virtual link. Waiting for the link to go idle
    // ensures the virtual mouse memory holds the final bytes.
    QTRY_VERIFY(v.link.link->isIdle);
    const auto macro = v.link.hid->mouse().memory().macros[1];
    // After the first two bytes, the slot holds the stream encode gives for the same actions.
    // Those two bytes carry the repeat of 300 (0x012c), where encode alone writes 0001.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(macro.data()), 8).toHex(),
             QByteArray("012c050481040000"));

    // A macro without a file goes out empty.
    v.js(QStringLiteral("ui_View.ui_13H_SetMacroKey(3, 'no such macro')"));
    QTRY_VERIFY(v.link.link->isIdle);
    const auto empty = v.link.hid->mouse().memory().macros[2];
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(empty.data()), 4).toHex(), QByteArray("00010000"));
}

void tst_Macros::uploadCutsWhatDoesNotFit()
{
    ViewOnMouse v;
    const QString name = v.view->createMacroIni().toString();
    QStringList full; // 62 key events: 2 + 124 + 2 = 128 bytes
    for (int i = 0; i < 31; ++i)
        full << down("B") << up("B");
    v.view->saveMacroIni(name, full);
    {
        // Answers collects the warnings shown while it lives. This one ends before the second
        // upload, so its list holds only the first upload's warnings.
        Answers none;
        v.view->ui_13H_SetMacroKey(12, name);
        QVERIFY(none.warnings.isEmpty());
    }
    QTRY_VERIFY(v.link.link->isIdle);
    // The last event sits at indexes 124–125 and the end mark at 126–127. So 125 holds the final
    // release's key code and 127 the end mark's last byte.
    QCOMPARE(int(v.link.hid->mouse().memory().macros[11][125]), 0x05);
    QCOMPARE(int(v.link.hid->mouse().memory().macros[11][127]), 0x00);

    // One event more: 130 bytes (every stream has an even length). Warned, then cut.
    v.view->saveMacroIni(name, full << down("C"));
    // Created before the call, because the warning comes during ui_13H_SetMacroKey itself and is
    // counted before the link has gone idle.
    Answers warned;
    v.view->ui_13H_SetMacroKey(12, name);
    QCOMPARE(warned.warnings.size(), 1);
    QCOMPARE(warned.warnings[0].title, QStringLiteral("MACRO"));
    QCOMPARE(warned.warnings[0].text, QStringLiteral("Out of memory,\nsome command line has been cut."));
    QTRY_VERIFY(v.link.link->isIdle);
    const auto cut = v.link.hid->mouse().memory().macros[11];
    QCOMPARE(int(cut[126]), 0x01); // the extra press, its code and the end mark did not fit
    QCOMPARE(int(cut[127]), 0x06);
}

void tst_Macros::uploadToTheKeyboard()
{
    // The keyboard placed where the link searches, so the bytes reach its memory.
    QList<DeviceInfo> records = VirtualLink::embeddedTable();
    records[1] = records[0];
    ViewOnMouse v;
    v.link.link->updateDevices(records);
    v.view->getGlobalStrings(QStringLiteral("031000"));
    const QString name = v.view->createMacroIni().toString();
    QStringList many;
    for (int i = 0; i < 50; ++i)
        many << down("K") << up("K"); // 2 + 200 + 2 bytes
    v.view->saveMacroIni(name, many);
    v.view->setMacroIniConfig(name, {-1, 9}); // the keyboard plays it as encoded
    Answers warned;
    v.js(QStringLiteral("ui_View.ui_11H_SetMacroKey(7, '%1')").arg(name));
    QCOMPARE(warned.warnings.size(), 1);
    QCOMPARE(warned.warnings[0].title, QStringLiteral("MACRO"));
    QVERIFY(warned.warnings[0].text.startsWith(QStringLiteral("Out of memory")));
    QTRY_VERIFY(v.link.link->isIdle);
    // The keyboard's store is read at 7 itself, while mouse slots are read at id minus one. value
    // gives an empty array if nothing arrived.
    const QByteArray stored = v.link.hid->keyboard().memory().macros.value(7);
    // The 204-byte stream is kept to 192 bytes: the two opening bytes plus 95 events of two bytes
    // each. The last five events and the end mark never arrive.
    QCOMPARE(stored.size(), 192);
    QCOMPARE(stored.left(4).toHex(), QByteArray("0001010e"));
    QCOMPARE(stored.right(2).toHex(), QByteArray("010e")); // the 95th event; the rest is cut
}

void tst_Macros::savingABoundMacroSendsItAgain()
{
    ViewOnMouse v;
    const QString name = v.view->createMacroIni().toString();
    v.view->saveMacroIni(name, {down("A")});
    QTRY_VERIFY(v.link.link->isIdle);
    QVERIFY(callsOf(v.link.trace(), "cmd", "set-feature").isEmpty()); // unbound: nothing sent

    v.view->setMacroIniConfig(name, {3, 1});
    // Once the macro is bound to index 3, saving alone pushes the new actions to the mouse, with
    // no SetMacroKey call.
    v.view->saveMacroIni(name, {down("Z"), up("Z")});
    QTRY_VERIFY(v.link.link->isIdle);
    const auto macro = v.link.hid->mouse().memory().macros[3]; // macro ID 4
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(macro.data()), 8).toHex(),
             QByteArray("0001011d811d0000"));
}

void tst_Macros::exportAndImport()
{
    ViewOnMouse v;
    const QString first = v.view->createMacroIni().toString();
    const QString second = v.view->createMacroIni().toString();
    v.view->saveMacroIni(first, {down("Q")});
    v.view->setMacroIniConfig(first, {2, 5});
    const QString exported = v.root.path(QStringLiteral("first.mc"));
    // A file already at the target shows that the export replaces it.
    v.root.write(QStringLiteral("first.mc"), "an older export");
    {
        FileAnswer answer(exported);
        // The export writes the macro's .bin bytes unchanged to the path the dialog returns.
        v.view->saveMacroIniToFile(first);
    }
    const QString firstFile = QStringLiteral("modules/macro/") + first + QStringLiteral(".bin");
    const QString secondFile = QStringLiteral("modules/macro/") + second + QStringLiteral(".bin");
    QCOMPARE(v.root.read(QStringLiteral("first.mc")), v.root.read(firstFile));
    {
        FileAnswer answer(exported);
        // The import copies the chosen file over the second macro, config section included.
        v.view->loadMacroIniFromFile(second);
    }
    QCOMPARE(v.root.read(secondFile), v.root.read(firstFile)); // binding data included

    // An import of a file that is not there keeps the macro, and says so.
    const QByteArray before = v.root.read(secondFile);
    {
        FileAnswer answer(v.root.path(QStringLiteral("gone.mc")));
        Answers refused;
        // The missing source yields exactly one warning and leaves the macro's bytes as they were.
        v.view->loadMacroIniFromFile(second);
        QCOMPARE(refused.warnings.size(), 1);
    }
    QCOMPARE(v.root.read(secondFile), before);

    // Importing over a macro that is gone creates nothing; exporting one asks nothing.
    v.view->deleteMacroIni(second);
    FileAnswer answer(exported);
    v.view->loadMacroIniFromFile(second);
    QVERIFY(!QFile::exists(v.root.path(secondFile)));
    v.view->saveMacroIniToFile(second);
    // The count covers only this handler's lifetime: one request in all across the import and the
    // export.
    QCOMPARE(answer.asked, 1);
}

// Each name could leave the macro folder or is not a usable file name on some system. The list
// covers path separators, parent references, an empty name, a name with a NUL, a drive colon, a
// wildcard, a reserved device name, a trailing dot or blank, and a length past common file-name
// limits.
void tst_Macros::unsafeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << "../victim";
    QTest::newRow("slash") << "sub/victim";
    QTest::newRow("backslash") << "sub\\victim";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("empty") << "";
    QTest::newRow("NUL") << QString::fromUtf8("vic\0tim", 7);
    QTest::newRow("colon") << "c:victim";
    QTest::newRow("wildcard") << "vic*";
    QTest::newRow("device name") << "con";
    QTest::newRow("trailing dot") << "victim.";
    QTest::newRow("trailing blank") << "victim ";
    QTest::newRow("too long") << QString(300, 'x');
}

// Every entry point must refuse each name without touching any file, asking the dialog or sending
// to the device.
void tst_Macros::unsafeNames()
{
    QFETCH(QString, name);
    ViewOnMouse v;
    QVERIFY(!MacroName::isSafe(name));
    // A file the name would reach if it were put into the path as it is.
    const QByteArray victim = "[config]\nindex=1\ntotal=1\n[macro]\n0=A    [Down]\n";
    // The victim sits in modules, one level above the macro folder, where "../victim" would reach
    // through modules/macro/../victim.bin.
    v.root.write(QStringLiteral("modules/victim.bin"), victim);
    const QString good = v.view->createMacroIni().toString();
    // This listing of modules, taken after the good macro exists, must be unchanged at the end.
    const QStringList before = QDir(v.root.path(QStringLiteral("modules"))).entryList(QDir::Files);

    QVERIFY(!v.view->saveMacroIni(name, {down("A")}).toBool());
    QVERIFY(v.view->loadMacroIni(name).isEmpty());
    QVERIFY(v.view->loadMacroIniConfig(name).isEmpty());
    v.view->setMacroIniConfig(name, {1, 1});
    QVERIFY(!v.view->deleteMacroIni(name).toBool());
    // Renaming in either direction with an unsafe name is ignored, so the good macro keeps its
    // name.
    v.view->renameMacroIniFile(good, name);
    v.view->renameMacroIniFile(name, good + QStringLiteral("x"));
    {
        FileAnswer answer(v.root.path(QStringLiteral("modules/victim.bin")));
        v.view->loadMacroIniFromFile(name);
        v.view->saveMacroIniToFile(name);
        // Unlike the import over a deleted macro, neither call asks the dialog here.
        QCOMPARE(answer.asked, 0);
    }
    // An upload under such a name must send nothing either; the trace is checked at the end.
    v.view->ui_13H_SetMacroKey(1, name);
    QTRY_VERIFY(v.link.link->isIdle);

    QCOMPARE(v.root.read(QStringLiteral("modules/victim.bin")), victim);
    QCOMPARE(QDir(v.root.path(QStringLiteral("modules"))).entryList(QDir::Files), before);
    // Only the good macro remains, under its own name.
    QCOMPARE(v.view->getMacroIniNames(), QStringList{good + QStringLiteral(".bin")});
    QVERIFY(callsOf(v.link.trace(), "cmd", "set-feature").isEmpty());
}

QTEST_MAIN(tst_Macros)
#include "tst_macros.moc"
