// Application config, profile slots, defaults, import and export, and the shipped data.

#include "IniText.h"
#include "ViewOnMouse.h"
#include "common/FileReplace.h"
#include "common/Paths.h"
#include "device/virtual/MouseFirmware.h"
#include "settings/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

// Builds the list of plain ints that the view's config setters take.
QVariantList numbers(std::initializer_list<int> values)
{
    QVariantList list;
    for (int v : values)
        list.append(v);
    return list;
}

// Reads a QVariantList back as ints; entries held as strings, such as the key defaults, convert
// through toInt.
QList<int> ints(const QVariantList& list)
{
    QList<int> out;
    for (const QVariant& v : list)
        out.append(v.toInt());
    return out;
}

// Answers file dialogs with a fixed name and records what they were asked.
struct FileAnswers
{
    // Installs a handler that records each request and answers with the stored path. It captures
    // this, so the object must stay where it was built until its dialogs are done.
    // cancelledDialogsChangeNothing uses a null answer to stand for a cancelled dialog.
    explicit FileAnswers(QString answer) : answer(std::move(answer))
    {
        Dialogs::setFileHandler([this](const Dialogs::FileRequest& r) {
            requests.append(r);
            return this->answer;
        });
    }
    // Clears the handler so no later dialog calls into a destroyed object. Handlers replace rather
    // than stack, so a FileAnswers made after another takes over.
    ~FileAnswers() { Dialogs::setFileHandler({}); }
    // The handler reads this at each call, so it can change between dialogs.
    QString answer;
    QList<Dialogs::FileRequest> requests;
};

} // namespace

class tst_Profiles : public QObject
{
    Q_OBJECT

private slots:
    void globalSettingsList();
    void colourStageCount();
    void resetRestoresTheFactoryConfig();
    void skinChoice_data();
    void skinChoice();
    void defaultsPerPage();
    void defaultsWithoutTheDefaultProfile();
    void selectingSlots();
    void replacingTheCurrentSlotIsSeenAtOnce();
    void failedReplacementKeepsTheSlot();
    void exportAndImport();
    void cancelledDialogsChangeNothing();
    void customBackgroundPicture();
    void pendingWritesReachTheDiskAtExit();
    void malformedFilesReadAsFallbacks();
    void replacedFilesAreNeverReadFromTheCache();
    void shippedDataAgreesWithTheMouse();
};

void tst_Profiles::globalSettingsList()
{
    ViewOnMouse v;
    // Values 0, 3, ..., 93, with 93 at index 31.
    QVariantList values;
    for (int i = 0; i < 32; ++i)
        values.append(i * 3);
    v.view->saveApConfig(values);
    // Saving a shorter list rewrites total but leaves the higher keys, so key 31 still holds 93.
    v.view->saveApConfig(values.mid(0, 10));
    const QByteArray text = v.root.read(QStringLiteral("modules/setting/apConfig.bin"));
    QCOMPARE(iniValue(text, "common", "total"), QStringLiteral("10"));
    QCOMPARE(iniValue(text, "common", "31"), QStringLiteral("93")); // left from the longer list
    QCOMPARE(iniValue(text, "common", "name"), QStringLiteral("T6 Configurator"));
    // The load is 32 entries long, though total is 10.
    const QVariantList loaded = v.view->loadApConfig();
    QCOMPARE(loaded.size(), 32);
    // Index 9 is 9 x 3, read from the file.
    QCOMPARE(loaded[9].toInt(), 27);
    // What the short list lacks comes from the factory copy (the palette's first red).
    QCOMPARE(loaded[10].toInt(), 255);
    QCOMPARE(loaded[30].toInt(), 7);
    // Without the factory copy, as shipped.
    QFile::remove(v.root.path(QStringLiteral("modules/setting/apConfigD.bin")));
    // Key 31 of the file, still 93, lies past total and is not read. The value comes from the
    // fallback instead.
    QCOMPARE(v.view->loadApConfig().value(31).toString(), QStringLiteral("file:modules/help/index.html"));

    // The shipped list, as the page stores it.
    DataRoot shipped;
    // Copies the shipped data into this root.
    shipped.installShippedData();
    // A view made outside ViewOnMouse reads the shipped config from the root above.
    myQQuickView fresh;
    const QVariantList factory = fresh.loadApConfig();
    QCOMPARE(factory.size(), 32);
    QCOMPARE(factory[0].toInt(), 1);
    QCOMPARE(factory[4].toInt(), 2); // ENGLISH, after the two Chinese entries
    QCOMPARE(factory[29].toInt(), 0);
    QCOMPARE(factory[30].toInt(), 7);
    QVERIFY(!factory[31].toString().isEmpty());
}

void tst_Profiles::colourStageCount()
{
    // Both views report 8 colour stages. The one built with false has no loadable app config at
    // all, so its 8 does not come from that file.
    ViewOnMouse withConfig;
    QCOMPARE(withConfig.view->loadDeviceApConfig(), QVariantList{8});
    ViewOnMouse without({}, false);
    QCOMPARE(without.view->loadDeviceApConfig(), QVariantList{8});
    QVERIFY(without.view->loadApConfig().isEmpty());
}

void tst_Profiles::resetRestoresTheFactoryConfig()
{
    ViewOnMouse v;
    // A four-entry config is replaced by the factory copy, byte for byte, with all 32 entries.
    v.view->saveApConfig(numbers({1, 2, 1, 1}));
    v.view->resetApconfig();
    QCOMPARE(v.view->loadApConfig().size(), 32);
    QCOMPARE(v.root.read(QStringLiteral("modules/setting/apConfig.bin")),
             v.root.read(QStringLiteral("modules/setting/apConfigD.bin")));

    // Without the factory copy the config stays as it was.
    v.view->saveApConfig(numbers({1, 2}));
    QFile::remove(v.root.path(QStringLiteral("modules/setting/apConfigD.bin")));
    // The message must be announced before the call that prints it.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Keeping .*apConfig.bin - cannot read"));
    v.view->resetApconfig();
    // The two entries and total=2 are still in place.
    QCOMPARE(ints(v.view->loadApConfig()).mid(0, 2), (QList<int>{1, 2}));
    QCOMPARE(iniValue(v.root.read(QStringLiteral("modules/setting/apConfig.bin")), "common", "total"),
             QStringLiteral("2"));
}

void tst_Profiles::skinChoice_data()
{
    // Each row lists folders and plain files to create under modules/img, and whether the skin
    // choice should be shown.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("shown");
    QTest::newRow("one skin") << QStringList{"skin1"} << QStringList{} << false;
    QTest::newRow("two skins") << QStringList{"skin1", "skin2"} << QStringList{} << true;
    QTest::newRow("files do not count") << QStringList{"skin1"} << QStringList{"skin2", "notes.txt"} << false;
    QTest::newRow("no image folder") << QStringList{} << QStringList{} << false;
}

void tst_Profiles::skinChoice()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(bool, shown);
    DataRoot root;
    // Only this row's folders and files exist in the root; no shipped data is installed.
    for (const QString& folder : folders)
        QDir().mkpath(root.path(QStringLiteral("modules/img/") + folder));
    for (const QString& file : files)
        root.write(QStringLiteral("modules/img/") + file, "x");
    // Shown only with two or more folders. Files under modules/img are not counted, and no folder
    // at all means hidden.
    QCOMPARE(AppConfig::isSkinShow(), shown);
}

void tst_Profiles::defaultsPerPage()
{
    DataRoot root;
    root.installShippedData();
    // Page 0 is the key matrix: 16 keys of four bytes, 64 values.
    const QVariantList keys = ProfileStore::loadDefaultProfile(0);
    QCOMPARE(keys.size(), 64);
    QCOMPARE(ints(keys.mid(0, 4)), (QList<int>{0x01, 0x00, 0xF0, 0x00})); // left button
    QCOMPARE(keys[0].typeId(), QMetaType::QString);                       // as the file holds it

    // Page 2 holds 24 palette bytes (eight colours of three), then three positions at entries 24
    // to 26.
    const QVariantList lighting = ProfileStore::loadDefaultProfile(2);
    QCOMPARE(lighting.size(), 27);
    QCOMPARE(ints(lighting.mid(24)), (QList<int>{2, 7, 4})); // effect, brightness, speed positions

    // Page 3, laid out as the later checks use it: entry 0 is the report rate, 4 to 11 the DPI per
    // stage, 12 the stage, 13 to 36 the stage colour bytes and 37 to 44 the colour IDs.
    const QVariantList sensor = ProfileStore::loadDefaultProfile(3);
    QCOMPARE(sensor.size(), 45);
    QCOMPARE(ints(sensor.mid(0, 4)), (QList<int>{2, 5, 2, 5}));
    // Four stages are set; the other four are 0, meaning off.
    QCOMPARE(ints(sensor.mid(4, 8)), (QList<int>{500, 1000, 1500, 2000, 0, 0, 0, 0}));
    QCOMPARE(sensor[12].toInt(), 2);
    QCOMPARE(ints(sensor.mid(13, 3)), (QList<int>{255, 0, 0}));
    QCOMPARE(ints(sensor.mid(37)), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Pages 1 and 7, and an out-of-range 255, give no defaults.
    QVERIFY(ProfileStore::loadDefaultProfile(1).isEmpty());
    QVERIFY(ProfileStore::loadDefaultProfile(7).isEmpty());
    QVERIFY(ProfileStore::loadDefaultProfile(255).isEmpty());
}

void tst_Profiles::defaultsWithoutTheDefaultProfile()
{
    DataRoot root;
    // With no default profile the sensor page still has five built-in values, while the key page
    // has none.
    QCOMPARE(ints(ProfileStore::loadDefaultProfile(3)), (QList<int>{2, 5, 2, 5, 2}));
    QVERIFY(ProfileStore::loadDefaultProfile(0).isEmpty());
}

void tst_Profiles::selectingSlots()
{
    ViewOnMouse v;
    // Written straight into slot 4, which is not yet current.
    v.view->profiles().slot(4).setValue(QStringLiteral("sensor/stage_T6"), 6);
    // Selecting it from the scene makes slot 4 current, and the DPI stage getter then reads its 6.
    v.js(QStringLiteral("ui_View.ui_02H_SetCurrentProfile(4)"));
    QCOMPARE(v.view->profiles().currentProfile(), 4);
    QCOMPARE(v.js(QStringLiteral("ui_View.ui_8BH_GetCurrentDPIStage()")).toInt(), 6);
    // Not a slot: nothing changes.
    v.js(QStringLiteral("ui_View.ui_02H_SetCurrentProfile(10)"));
    v.js(QStringLiteral("ui_View.ui_02H_SetCurrentProfile(-1)"));
    QCOMPARE(v.view->profiles().currentProfile(), 4);
    // Selecting a mouse profile sends nothing.
    QVERIFY(v.link.trace().isEmpty());
}

void tst_Profiles::replacingTheCurrentSlotIsSeenAtOnce()
{
    ViewOnMouse v;
    // Key 3 is bytes 12 to 15 of the 64-byte matrix, so it shows four 9s.
    v.view->ui_12H_SetKeyMatrix(QVariantList(64, 9));
    QCOMPARE(ints(v.view->getKeydefine(3)), (QList<int>{9, 9, 9, 9}));
    // Slot 0's file is replaced by pD.bin. The very next read already gives key 3's default, 01 00
    // F4 00, from the new file.
    v.view->resetProfile(0);
    QCOMPARE(ints(v.view->getKeydefine(3)), (QList<int>{0x01, 0x00, 0xF4, 0x00}));
    // The slot file now equals the default file.
    QCOMPARE(v.profileText(0), v.root.read(QStringLiteral("modules/setting/pD.bin")));
}

void tst_Profiles::failedReplacementKeepsTheSlot()
{
    ViewOnMouse v;
    v.view->ui_12H_SetKeyMatrix(QVariantList(64, 9));
    const QByteArray before = v.profileText(0);
    // With pD.bin gone the replacement cannot read its source. It logs that it keeps p1.bin, slot
    // 0's file, and leaves both the file and the keys as they were.
    QFile::remove(v.root.path(QStringLiteral("modules/setting/pD.bin")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Keeping .*p1.bin - cannot read"));
    v.view->resetProfile(0);
    QCOMPARE(v.profileText(0), before);
    QCOMPARE(ints(v.view->getKeydefine(3)), (QList<int>{9, 9, 9, 9}));
}

void tst_Profiles::exportAndImport()
{
    ViewOnMouse v;
    // The export target exists first with other content, so the check below shows it was replaced.
    const QString exported = v.root.path(QStringLiteral("slot10.pf"));
    v.root.write(QStringLiteral("slot10.pf"), "old content");
    // Slot 9 is not current; the value 7 marks its file.
    v.view->profiles().slot(9).setValue(QStringLiteral("sensor/stage_T6"), 7);
    {
        FileAnswers answers(exported);
        // Exporting asks one save dialog, whose caption and filter are checked below.
        v.view->saveProfile(9);
        QCOMPARE(answers.requests.size(), 1);
        QVERIFY(answers.requests[0].save);
        QCOMPARE(answers.requests[0].caption, QStringLiteral("Save File"));
        QCOMPARE(answers.requests[0].filter, QStringLiteral("Profile(*.pf)"));
    }
    // The export replaced the old file with slot 9's file as it is now.
    QCOMPARE(v.root.read(QStringLiteral("slot10.pf")), v.profileText(9));
    QVERIFY(v.root.read(QStringLiteral("slot10.pf")).contains("stage_T6=7"));

    // Import into slot 2 while slot 0 is current: slot 0 is untouched.
    {
        FileAnswers answers(exported);
        // The import asks one open dialog and copies the chosen file over slot 2's file.
        v.view->loadProfile(2);
        QCOMPARE(answers.requests[0].caption, QStringLiteral("Open File"));
        QVERIFY(!answers.requests[0].save);
    }
    QCOMPARE(v.profileText(2), v.profileText(9));
    QCOMPARE(v.view->profiles().currentProfile(), 0);
    QCOMPARE(v.view->profiles().slot(2).value(QStringLiteral("sensor/stage_T6")).toInt(), 7);
    // The current slot 0 keeps the shipped stage 2.
    QCOMPARE(v.view->ui_8BH_GetCurrentDPIStage().toInt(), 2);

    // An import of a file that is not there keeps the slot's file, and says so.
    const QByteArray slot2 = v.profileText(2);
    // Installed after the scoped FileAnswers are gone, it points the dialog at a path never
    // written.
    FileAnswers missing(v.root.path(QStringLiteral("gone.pf")));
    // Collects the message boxes shown from here on.
    Answers refused;
    v.view->loadProfile(2);
    QCOMPARE(v.profileText(2), slot2);
    QCOMPARE(refused.warnings.size(), 1);
}

void tst_Profiles::cancelledDialogsChangeNothing()
{
    ViewOnMouse v;
    const QByteArray before = v.profileText(1);
    // A null answer stands for a cancelled dialog.
    FileAnswers cancel{QString()};
    v.view->loadProfile(1);
    v.view->saveProfile(1);
    QCOMPARE(v.profileText(1), before);
    // Both dialogs were asked, yet the slot's file is unchanged.
    QCOMPARE(cancel.requests.size(), 2);
    Answers boxes;
    // Cancelling the picture dialog returns an empty path and shows no warning.
    QCOMPARE(v.view->getCustomFilePath(), QString());
    QVERIFY(boxes.warnings.isEmpty());
}

void tst_Profiles::customBackgroundPicture()
{
    ViewOnMouse v;
    v.view->getGlobalStrings(QStringLiteral("031000"));
    // Only the file's existence counts, not its content.
    v.root.write(QStringLiteral("back.png"), "png");
    {
        FileAnswers answers(v.root.path(QStringLiteral("back.png")));
        // An existing picture comes back as the chosen path, asked through an image filter.
        QCOMPARE(v.view->getCustomFilePath(), v.root.path(QStringLiteral("back.png")));
        QCOMPARE(answers.requests[0].filter, QStringLiteral("Image Files(*.png)"));
    }
    Answers boxes;
    // A picture that does not exist gives an empty path and one warning titled BACKGROUND that
    // names the path.
    const QString missing = v.root.path(QStringLiteral("missing.png"));
    FileAnswers answers(missing);
    QCOMPARE(v.view->getCustomFilePath(), QString());
    QCOMPARE(boxes.warnings.size(), 1);
    QCOMPARE(boxes.warnings[0].title, QStringLiteral("BACKGROUND"));
    QCOMPARE(boxes.warnings[0].text, QStringLiteral("Cannot open the picture: ") + missing);
}

void tst_Profiles::pendingWritesReachTheDiskAtExit()
{
    ViewOnMouse v;
    // Both changes exist only in memory at this point.
    v.view->profiles().slot(6).setValue(QStringLiteral("sensor/stage_T6"), 4);
    v.view->appConfig().settings().setValue(QStringLiteral("T6/colorMaxStage"), 6);
    // Destroying the view writes them out; the files are read only after it is gone.
    v.view.reset();
    QCOMPARE(iniValue(v.profileText(6), "sensor", "stage_T6"), QStringLiteral("4"));
    QCOMPARE(iniValue(v.root.read(QStringLiteral("modules/setting/apConfig.bin")), "T6", "colorMaxStage"),
             QStringLiteral("6"));
}

void tst_Profiles::malformedFilesReadAsFallbacks()
{
    DataRoot root;
    // Holds lines with no section or key, an overflowing total, non-numeric and out-of-range
    // values, and binary bytes. The same text goes to the config, slot 0 and the default profile.
    const QByteArray junk = "garbage line\n[[[\n=5\n[common]\ntotal=99999999999999\n0=a, b, c\n"
                            "[T6]\ncolorMaxStage=many\n[sensor]\nstage_T6=1e99\ndpi_T6=x, y\n"
                            "reportRate_T6=-7\n[keydefine_T6]\n3=1\n\xff\xfe\x00 binary";
    root.write(QStringLiteral("modules/setting/apConfig.bin"), junk);
    root.write(QStringLiteral("modules/setting/p1.bin"), junk);
    root.write(QStringLiteral("modules/setting/pD.bin"), junk);
    myQQuickView view;
    // The overflowing total yields no list longer than 4096 entries.
    QVERIFY(view.loadApConfig().size() <= 4096);
    // colorMaxStage=many reads as 0.
    QCOMPARE(view.loadDeviceApConfig(), QVariantList{0});
    // stage_T6=1e99 reads as stage 0.
    QCOMPARE(view.ui_8BH_GetCurrentDPIStage().toInt(), 0);
    // dpi_T6 has two fields, x and y, so the DPI set has two entries.
    QCOMPARE(view.ui_91H_GetDPISet().size(), 2);
    QVERIFY(view.getKeydefine(3).isEmpty()); // no device link: neither mouse nor keyboard
    // The sensor page of the default profile reads seven entries from this text.
    QCOMPARE(ProfileStore::loadDefaultProfile(3).size(), 7);

    // Missing [common] and nothing else.
    DataRoot empty("[other]\nx=1\n");
    myQQuickView emptyView;
    QVERIFY(emptyView.loadApConfig().isEmpty());
}

// Files of the same size replaced in quick succession, each read right after: the
// settings class's per-process cache must never answer with the one before.
void tst_Profiles::replacedFilesAreNeverReadFromTheCache()
{
    DataRoot root;
    const QString target = root.path(QStringLiteral("target.ini"));
    const QString source = root.path(QStringLiteral("source.ini"));
    // Forty rounds of one-digit values, so every source file has the same size.
    for (int i = 0; i < 40; ++i) {
        root.write(QStringLiteral("source.ini"), "[s]\nv=" + QByteArray::number(i % 10) + "\n");
        // Each round copies over the target and reads it at once through a new QSettings object.
        QVERIFY(FileReplace::copyOver(source, target));
        QCOMPARE(QSettings(target, QSettings::IniFormat).value(QStringLiteral("s/v")).toInt(), i % 10);
    }
}

void tst_Profiles::shippedDataAgreesWithTheMouse()
{
    DataRoot root;
    root.installShippedData();
    // The firmware's factory memory, which the shipped files must match.
    const MouseMemory factory = MouseMemory::factory({});
    const QVariantList keys = ProfileStore::loadDefaultProfile(0);
    QList<int> matrix;
    // Every byte of the 64-byte matrix is compared, in order, with the key defaults.
    for (uchar b : factory.keyMatrix)
        matrix.append(b);
    QCOMPARE(ints(keys), matrix);

    const QVariantList sensor = ProfileStore::loadDefaultProfile(3);
    // Sensor entry 0 is the report-rate byte and entry 12 the stage.
    QCOMPARE(sensor[0].toInt(), factory.reportRate);
    QCOMPARE(sensor[12].toInt(), factory.dpiStage);
    // Sensor type 0 codes of the stage values: n x 250, 0x80 for off.
    for (int stage = 0; stage < 8; ++stage) {
        const int dpi = sensor[4 + stage].toInt();
        // For example, 500 gives 2, 2000 gives 8, and an unused 0 gives 0x80.
        QCOMPARE(int(factory.dpiCodes[stage]), dpi == 0 ? 0x80 : dpi / 250);
    }
    // 24 bytes each: the stage colours come from sensor entries 13 to 36 and the palette from
    // lighting entries 0 to 23.
    for (int i = 0; i < 24; ++i) {
        QCOMPARE(sensor[13 + i].toInt(), int(factory.stageColours[i]));
        QCOMPARE(ProfileStore::loadDefaultProfile(2)[i].toInt(), int(factory.lightingColours[i]));
    }
    // Each ID byte packs two stages, the even stage's ID in the low four bits and the next one's
    // in the high four; IDs 0 and 1 give 0x10.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(factory.stageColourIds[i]),
                 sensor[37 + 2 * i].toInt() | (sensor[38 + 2 * i].toInt() << 4));

    // The lighting state: breathing (position 2, code 3) at speed position 4 (byte 5).
    const QVariantList lighting = ProfileStore::loadDefaultProfile(2);
    // The effect code is the position plus one, so position 2 gives 3.
    QCOMPARE(int(factory.rgbEffect[0]), lighting[24].toInt() + 1);
    QCOMPARE(int(factory.rgbEffect[2]), 5);

    // Every slot starts as the default profile.
    for (int slot = 0; slot < 10; ++slot)
        QCOMPARE(root.read(QStringLiteral("modules/setting/p%1.bin").arg(slot + 1)),
                 root.read(QStringLiteral("modules/setting/pD.bin")));
}

QTEST_MAIN(tst_Profiles)
#include "tst_profiles.moc"
