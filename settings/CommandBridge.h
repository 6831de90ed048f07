#pragma once

#include <QStringList>
#include <QVariant>
#include <QVariantList>

class Hid_Thread;
class ProfileStore;

// The ui_XXH operations behind the view: each converts the scene's values into a
// command's bytes, records the setting in the current profile first, then calls the
// command. Without a device link the profile part still happens.
class CommandBridge
{
public:
    CommandBridge(ProfileStore& profiles, const QStringList& messageStrings);

    void setHid(Hid_Thread* hid) { m_hid = hid; }

    // Mouse family and companions.
    void ui_01H_SetReportRate(uchar rate);
    QVariant ui_81H_GetReportRate();
    void ui_02H_SetCurrentProfile(int profile);
    void ui_0BH_SetCurrentDPIStage(uchar dpiStage);
    QVariant ui_8BH_GetCurrentDPIStage();
    void ui_11H_SetDPISet(uchar dpiStage, const QVariantList& src8, const QVariantList& valueForIndex);
    QVariantList ui_91H_GetDPISet();
    uchar ui_91H_SyncDPI();
    void ui_0DH_SetRGBLedEffect(uchar effect, uchar option1, uchar option2, const QVariantList& configs);
    QVariantList ui_8DH_GetRGBLedEffect();
    // Whether the lighting is on in the current profile (on when never stored).
    bool getLedPower();
    void ui_10H_SetLED8StageColor(uchar type, const QVariantList& src24);
    QVariantList ui_90H_GetLED8StageColor(uchar type);
    void ui_12H_SetKeyMatrix(const QVariantList& src64);
    QVariantList ui_92H_GetKeyMatrix();
    QVariantList ui_93H_GetMacroKey(uchar macroId);
    QVariantList getKeydefine(const QVariant& matrixId);
    QVariant getSensorType();
    bool chkIsLogoLedWork();
    bool getMsgAns_FoolProofing();
    void setScrollPinSwap(bool isSwap);
    bool getScrollPinSwap();
    uint getCursorSpeed();
    uint getVerticalScrollLines();
    uint getDoubleClickSpeed();

    // Keyboard family.
    void ui_03H_SetKeyboardoption(uchar byte1, uchar byte2, uchar byte3, uchar byte4);
    void ui_04H_SetButtonSensitivity(uchar sens1, uchar sens2, uchar sens3, uchar sens4);
    void ui_07H_SetControlIndicatorLight(uchar effect, uchar frequenty);
    void ui_08H_SetLEDType(uchar option, uchar effect, uchar speed, uchar light, uchar color,
                           uchar direction);
    void ui_09H_SetKeyboardMode(uchar mode);
    void ui_0DH_SetKeyMatrix(const QVariantList& src512);
    void ui_0EH_SetKeyOnOff(const QVariantList& src21);
    void ui_12H_SetUserPicture(uchar index, uchar option, const QVariantList& src512);
    void ui_13H_SetRecoveryData();
    void ui_14H_SetColor(uchar index, uchar rValue, uchar gValue, uchar bValue);
    QString ui_80H_GetFWVersion();
    QVariant ui_82H_GetCurrentProfile();
    QVariantList ui_83H_GetKeyboardoption();
    QVariantList ui_84H_GetButtonSensitivity();
    QVariantList ui_88H_GetLEDType();
    QVariant ui_89H_GetKeyboardMode();
    QVariantList ui_8DH_GetKeyMatrix();
    QVariantList ui_8EH_GetKeyOnOff();
    QVariantList ui_91H_GetMacroKey(uchar macroId);
    QVariantList ui_92H_GetUserPicture(uchar index);
    QVariantList ui_94H_GetColor(uchar index);
    void syncFW();

private:
    bool isKeyboard() const;
    bool isMouse() const;
    // Writes a profile value and makes it durable before the device is told.
    void store(const QString& key, const QVariant& value);
    // A matrix of four bytes per key into the keys prefix + 0 .. prefix + (keys - 1).
    void storeMatrix(const QString& prefix, const QVariantList& values, int keys);

    ProfileStore& m_profiles;
    const QStringList& m_messageStrings;
    Hid_Thread* m_hid = nullptr;
};
