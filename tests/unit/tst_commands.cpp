// Every command of both command sets against the virtual mouse and keyboard: the block
// on the wire (unscrambled with the code, checksum included), the payload reports, the
// acknowledgement waits, and what the caller holds after a good and after a failed read.

#include "VirtualLink.h"
#include "WireBlocks.h"
#include "device/LinkFlags.h"

#include <QTest>
#include <QThread>
#include <functional>
#include <mutex>

namespace {

using Bytes = QByteArray;

// Builds a deterministic byte run where byte i is (i*7 + seed) & 0xFF, so different seeds give
// different contents of the same length. Seed 3 starts 03 0A 11 18, and the mask keeps every value
// a byte for any length.
Bytes pattern(int length, int seed)
{
    Bytes bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char((i * 7 + seed) & 0xFF));
    return bytes;
}

// Hands the array's own buffer to a command as a raw byte pointer, so whatever the command writes
// shows up in the QByteArray. The array must already be as long as the command fills, since
// nothing here grows it.
uchar* data(Bytes& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

// Copies n bytes starting at p into a new array, so fixed-size device fields can be compared with
// hex literals.
Bytes bytesOf(const uchar* p, int n)
{
    return Bytes(reinterpret_cast<const char*>(p), n);
}

// Gives the device table the link is built with. For keyboard rows, record 1 is overwritten with a
// copy of record 0 before the table is returned; mouse rows get the table unchanged.
QList<DeviceInfo> tableFor(bool keyboard)
{
    QList<DeviceInfo> records = VirtualLink::embeddedTable();
    if (keyboard)
        records[1] = records[0]; // only index 1 is searched for
    return records;
}

// The link's pauses, kept apart by thread: the pool task's (acknowledgement waits,
// report pacing) and the caller's (the pause after dispatch).
struct PauseLog
{
    // Must be called before the command runs, from the thread that will call it. That thread is
    // taken as the caller's, and a pause on any other thread is filed as the pool task's.
    void install(Hid_Thread& link)
    {
        gui = QThread::currentThread();
        link.setPause([this](int ms) {
            {
                // The pool task and the caller can pause at the same time, so both lists are
                // appended to only under the mutex. The test reads them after the link is idle.
                std::lock_guard lock(mutex);
                (QThread::currentThread() == gui ? onCaller : onPool).append(ms);
            }
            // The hook still sleeps for the asked time, so the timing the virtual device sees is
            // unchanged by the log.
            QThread::msleep(ms);
        });
    }
    std::mutex mutex;
    // Set by install; it stays null until then, and every pause would then count as the pool
    // task's.
    QThread* gui = nullptr;
    // Durations in milliseconds, one entry per pause, in the order the pauses were made.
    QList<int> onCaller, onPool;
};

// Gives the eight bytes expected on the wire for a block written in plain hex. The bytes are
// padded with zeros (or cut) to seven, and the eighth is checksumOf over the block. For "0108"
// that is 01 08 00 00 00 00 00, then the checksum.
Bytes withChecksum(Bytes seven)
{
    seven.resize(7, '\0');
    // Value-initialised, so any byte of the block past the seven copied is zero when the checksum
    // is taken.
    Block block{};
    std::copy_n(seven.constBegin(), 7, block.begin());
    return seven + char(checksumOf(block));
}

// One set command: how to call it, the block it must put on the wire, and where the virtual device
// must show what arrived.
struct SetRow
{
    const char* name;
    bool keyboard;
    std::function<void(Hid_Thread&, uchar* payload)> call;
    Bytes block; // plain, without checksum
    // Number of payload bytes sent after the block, 0 for commands with none. It is also the seed
    // of the payload pattern. The expected number of writes is this value rounded up to whole
    // reports of 32 bytes (mouse) or 64 (keyboard).
    int payload;
    bool ack; // waits after the block, and after the payload when there is one
    // Whether the caller's thread pauses once, for 8 ms, after handing the command over; when
    // false, no pause may be made on it.
    bool pauseAfter;
    std::function<Bytes(VirtualHid&)> stored; // where the device keeps what was sent
    Bytes expectedStored;                     // empty: the payload itself
};

// One get command: the block it must send, how many bulk bytes it reads back, and the caller's
// values after a read that succeeds and after one against a device that has gone.
struct GetRow
{
    const char* name;
    bool keyboard;
    Bytes block;
    // Bytes read back in reports after the block. 0 means no read call at all; otherwise the reads
    // are counted as this value rounded up to whole reports.
    int bulk;
    // Puts known values into the virtual device's memory before the first call. Rows with an empty
    // body read what the virtual device holds from the start.
    std::function<void(VirtualHid&)> prepare;
    // Runs the command with the caller's values preset and returns them afterwards.
    std::function<QVariantList(Hid_Thread&)> call;
    // Compared with the whole list that call returns, so its order and length follow that list.
    QVariantList afterSuccess;
    QVariantList afterFailure;
};

} // namespace

// Runs each command row against a fresh virtual link, and also checks the firmware version text
// and bulk reads on a device that answers late.
class tst_Commands : public QObject
{
    Q_OBJECT

private slots:
    void setCommands();
    void getCommands();
    void firmwareVersionText_data();
    void firmwareVersionText();
    void failedBulkReadLeavesTheCallersArray();

private:
    static const std::vector<SetRow>& setRows();
    static const std::vector<GetRow>& getRows();
};

// Built once on first use and kept for the process. Each row's stored lambda reads the device
// memory when it runs, which is after the command.
const std::vector<SetRow>& tst_Commands::setRows()
{
    // Shorthands that fetch the mouse or keyboard memory of the virtual device as it is at call
    // time.
    const auto mouse = [](VirtualHid& h) { return h.mouse().memory(); };
    const auto keyboard = [](VirtualHid& h) { return h.keyboard().memory(); };
    static const std::vector<SetRow> rows{
        // Mouse.
        {"01H report rate", false, [](Hid_Thread& l, uchar*) { l.hid_01H_SetReportRate(0x08); },
         Bytes::fromHex("0108"), 0, 1, false,
         [=](VirtualHid& h) { return Bytes(1, char(mouse(h).reportRate)); }, Bytes::fromHex("08")},
        {"03H function option", false,
         [](Hid_Thread& l, uchar*) { l.hid_03H_SetFunctionOption(0x01, 0x04, 0x40, 0x03); },
         Bytes::fromHex("0301044003"), 0, 1, true,
         [=](VirtualHid& h) { return bytesOf(mouse(h).functionOptions.data(), 2); }, Bytes::fromHex("4003")},
        {"07H LED instruct function", false,
         [](Hid_Thread& l, uchar*) { l.hid_07H_SetLEDInstructFunction(0x02, 0x11, 0x22, 0x33); },
         Bytes::fromHex("0702112233"), 0, 0, false,
         [=](VirtualHid& h) { return bytesOf(mouse(h).ledFunction[2].data(), 3); }, Bytes::fromHex("112233")},
        {"0BH current DPI stage", false, [](Hid_Thread& l, uchar*) { l.hid_0BH_SetCurrentDPIStage(3); },
         Bytes::fromHex("0B03"), 0, 1, false,
         [=](VirtualHid& h) { return Bytes(1, char(mouse(h).dpiStage)); }, Bytes::fromHex("03")},
        {"0DH RGB effect", false, [](Hid_Thread& l, uchar*) { l.hid_0DH_SetRGBLedEffect(0x05, 0x80, 0x02); },
         Bytes::fromHex("0D058002"), 0, 1, false,
         [=](VirtualHid& h) { return bytesOf(mouse(h).rgbEffect.data(), 3); }, Bytes::fromHex("058002")},
        {"10H lighting colours",
         false,
         [](Hid_Thread& l, uchar* p) { l.hid_10H_SetLED8StageColor(0, p); },
         Bytes::fromHex("100018"),
         24,
         1,
         false,
         [=](VirtualHid& h) { return bytesOf(mouse(h).lightingColours.data(), 24); },
         {}},
        {"10H stage colour numbers",
         false,
         [](Hid_Thread& l, uchar* p) { l.hid_10H_SetLED8StageColor(2, p); },
         Bytes::fromHex("100204"),
         4,
         1,
         false,
         [=](VirtualHid& h) { return bytesOf(mouse(h).stageColourIds.data(), 4); },
         {}},
        {"11H DPI set",
         false,
         [](Hid_Thread& l, uchar* p) { l.hid_11H_SetDPISet(5, p); },
         Bytes::fromHex("110508"),
         8,
         1,
         false,
         [=](VirtualHid& h) { return bytesOf(mouse(h).dpiCodes.data(), 8); },
         {}},
        {"12H key matrix",
         false,
         [](Hid_Thread& l, uchar* p) { l.hid_12H_SetKeyMatrix(p); },
         Bytes::fromHex("12014008"),
         64,
         1,
         false,
         [=](VirtualHid& h) { return bytesOf(mouse(h).keyMatrix.data(), 64); },
         {}},
        {"13H macro",
         false,
         [](Hid_Thread& l, uchar* p) { l.hid_13H_SetMacroKey(3, p); },
         Bytes::fromHex("130380"),
         128,
         1,
         false,
         [=](VirtualHid& h) { return bytesOf(mouse(h).macros[2].data(), 128); },
         {}},
        // Keyboard.
        {"02H current profile", true, [](Hid_Thread& l, uchar*) { l.hid_02H_SetCurrentProfile(4); },
         Bytes::fromHex("0204"), 0, 0, true,
         [=](VirtualHid& h) { return Bytes(1, char(keyboard(h).profile)); }, Bytes::fromHex("04")},
        {"03H keyboard option", true, [](Hid_Thread& l, uchar*) { l.hid_03H_SetKeyboardoption(1, 2, 3, 4); },
         Bytes::fromHex("0301020304"), 0, 0, true,
         [=](VirtualHid& h) { return bytesOf(keyboard(h).options.data(), 4); }, Bytes::fromHex("01020304")},
        {"04H button sensitivity", true,
         [](Hid_Thread& l, uchar*) { l.hid_04H_SetButtonSensitivity(5, 6, 7, 8); },
         Bytes::fromHex("0405060708"), 0, 1, false,
         [=](VirtualHid& h) { return bytesOf(keyboard(h).sensitivity.data(), 4); },
         Bytes::fromHex("05060708")},
        {"07H indicator light", true, [](Hid_Thread& l, uchar*) { l.hid_07H_SetControlIndicatorLight(2, 9); },
         Bytes::fromHex("070209"), 0, 0, true,
         [=](VirtualHid& h) { return bytesOf(keyboard(h).indicatorLight.data(), 2); },
         Bytes::fromHex("0209")},
        {"08H LED type", true, [](Hid_Thread& l, uchar*) { l.hid_08H_SetLEDType(1, 2, 3, 4, 5, 6); },
         Bytes::fromHex("08010203040506"), 0, 1, false,
         [=](VirtualHid& h) { return bytesOf(keyboard(h).ledType.data(), 6); },
         Bytes::fromHex("010203040506")},
        {"09H keyboard mode", true, [](Hid_Thread& l, uchar*) { l.hid_09H_SetKeyboardMode(2); },
         Bytes::fromHex("0902"), 0, 1, false, [=](VirtualHid& h) { return Bytes(1, char(keyboard(h).mode)); },
         Bytes::fromHex("02")},
        {"0DH key matrix",
         true,
         [](Hid_Thread& l, uchar* p) { l.hid_0DH_SetKeyMatrix(p); },
         Bytes::fromHex("0D000008"),
         512,
         1,
         false,
         [=](VirtualHid& h) { return keyboard(h).keyMatrix; },
         {}},
        {"0EH key on/off",
         true,
         [](Hid_Thread& l, uchar* p) { l.hid_0EH_SetKeyOnOff(p); },
         Bytes::fromHex("0E000015"),
         21,
         1,
         false,
         [=](VirtualHid& h) { return keyboard(h).keyOnOff; },
         {}},
        {"11H keyboard macro",
         true,
         [](Hid_Thread& l, uchar* p) { l.hid_11H_SetMacroKey(7, p); },
         Bytes::fromHex("11000703"),
         192,
         1,
         false,
         [=](VirtualHid& h) { return keyboard(h).macros.value(7); },
         {}},
        {"12H user picture",
         true,
         [](Hid_Thread& l, uchar* p) { l.hid_12H_SetUserPicture(2, 1, p); },
         Bytes::fromHex("1200020801"),
         512,
         1,
         false,
         [=](VirtualHid& h) { return keyboard(h).pictures.value(2); },
         {}},
        {"14H colour", true, [](Hid_Thread& l, uchar*) { l.hid_14H_SetColor(3, 10, 20, 30); },
         Bytes::fromHex("1400030a141e"), 0, 0, true,
         [=](VirtualHid& h) {
             // Entry 3 of the keyboard's colour store, the index passed to hid_14H_SetColor. Its
             // first three bytes must be the values given, 10, 20 and 30.
             const auto rgb = keyboard(h).colours.value(3);
             return bytesOf(rgb.data(), 3);
         },
         Bytes::fromHex("0a141e")},
        {"13H recovery", true, [](Hid_Thread& l, uchar*) { l.hid_13H_SetRecoveryData(); },
         Bytes::fromHex("13ff"), 0, 0, true,
         [=](VirtualHid& h) { return Bytes(1, char(keyboard(h).profile)); }, Bytes::fromHex("00")},
    };
    return rows;
}

// Each row builds a new virtual link, so no row sees another's device memory, trace or pauses.
void tst_Commands::setCommands()
{
    for (const SetRow& row : setRows()) {
        const QByteArray name(row.name);
        VirtualLink v({}, tableFor(row.keyboard));
        // The recovery row starts from a keyboard whose profile is 6, so the 00 expected
        // afterwards can only have come from the command.
        if (name.startsWith("13H recovery")) {
            KeyboardMemory changed;
            changed.profile = 6;
            v.hid->keyboard().setMemory(changed);
        }
        PauseLog pauses;
        pauses.install(*v.link);
        // 512 bytes is the largest payload among the rows. The command takes only row.payload of
        // them, and the seed makes each row's content differ.
        Bytes payload = pattern(512, row.payload);
        row.call(*v.link, data(payload));
        // Set commands finish on the pool task, so every check below waits for the link to go
        // idle. QTRY_VERIFY2 polls until it is idle or its timeout passes.
        QTRY_VERIFY2(v.link->isIdle, name);

        const QList<TraceLine> trace = v.trace();
        const QList<TraceLine> sets = callsOf(trace, "cmd", "set-feature");
        // Exactly one block per command. It is unscrambled, and its first eight bytes are compared
        // with the row's block plus checksum.
        QVERIFY2(sets.size() == 1, name);
        QCOMPARE(bytesOf(unscrambled(sets[0]).data(), 8), withChecksum(row.block));

        const int reportLength = row.keyboard ? 64 : 32;
        const QList<TraceLine> writes = callsOf(trace, "cmd", "write");
        // The keyboard key matrix carries 512 bytes in 512/64 = 8 writes. The 21-byte key on/off
        // list needs (21+63)/64 = 1 write, and a command without payload makes none.
        QCOMPARE(writes.size(), (row.payload + reportLength - 1) / reportLength);
        Bytes carried;
        // The first byte of each write is left out, so carried holds only what the reports bring
        // after it, in order.
        for (const TraceLine& write : writes)
            carried += write.bytes.mid(1);
        QVERIFY2(carried.left(row.payload) == payload.left(row.payload), name);
        // Everything after the payload in the last report must be zero, so no stale bytes ride
        // along.
        QVERIFY2(carried.mid(row.payload) == Bytes(carried.size() - row.payload, '\0'), name);

        // Without a listener every acknowledgement wait is two 64 ms periods.
        const int ackWaits = row.ack ? (row.payload ? 2 : 1) : 0;
        QCOMPARE(pauses.onPool.count(64), 2 * ackWaits);
        // One 8 ms pause on the pool task per write paces the reports.
        QCOMPARE(pauses.onPool.count(8), writes.size());
        QCOMPARE(pauses.onCaller, row.pauseAfter ? QList<int>{8} : QList<int>{});

        // Rows with an empty expectedStored expect the device to hold exactly the payload bytes
        // sent. The others give the field's value, such as 40 03 for the 03H function option.
        const Bytes expected = row.expectedStored.isEmpty() ? payload.left(row.payload) : row.expectedStored;
        QVERIFY2(row.stored(*v.hid) == expected, name);
    }
}

const std::vector<GetRow>& tst_Commands::getRows()
{
    // Built once and kept, like the set rows. Prepare and call run against each row's own link, so
    // rows do not share device state.
    static const std::vector<GetRow> rows{
        // Mouse.
        {"81H report rate",
         false,
         Bytes::fromHex("81"),
         0,
         [](VirtualHid& h) {
             // Copy the memory, change one field, store it back. The other fields keep what the
             // device held.
             auto m = h.mouse().memory();
             m.reportRate = 0x04;
             h.mouse().setMemory(m);
         },
         [](Hid_Thread& l) {
             // Preloaded with 0x55, so the row can tell a value the command wrote from one it left
             // alone.
             uchar rate = 0x55;
             l.hid_81H_GetReportRate(rate);
             return QVariantList{rate};
         },
         {0x04},
         {0x55}},
        {"83H function option",
         false,
         Bytes::fromHex("83"),
         0,
         [](VirtualHid& h) {
             auto m = h.mouse().memory();
             m.functionOptions = {0x41, 0x07};
             h.mouse().setMemory(m);
         },
         [](Hid_Thread& l) {
             // After a failed read these outputs are expected to be 0, not their 0x55 preload,
             // unlike the report rate row.
             uchar type = 0x55, o1 = 0x55, o2 = 0x55;
             l.hid_83H_GetFunctionOption(type, o1, o2);
             return QVariantList{type, o1, o2};
         },
         {0x02, 0x41, 0x07},
         {0, 0, 0}},
        {"87H LED instruct function",
         false,
         Bytes::fromHex("8701"),
         0,
         [](VirtualHid& h) {
             auto m = h.mouse().memory();
             m.ledFunction[1] = {0x0A, 0x0B, 0x0C};
             h.mouse().setMemory(m);
         },
         [](Hid_Thread& l) {
             uchar o1 = 0x55, o2 = 0x55, o3 = 0x55;
             // The getter's result is part of the row's list, so success and failure differ in
             // true or false as well as in the out values.
             const bool ok = l.hid_87H_GetLEDInstructFunction(1, o1, o2, o3);
             return QVariantList{ok, o1, o2, o3};
         },
         {true, 0x0A, 0x0B, 0x0C},
         {false, 0x55, 0x55, 0x55}},
        {"8BH current DPI stage",
         false,
         Bytes::fromHex("8B"),
         0,
         [](VirtualHid&) {},
         [](Hid_Thread& l) {
             uchar stage = 0x55;
             l.hid_8BH_GetCurrentDPIStage(stage);
             return QVariantList{stage};
         },
         {2},
         {0}},
        {"8DH RGB effect",
         false,
         Bytes::fromHex("8D"),
         0,
         [](VirtualHid&) {},
         [](Hid_Thread& l) {
             uchar e = 0x55, o1 = 0x55, o2 = 0x55;
             l.hid_8DH_GetRGBLedEffect(e, o1, o2);
             return QVariantList{e, o1, o2};
         },
         {0x03, 0x00, 0x05},
         {0, 0, 0}},
        {"90H stage colours",
         false,
         Bytes::fromHex("9001"),
         24,
         [](VirtualHid&) {},
         [](Hid_Thread& l) {
             Bytes colours(24, '\x55');
             l.hid_90H_GetLED8StageColor(1, data(colours));
             return QVariantList{colours};
         },
         {Bytes::fromHex("ff000000ff000000ffff00ff00ffffffff00ffffffff8000")},
         {Bytes(24, '\x55')}},
        {"90H stage colour numbers",
         false,
         Bytes::fromHex("9002"),
         4,
         [](VirtualHid&) {},
         [](Hid_Thread& l) {
             // The buffer is 24 bytes though only 4 are read, so afterSuccess also checks that
             // bytes 5 to 24 keep their 0x55 preload.
             Bytes ids(24, '\x55');
             l.hid_90H_GetLED8StageColor(2, data(ids));
             return QVariantList{ids};
         },
         {Bytes::fromHex("10325476") + Bytes(20, '\x55')},
         {Bytes(24, '\x55')}},
        {"91H DPI set",
         false,
         Bytes::fromHex("91"),
         8,
         [](VirtualHid&) {},
         [](Hid_Thread& l) {
             uchar stages = 0x55;
             Bytes codes(8, '\x55');
             const bool ok = l.hid_91H_GetDPISet(stages, data(codes));
             return QVariantList{ok, stages, codes};
         },
         {true, 8, Bytes::fromHex("0408464a80808080")},
         {false, 0x55, Bytes(8, '\x55')}},
        {"92H key matrix",
         false,
         Bytes::fromHex("9201"),
         64,
         [](VirtualHid&) {},
         [](Hid_Thread& l) {
             Bytes matrix(64, '\x55');
             l.hid_92H_GetKeyMatrix(data(matrix));
             return QVariantList{matrix};
         },
         {bytesOf(MouseMemory::factory({}).keyMatrix.data(), 64)},
         {Bytes(64, '\x55')}},
        {"93H macro",
         false,
         Bytes::fromHex("930c"),
         128,
         [](VirtualHid& h) {
             auto m = h.mouse().memory();
             // Slot 11 is filled while the call asks for macro 12, and the block carries 0c. The
             // request number is one more than the slot index, as with the 13H set row, where
             // macro 3 lands in macros[2].
             m.macros[11].fill(0x2A);
             h.mouse().setMemory(m);
         },
         [](Hid_Thread& l) {
             Bytes macro(128, '\x55');
             l.hid_93H_GetMacroKey(12, data(macro));
             return QVariantList{macro};
         },
         {Bytes(128, '\x2A')},
         {Bytes(128, '\x55')}},
        // Keyboard.
        {"80H firmware version",
         true,
         Bytes::fromHex("80"),
         0,
         [](VirtualHid&) {},
         [](Hid_Thread& l) {
             // Failure does not hand this preload back: afterFailure expects the text "unknown" in
             // place of "before".
             QString version = QStringLiteral("before");
             l.hid_80H_GetFWVersion(version);
             return QVariantList{version};
         },
         {QStringLiteral("2.10")},
         {QStringLiteral("unknown")}},
        {"82H current profile",
         true,
         Bytes::fromHex("82"),
         0,
         [](VirtualHid& h) {
             auto m = h.keyboard().memory();
             m.profile = 7;
             h.keyboard().setMemory(m);
         },
         [](Hid_Thread& l) {
             uchar profile = 0x55;
             l.hid_82H_GetCurrentProfile(profile);
             return QVariantList{profile};
         },
         {7},
         {0x55}},
        {"83H keyboard option",
         true,
         Bytes::fromHex("83"),
         0,
         [](VirtualHid& h) {
             auto m = h.keyboard().memory();
             m.options = {1, 2, 3, 4};
             h.keyboard().setMemory(m);
         },
         [](Hid_Thread& l) {
             uchar a = 0x51, b = 0x52, c = 0x53, d = 0x54;
             l.hid_83H_GetKeyboardoption(a, b, c, d);
             return QVariantList{a, b, c, d};
         },
         {1, 2, 3, 4},
         {0x51, 0x52, 0x53, 0x54}},
        {"84H button sensitivity",
         true,
         Bytes::fromHex("84"),
         0,
         [](VirtualHid& h) {
             auto m = h.keyboard().memory();
             m.sensitivity = {9, 8, 7, 6};
             h.keyboard().setMemory(m);
         },
         [](Hid_Thread& l) {
             uchar a = 0x51, b = 0x52, c = 0x53, d = 0x54;
             l.hid_84H_GetButtonSensitivity(a, b, c, d);
             return QVariantList{a, b, c, d};
         },
         {9, 8, 7, 6},
         {0x51, 0x52, 0x53, 0x54}},
        {"88H LED type",
         true,
         Bytes::fromHex("88"),
         0,
         [](VirtualHid& h) {
             auto m = h.keyboard().memory();
             m.ledType = {1, 2, 3, 4, 5, 6};
             h.keyboard().setMemory(m);
         },
         [](Hid_Thread& l) {
             // Five outputs for six stored bytes. With ledType 1 to 6 the outputs get 2 to 6, so
             // the first stored byte is not handed back.
             uchar e = 0x51, s = 0x52, li = 0x53, c = 0x54, d = 0x55;
             l.hid_88H_GetLEDType(e, s, li, c, d);
             return QVariantList{e, s, li, c, d};
         },
         {2, 3, 4, 5, 6},
         {0x51, 0x52, 0x53, 0x54, 0x55}},
        {"89H keyboard mode",
         true,
         Bytes::fromHex("89"),
         0,
         [](VirtualHid& h) {
             auto m = h.keyboard().memory();
             m.mode = 3;
             h.keyboard().setMemory(m);
         },
         [](Hid_Thread& l) {
             uchar mode = 0x55;
             l.hid_89H_GetKeyboardMode(mode);
             return QVariantList{mode};
         },
         {3},
         {0x55}},
        {"8DH key matrix",
         true,
         Bytes::fromHex("8D"),
         512,
         [](VirtualHid& h) {
             auto m = h.keyboard().memory();
             m.keyMatrix = pattern(512, 3);
             h.keyboard().setMemory(m);
         },
         [](Hid_Thread& l) {
             Bytes matrix(512, '\x55');
             l.hid_8DH_GetKeyMatrix(data(matrix));
             return QVariantList{matrix};
         },
         {pattern(512, 3)},
         {Bytes(512, '\x55')}},
        {"8EH key on/off",
         true,
         Bytes::fromHex("8E"),
         21,
         [](VirtualHid& h) {
             auto m = h.keyboard().memory();
             m.keyOnOff = pattern(21, 5);
             h.keyboard().setMemory(m);
         },
         [](Hid_Thread& l) {
             Bytes keys(21, '\x55');
             l.hid_8EH_GetKeyOnOff(data(keys));
             return QVariantList{keys};
         },
         {pattern(21, 5)},
         {Bytes(21, '\x55')}},
        {"91H keyboard macro",
         true,
         Bytes::fromHex("910009"),
         192,
         [](VirtualHid& h) {
             auto m = h.keyboard().memory();
             m.macros.insert(9, pattern(192, 9));
             h.keyboard().setMemory(m);
         },
         [](Hid_Thread& l) {
             Bytes macro(192, '\x55');
             l.hid_91H_GetMacroKey(9, data(macro));
             return QVariantList{macro};
         },
         {pattern(192, 9)},
         {Bytes(192, '\x55')}},
        {"92H user picture",
         true,
         Bytes::fromHex("920004"),
         512,
         [](VirtualHid& h) {
             auto m = h.keyboard().memory();
             m.pictures.insert(4, pattern(512, 4));
             h.keyboard().setMemory(m);
         },
         [](Hid_Thread& l) {
             Bytes picture(512, '\x55');
             l.hid_92H_GetUserPicture(4, data(picture));
             return QVariantList{picture};
         },
         {pattern(512, 4)},
         {Bytes(512, '\x55')}},
        {"94H colour",
         true,
         Bytes::fromHex("940003"),
         0,
         [](VirtualHid& h) {
             auto m = h.keyboard().memory();
             m.colours.insert(3, {10, 20, 30});
             h.keyboard().setMemory(m);
         },
         [](Hid_Thread& l) {
             uchar r = 0x51, g = 0x52, b = 0x53;
             l.hid_94H_GetColor(3, r, g, b);
             return QVariantList{r, g, b};
         },
         {10, 20, 30},
         {0x51, 0x52, 0x53}},
    };
    return rows;
}

// Gets are checked right after call returns, with no waiting: the values and the idle state must
// already be final.
void tst_Commands::getCommands()
{
    for (const GetRow& row : getRows()) {
        const QByteArray name(row.name);
        // Every get row runs against a virtual device built with the option sensor=2. Rows without
        // a prepare step expect what that device holds.
        VirtualLink v(QStringLiteral("sensor=2"), tableFor(row.keyboard));
        row.prepare(*v.hid);
        const QVariantList good = row.call(*v.link);
        QVERIFY2(good == row.afterSuccess, name);
        QVERIFY2(v.link->isIdle, name);

        const QList<TraceLine> trace = v.trace();
        const QList<TraceLine> sets = callsOf(trace, "cmd", "set-feature");
        QVERIFY2(sets.size() == 1, name);
        QCOMPARE(bytesOf(unscrambled(sets[0]).data(), 8), withChecksum(row.block));
        const int reportLength = row.keyboard ? 64 : 32;
        // The 512-byte user picture takes 512/64 = 8 reads, the 24-byte mouse stage colours
        // (24+31)/32 = 1, and a zero bulk none.
        QCOMPARE(callsOf(trace, "cmd", "read").size(), (row.bulk + reportLength - 1) / reportLength);

        // The device is gone: the transfer fails and the caller gets the preload back.
        v.hid->mouse().setPresent(false);
        // Both are made absent because the row may be a mouse or a keyboard one.
        v.hid->keyboard().setPresent(false);
        // The same lambda runs again, so the preload values are set anew before this second call.
        const QVariantList bad = row.call(*v.link);
        QVERIFY2(bad == row.afterFailure, name);
        QVERIFY2(v.link->isIdle, name);
    }
}

// The expected texts show the major byte as hex without padding, in lower case (0x1A gives "1a",
// 0x01 gives "1"). The minor byte is two upper-case hex digits (0x05 gives "05", 0xFF "FF").
void tst_Commands::firmwareVersionText_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("text");
    QTest::newRow("01 05") << 0x01 << 0x05 << "1.05";
    QTest::newRow("1A 0B") << 0x1A << 0x0B << "1a.0B";
    QTest::newRow("00 FF") << 0x00 << 0xFF << "0.FF";
}

void tst_Commands::firmwareVersionText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, text);

    // A keyboard link whose virtual keyboard reports the two given bytes as its version.
    VirtualLink v({}, tableFor(true));
    v.hid->keyboard().setVersion({uchar(major), uchar(minor)});
    QString version;
    v.link->hid_80H_GetFWVersion(version);
    QCOMPARE(version, text);
}

// A mouse that answers later than the link waits: the key matrix read times out, and the
// macro read that follows gets some of the matrix's late reports before it times out
// too. The caller's macro array must come back as it was, not half filled with them.
void tst_Commands::failedBulkReadLeavesTheCallersArray()
{
    // Built without a table argument, so the mouse side is used; the option makes its answers come
    // late, as the comment above describes.
    VirtualLink v(QStringLiteral("latency=1100"));
    std::array<uchar, 64> matrix;
    matrix.fill(0x55);
    v.link->hid_92H_GetKeyMatrix(matrix.data());
    QVERIFY(std::all_of(matrix.begin(), matrix.end(), [](uchar b) { return b == 0x55; }));
    std::array<uchar, 128> macro;
    macro.fill(0x66);
    v.link->hid_93H_GetMacroKey(1, macro.data());
    QVERIFY(std::all_of(macro.begin(), macro.end(), [](uchar b) { return b == 0x66; }));
    QVERIFY(v.link->isIdle);

    // Reports that arrived after their read gave up never become a later read's answer
    // (those still queued on the handle are drained, and traced, before the block).
    QTest::qWait(2500);
    // The latency is still 1100 ms, so this read times out too. The 0x66 check shows the queued
    // late reports were not taken as its answer.
    v.link->hid_93H_GetMacroKey(2, macro.data());
    QVERIFY(std::all_of(macro.begin(), macro.end(), [](uchar b) { return b == 0x66; }));
}

QTEST_GUILESS_MAIN(tst_Commands)
#include "tst_commands.moc"
