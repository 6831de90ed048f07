// Hid_Thread: the commands of the mouse (32-byte reports).

#include "Hid_Thread.h"

namespace {

// Colour table sizes of 10H/90H: type 2 carries eight packed colour numbers.
uchar colourTableLength(uchar type)
{
    // Type 2 gives 4 bytes (eight numbers, two per byte); every other type gives 24.
    return type == 2 ? 4 : 24;
}

} // namespace

void Hid_Thread::hid_01H_SetReportRate(uchar rate)
{
    runSet({0x01, rate}, nullptr, 0, Ack::Wait, After::Return);
}

void Hid_Thread::hid_03H_SetFunctionOption(uchar type, uchar rate, uchar option1, uchar option2)
{
    runSet({0x03, type, rate, option1, option2}, nullptr, 0, Ack::Wait, After::Pause);
}

void Hid_Thread::hid_07H_SetLEDInstructFunction(uchar type, uchar option1, uchar option2, uchar option3)
{
    runSet({0x07, type, option1, option2, option3}, nullptr, 0, Ack::None, After::Return);
}

void Hid_Thread::hid_0BH_SetCurrentDPIStage(uchar dpiStage)
{
    runSet({0x0B, dpiStage}, nullptr, 0, Ack::Wait, After::Return);
}

void Hid_Thread::hid_0DH_SetRGBLedEffect(uchar effect, uchar option1, uchar option2)
{
    runSet({0x0D, effect, option1, option2}, nullptr, 0, Ack::Wait, After::Return);
}

void Hid_Thread::hid_10H_SetLED8StageColor(uchar type, uchar* src24)
{
    const uchar n = colourTableLength(type);
    // The length goes both into byte 2 of the block and into the payload size: type 2 sends 4
    // bytes from src24, other types 24.
    runSet({0x10, type, n}, src24, n, Ack::Wait, After::Return);
}

void Hid_Thread::hid_11H_SetDPISet(uchar dpiStage, uchar* src8)
{
    // Byte 2 is the payload length in bytes: 0x08 is 8.
    runSet({0x11, dpiStage, 0x08}, src8, 8, Ack::Wait, After::Return);
}

void Hid_Thread::hid_12H_SetKeyMatrix(uchar* src64)
{
    // 0x40 is the 64-byte payload length; byte 1 is 0x01 here and in the 92H read.
    runSet({0x12, 0x01, 0x40, 0x08}, src64, 64, Ack::Wait, After::Return);
}

void Hid_Thread::hid_13H_SetMacroKey(uchar macroId, uchar* src128)
{
    // 0x80 is 128, the payload length; on the mouse macroId is byte 1, not byte 2 as on the
    // keyboard.
    runSet({0x13, macroId, 0x80}, src128, 128, Ack::Wait, After::Return);
}

void Hid_Thread::hid_81H_GetReportRate(uchar& rate)
{
    if (runGet({0x81}, {0x81, rate}) != GetResult::Busy)
        rate = answer()[1];
}

void Hid_Thread::hid_83H_GetFunctionOption(uchar& type, uchar& option1, uchar& option2)
{
    if (runGet({0x83}, {}) == GetResult::Busy)
        return;
    type = answer()[1];
    // Answer byte 2 is skipped, so the rate sent in byte 2 of 03H is not read back here.
    option1 = answer()[3];
    option2 = answer()[4];
}

bool Hid_Thread::hid_87H_GetLEDInstructFunction(uchar type, uchar& option1, uchar& option2, uchar& option3)
{
    // Returns false on Busy and on Failed, so the caller can tell the three options were not set.
    if (runGet({0x87, type}, {}) != GetResult::Done)
        return false;
    option1 = answer()[2];
    option2 = answer()[3];
    option3 = answer()[4];
    return true;
}

void Hid_Thread::hid_8BH_GetCurrentDPIStage(uchar& dpiStage)
{
    if (runGet({0x8B}, {}) != GetResult::Busy)
        dpiStage = answer()[1];
}

void Hid_Thread::hid_8DH_GetRGBLedEffect(uchar& effect, uchar& option1, uchar& option2)
{
    if (runGet({0x8D}, {}) == GetResult::Busy)
        return;
    effect = answer()[1];
    option1 = answer()[2];
    option2 = answer()[3];
}

void Hid_Thread::hid_90H_GetLED8StageColor(uchar type, uchar* src24)
{
    const uchar n = colourTableLength(type);
    // Reads the same table size the write sends for this type, 4 or 24 bytes; copyData runs only
    // on Done.
    if (runGet({0x90, type}, {}, src24, n) == GetResult::Done)
        copyData(src24, n);
}

bool Hid_Thread::hid_91H_GetDPISet(uchar& dpiMAXStage, uchar* src8)
{
    if (runGet({0x91}, {}, src8, 8) != GetResult::Done)
        return false;
    // The answer of a bulk read is taken as received, not unscrambled.
    dpiMAXStage = answer()[1];
    copyData(src8, 8);
    return true;
}

void Hid_Thread::hid_92H_GetKeyMatrix(uchar* src64)
{
    if (runGet({0x92, 0x01}, {0x92}, src64, 64) == GetResult::Done)
        copyData(src64, 64);
}

void Hid_Thread::hid_93H_GetMacroKey(uchar macroId, uchar* src128)
{
    // macroId is byte 1, as in 13H; the 128 bytes are copied only when the read is Done.
    if (runGet({0x93, macroId}, {}, src128, 128) == GetResult::Done)
        copyData(src128, 128);
}
