/*
 * Turns the scene's calls into HID commands and keeps the current profile in step with them. Set
 * operations convert list arguments into fixed-size byte buffers and write the matching profile
 * keys. The profile is saved only when some stored text changed, and then the device is called.
 * Get operations either read the profile or ask the device, and return zeros or defaults when
 * there is no link. The device type, 0 for keyboard and 1 for mouse, picks the profile keys in
 * some operations. The Hid_Thread pointer comes later through setHid and may stay null.
 */
#include "CommandBridge.h"

#include "ProfileStore.h"
#include "common/Dialogs.h"
#include "device/Hid_Thread.h"

#include <array>

namespace {

// A list from the scene becomes a zeroed buffer of the command's size, element i
// taking byte i (its low 8 bits); extra elements are not used.
template <std::size_t N>
std::array<uchar, N> bytes(const QVariantList& list)
{
    std::array<uchar, N> buffer{};
    // Only the low 8 bits of each element are kept, so 300 becomes 44. A short list leaves the
    // remaining bytes zero.
    for (std::size_t i = 0; i < N && i < std::size_t(list.size()); ++i)
        buffer[i] = uchar(list[qsizetype(i)].toInt() & 0xFF);
    return buffer;
}

template <std::size_t N>
QVariantList numbers(const std::array<uchar, N>& buffer)
{
    QVariantList list;
    list.reserve(qsizetype(N));
    // Each byte becomes an int from 0 to 255, in buffer order.
    for (uchar b : buffer)
        list.append(int(b));
    return list;
}

QVariantList unsignedElements(const QVariant& value)
{
    QVariantList list;
    for (const QVariant& element : value.toList())
        list.append(element.toUInt());
    return list;
}

// The text a value is stored as; a list stands for its elements' texts.
QStringList storedText(const QVariant& value)
{
    // Comparing texts makes int 5 and "5" equal, so a value read back from the file as text does
    // not count as changed.
    return value.canConvert<QStringList>() ? value.toStringList() : QStringList{value.toString()};
}

// Writes key unless it holds that text already: every write rewrites and flushes the
// whole file, which an apply of unchanged settings need not pay for.
bool setIfChanged(SettingsFile& settings, const QString& key, const QVariant& value)
{
    // A missing key is always written, even when the value's text would be empty.
    if (settings.contains(key) && storedText(settings.value(key)) == storedText(value))
        return false;
    settings.setValue(key, value);
    return true;
}

} // namespace

CommandBridge::CommandBridge(ProfileStore& profiles, const QStringList& messageStrings)
    : m_profiles(profiles), m_messageStrings(messageStrings)
{}

bool CommandBridge::isKeyboard() const
{
    return m_hid && m_hid->currentDevice() == 0;
}

bool CommandBridge::isMouse() const
{
    return m_hid && m_hid->currentDevice() == 1;
}

void CommandBridge::store(const QString& key, const QVariant& value)
{
    // Saving only on change skips the full-file rewrite when an apply repeats what is stored.
    if (setIfChanged(m_profiles.current(), key, value))
        m_profiles.current().save();
}

void CommandBridge::storeMatrix(const QString& prefix, const QVariantList& values, int keys)
{
    SettingsFile& profile = m_profiles.current();
    bool changed = false;
    for (int k = 0; k < keys; ++k) {
        QVariantList entry;
        for (int i = 0; i < 4; ++i)
            entry.append(values.value(4 * k + i, 0));
        // setIfChanged is called before the "||" so every key is written, even after an earlier
        // key already set changed.
        changed = setIfChanged(profile, prefix + QString::number(k), entry) || changed;
    }
    if (changed)
        profile.save();
}

// ---- Mouse family and companions ----

void CommandBridge::ui_01H_SetReportRate(uchar rate)
{
    // The rate is recorded in the profile only for the mouse, but it is sent to any linked device.
    if (isMouse())
        store(QStringLiteral("sensor/reportRate_T6"), int(rate));
    if (m_hid)
        m_hid->hid_01H_SetReportRate(rate);
}

QVariant CommandBridge::ui_81H_GetReportRate()
{
    // The mouse and the unlinked case answer from the profile. Only a linked keyboard is asked,
    // and its reply is 0 if the call leaves rate untouched.
    if (!m_hid || isMouse())
        return m_profiles.current().value(QStringLiteral("sensor/reportRate_T6"), 0).toInt() & 0xFF;
    uchar rate = 0;
    m_hid->hid_81H_GetReportRate(rate);
    return int(rate);
}

void CommandBridge::ui_02H_SetCurrentProfile(int profile)
{
    // The device is told only when the profile switch succeeded. isKeyboard also guarantees m_hid
    // is set here.
    if (m_profiles.select(profile) && isKeyboard())
        m_hid->hid_02H_SetCurrentProfile(uchar(profile));
}

void CommandBridge::ui_0BH_SetCurrentDPIStage(uchar dpiStage)
{
    store(QStringLiteral("sensor/stage_T6"), int(dpiStage));
    if (m_hid)
        m_hid->hid_0BH_SetCurrentDPIStage(dpiStage);
}

QVariant CommandBridge::ui_8BH_GetCurrentDPIStage()
{
    return m_profiles.current().value(QStringLiteral("sensor/stage_T6"), 0).toInt() & 0xFF;
}

void CommandBridge::ui_11H_SetDPISet(uchar dpiStage, const QVariantList& src8,
                                     const QVariantList& valueForIndex)
{
    // The profile keeps the page's own DPI values, while the device gets the eight code bytes from
    // src8.
    store(QStringLiteral("sensor/dpi_T6"), valueForIndex);
    auto codes = bytes<8>(src8);
    if (m_hid)
        m_hid->hid_11H_SetDPISet(dpiStage, codes.data());
}

QVariantList CommandBridge::ui_91H_GetDPISet()
{
    return m_profiles.current().value(QStringLiteral("sensor/dpi_T6")).toList();
}

uchar CommandBridge::ui_91H_SyncDPI()
{
    uchar dpiMAXStage = 0;
    std::array<uchar, 8> codes{};
    // Falls back to 8 stages when there is no link or the device read fails.
    if (m_hid && m_hid->hid_91H_GetDPISet(dpiMAXStage, codes.data()))
        return dpiMAXStage;
    return 8;
}

void CommandBridge::ui_0DH_SetRGBLedEffect(uchar effect, uchar option1, uchar option2,
                                           const QVariantList& configs)
{
    store(QStringLiteral("color_T6/ledEffect"), configs);
    // The list keeps the effect's position whether the lighting is on or off, so the
    // power is kept beside it: effect 0 is lighting off.
    store(QStringLiteral("color_T6/ledPower"), effect == 0 ? 0 : 1);
    if (m_hid)
        m_hid->hid_0DH_SetRGBLedEffect(effect, option1, option2);
}

bool CommandBridge::getLedPower()
{
    // A profile with no stored power counts as on.
    return m_profiles.current().value(QStringLiteral("color_T6/ledPower"), 1).toInt() != 0;
}

QVariantList CommandBridge::ui_8DH_GetRGBLedEffect()
{
    return unsignedElements(m_profiles.current().value(QStringLiteral("color_T6/ledEffect")));
}

void CommandBridge::ui_10H_SetLED8StageColor(uchar type, const QVariantList& src24)
{
    store(QStringLiteral("color_T6/type") + QString::number(type), src24);
    auto colours = bytes<24>(src24);
    // For type 2 the profile still keeps src24 as given. Only the first four bytes sent are
    // overwritten with packed pairs, and the rest keep the bytes built from src24.
    if (type == 2) {
        // Eight colour numbers, two to a byte, low nibble first.
        for (int i = 0; i < 4; ++i)
            colours[i] = uchar((src24.value(2 * i).toInt() & 0x0F) | (src24.value(2 * i + 1).toInt() << 4));
    }
    if (m_hid)
        m_hid->hid_10H_SetLED8StageColor(type, colours.data());
}

QVariantList CommandBridge::ui_90H_GetLED8StageColor(uchar type)
{
    QVariantList list =
        unsignedElements(m_profiles.current().value(QStringLiteral("color_T6/type") + QString::number(type)));
    if (type == 2) {
        // The page sends black (7) as 8; the swatches know 0 .. 7.
        for (QVariant& element : list)
            if (element.toUInt() == 8)
                element = 7u;
    }
    return list;
}

void CommandBridge::ui_12H_SetKeyMatrix(const QVariantList& src64)
{
    // Sixteen keys of four bytes fill the 64-byte mouse matrix.
    storeMatrix(QStringLiteral("keydefine_T6/"), src64, 16);
    auto matrix = bytes<64>(src64);
    if (m_hid)
        m_hid->hid_12H_SetKeyMatrix(matrix.data());
}

QVariantList CommandBridge::ui_92H_GetKeyMatrix()
{
    std::array<uchar, 64> matrix{};
    if (m_hid)
        m_hid->hid_92H_GetKeyMatrix(matrix.data());
    return numbers(matrix);
}

QVariantList CommandBridge::ui_93H_GetMacroKey(uchar macroId)
{
    // 128 bytes, the mouse's macro slot size; without a link the list is all zeros.
    std::array<uchar, 128> macro{};
    if (m_hid)
        m_hid->hid_93H_GetMacroKey(macroId, macro.data());
    return numbers(macro);
}

QVariantList CommandBridge::getKeydefine(const QVariant& matrixId)
{
    QString key;
    // Keyboard and mouse matrices live under different key prefixes. With no link, or an unknown
    // device, the list is empty.
    if (isKeyboard())
        key = QStringLiteral("keydefine/");
    else if (isMouse())
        key = QStringLiteral("keydefine_T6/");
    else
        return {};
    return m_profiles.current().value(key + matrixId.toString(), 0).toList();
}

QVariant CommandBridge::getSensorType()
{
    uchar type = 0, option1 = 0, option2 = 0;
    if (m_hid)
        m_hid->hid_83H_GetFunctionOption(type, option1, option2);
    return int(type);
}

bool CommandBridge::chkIsLogoLedWork()
{
    uchar option1 = 0, option2 = 0, option3 = 0;
    // Lit only when the device answers and reports option1 as 0; without a link this is false.
    return m_hid && m_hid->hid_87H_GetLEDInstructFunction(0, option1, option2, option3) && option1 == 0;
}

bool CommandBridge::getMsgAns_FoolProofing()
{
    const QString title = QStringLiteral("%1").arg(m_messageStrings.value(4));
    const QString text = QStringLiteral("%1").arg(m_messageStrings.value(5));
    // Cancel is the default button, so only an explicit Ok returns true.
    return Dialogs::warning(title, text, Dialogs::Ok | Dialogs::Cancel, Dialogs::Cancel) == Dialogs::Ok;
}

void CommandBridge::setScrollPinSwap(bool isSwap)
{
    // The swap is recorded even without a link, so the profile reflects it on the next connection.
    store(QStringLiteral("keydefine_T6/scrollswap"), isSwap);
    if (!m_hid)
        return;
    uchar type = 0, option1 = 0, option2 = 0, rate = 0;
    // The function option and report rate are read back first, so that command 03H resends them
    // unchanged.
    m_hid->hid_83H_GetFunctionOption(type, option1, option2);
    m_hid->hid_81H_GetReportRate(rate);
    // Only bit 0x40 of option1 changes: 0x05 becomes 0x45 when swapping, and 0xC5 becomes 0x85
    // when not.
    option1 = uchar((option1 & 0xBF) | (isSwap ? 0x40 : 0x00));
    m_hid->hid_03H_SetFunctionOption(type, rate, option1, option2);
}

bool CommandBridge::getScrollPinSwap()
{
    return m_profiles.current().value(QStringLiteral("keydefine_T6/scrollswap"), false).toBool();
}

uint CommandBridge::getCursorSpeed()
{
    // These three read the profile only and give 0 when a key was never stored.
    return m_profiles.current().value(QStringLiteral("sensor/cursorSpeed_T6"), 0).toUInt();
}

uint CommandBridge::getVerticalScrollLines()
{
    return m_profiles.current().value(QStringLiteral("sensor/verticalScrollLines_T6"), 0).toUInt();
}

uint CommandBridge::getDoubleClickSpeed()
{
    return m_profiles.current().value(QStringLiteral("sensor/doubleClickSpeed_T6"), 0).toUInt();
}

// ---- Keyboard family ----

void CommandBridge::ui_03H_SetKeyboardoption(uchar byte1, uchar byte2, uchar byte3, uchar byte4)
{
    if (m_hid)
        m_hid->hid_03H_SetKeyboardoption(byte1, byte2, byte3, byte4);
}

void CommandBridge::ui_04H_SetButtonSensitivity(uchar sens1, uchar sens2, uchar sens3, uchar sens4)
{
    if (m_hid)
        m_hid->hid_04H_SetButtonSensitivity(sens1, sens2, sens3, sens4);
}

void CommandBridge::ui_07H_SetControlIndicatorLight(uchar effect, uchar frequenty)
{
    if (m_hid)
        m_hid->hid_07H_SetControlIndicatorLight(effect, frequenty);
}

void CommandBridge::ui_08H_SetLEDType(uchar option, uchar effect, uchar speed, uchar light, uchar color,
                                      uchar direction)
{
    // The option byte goes to the device but is not part of the stored list.
    store(QStringLiteral("color/ledType"), QVariantList{effect, speed, light, color, direction});
    if (m_hid)
        m_hid->hid_08H_SetLEDType(option, effect, speed, light, color, direction);
}

void CommandBridge::ui_09H_SetKeyboardMode(uchar mode)
{
    if (m_hid)
        m_hid->hid_09H_SetKeyboardMode(mode);
}

void CommandBridge::ui_0DH_SetKeyMatrix(const QVariantList& src512)
{
    // 126 keys of four values are stored, 504 in all. The device gets the full 512-byte buffer,
    // with trailing bytes taken from src512 when it has them.
    storeMatrix(QStringLiteral("keydefine/"), src512, 126);
    auto matrix = bytes<512>(src512);
    if (m_hid)
        m_hid->hid_0DH_SetKeyMatrix(matrix.data());
}

void CommandBridge::ui_0EH_SetKeyOnOff(const QVariantList& src21)
{
    // Key on/off states are sent without being recorded in the profile.
    auto keys = bytes<21>(src21);
    if (m_hid)
        m_hid->hid_0EH_SetKeyOnOff(keys.data());
}

void CommandBridge::ui_12H_SetUserPicture(uchar index, uchar option, const QVariantList& src512)
{
    store(QStringLiteral("userPicture/") + QString::number(index), src512);
    auto picture = bytes<512>(src512);
    // Option 255 records the picture in the profile without sending it.
    if (m_hid && option != 255)
        m_hid->hid_12H_SetUserPicture(index, option, picture.data());
}

void CommandBridge::ui_13H_SetRecoveryData()
{
    if (m_hid)
        m_hid->hid_13H_SetRecoveryData();
}

void CommandBridge::ui_14H_SetColor(uchar index, uchar rValue, uchar gValue, uchar bValue)
{
    store(QStringLiteral("color/") + QString::number(index), QVariantList{rValue, gValue, bValue});
    if (m_hid)
        m_hid->hid_14H_SetColor(index, rValue, gValue, bValue);
}

QString CommandBridge::ui_80H_GetFWVersion()
{
    QString version;
    if (m_hid)
        m_hid->hid_80H_GetFWVersion(version);
    return version;
}

QVariant CommandBridge::ui_82H_GetCurrentProfile()
{
    uchar profile = 0;
    if (m_hid)
        m_hid->hid_82H_GetCurrentProfile(profile);
    return int(profile);
}

QVariantList CommandBridge::ui_83H_GetKeyboardoption()
{
    std::array<uchar, 4> b{};
    if (m_hid)
        m_hid->hid_83H_GetKeyboardoption(b[0], b[1], b[2], b[3]);
    return numbers(b);
}

QVariantList CommandBridge::ui_84H_GetButtonSensitivity()
{
    std::array<uchar, 4> s{};
    if (m_hid)
        m_hid->hid_84H_GetButtonSensitivity(s[0], s[1], s[2], s[3]);
    return numbers(s);
}

QVariantList CommandBridge::ui_88H_GetLEDType()
{
    return m_profiles.current().value(QStringLiteral("color/ledType")).toList();
}

QVariant CommandBridge::ui_89H_GetKeyboardMode()
{
    uchar mode = 0;
    if (m_hid)
        m_hid->hid_89H_GetKeyboardMode(mode);
    return int(mode);
}

QVariantList CommandBridge::ui_8DH_GetKeyMatrix()
{
    std::array<uchar, 512> matrix{};
    if (m_hid)
        m_hid->hid_8DH_GetKeyMatrix(matrix.data());
    return numbers(matrix);
}

QVariantList CommandBridge::ui_8EH_GetKeyOnOff()
{
    std::array<uchar, 21> keys{};
    if (m_hid)
        m_hid->hid_8EH_GetKeyOnOff(keys.data());
    return numbers(keys);
}

QVariantList CommandBridge::ui_91H_GetMacroKey(uchar macroId)
{
    // 192 bytes, the keyboard's macro slot size.
    std::array<uchar, 192> macro{};
    if (m_hid)
        m_hid->hid_91H_GetMacroKey(macroId, macro.data());
    return numbers(macro);
}

QVariantList CommandBridge::ui_92H_GetUserPicture(uchar index)
{
    return m_profiles.current().value(QStringLiteral("userPicture/") + QString::number(index)).toList();
}

QVariantList CommandBridge::ui_94H_GetColor(uchar index)
{
    return m_profiles.current().value(QStringLiteral("color/") + QString::number(index)).toList();
}

void CommandBridge::syncFW()
{
    // isKeyboard also ensures m_hid is non-null for the reads below.
    if (!isKeyboard())
        return;
    for (uchar index = 0; index < 5; ++index) {
        std::array<uchar, 512> picture{};
        m_hid->hid_92H_GetUserPicture(index, picture.data());
        // Pictures 0 to 4 are written with setValue directly, unconditionally, and the profile is
        // saved once after all five.
        m_profiles.current().setValue(QStringLiteral("userPicture/") + QString::number(index),
                                      numbers(picture));
    }
    m_profiles.current().save();
}
