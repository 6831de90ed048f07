#pragma once

#include "DeviceStatus.h"
#include "macro/MacroStore.h"
#include "macro/MacroUpload.h"
#include "settings/AppConfig.h"
#include "settings/CommandBridge.h"
#include "settings/MouseValues.h"
#include "settings/ProfileStore.h"

#include <QQuickWidget>
#include <QStringList>
#include <QVariant>

class Hid_Thread;
class PointerControl;
class PointerSettings;
class SoundEffects;

// The QML view: a child widget of the host window, published to the scene as ui_View.
// Its slots are the whole native interface of the user interface; each hands its work
// to the piece that owns it (settings, profiles, bridge, languages).
class myQQuickView : public QQuickWidget
{
    Q_OBJECT
    // The tables of the sensor and lighting values and their bytes.
    Q_PROPERTY(QObject* values READ values CONSTANT)
    // What the bottom bar's status line says about the mouse.
    Q_PROPERTY(QObject* deviceStatus READ deviceStatus CONSTANT)

public:
    explicit myQQuickView(QWidget* parent = nullptr);
    ~myQQuickView() override;

    void setHidThread(Hid_Thread* hid);
    Hid_Thread* hidThread() const { return m_hidThread; }
    ProfileStore& profiles() { return m_profiles; }
    AppConfig& appConfig() { return m_appConfig; }
    const QStringList& messageStrings() const { return m_messageStrings; }
    SoundEffects& sounds();
    QObject* values() { return &m_values; }
    DeviceStatus* deviceStatus() { return &m_deviceStatus; }
    // The desktop the pointer slots change; made on first use unless given here.
    void setPointerSettings(std::unique_ptr<PointerSettings> desktop);

    // Calls into the scene's root functions.
    void callSetProtectUI(int busyTime);
    void callDetectKeyboard(bool isDown, int usage);
    void callDetectMouse(bool isDown, uint button, uint x, uint y);

public slots:
    void syncFW();
    void initUI();
    void runUI();

    // Sound.
    void setEnableAudio(bool isEnable);
    void playMedia_Index(uchar index);
    void playMedia_Background();
    void clearAllMedia();

    // Application config.
    void saveApConfig(QVariantList apConfigs);
    QVariantList loadApConfig();
    QVariantList loadDeviceApConfig();
    void resetApconfig();
    bool getIsSkinShow();

    // Profiles.
    QVariantList loadDefaultProfile(uchar uiPageId);
    void loadProfile(int profile);
    void saveProfile(int profile);
    void resetProfile(int profile);

    // Macros.
    void loadMacroIniFromFile(QVariant name);
    void saveMacroIniToFile(QVariant name);
    // Whether the file was renamed, so that the page can show the old name again.
    QVariant renameMacroIniFile(QVariant oldName, QVariant newName);

    QString getCustomFilePath();
    // Opens the logo's address in the desktop's browser, when it is one to open.
    bool openWebAddress(const QString& address);
    // Whether a background address names a local regular file: anything else (a pipe,
    // a device, a folder, another machine) is never handed to the image loader.
    bool isLocalPicture(const QUrl& address);
    // The size to decode a local picture at so that it still covers `target` (its own
    // proportions, never larger than it is); invalid when it is no picture.
    QSize pictureDecodeSize(const QUrl& address, const QSize& target);

    // Languages.
    QVariantMap chkLanguages();
    QStringList getGlobalStrings(QString langCode);
    QStringList getProductLayoutStrings_T6(QString langCode);

    QVariant createMacroIni();
    QVariant deleteMacroIni(QVariant name);
    QStringList getMacroIniNames();
    QVariant saveMacroIni(QVariant name, QStringList macros);
    QStringList loadMacroIni(QVariant name);
    QVariantList loadMacroIniConfig(QVariant name);
    void setMacroIniConfig(QVariant name, QVariantList config);
    QVariantList getKeydefine(QVariant matrixId);
    QList<uchar> macroIncode(QStringList macros);

    // Device settings.
    void ui_01H_SetReportRate(uchar rate);
    void ui_02H_SetCurrentProfile(int profile);
    void ui_03H_SetKeyboardoption(uchar byte1, uchar byte2, uchar byte3, uchar byte4);
    void ui_04H_SetButtonSensitivity(uchar sens1, uchar sens2, uchar sens3, uchar sens4);
    void ui_07H_SetControlIndicatorLight(uchar effect, uchar frequenty);
    void ui_08H_SetLEDType(uchar option, uchar effect, uchar speed, uchar light, uchar color,
                           uchar direction);
    void ui_09H_SetKeyboardMode(uchar mode);
    void ui_0DH_SetKeyMatrix(QVariantList src512);
    void ui_0EH_SetKeyOnOff(QVariantList src21);
    void ui_11H_SetMacroKey(QVariant macroId, QVariant name);
    void ui_12H_SetUserPicture(uchar index, uchar option, QVariantList src512);
    void ui_13H_SetRecoveryData();
    void ui_14H_SetColor(uchar index, uchar rValue, uchar gValue, uchar bValue);
    QString ui_80H_GetFWVersion();
    QVariant ui_81H_GetReportRate();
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
    QVariant getSensorType();
    bool chkIsLogoLedWork();
    bool getMsgAns_FoolProofing();
    void setScrollPinSwap(bool isSwap);
    void setAcceleration(bool acceleration);
    void setCursorSpeed(uint cursorSpeed);
    void setVerticalScrollLines(uint lines);
    void setDoubleClickSpeed(uint speed);
    void ui_0BH_SetCurrentDPIStage(uchar dpiStage);
    void ui_0DH_SetRGBLedEffect(uchar effect, uchar option1, uchar option2, QVariantList configs);
    void ui_10H_SetLED8StageColor(uchar type, QVariantList src24);
    void ui_11H_SetDPISet(uchar dpiStage, QVariantList src8, QVariantList valueForIndex);
    void ui_12H_SetKeyMatrix(QVariantList src64);
    void ui_13H_SetMacroKey(QVariant macroId, QVariant name);
    bool getScrollPinSwap();
    bool getAcceleration();
    uint getCursorSpeed();
    uint getVerticalScrollLines();
    uint getDoubleClickSpeed();
    QVariant ui_8BH_GetCurrentDPIStage();
    QVariantList ui_8DH_GetRGBLedEffect();
    bool getLedPower();
    // Which pointer settings the desktop takes (see PointerControl::supports).
    QVariantMap pointerSupport();
    QVariantList ui_90H_GetLED8StageColor(uchar type);
    uchar ui_91H_SyncDPI();
    QVariantList ui_91H_GetDPISet();
    QVariantList ui_92H_GetKeyMatrix();
    QVariantList ui_93H_GetMacroKey(uchar macroId);

private:
    void invokeRoot(const char* function, Qt::ConnectionType type, QGenericArgument a = {},
                    QGenericArgument b = {}, QGenericArgument c = {}, QGenericArgument d = {});

    PointerControl& pointer();

    Hid_Thread* m_hidThread = nullptr;
    SoundEffects* m_sounds = nullptr;
    AppConfig m_appConfig;
    ProfileStore m_profiles;
    QStringList m_messageStrings;
    CommandBridge m_bridge;
    MacroStore m_macros;
    MacroUpload m_macroUpload;
    MouseValues m_values;
    DeviceStatus m_deviceStatus;
    std::unique_ptr<PointerControl> m_pointer;
};
