// The ui_XXH bridge called from QML as the pages call it, checked on the virtual mouse
// and in the profile file.

#include "IniText.h"
#include "ViewOnMouse.h"
#include "WireBlocks.h"
#include "device/LinkFlags.h"

#include <QTest>

namespace {

// Makes a JavaScript list comparable with a QList<int>, whatever number type each QVariant holds.
QList<int> ints(const QVariantList& list)
{
    QList<int> out;
    for (const QVariant& v : list)
        out.append(v.toInt());
    return out;
}

// Unscrambles every command-channel set-feature with the device's framing and keeps the last one
// whose first byte is the code. The block stays all zero when none matched.
Block lastBlock(const VirtualLink& link, uchar code)
{
    Block found{};
    for (const TraceLine& line : callsOf(link.trace(), "cmd", "set-feature")) {
        const Block block = unscrambled(line);
        if (block[0] == code)
            found = block;
    }
    return found;
}

// Gives the eight bytes of a block as a QByteArray, for comparing with hex text.
QByteArray bytes(const Block& block)
{
    return QByteArray(reinterpret_cast<const char*>(block.data()), 8);
}

} // namespace

// Each case builds its own ViewOnMouse, so the data root, virtual mouse and trace are fresh per
// case.
class tst_Bridge : public QObject
{
    Q_OBJECT

private slots:
    void stageColourNumbersArePackedTwoToAByte();
    void blackReadsBackAsSeven();
    void keyMatrixIsStoredBeforeItIsSent();
    void dpiStagesAndValues();
    void lightingEffect();
    void scrollSwapRewritesOnlyBitSix();
    void readsFromTheMouse_data();
    void readsFromTheMouse();
    void leftButtonGuard();
    void keyboardCurrent();
    void pageRefreshReadsAreFast();
};

void tst_Bridge::stageColourNumbersArePackedTwoToAByte()
{
    ViewOnMouse v;
    v.js(QStringLiteral("ui_View.ui_10H_SetLED8StageColor(2, [1, 2, 3, 4, 5, 6, 7, 0])"));
    // Waiting for the link to go idle lets the queued command reach the virtual mouse before its
    // memory is read.
    QTRY_VERIFY(v.link.link->isIdle);
    const MouseMemory memory = v.link.hid->mouse().memory();
    // Type-2 numbers pair up low nibble first: 1 and 2 give 0x21, 3 and 4 give 0x43, and the last
    // pair, 7 and 0, gives 0x07.
    QCOMPARE(memory.stageColourIds, (std::array<uchar, 4>{0x21, 0x43, 0x65, 0x07}));
    QCOMPARE(iniValue(v.profileText(), "color_T6", "type2"), QStringLiteral("1, 2, 3, 4, 5, 6, 7, 0"));
    // Eight numbers at two per byte give the length in byte 2 of the 0x10 block.
    QCOMPARE(lastBlock(v.link, 0x10)[2], 4); // four payload bytes

    // Type 1 keeps one number per byte, so the third value, 30, lands in stageColours[2] rather
    // than being packed.
    v.js(QStringLiteral("ui_View.ui_10H_SetLED8StageColor(1, [10, 20, 30])"));
    QTRY_VERIFY(v.link.link->isIdle);
    QCOMPARE(int(v.link.hid->mouse().memory().stageColours[2]), 30);
    QCOMPARE(int(v.link.hid->mouse().memory().stageColours[3]), 0); // the rest of the 24 bytes zero
}

void tst_Bridge::blackReadsBackAsSeven()
{
    ViewOnMouse v;
    v.js(QStringLiteral("ui_View.ui_10H_SetLED8StageColor(2, [8, 1, 2, 8, 4, 5, 6, 8])"));
    v.js(QStringLiteral("ui_View.ui_10H_SetLED8StageColor(1, [8, 8, 8])"));
    // For type 2 the getter turns each 8 into 7 while the profile keeps 8, but for type 1 the 8s
    // come back unchanged.
    QCOMPARE(ints(v.js(QStringLiteral("ui_View.ui_90H_GetLED8StageColor(2)")).toList()),
             (QList<int>{7, 1, 2, 7, 4, 5, 6, 7}));
    QCOMPARE(ints(v.js(QStringLiteral("ui_View.ui_90H_GetLED8StageColor(1)")).toList()),
             (QList<int>{8, 8, 8}));
    QCOMPARE(iniValue(v.profileText(), "color_T6", "type2"), QStringLiteral("8, 1, 2, 8, 4, 5, 6, 8"));
}

void tst_Bridge::keyMatrixIsStoredBeforeItIsSent()
{
    ViewOnMouse v;
    QString list;
    // Builds "0, 1, ..., 63": 64 key codes, four for each of sixteen keys.
    for (int i = 0; i < 64; ++i)
        list += (i ? QStringLiteral(", ") : QString()) + QString::number(i);
    v.js(QStringLiteral("ui_View.ui_12H_SetKeyMatrix([%1])").arg(list));
    QTRY_VERIFY(v.link.link->isIdle);
    const QByteArray text = v.profileText();
    // Key k's line holds codes 4k to 4k+3; for k = 3 that is 12, 13, 14, 15, which getKeydefine(3)
    // also returns.
    for (int k = 0; k < 16; ++k)
        QCOMPARE(iniValue(text, "keydefine_T6", QString::number(k)),
                 QStringLiteral("%1, %2, %3, %4").arg(4 * k).arg(4 * k + 1).arg(4 * k + 2).arg(4 * k + 3));
    QCOMPARE(int(v.link.hid->mouse().memory().keyMatrix[63]), 63);
    QCOMPARE(ints(v.js(QStringLiteral("ui_View.getKeydefine(3)")).toList()), (QList<int>{12, 13, 14, 15}));
    QCOMPARE(ints(v.js(QStringLiteral("ui_View.ui_92H_GetKeyMatrix()")).toList()).mid(60),
             (QList<int>{60, 61, 62, 63}));

    // The profile keeps the assignment also when the command cannot run.
    v.link.link->isIdle = false;
    // With isIdle forced false the link refuses the command and logs this; ignoreMessage also
    // fails the test if the message never appears.
    QTest::ignoreMessage(QtDebugMsg, "cmd Failed 12");
    v.js(QStringLiteral("ui_View.ui_12H_SetKeyMatrix([7, 7, 7, 7])"));
    QCOMPARE(iniValue(v.profileText(), "keydefine_T6", "0"), QStringLiteral("7, 7, 7, 7"));
    // Key 1 held 4, 5, 6, 7 before and now reads zeros, so a shorter list replaces the whole
    // matrix rather than merging into it.
    QCOMPARE(iniValue(v.profileText(), "keydefine_T6", "1"), QStringLiteral("0, 0, 0, 0"));
    v.link.link->isIdle = true;
}

void tst_Bridge::dpiStagesAndValues()
{
    ViewOnMouse v;
    v.js(QStringLiteral("ui_View.ui_11H_SetDPISet(8, [2, 4, 6, 8, 69, 128, 128, 128], "
                        "[500, 1000, 1500, 2000, 2500, 0, 0, 0])"));
    v.js(QStringLiteral("ui_View.ui_0BH_SetCurrentDPIStage(5)"));
    QTRY_VERIFY(v.link.link->isIdle);
    const MouseMemory memory = v.link.hid->mouse().memory();
    // Stage codes pass through as bytes: 69 is 0x45 and 128 is 0x80.
    QCOMPARE(memory.dpiCodes, (std::array<uchar, 8>{2, 4, 6, 8, 0x45, 0x80, 0x80, 0x80}));
    QCOMPARE(memory.dpiStage, 5);
    // The getter answers with the value list passed in, not with the code bytes sent to the mouse.
    QCOMPARE(ints(v.js(QStringLiteral("ui_View.ui_91H_GetDPISet()")).toList()),
             (QList<int>{500, 1000, 1500, 2000, 2500, 0, 0, 0}));
    QCOMPARE(v.js(QStringLiteral("ui_View.ui_8BH_GetCurrentDPIStage()")).toInt(), 5);
    QCOMPARE(iniValue(v.profileText(), "sensor", "stage_T6"), QStringLiteral("5"));

    // A byte argument takes the low 8 bits of the number it is given.
    v.js(QStringLiteral("ui_View.ui_0BH_SetCurrentDPIStage(258)"));
    // 258 is 0x102, and its low byte is 2.
    QCOMPARE(v.js(QStringLiteral("ui_View.ui_8BH_GetCurrentDPIStage()")).toInt(), 2);
    QTRY_VERIFY(v.link.link->isIdle);
}

void tst_Bridge::lightingEffect()
{
    ViewOnMouse v;
    v.js(QStringLiteral("ui_View.ui_0DH_SetRGBLedEffect(10, 185, 24, [9, 5, 4])"));
    QTRY_VERIFY(v.link.link->isIdle);
    // The three leading numbers go to the mouse, while the list [9, 5, 4] is what the getter and
    // the profile give back.
    QCOMPARE(v.link.hid->mouse().memory().rgbEffect, (std::array<uchar, 3>{10, 185, 24}));
    QCOMPARE(ints(v.js(QStringLiteral("ui_View.ui_8DH_GetRGBLedEffect()")).toList()), (QList<int>{9, 5, 4}));
    QCOMPARE(iniValue(v.profileText(), "color_T6", "ledEffect"), QStringLiteral("9, 5, 4"));
}

void tst_Bridge::scrollSwapRewritesOnlyBitSix()
{
    ViewOnMouse v(QStringLiteral("sensor=2"));
    MouseMemory memory = v.link.hid->mouse().memory();
    // Seeds known report-rate and option bytes, so the command can be checked to carry them over
    // unchanged.
    memory.reportRate = 0x04;
    memory.functionOptions = {0x85, 0x3C};
    v.link.hid->mouse().setMemory(memory);

    v.js(QStringLiteral("ui_View.setScrollPinSwap(true)"));
    QTRY_VERIFY(v.link.link->isIdle);
    // Expected bytes are 03, 02, the report rate 04, 0x85 with bit six set (0xC5), 0x3C and two
    // zeros. The last byte is checked against the device framing's checksum of that block.
    QCOMPARE(bytes(lastBlock(v.link, 0x03)),
             QByteArray::fromHex("030204c53c0000") + char(checksumOf(lastBlock(v.link, 0x03))));
    QCOMPARE(v.link.hid->mouse().memory().functionOptions, (std::array<uchar, 2>{0xC5, 0x3C}));
    QVERIFY(v.js(QStringLiteral("ui_View.getScrollPinSwap()")).toBool());

    v.js(QStringLiteral("ui_View.setScrollPinSwap(false)"));
    QTRY_VERIFY(v.link.link->isIdle);
    // Clearing the flag restores 0x85, and the report rate stays 0x04 both ways.
    QCOMPARE(v.link.hid->mouse().memory().functionOptions, (std::array<uchar, 2>{0x85, 0x3C}));
    QCOMPARE(v.link.hid->mouse().memory().reportRate, 0x04);
    QCOMPARE(iniValue(v.profileText(), "keydefine_T6", "scrollswap"), QStringLiteral("false"));
}

void tst_Bridge::readsFromTheMouse_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("sensorType");
    QTest::addColumn<bool>("logoLedWorks");
    QTest::addColumn<int>("stages");

    // Each row's options configure the virtual mouse. The two rows without a working logo LED
    // expect sensor type 0 and eight stages, the last from a mouse that does not answer.
    QTest::newRow("sensor 3, four stages") << "sensor=3,stages=4" << 3 << true << 4;
    QTest::newRow("logo LED that does not work") << "logoled=0" << 0 << false << 8;
    QTest::newRow("no answer") << "absent" << 0 << false << 8;
}

void tst_Bridge::readsFromTheMouse()
{
    QFETCH(QString, options);
    QFETCH(int, sensorType);
    QFETCH(bool, logoLedWorks);
    QFETCH(int, stages);
    ViewOnMouse v(options);
    QCOMPARE(v.js(QStringLiteral("ui_View.getSensorType()")).toInt(), sensorType);
    QCOMPARE(v.js(QStringLiteral("ui_View.chkIsLogoLedWork()")).toBool(), logoLedWorks);
    QCOMPARE(v.js(QStringLiteral("ui_View.ui_91H_SyncDPI()")).toInt(), stages);
}

void tst_Bridge::leftButtonGuard()
{
    ViewOnMouse v;
    {
        Answers none; // before any language: empty texts, no crash
        QVERIFY(v.js(QStringLiteral("ui_View.getMsgAns_FoolProofing()")).toBool());
        QCOMPARE(none.warnings[0].title, QString());
    }
    // Loading the global strings before asking gives the warning its title and text.
    v.js(QStringLiteral("ui_View.getGlobalStrings('031000')"));
    Answers ok(Dialogs::Ok);
    // Ok answers true; the box offers Ok and Cancel, with Cancel as the default.
    QVERIFY(v.js(QStringLiteral("ui_View.getMsgAns_FoolProofing()")).toBool());
    QCOMPARE(ok.warnings[0].title, QStringLiteral("LEFT BUTTON"));
    QVERIFY(ok.warnings[0].text.startsWith(QStringLiteral("This is the last button")));
    QCOMPARE(ok.warnings[0].buttons, Dialogs::Ok | Dialogs::Cancel);
    QCOMPARE(ok.warnings[0].defaultButton, Dialogs::Cancel);
    // The second Answers installs its handler over the first, so Cancel answers this time and the
    // guard gives false.
    Answers cancel(Dialogs::Cancel);
    QVERIFY(!v.js(QStringLiteral("ui_View.getMsgAns_FoolProofing()")).toBool());
}

void tst_Bridge::keyboardCurrent()
{
    ViewOnMouse v;
    {
        Answers warning; // the keyboard is never searched for: its check fails
        QTest::ignoreMessage(QtDebugMsg, "Device Error");
        // Switching to device 0 fails its check and raises a warning, which Answers takes; the
        // link still reports device 0 afterwards.
        v.link.link->swichCurDevice(0);
    }
    QCOMPARE(v.link.link->currentDevice(), 0u);
    const QString before = iniValue(v.profileText(), "sensor", "reportRate_T6");
    v.js(QStringLiteral("ui_View.ui_01H_SetReportRate(1)"));
    // With device 0 current, the report-rate setter leaves the profile's reportRate_T6 as it was.
    QCOMPARE(iniValue(v.profileText(), "sensor", "reportRate_T6"), before);

    v.js(QStringLiteral("ui_View.ui_08H_SetLEDType(1, 2, 3, 4, 5, 6)"));
    v.js(QStringLiteral("ui_View.ui_14H_SetColor(3, 10, 20, 30)"));
    v.js(QStringLiteral("ui_View.ui_12H_SetUserPicture(2, 255, [1, 2, 3])"));
    // The LED-type getter gives back five of the six arguments, from the second one on.
    QCOMPARE(ints(v.js(QStringLiteral("ui_View.ui_88H_GetLEDType()")).toList()), (QList<int>{2, 3, 4, 5, 6}));
    QCOMPARE(ints(v.js(QStringLiteral("ui_View.ui_94H_GetColor(3)")).toList()), (QList<int>{10, 20, 30}));
    QCOMPARE(ints(v.js(QStringLiteral("ui_View.ui_92H_GetUserPicture(2)")).toList()), (QList<int>{1, 2, 3}));
    // Device 0's matrix is stored under keydefine, not keydefine_T6. Keys up to 125 that were not
    // given read as zeros, and key 200 gives an empty list.
    v.js(QStringLiteral("ui_View.ui_0DH_SetKeyMatrix([4, 0, 0, 0])"));
    QCOMPARE(iniValue(v.profileText(), "keydefine", "0"), QStringLiteral("4, 0, 0, 0"));
    QCOMPARE(iniValue(v.profileText(), "keydefine", "125"), QStringLiteral("0, 0, 0, 0"));
    QCOMPARE(ints(v.js(QStringLiteral("ui_View.getKeydefine(0)")).toList()), (QList<int>{4, 0, 0, 0}));
    QVERIFY(v.js(QStringLiteral("ui_View.getKeydefine(200)")).toList().isEmpty());
    // Reading pictures from a keyboard that does not answer stores what came back.
    v.view->syncFW();
    QCOMPARE(v.js(QStringLiteral("ui_View.ui_92H_GetUserPicture(4)")).toList().size(), 512);
    // Resets the process-wide link flags so later cases in this process start from the reset
    // state.
    LinkFlags::reset();
}

void tst_Bridge::pageRefreshReadsAreFast()
{
    ViewOnMouse v;
    // Runs in one JavaScript call the reads that a page refresh makes. For all of them together,
    // only three set-feature commands may appear on the wire.
    const QString refresh = QStringLiteral(
        "(function() { var n = 0;"
        " for (var k = 0; k < 16; ++k) n += ui_View.getKeydefine(k).length;"
        " ui_View.getSensorType(); ui_View.chkIsLogoLedWork(); ui_View.ui_91H_SyncDPI();"
        " ui_View.ui_81H_GetReportRate(); ui_View.getCursorSpeed(); ui_View.getVerticalScrollLines();"
        " ui_View.getDoubleClickSpeed(); ui_View.ui_8BH_GetCurrentDPIStage(); ui_View.ui_91H_GetDPISet();"
        " ui_View.ui_90H_GetLED8StageColor(1); ui_View.ui_90H_GetLED8StageColor(2); return n; })()");
    // Sixteen keys of four codes each give 64.
    QCOMPARE(v.js(refresh).toInt(), 64);
    // The figure itself is the benchmark's; here the reads only have to be right.
    QCOMPARE(callsOf(v.link.trace(), "cmd", "set-feature").size(), 3);
}

QTEST_MAIN(tst_Bridge)
#include "tst_bridge.moc"
