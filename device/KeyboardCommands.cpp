// Hid_Thread: the commands of the companion keyboard (64-byte reports).

#include "Hid_Thread.h"

void Hid_Thread::hid_02H_SetCurrentProfile(uchar profile)
{
    // Only the command byte and the profile go into the block; there is no payload (null pointer,
    // length 0).
    runSet({0x02, profile}, nullptr, 0, Ack::None, After::Pause);
}

void Hid_Thread::hid_03H_SetKeyboardoption(uchar byte1, uchar byte2, uchar byte3, uchar byte4)
{
    runSet({0x03, byte1, byte2, byte3, byte4}, nullptr, 0, Ack::None, After::Pause);
}

void Hid_Thread::hid_04H_SetButtonSensitivity(uchar sens1, uchar sens2, uchar sens3, uchar sens4)
{
    // Unlike 02H and 03H, this setting passes Ack::Wait and After::Return.
    runSet({0x04, sens1, sens2, sens3, sens4}, nullptr, 0, Ack::Wait, After::Return);
}

void Hid_Thread::hid_07H_SetControlIndicatorLight(uchar effect, uchar frequenty)
{
    runSet({0x07, effect, frequenty}, nullptr, 0, Ack::None, After::Pause);
}

void Hid_Thread::hid_08H_SetLEDType(uchar option, uchar effect, uchar speed, uchar light, uchar color,
                                    uchar direction)
{
    // All six arguments follow the command byte; the virtual keyboard stores bytes 1 to 6 as its
    // LED type, but 88H reads back only bytes 2 to 6, so option is not returned.
    runSet({0x08, option, effect, speed, light, color, direction}, nullptr, 0, Ack::Wait, After::Return);
}

void Hid_Thread::hid_09H_SetKeyboardMode(uchar mode)
{
    runSet({0x09, mode}, nullptr, 0, Ack::Wait, After::Return);
}

void Hid_Thread::hid_0DH_SetKeyMatrix(uchar* src512)
{
    // Byte 3 counts 64-byte reports: 0x08 reports of 64 bytes make the 512-byte payload, the
    // length the virtual keyboard checks for 0D.
    runSet({0x0D, 0x00, 0x00, 0x08}, src512, 512, Ack::Wait, After::Return);
}

void Hid_Thread::hid_0EH_SetKeyOnOff(uchar* src21)
{
    // Here byte 3 is the payload length in bytes: 0x15 is 21.
    runSet({0x0E, 0x00, 0x00, 0x15}, src21, 21, Ack::Wait, After::Return);
}

void Hid_Thread::hid_11H_SetMacroKey(uchar macroId, uchar* src192)
{
    // macroId goes in byte 2, where the virtual keyboard keys its macro table; 0x03 reports of 64
    // bytes make 192.
    runSet({0x11, 0x00, macroId, 0x03}, src192, 192, Ack::Wait, After::Return);
}

void Hid_Thread::hid_12H_SetUserPicture(uchar index, uchar option, uchar* src512)
{
    runSet({0x12, 0x00, index, 0x08, option}, src512, 512, Ack::Wait, After::Return);
}

void Hid_Thread::hid_13H_SetRecoveryData()
{
    // Byte 1 must be 0xFF for the virtual keyboard to reset all of its memory; any other value
    // there is ignored.
    runSet({0x13, 0xFF}, nullptr, 0, Ack::None, After::Pause);
}

void Hid_Thread::hid_14H_SetColor(uchar index, uchar rValue, uchar gValue, uchar bValue)
{
    // index is byte 2 and the colour bytes are 3 to 5, the same places 94H reads back.
    runSet({0x14, 0x00, index, rValue, gValue, bValue}, nullptr, 0, Ack::None, After::Pause);
}

void Hid_Thread::hid_80H_GetFWVersion(QString& version)
{
    // Busy leaves version as it was, Failed gives "unknown", and only Done formats the answer.
    switch (runGet({0x80}, {0x80})) {
    case GetResult::Busy:
        return;
    case GetResult::Failed:
        version = QStringLiteral("unknown");
        return;
    case GetResult::Done:
        // 01 05 reads "1.05", 1A 0B reads "1a.0B".
        version = QString::number(answer()[1], 16) + QLatin1Char('.') +
                  QStringLiteral("%1").arg(answer()[2], 2, 16, QLatin1Char('0')).toUpper();
        return;
    }
}

void Hid_Thread::hid_82H_GetCurrentProfile(uchar& profile)
{
    // Only Busy leaves profile untouched: on Failed the value is still taken from answer()[1].
    if (runGet({0x82}, {0x82, profile}) != GetResult::Busy)
        profile = answer()[1];
}

void Hid_Thread::hid_83H_GetKeyboardoption(uchar& byte1, uchar& byte2, uchar& byte3, uchar& byte4)
{
    if (runGet({0x83}, {0x83, byte1, byte2, byte3, byte4}) == GetResult::Busy)
        return;
    byte1 = answer()[1];
    byte2 = answer()[2];
    byte3 = answer()[3];
    byte4 = answer()[4];
}

void Hid_Thread::hid_84H_GetButtonSensitivity(uchar& sens1, uchar& sens2, uchar& sens3, uchar& sens4)
{
    if (runGet({0x84}, {0x84, sens1, sens2, sens3, sens4}) == GetResult::Busy)
        return;
    sens1 = answer()[1];
    sens2 = answer()[2];
    sens3 = answer()[3];
    sens4 = answer()[4];
}

void Hid_Thread::hid_88H_GetLEDType(uchar& effect, uchar& speed, uchar& light, uchar& color, uchar& direction)
{
    if (runGet({0x88}, {0x88, 0x00, effect, speed, light, color, direction}) == GetResult::Busy)
        return;
    // Answer byte 1 is skipped: the values start at byte 2, in the set block's order minus the
    // leading option.
    effect = answer()[2];
    speed = answer()[3];
    light = answer()[4];
    color = answer()[5];
    direction = answer()[6];
}

void Hid_Thread::hid_89H_GetKeyboardMode(uchar& mode)
{
    if (runGet({0x89}, {0x89, mode}) != GetResult::Busy)
        mode = answer()[1];
}

void Hid_Thread::hid_8DH_GetKeyMatrix(uchar* src512)
{
    // copyData fills the caller's 512 bytes only when the read is Done; Busy and Failed never
    // reach it.
    if (runGet({0x8D}, {0x8D, 0x00, 0x00, 0x08}, src512, 512) == GetResult::Done)
        copyData(src512, 512);
}

void Hid_Thread::hid_8EH_GetKeyOnOff(uchar* src21)
{
    if (runGet({0x8E}, {0x8E, 0x00, 0x00, 0x15}, src21, 21) == GetResult::Done)
        copyData(src21, 21);
}

void Hid_Thread::hid_91H_GetMacroKey(uchar macroId, uchar* src192)
{
    if (runGet({0x91, 0x00, macroId}, {0x91, 0x00, macroId, 0x03}, src192, 192) == GetResult::Done)
        copyData(src192, 192);
}

void Hid_Thread::hid_92H_GetUserPicture(uchar index, uchar* src512)
{
    if (runGet({0x92, 0x00, index}, {0x92, 0x00, index, 0x08}, src512, 512) == GetResult::Done)
        copyData(src512, 512);
}

void Hid_Thread::hid_94H_GetColor(uchar index, uchar& rValue, uchar& gValue, uchar& bValue)
{
    if (runGet({0x94, 0x00, index}, {0x94, 0x00, index, rValue, gValue, bValue}) == GetResult::Busy)
        return;
    // The colour bytes sit at 3 to 5, after the three header bytes.
    rValue = answer()[3];
    gValue = answer()[4];
    bValue = answer()[5];
}
