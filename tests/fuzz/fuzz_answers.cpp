// The host side of every get command: answer blocks and bulk input reports of any
// bytes, from a device that answers with the fuzzer's input.
#include "device/Hid_Thread.h"
#include "device/LinkFlags.h"
#include "device/hid/HidApi.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Every feature answer and input report is the next slice of the input; when it runs
// out, reads time out and transfers fail.
struct Stream
{
    const uint8_t* data = nullptr;
    size_t size = 0;

    // Copies at most the bytes left and returns how many. A short copy leaves the rest of `into`
    // untouched.
    size_t take(uchar* into, size_t length)
    {
        const size_t n = std::min(length, size);
        std::memcpy(into, data, n);
        data += n;
        size -= n;
        return n;
    }
};

// Shared by the fake device and the entry point, and refilled for each input.
Stream s_stream;

class FuzzDevice final : public HidDevice
{
public:
    int setNonblocking(int) override { return 0; }
    // Every command sent appears to succeed in full.
    int sendFeatureReport(const uchar*, std::size_t length) override { return int(length); }
    int getFeatureReport(uchar* data, std::size_t length) override
    {
        // -1 once the input is used up. Otherwise the answer may be shorter than asked.
        return s_stream.size == 0 ? -1 : int(s_stream.take(data, length));
    }
    int write(const uchar*, std::size_t length) override { return int(length); }
    // Blocking reads behave like timed ones, so an empty stream returns 0 instead of waiting.
    int read(uchar* data, std::size_t length) override { return readTimeout(data, length, -1); }
    int readTimeout(uchar* data, std::size_t length, int) override
    {
        if (s_stream.size == 0)
            return 0;
        uchar n = 0;
        s_stream.take(&n, 1); // the report's length, as a device may send short ones
        // With a length byte of 5 and a 64-byte buffer, 5 bytes come back. If only 2 remain, 2
        // come back.
        return int(s_stream.take(data, std::min<std::size_t>(length, n)));
    }
};

class FuzzHid final : public HidApi
{
public:
    QList<HidInterfaceInfo> enumerate(quint16, quint16) override
    {
        // Two interfaces per product, whose usage page and usage pairs are those in records().
        return {{"k0", 0x04d9, 0x8008, 0xff01, 0x0001},
                {"k1", 0x04d9, 0x8008, 0xff02, 0x0001},
                {"m0", 0x04d9, 0xa09f, 0xff00, 0xff00},
                {"m1", 0x04d9, 0xa09f, 0xff01, 0xff01}};
    }
    // Every open succeeds, and each device reads the same shared stream.
    std::unique_ptr<HidDevice> open(const QByteArray&) override { return std::make_unique<FuzzDevice>(); }
    bool accessDenied(const QByteArray&) const override { return false; }
    QString lockFile() const override { return {}; }
};

QList<DeviceInfo> records()
{
    DeviceInfo keyboard{0, 0x04d9, 0x8008, 0xff01, 0x0001, 0xff02, 0x0001, QStringLiteral("Keyboard"), 64};
    DeviceInfo mouse{1, 0x04d9, 0xa09f, 0xff00, 0xff00, 0xff01, 0xff01, QStringLiteral("T6"), 32};
    return {keyboard, mouse};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Made once and reused for every input. The pause it is given does nothing, so any pause the
    // link asks for returns at once.
    static Hid_Thread* link = [] {
        auto* l = new Hid_Thread(nullptr, std::make_shared<FuzzHid>());
        l->setPause([](int) {});
        l->updateDevices(records());
        return l;
    }();
    // The first byte is needed for the flags.
    if (size < 1)
        return 0;
    // Flags are reset so one input's state does not leak into the next. The first byte's low bit
    // picks encoding.
    LinkFlags::reset();
    LinkFlags::ioEnabled = true;
    LinkFlags::encode = data[0] & 1;
    SecrecyCode::store(QStringLiteral("582017"));
    s_stream = {data + 1, size - 1};

    std::array<uchar, 512> buffer{};
    uchar a = 0, b = 0, c = 0, d = 0, e = 0;
    QString version;
    // Fixed order: each call consumes the next slice, so a call that takes more leaves less for
    // those after it.
    link->hid_81H_GetReportRate(a);
    link->hid_83H_GetFunctionOption(a, b, c);
    link->hid_87H_GetLEDInstructFunction(0, a, b, c);
    link->hid_8BH_GetCurrentDPIStage(a);
    link->hid_8DH_GetRGBLedEffect(a, b, c);
    // Picks a type from 0 to 3 with the same byte.
    link->hid_90H_GetLED8StageColor(data[0] % 4, buffer.data());
    link->hid_91H_GetDPISet(a, buffer.data());
    link->hid_92H_GetKeyMatrix(buffer.data());
    link->hid_93H_GetMacroKey(1, buffer.data());
    link->hid_80H_GetFWVersion(version);
    link->hid_82H_GetCurrentProfile(a);
    link->hid_83H_GetKeyboardoption(a, b, c, d);
    link->hid_84H_GetButtonSensitivity(a, b, c, d);
    link->hid_88H_GetLEDType(a, b, c, d, e);
    link->hid_89H_GetKeyboardMode(a);
    link->hid_8DH_GetKeyMatrix(buffer.data());
    link->hid_8EH_GetKeyOnOff(buffer.data());
    link->hid_91H_GetMacroKey(1, buffer.data());
    link->hid_92H_GetUserPicture(0, buffer.data());
    link->hid_94H_GetColor(0, a, b, c);
    return 0;
}
