#include "myQQuickView.h"

#include "EnvironmentPicture.h"
#include "common/Dialogs.h"
#include "common/MessageTexts.h"
#include "common/Paths.h"
#include "common/WebAddress.h"
#include "device/Hid_Thread.h"
#include "device/LinkFlags.h"
#include "host/PointerControl.h"
#include "host/PointerSettings.h"
#include "macro/MacroTransfer.h"
#include "settings/KeyNames.h"
#include "settings/LanguageFiles.h"
#include "settings/ProfileTransfer.h"
#include "sound/SoundEffects.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QQuickItem>
#include <QStandardPaths>

namespace {

// The key-name table is built before anything else of the view, which may use it.
QWidget* afterBuildingKeyNames(QWidget* parent)
{
    KeyNames::build();
    return parent;
}

} // namespace

myQQuickView::myQQuickView(QWidget* parent)
    : QQuickWidget(afterBuildingKeyNames(parent)), m_sounds(new SoundEffects(this)),
      m_bridge(m_profiles, m_messageStrings),
      m_macros([this] { return m_hidThread ? m_hidThread->currentDevice() : 1u; }),
      m_macroUpload(m_macros, m_messageStrings)
{
    // The scene sizes the view, and the view the host window: 1000 x 600.
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    // The scene draws its own rounded, partly transparent frame over the desktop.
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setClearColor(Qt::transparent);
    engine()->addImageProvider(QStringLiteral("environment"), new EnvironmentPicture);
}

myQQuickView::~myQQuickView() = default;

void myQQuickView::setHidThread(Hid_Thread* hid)
{
    if (m_hidThread)
        disconnect(m_hidThread, nullptr, &m_deviceStatus, nullptr);
    m_hidThread = hid;
    m_deviceStatus.setLink(hid);
    if (hid)
        connect(hid, &Hid_Thread::transferFinished, &m_deviceStatus, &DeviceStatus::transferFinished);
    m_bridge.setHid(hid);
    m_macroUpload.setHid(hid);
}

SoundEffects& myQQuickView::sounds()
{
    return *m_sounds;
}

void myQQuickView::setPointerSettings(std::unique_ptr<PointerSettings> desktop)
{
    m_pointer = std::make_unique<PointerControl>(m_profiles, std::move(desktop));
}

PointerControl& myQQuickView::pointer()
{
    if (!m_pointer)
        setPointerSettings(PointerSettings::create());
    return *m_pointer;
}

void myQQuickView::invokeRoot(const char* function, Qt::ConnectionType type, QGenericArgument a,
                              QGenericArgument b, QGenericArgument c, QGenericArgument d)
{
    if (QQuickItem* root = rootObject())
        QMetaObject::invokeMethod(root, function, type, a, b, c, d);
}

void myQQuickView::initUI()
{
    invokeRoot("initUI", Qt::QueuedConnection);
}

void myQQuickView::runUI()
{
    invokeRoot("run", Qt::QueuedConnection);
}

void myQQuickView::syncFW()
{
    m_bridge.syncFW();
}

void myQQuickView::callSetProtectUI(int busyTime)
{
    invokeRoot("setProtectUI", Qt::DirectConnection, Q_ARG(QVariant, QVariant(busyTime)));
}

void myQQuickView::callDetectKeyboard(bool isDown, int usage)
{
    invokeRoot("detectKeyboard", Qt::QueuedConnection, Q_ARG(QVariant, QVariant(isDown)),
               Q_ARG(QVariant, QVariant(usage)));
}

void myQQuickView::callDetectMouse(bool isDown, uint button, uint x, uint y)
{
    invokeRoot("detectMouse", Qt::QueuedConnection, Q_ARG(QVariant, QVariant(isDown)),
               Q_ARG(QVariant, QVariant(button)), Q_ARG(QVariant, QVariant(x)), Q_ARG(QVariant, QVariant(y)));
}

// ---- Sound ----

void myQQuickView::setEnableAudio(bool isEnable)
{
    m_sounds->setEnabled(isEnable);
}

void myQQuickView::playMedia_Index(uchar index)
{
    m_sounds->playIndex(index);
}

void myQQuickView::playMedia_Background()
{
    m_sounds->playBackground();
}

void myQQuickView::clearAllMedia()
{
    m_sounds->clearAll();
}

// ---- Macros ----

void myQQuickView::loadMacroIniFromFile(QVariant name)
{
    MacroTransfer::importInto(this, m_macros, name.toString());
}

void myQQuickView::saveMacroIniToFile(QVariant name)
{
    MacroTransfer::exportFrom(this, m_macros, name.toString());
}

QVariant myQQuickView::renameMacroIniFile(QVariant oldName, QVariant newName)
{
    return m_macros.rename(oldName.toString(), newName.toString());
}

QVariant myQQuickView::createMacroIni()
{
    return m_macros.create();
}

QVariant myQQuickView::deleteMacroIni(QVariant name)
{
    return m_macros.remove(name.toString());
}

QStringList myQQuickView::getMacroIniNames()
{
    return m_macros.names();
}

QVariant myQQuickView::saveMacroIni(QVariant name, QStringList macros)
{
    if (!m_macros.save(name.toString(), macros))
        return false;
    m_macroUpload.resendIfBound(name.toString());
    return true;
}

QStringList myQQuickView::loadMacroIni(QVariant name)
{
    return m_macros.load(name.toString());
}

QVariantList myQQuickView::loadMacroIniConfig(QVariant name)
{
    return m_macros.loadConfig(name.toString());
}

void myQQuickView::setMacroIniConfig(QVariant name, QVariantList config)
{
    m_macros.setConfig(name.toString(), config);
}

QList<uchar> myQQuickView::macroIncode(QStringList macros)
{
    return m_macroUpload.encode(macros);
}

void myQQuickView::ui_11H_SetMacroKey(QVariant macroId, QVariant name)
{
    m_macroUpload.toKeyboard(macroId, name.toString());
}

void myQQuickView::ui_13H_SetMacroKey(QVariant macroId, QVariant name)
{
    m_macroUpload.toMouse(macroId, name.toString());
}

// ---- Pointer settings ----

void myQQuickView::setAcceleration(bool acceleration)
{
    pointer().setAcceleration(acceleration);
}

void myQQuickView::setCursorSpeed(uint cursorSpeed)
{
    pointer().setCursorSpeed(cursorSpeed);
}

void myQQuickView::setVerticalScrollLines(uint lines)
{
    pointer().setVerticalScrollLines(lines);
}

void myQQuickView::setDoubleClickSpeed(uint speed)
{
    pointer().setDoubleClickSpeed(speed);
}

bool myQQuickView::getAcceleration()
{
    return pointer().getAcceleration();
}

// ---- Application config ----

void myQQuickView::saveApConfig(QVariantList apConfigs)
{
    m_appConfig.save(apConfigs);
}

QVariantList myQQuickView::loadApConfig()
{
    return m_appConfig.load();
}

QVariantList myQQuickView::loadDeviceApConfig()
{
    return m_appConfig.loadDevice();
}

void myQQuickView::resetApconfig()
{
    m_appConfig.reset();
}

bool myQQuickView::getIsSkinShow()
{
    return AppConfig::isSkinShow();
}

bool myQQuickView::openWebAddress(const QString& address)
{
    const QUrl url = WebAddress::toOpen(address);
    if (!url.isValid()) {
        qDebug("openWebAddress Failed: not a web address");
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool myQQuickView::isLocalPicture(const QUrl& address)
{
    if (address.scheme() != QLatin1String("file") || !address.host().isEmpty())
        return false;
    const QFileInfo file(address.toLocalFile());
    return file.exists() && file.isFile() && file.isReadable() && !file.isDir();
}

QSize myQQuickView::pictureDecodeSize(const QUrl& address, const QSize& target)
{
    if (!isLocalPicture(address) || target.isEmpty())
        return {};
    const QSize picture = QImageReader(address.toLocalFile()).size(); // the header only
    if (picture.isEmpty())
        return {};
    const double scale =
        std::max(double(target.width()) / picture.width(), double(target.height()) / picture.height());
    if (scale >= 1.0)
        return picture;
    return {int(std::ceil(picture.width() * scale)), int(std::ceil(picture.height() * scale))};
}

QString myQQuickView::getCustomFilePath()
{
    const QString path = Dialogs::getOpenFileName(this, tr("Open File"),
                                                  Dialogs::existingFolder(QStandardPaths::PicturesLocation),
                                                  tr("Image Files(*.png)"));
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Dialogs::warning(QStringLiteral("%1").arg(m_messageStrings.value(2)),
                         QStringLiteral("%1%2").arg(m_messageStrings.value(3), path));
        return QString();
    }
    return path;
}

// ---- Profiles ----

QVariantList myQQuickView::loadDefaultProfile(uchar uiPageId)
{
    return ProfileStore::loadDefaultProfile(uiPageId);
}

void myQQuickView::loadProfile(int profile)
{
    ProfileTransfer::loadProfile(this, m_profiles, profile);
}

void myQQuickView::saveProfile(int profile)
{
    ProfileTransfer::saveProfile(this, m_profiles, profile);
}

void myQQuickView::resetProfile(int profile)
{
    m_profiles.resetProfile(profile);
}

// ---- Languages ----

QVariantMap myQQuickView::chkLanguages()
{
    return LanguageFiles::chkLanguages(QString::fromLatin1(Paths::kLanguageDir));
}

QStringList myQQuickView::getGlobalStrings(QString langCode)
{
    LanguageFiles::GlobalStrings loaded = LanguageFiles::globalStrings(langCode);
    m_messageStrings = loaded.messages;
    MessageTexts::set(m_messageStrings);
    // A language file that fails its check turns device I/O off until one passes.
    LinkFlags::ioEnabled = loaded.checksumMatches;
    m_deviceStatus.setIoOff(
        loaded.checksumMatches ? QString() : QFileInfo(Paths::languageFile(langCode)).absoluteFilePath());
    return loaded.strings;
}

QStringList myQQuickView::getProductLayoutStrings_T6(QString langCode)
{
    return LanguageFiles::productLayoutStrings(langCode);
}

QVariantList myQQuickView::getKeydefine(QVariant matrixId)
{
    return m_bridge.getKeydefine(matrixId);
}

// ---- Device settings ----

void myQQuickView::ui_01H_SetReportRate(uchar rate)
{
    m_bridge.ui_01H_SetReportRate(rate);
}
void myQQuickView::ui_02H_SetCurrentProfile(int profile)
{
    m_bridge.ui_02H_SetCurrentProfile(profile);
}
void myQQuickView::ui_03H_SetKeyboardoption(uchar byte1, uchar byte2, uchar byte3, uchar byte4)
{
    m_bridge.ui_03H_SetKeyboardoption(byte1, byte2, byte3, byte4);
}
void myQQuickView::ui_04H_SetButtonSensitivity(uchar sens1, uchar sens2, uchar sens3, uchar sens4)
{
    m_bridge.ui_04H_SetButtonSensitivity(sens1, sens2, sens3, sens4);
}
void myQQuickView::ui_07H_SetControlIndicatorLight(uchar effect, uchar frequenty)
{
    m_bridge.ui_07H_SetControlIndicatorLight(effect, frequenty);
}
void myQQuickView::ui_08H_SetLEDType(uchar option, uchar effect, uchar speed, uchar light, uchar color,
                                     uchar direction)
{
    m_bridge.ui_08H_SetLEDType(option, effect, speed, light, color, direction);
}
void myQQuickView::ui_09H_SetKeyboardMode(uchar mode)
{
    m_bridge.ui_09H_SetKeyboardMode(mode);
}
void myQQuickView::ui_0DH_SetKeyMatrix(QVariantList src512)
{
    m_bridge.ui_0DH_SetKeyMatrix(src512);
}
void myQQuickView::ui_0EH_SetKeyOnOff(QVariantList src21)
{
    m_bridge.ui_0EH_SetKeyOnOff(src21);
}
void myQQuickView::ui_12H_SetUserPicture(uchar index, uchar option, QVariantList src512)
{
    m_bridge.ui_12H_SetUserPicture(index, option, src512);
}
void myQQuickView::ui_13H_SetRecoveryData()
{
    m_bridge.ui_13H_SetRecoveryData();
}
void myQQuickView::ui_14H_SetColor(uchar index, uchar rValue, uchar gValue, uchar bValue)
{
    m_bridge.ui_14H_SetColor(index, rValue, gValue, bValue);
}
QString myQQuickView::ui_80H_GetFWVersion()
{
    return m_bridge.ui_80H_GetFWVersion();
}
QVariant myQQuickView::ui_81H_GetReportRate()
{
    return m_bridge.ui_81H_GetReportRate();
}
QVariant myQQuickView::ui_82H_GetCurrentProfile()
{
    return m_bridge.ui_82H_GetCurrentProfile();
}
QVariantList myQQuickView::ui_83H_GetKeyboardoption()
{
    return m_bridge.ui_83H_GetKeyboardoption();
}
QVariantList myQQuickView::ui_84H_GetButtonSensitivity()
{
    return m_bridge.ui_84H_GetButtonSensitivity();
}
QVariantList myQQuickView::ui_88H_GetLEDType()
{
    return m_bridge.ui_88H_GetLEDType();
}
QVariant myQQuickView::ui_89H_GetKeyboardMode()
{
    return m_bridge.ui_89H_GetKeyboardMode();
}
QVariantList myQQuickView::ui_8DH_GetKeyMatrix()
{
    return m_bridge.ui_8DH_GetKeyMatrix();
}
QVariantList myQQuickView::ui_8EH_GetKeyOnOff()
{
    return m_bridge.ui_8EH_GetKeyOnOff();
}
QVariantList myQQuickView::ui_91H_GetMacroKey(uchar macroId)
{
    return m_bridge.ui_91H_GetMacroKey(macroId);
}
QVariantList myQQuickView::ui_92H_GetUserPicture(uchar index)
{
    return m_bridge.ui_92H_GetUserPicture(index);
}
QVariantList myQQuickView::ui_94H_GetColor(uchar index)
{
    return m_bridge.ui_94H_GetColor(index);
}
QVariant myQQuickView::getSensorType()
{
    return m_bridge.getSensorType();
}
bool myQQuickView::chkIsLogoLedWork()
{
    return m_bridge.chkIsLogoLedWork();
}
bool myQQuickView::getMsgAns_FoolProofing()
{
    return m_bridge.getMsgAns_FoolProofing();
}
void myQQuickView::setScrollPinSwap(bool isSwap)
{
    m_bridge.setScrollPinSwap(isSwap);
}
void myQQuickView::ui_0BH_SetCurrentDPIStage(uchar dpiStage)
{
    m_bridge.ui_0BH_SetCurrentDPIStage(dpiStage);
}
void myQQuickView::ui_0DH_SetRGBLedEffect(uchar effect, uchar option1, uchar option2, QVariantList configs)
{
    m_bridge.ui_0DH_SetRGBLedEffect(effect, option1, option2, configs);
}
void myQQuickView::ui_10H_SetLED8StageColor(uchar type, QVariantList src24)
{
    m_bridge.ui_10H_SetLED8StageColor(type, src24);
}
void myQQuickView::ui_11H_SetDPISet(uchar dpiStage, QVariantList src8, QVariantList valueForIndex)
{
    m_bridge.ui_11H_SetDPISet(dpiStage, src8, valueForIndex);
}
void myQQuickView::ui_12H_SetKeyMatrix(QVariantList src64)
{
    m_bridge.ui_12H_SetKeyMatrix(src64);
}
bool myQQuickView::getScrollPinSwap()
{
    return m_bridge.getScrollPinSwap();
}
uint myQQuickView::getCursorSpeed()
{
    return m_bridge.getCursorSpeed();
}
uint myQQuickView::getVerticalScrollLines()
{
    return m_bridge.getVerticalScrollLines();
}
uint myQQuickView::getDoubleClickSpeed()
{
    return m_bridge.getDoubleClickSpeed();
}
QVariant myQQuickView::ui_8BH_GetCurrentDPIStage()
{
    return m_bridge.ui_8BH_GetCurrentDPIStage();
}
QVariantList myQQuickView::ui_8DH_GetRGBLedEffect()
{
    return m_bridge.ui_8DH_GetRGBLedEffect();
}
bool myQQuickView::getLedPower()
{
    return m_bridge.getLedPower();
}
QVariantMap myQQuickView::pointerSupport()
{
    return pointer().supports();
}
QVariantList myQQuickView::ui_90H_GetLED8StageColor(uchar type)
{
    return m_bridge.ui_90H_GetLED8StageColor(type);
}
uchar myQQuickView::ui_91H_SyncDPI()
{
    return m_bridge.ui_91H_SyncDPI();
}
QVariantList myQQuickView::ui_91H_GetDPISet()
{
    return m_bridge.ui_91H_GetDPISet();
}
QVariantList myQQuickView::ui_92H_GetKeyMatrix()
{
    return m_bridge.ui_92H_GetKeyMatrix();
}
QVariantList myQQuickView::ui_93H_GetMacroKey(uchar macroId)
{
    return m_bridge.ui_93H_GetMacroKey(macroId);
}
