// The whole window in process, offscreen, on the virtual mouse: start-up order, the
// profile menu and its context menu, global settings stored and restored, the skins,
// and the close button.

#include "Answers.h"
#include "DataRoot.h"
#include "IniText.h"
#include "WindowOnMouse.h"
#include "app/EnvironmentPicture.h"
#include "app/MarksFont.h"
#include "app/Program.h"
#include "app/Widget.h"
#include "app/input/GlobalInputHook.h"
#include "app/myQQuickView.h"
#include "device/LinkFlags.h"
#include "device/hid/HidBackend.h"
#include "device/virtual/VirtualHid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMetaProperty>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <cmath>
#include <sys/stat.h>

namespace {

// Takes what would go to the desktop's opener.
class Opener : public QObject
{
    Q_OBJECT

public:
    Opener()
    {
        for (const char* scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~Opener() override
    {
        for (const char* scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

struct FileAnswer
{
    explicit FileAnswer(QString answer)
    {
        Dialogs::setFileHandler([answer](const Dialogs::FileRequest&) { return answer; });
    }
    ~FileAnswer() { Dialogs::setFileHandler({}); }
};

} // namespace

class tst_Window : public QObject
{
    Q_OBJECT

private slots:
    void languageIsLoadedBeforeTheSceneRuns();
    void refusedWhileAnotherProgramHasTheMouse();
    void everySkinImageExists();
    void skinSwitchShowsNoGap();
    void missingLanguageTurnsDeviceIoOff_data();
    void missingLanguageTurnsDeviceIoOff();
    void profileMenuSelectsASlot();
    void allSaveReachesPagesNeverShown();
    void profileContextMenu();
    void globalSettingsAreStoredAndRestored();
    void colourFieldsFollowThePalette();
    void customBackgroundOnlyWhenItIsAPicture();
    void environmentIsBackgroundAndFrameAsOnePicture();
    void closeButtonShrinksThenEnds();
    void bottomBarLabelsBelongToTheirButtons();
    void focusOnlyInputIsSaidUntilTheMouseHasNews();
    void fileDialogIsReadable_data();
    void fileDialogIsReadable();
    void logoOpensOnlyWebAddresses_data();
    void logoOpensOnlyWebAddresses();
    void bracketsComeFromTheProgramsOwnFont();
};

void tst_Window::languageIsLoadedBeforeTheSceneRuns()
{
    DataRoot root;
    prepareRoot(root, 0); // CHINESE (Simp)
    Answers answers;
    Window w;
    QStringList stringsWhenShown;
    connect(w.root(), &QQuickItem::visibleChanged, this,
            [&] { stringsWhenShown = w.root()->property("globalSetting_stringList").toStringList(); });
    QVERIFY(!w.root()->isVisible());
    QVERIFY(w.start());
    QCOMPARE(stringsWhenShown.value(1), QStringLiteral("选项"));
    QCOMPARE(w.item("globalSetting")->property("_FontFamily").toString(),
             QStringLiteral("WenQuanYi Micro Hei"));
}

void tst_Window::refusedWhileAnotherProgramHasTheMouse()
{
    DataRoot root;
    prepareRoot(root);
    const QString state = root.path(QStringLiteral("mouse.state"));
    QLockFile other(state + QStringLiteral(".lock"));
    QVERIFY(other.tryLock(0));
    Answers answers;
    Window w(QStringLiteral("state=") + state);
    QVERIFY(!w.start());
    QCOMPARE(answers.warnings.size(), 1);
    QVERIFY2(answers.warnings[0].text.startsWith(QLatin1String("The mouse is in use by ")),
             qPrintable(answers.warnings[0].text));
    QCOMPARE(w.hid->openCalls(), 0); // nothing was sent
}

void tst_Window::missingLanguageTurnsDeviceIoOff_data()
{
    QTest::addColumn<bool>("removeFiles");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("breakChecksum"); // of the English file
    QTest::newRow("all language files removed") << true << 2 << false;
    QTest::newRow("a language beyond the files") << false << 9 << false;
    QTest::newRow("a language file failing its check") << false << 2 << true;
}

void tst_Window::missingLanguageTurnsDeviceIoOff()
{
    QFETCH(bool, removeFiles);
    QFETCH(int, language);
    QFETCH(bool, breakChecksum);
    DataRoot root;
    prepareRoot(root, language);
    if (removeFiles)
        for (const QString& file : QDir(root.path(QStringLiteral("modules/i18n"))).entryList(QDir::Files))
            QVERIFY(QFile::remove(root.path(QStringLiteral("modules/i18n/") + file)));
    const QString english = QStringLiteral("modules/i18n/lang_031000.ini");
    if (breakChecksum)
        root.write(english, root.read(english).replace("\n1=OPTIONS\n", "\n1=OPTION\n"));
    Answers answers;
    Window w;
    QVERIFY(w.start());
    QVERIFY(!LinkFlags::ioEnabled);
    // The status line says so and names the file, whose texts are used nonetheless.
    const QString status = w.item("deviceStatusLine")->property("text").toString();
    QVERIFY2(status.startsWith(QLatin1String("Device I/O is off: /")) &&
                 status.endsWith(QLatin1String(".ini failed its check")),
             qPrintable(status));
    if (breakChecksum)
        QVERIFY2(status.contains(root.path(english)), qPrintable(status));
    // The texts stay on screen, and the key page offers the mouse's buttons.
    QCOMPARE(w.root()->property("globalSetting_stringList").toStringList().value(1),
             QLatin1String(breakChecksum ? "OPTION" : "OPTIONS"));
    QCOMPARE(w.item(w.page("pageKeydefine"), "mouseModel")->property("selectableIds").toList().size(), 9);
    // Nothing reaches the mouse.
    const MouseMemory before = w.hid->mouse().memory();
    QMetaObject::invokeMethod(w.item("menuDown"), "btnTotalApplyClicked");
    QTest::qWait(300);
    QVERIFY(w.hid->mouse().memory() == before);
}

void tst_Window::everySkinImageExists()
{
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    const QMetaObject* meta = w.root()->metaObject();
    int images = 0;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (!name.startsWith(QLatin1String("source")) || name == QLatin1String("sourceCustomBackground"))
            continue;
        const QString file = property.read(w.root()).toUrl().toString().mid(5); // after "file:"
        for (const char* skin : {"skin1", "skin2"}) {
            QString path = file;
            path.replace(QLatin1String("skin1"), QLatin1String(skin));
            QVERIFY2(QFile::exists(path), qPrintable(name + ": " + path));
        }
        ++images;
    }
    QCOMPARE(images, 66); // with the 8 function icons below: every image the scene names
    // The function icons are named by the menu itself.
    for (const char* icon : {"fnKeydefine", "fnMacro", "fnColor", "fnSensor"})
        QVERIFY(QFile::exists(QStringLiteral("modules/img/skin2/list_fn/%1_1.png").arg(QLatin1String(icon))));
}

// Pictures are decoded off the GUI thread only while the scene starts; once it runs, a
// skin switch shows every new picture in the same frame, never an empty place.
void tst_Window::skinSwitchShowsNoGap()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^qrc:/"))); // no script error in the scene
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    QCOMPARE(w.root()->property("startingUp").toBool(), false);
    w.item("globalSetting")->setProperty("skin_No", 2);
    QMetaObject::invokeMethod(w.root(), "setSkin");
    int pictures = 0;
    const std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
        if (item->inherits("QQuickImageBase") && item->objectName() != QLatin1String("customPicture") &&
            !item->property("source").toUrl().isEmpty()) {
            ++pictures;
            const QString source = item->property("source").toUrl().toString();
            QVERIFY2(item->property("status").toInt() != 2 /* Image.Loading */, qPrintable(source));
        }
        for (QQuickItem* child : item->childItems())
            check(child);
    };
    check(w.root());
    QVERIFY(pictures > 20);
}

void tst_Window::profileMenuSelectsASlot()
{
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    // No page has been shown: none is made yet.
    for (const char* name : {"pageKeydefine", "pageMacro", "pageColor", "pageSensor"})
        QVERIFY2(!w.item(name), name);
    const auto refreshes = [&](const char* page) { return w.page(page)->property("refreshes").toInt(); };
    const int keyBefore = refreshes("pageKeydefine");
    const int macroBefore = refreshes("pageMacro");
    QCOMPARE(refreshes("pageColor"), 1);
    w.view()->profiles().slot(3).setValue(QStringLiteral("sensor/stage_T6"), 3);

    w.click(w.item("profile3"));
    QCOMPARE(w.view()->profiles().currentProfile(), 3);
    QCOMPARE(w.item("menuProf")->property("currentIndex").toInt(), 3);
    QCOMPARE(refreshes("pageKeydefine"), keyBefore + 1);
    QCOMPARE(refreshes("pageColor"), 2); // initialised, then refreshed
    QCOMPARE(refreshes("pageMacro"), macroBefore);
    // A page made after the switch reads the new slot, once.
    QVERIFY(!w.item("pageSensor"));
    QCOMPARE(refreshes("pageSensor"), 1);
    QCOMPARE(w.item(w.item("pageSensor"), "dpi")->property("currentIndex").toInt(), 2);

    // The current entry again: nothing.
    w.click(w.item("profile3"));
    QCOMPARE(refreshes("pageKeydefine"), keyBefore + 1);
}

// The pages are made when first shown; ALL SAVE makes the others for itself, and each
// sends what the profile holds.
void tst_Window::allSaveReachesPagesNeverShown()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^qrc:/"))); // no script error in the scene
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    auto& slot = w.view()->profiles().slot(w.view()->profiles().currentProfile());
    slot.setValue(QStringLiteral("keydefine_T6/1"), QVariantList{0, 0, 4, 0}); // the key A
    slot.setValue(QStringLiteral("sensor/reportRate_T6"), 8);
    QCOMPARE(int(w.hid->mouse().memory().keyMatrix[4 + 2]), 0xF1);
    QVERIFY(w.hid->mouse().memory().reportRate != 8);

    w.click(w.item("applyAllButton"));
    QTRY_COMPARE(int(w.hid->mouse().memory().keyMatrix[4 + 2]), 0x04);
    QTRY_COMPARE(int(w.hid->mouse().memory().reportRate), 8);
    for (const char* name : {"pageKeydefine", "pageColor", "pageSensor"})
        QVERIFY2(w.item(name), name);
    QVERIFY(!w.item("pageMacro"));
    QTRY_COMPARE(w.item("deviceStatusLine")->property("text").toString(),
                 QStringLiteral("Saved to the mouse"));
}

void tst_Window::profileContextMenu()
{
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    QQuickItem* menu = w.item("profileContextMenu");
    const auto choose = [&](const char* profile, const char* item) {
        w.click(w.item(profile), Qt::RightButton);
        QTRY_VERIFY(menu->isVisible());
        w.click(findItem(menu, QLatin1String(item)));
    };

    // SAVE slot 5 to a file of the user's choice.
    w.view()->profiles().slot(5).setValue(QStringLiteral("sensor/stage_T6"), 7);
    const QString exported = root.path(QStringLiteral("five.pf"));
    {
        FileAnswer answer(exported);
        choose("profile5", "contextItem1");
    }
    QVERIFY(root.read(QStringLiteral("five.pf")).contains("stage_T6=7"));
    QTRY_VERIFY(!menu->isVisible()); // faded out, then hidden

    // LOAD it into the current slot 0: the pages read again.
    const int before = w.page("pageKeydefine")->property("refreshes").toInt();
    {
        FileAnswer answer(exported);
        choose("profile0", "contextItem0");
    }
    QCOMPARE(w.view()->ui_8BH_GetCurrentDPIStage().toInt(), 7);
    QCOMPARE(w.page("pageKeydefine")->property("refreshes").toInt(), before + 1);

    // RESET slot 0: the default profile again.
    choose("profile0", "contextItem2");
    QCOMPARE(w.view()->ui_8BH_GetCurrentDPIStage().toInt(), 2);
    QCOMPARE(root.read(QStringLiteral("modules/setting/p1.bin")),
             root.read(QStringLiteral("modules/setting/pD.bin")));

    // CANCEL does nothing more.
    choose("profile4", "contextItem3");
    QCOMPARE(w.view()->profiles().currentProfile(), 0);
}

void tst_Window::globalSettingsAreStoredAndRestored()
{
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    {
        Window w;
        QVERIFY(w.start());
        // Nothing of the panel but its values is made before it first opens.
        QVERIFY(!w.item("skinList"));
        QVERIFY(!w.js(w.item("globalSettingPanel"), QStringLiteral("shown")).toBool());
        w.click(w.item("settingsButton"));
        QQuickItem* panel = w.item("globalSettingPanel");
        QTRY_VERIFY(panel->isVisible());
        QTRY_COMPARE(panel->property("contentX").toReal(), 0.0);

        QQuickItem* skins = w.item("skinList");
        w.click(skins);
        QTRY_VERIFY(skins->property("isSelect").toBool());
        const QPointF second = skins->mapToScene(QPointF(20, 23 + 22 + 10));
        QTest::mouseClick(w.view(), Qt::LeftButton, Qt::NoModifier, second.toPoint());
        QCOMPARE(w.root()->property("skin_No").toInt(), 2);

        QQuickItem* languages = w.item("languageList");
        QTRY_VERIFY(!skins->property("isSelect").toBool());
        w.click(languages);
        QTRY_VERIFY(languages->property("isSelect").toBool());
        const QPointF first = languages->mapToScene(QPointF(20, 23 + 10));
        QTest::mouseClick(w.view(), Qt::LeftButton, Qt::NoModifier, first.toPoint());
        QCOMPARE(w.root()->property("globalSetting_stringList").toStringList().value(1),
                 QStringLiteral("选项"));

        QQuickItem* page = w.item("globalSetting");
        QVERIFY(QMetaObject::invokeMethod(page, "setRGB", Q_ARG(QVariant, 1), Q_ARG(QVariant, 255),
                                          Q_ARG(QVariant, 180), Q_ARG(QVariant, 0)));
        w.click(w.item(w.item("globalSetting"), "applyButton"));
        QVERIFY(!w.item("menuUp")->property("isGlobalSettingSelect").toBool());
    }
    const QByteArray config = root.read(QStringLiteral("modules/setting/apConfig.bin"));
    QCOMPARE(iniValue(config, "common", "total"), QStringLiteral("32"));
    QCOMPARE(iniValue(config, "common", "1"), QStringLiteral("2"));
    QCOMPARE(iniValue(config, "common", "4"), QStringLiteral("0"));
    QCOMPARE(iniValue(config, "common", "8"), QStringLiteral("255"));
    QCOMPARE(iniValue(config, "common", "9"), QStringLiteral("180"));
    QCOMPARE(iniValue(config, "common", "10"), QStringLiteral("0"));

    // A restart shows the same.
    Window again;
    QVERIFY(again.start());
    QCOMPARE(again.root()->property("skin_No").toInt(), 2);
    QCOMPARE(again.root()->property("globalSetting_stringList").toStringList().value(1),
             QStringLiteral("选项"));
    const QColor colour = again.root()->property("globalSetting_color").value<QColor>();
    QCOMPARE(colour.red(), 255);
    QCOMPARE(colour.green(), 180);
    QCOMPARE(colour.blue(), 0);
    // The panel's controls, made when it first opens, show the restored values.
    again.click(again.item("settingsButton"));
    QTRY_VERIFY(again.item("globalSettingPanel")->isVisible());
    const auto chosen = [&](const char* list) {
        return again.js(again.item(list), QStringLiteral("getCurIndex()"));
    };
    QCOMPARE(chosen("skinList").toInt(), 1);
    QCOMPARE(chosen("languageList").toInt(), 0);
    QCOMPARE(chosen("soundList").toInt(), 0);
    const auto field = [&](const char* name) {
        return again.item(again.item(name), "input")->property("text").toString();
    };
    QCOMPARE(QStringList({field("redField"), field("greenField"), field("blueField")}),
             QStringList({"255", "180", "0"}));
}

void tst_Window::colourFieldsFollowThePalette()
{
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    w.click(w.item("settingsButton")); // the panel's controls are made when it opens
    QQuickItem* page = w.item("globalSetting");
    QTRY_VERIFY(w.item("globalSettingPanel")->isVisible());
    const auto input = [&](const char* field) { return w.item(w.item(page, field), "input"); };
    const auto colours = [&] { return w.js(page, QStringLiteral("JSON.stringify(textColors)")).toString(); };
    const auto colour = [&](int entry, int part) {
        return w.js(page, QStringLiteral("textColors[%1][%2]").arg(entry).arg(part)).toString();
    };
    const QString before = colours();

    // Focused and left without typing: the colour stays.
    w.js(input("greenField"), QStringLiteral("forceActiveFocus(); focus = false"));
    QCOMPARE(colours(), before);

    // An edit, then another palette entry: the fields show that entry.
    w.js(input("redField"), QStringLiteral("forceActiveFocus(); text = '7'; focus = false"));
    QCOMPARE(colour(0, 0), QStringLiteral("7"));
    w.js(w.item("paletteIndex"), QStringLiteral("chosen(1)"));
    QCOMPARE(input("redField")->property("text").toString(), colour(1, 0));
    QCOMPARE(input("greenField")->property("text").toString(), colour(1, 1));
    // Leaving the field again changes nothing.
    const QString chosen = colours();
    w.js(input("redField"), QStringLiteral("forceActiveFocus(); focus = false"));
    QCOMPARE(colours(), chosen);
}

void tst_Window::customBackgroundOnlyWhenItIsAPicture()
{
    DataRoot root;
    prepareRoot(root);
    // A name that must survive the picture's address: spaces, a percent sign, a
    // separator of the address and a letter beyond ASCII.
    const QString mine = QStringLiteral("mine 100%41;/ä.png").remove(QLatin1Char('/'));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    QVERIFY(picture.save(root.path(mine)));
    root.write(QStringLiteral("notes.png"), "this is no picture");
    QVERIFY(::mkfifo(QFile::encodeName(root.path(QStringLiteral("pipe.png"))).constData(), 0600) == 0);
    QDir(root.path({})).mkdir(QStringLiteral("folder.png"));
    Answers answers;
    Window w;
    QVERIFY(w.start());
    QQuickItem* background = w.item("backgroundImage");
    QQuickItem* probe = w.item("customPicture");
    const QUrl skin = w.root()->property("sourceBackground").toUrl();
    w.item("globalSetting")->setProperty("isCustomBackground", true);
    const auto shown = [&] { return background->property("background").toUrl(); };
    // The middle of the window, where the main view shows nothing but the background.
    const auto middle = [&] { return w.view()->grabFramebuffer().pixel(500, 300); };

    const auto file = [&](const QString& name) { return QUrl::fromLocalFile(root.path(name)); };
    const QList<QPair<QUrl, bool>> cases{
        {file(QStringLiteral("missing.png")), false},
        {file(QStringLiteral("notes.png")), false},
        // A pipe would block the image loader for good; a folder is no picture; another
        // machine's address is not fetched.
        {file(QStringLiteral("pipe.png")), false},
        {file(QStringLiteral("folder.png")), false},
        {QUrl(QStringLiteral("http://127.0.0.1:9/picture.png")), false},
        {file(mine), true},
    };
    const QRgb skinMiddle = middle();
    for (const auto& [source, isShown] : cases) {
        w.root()->setProperty("sourceCustomBackground", source);
        QTest::qWait(100);
        QTRY_COMPARE(shown(), isShown ? source : skin);
        QCOMPARE(background->property("status").toInt(), 1); // Image.Ready: the picture is there
        QCOMPARE(middle(), isShown ? QColor(Qt::darkMagenta).rgba() : skinMiddle);
    }
    QCOMPARE(probe->property("implicitWidth").toInt(), 40); // a small picture is not enlarged

    // A photo far larger than the window is decoded at the window's size only.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    photo.save(root.path(QStringLiteral("photo.png")));
    const QUrl photoSource = file(QStringLiteral("photo.png"));
    w.root()->setProperty("sourceCustomBackground", photoSource);
    QTRY_COMPARE(shown(), photoSource);
    QCOMPARE(probe->property("implicitWidth").toInt(), 1000); // its own proportions,
    QCOMPARE(probe->property("implicitHeight").toInt(), 750); // covering the window
    QCOMPARE(middle(), QColor(Qt::darkCyan).rgba());

    w.item("globalSetting")->setProperty("isCustomBackground", false);
    QCOMPARE(shown(), skin);
    QCOMPARE(middle(), skinMiddle);
}

void tst_Window::environmentIsBackgroundAndFrameAsOnePicture()
{
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const QSize window(100, 70);
    // A frame as the skins ship it: a palette picture, transparent but for a rule, one
    // dot in the last rows (a band of its own when painted) and a half-transparent dot.
    QImage frame(window, QImage::Format_Indexed8);
    frame.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 128)});
    frame.fill(0);
    for (int x = 10; x < 90; ++x)
        frame.setPixel(x, 33, 1);
    frame.setPixel(99, 69, 1);
    frame.setPixel(5, 5, 2);
    QVERIFY(frame.save(path("frame.png")));
    QImage small(4, 3, QImage::Format_RGB32);
    small.fill(Qt::green);
    QVERIFY(small.save(path("small.png")));
    QImage own(window, QImage::Format_ARGB32); // the skin's own: the window's size, with alpha
    own.fill(Qt::yellow);
    own.setPixel(0, 0, qRgba(0, 0, 0, 0)); // a rounded corner
    QVERIFY(own.save(path("own.png")));

    struct Case
    {
        const char* background;
        QRgb middle;
        QRgb corner;
    };
    const Case cases[]{
        {"small.png", QColor(Qt::green).rgba(), QColor(Qt::green).rgba()}, // stretched over it all
        {"own.png", QColor(Qt::yellow).rgba(), 0},                         // its transparent corner kept
        {"missing.png", 0, 0},                                             // the frame alone
    };
    for (const Case& c : cases) {
        const QImage picture = EnvironmentPicture::compose(path(c.background), {}, path("frame.png"), window)
                                   .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture.size(), window);
        QCOMPARE(picture.pixel(50, 50), c.middle);
        QCOMPARE(picture.pixel(0, 0), c.corner);
        QCOMPARE(picture.pixel(50, 33), qRgba(255, 0, 0, 255));
        QCOMPARE(picture.pixel(99, 69), qRgba(255, 0, 0, 255));
        if (c.middle) // blue at half strength over the background
            QVERIFY(qAbs(qBlue(picture.pixel(5, 5)) - (128 + qBlue(c.middle) / 2)) <= 1);
    }
    // No frame: the background alone; a photo decoded smaller first still fills it.
    const QImage alone = EnvironmentPicture::compose(path("own.png"), {}, path("missing.png"), window);
    QCOMPARE(alone.convertToFormat(QImage::Format_ARGB32).pixel(50, 33), QColor(Qt::yellow).rgba());
    const QImage decoded = EnvironmentPicture::compose(path("own.png"), {10, 7}, {}, window);
    QCOMPARE(decoded.size(), window);
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32).pixel(50, 50), QColor(Qt::yellow).rgba());
}

void tst_Window::closeButtonShrinksThenEnds()
{
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    qreal heightAtClose = -1;
    connect(&w.program->window(), &QObject::destroyed, this, [] {});
    QTimer::singleShot(0, [&] { w.click(w.item("closeButton")); });
    QTimer::singleShot(8000, [] { QCoreApplication::exit(99); });
    QObject::connect(w.root(), &QQuickItem::heightChanged, [&] {
        if (w.program->window().isVisible())
            heightAtClose = w.root()->height();
    });
    QCOMPARE(QCoreApplication::exec(), 0); // the window closed and the event loop ended
    QCOMPARE(heightAtClose, 0.0);          // the scene had shrunk to nothing first
    QVERIFY(!w.program->window().isVisible());
}

void tst_Window::bottomBarLabelsBelongToTheirButtons()
{
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    QQuickItem* bar = w.item("menuDown");
    QSignalSpy resets(bar, SIGNAL(btnTotalResetClicked()));
    QSignalSpy saves(bar, SIGNAL(btnTotalApplyClicked()));
    w.click(w.item("resetAllLabel"));
    QCOMPARE(resets.size(), 1);
    QTRY_VERIFY(w.view()->isEnabled()); // the reset's busy lock is over
    w.click(w.item("applyAllLabel"));
    QCOMPARE(saves.size(), 1);
    // Hovering a label shows its button hovered.
    QTest::mouseMove(w.view(), w.item("resetAllLabel")->mapToScene(QPointF(3, 3)).toPoint());
    QTRY_VERIFY(w.item("resetAllButton")->property("hot").toBool());
}

namespace {

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// How well the text of an area stands out, as a reader sees it: the contrast ratio
// between the area's most common colour (its background) and the colour furthest from
// it in brightness (the cores of the glyphs). 1 is invisible, 21 black on white.
double textContrast(const QImage& area)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();
    const double b = luminance(background);
    double ratio = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double l = luminance(it.key());
        ratio = std::max(ratio, (std::max(l, b) + 0.05) / (std::min(l, b) + 0.05));
    }
    return ratio;
}

} // namespace

// Offscreen (as on Wayland without X11) there is no system-wide input: the status line
// says so at start, and the first news of the mouse takes its place.
void tst_Window::focusOnlyInputIsSaidUntilTheMouseHasNews()
{
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    QCOMPARE(QByteArray(w.program->input().sourceName()), QByteArray("focus"));
    QQuickItem* line = w.item("deviceStatusLine");
    QCOMPARE(line->property("text").toString(),
             QStringLiteral("Keys are captured only while this window has the focus"));
    w.click(w.item("applyAllButton"));
    QTRY_COMPARE(line->property("text").toString(), QStringLiteral("Saved to the mouse"));
}

void tst_Window::fileDialogIsReadable_data()
{
    QTest::addColumn<int>("skin");
    QTest::newRow("skin 1") << 1;
    QTest::newRow("skin 2") << 2;
}

// The profile SAVE's real dialog, in each skin: its labels, the typed name and the
// listed files must be legible (the window's translucent style once drew them black on
// black). The picture is left in the test's folder for a person to look at.
void tst_Window::fileDialogIsReadable()
{
    QFETCH(int, skin);
    DataRoot root;
    prepareRoot(root);
    root.write(QStringLiteral("modules/setting/apConfig.bin"),
               root.read(QStringLiteral("modules/setting/apConfig.bin"))
                   .replace("\n1=1\n", "\n1=" + QByteArray::number(skin) + "\n"));
    // A home without a desktop folder: the dialog starts there and lists one profile.
    QTemporaryDir home;
    QVERIFY(QFile(home.filePath(QStringLiteral("p01.pf"))).open(QIODevice::WriteOnly));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    Answers answers;
    Window w;
    QVERIFY(w.start());

    QImage picture;
    QList<std::pair<QString, double>> contrasts;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        auto* files = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        if (!files || !files->model() || files->model()->rowCount(files->rootIndex()) == 0)
            return; // the folder is still being read
        poll.stop();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QStringLiteral("my profile"));
        QTest::qWait(100);
        picture = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QList<QWidget*> parts{files};
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                parts << label;
        parts << dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        for (QWidget* part : parts) {
            if (!part)
                continue;
            const QRect area(part->mapTo(dialog, QPoint(0, 0)), part->size());
            contrasts.append({part->objectName(), textContrast(picture.copy(area))});
        }
        dialog->reject();
    });
    poll.start(50);
    w.view()->saveProfile(0);
    qputenv("HOME", oldHome);
    QVERIFY2(!picture.isNull(), "no file dialog was shown");
    picture.save(QCoreApplication::applicationDirPath() +
                 QStringLiteral("/file-dialog-skin%1.png").arg(skin));
    QVERIFY(contrasts.size() >= 3); // the file list, "Look in:" and "File name:" at least
    for (const auto& [part, ratio] : contrasts)
        qInfo("%s: contrast %.1f", qPrintable(part), ratio);
    for (const auto& [part, ratio] : contrasts)
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: contrast %2").arg(part).arg(ratio)));
}

void tst_Window::logoOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened"); // empty: nothing opened
    QTest::newRow("https") << "https://example.org/help"
                           << "https://example.org/help";
    QTest::newRow("http") << "http://example.org"
                          << "http://example.org";
    QTest::newRow("the help page") << "file:modules/help/index.html"
                                   << "<root>/modules/help/index.html";
    QTest::newRow("another local file") << "file:///usr/share/applications/x.desktop"
                                        << "";
    QTest::newRow("a relative file") << "file:modules/setting/p1.bin"
                                     << "";
    QTest::newRow("ftp") << "ftp://example.org"
                         << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("no host") << "http://"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Window::logoOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    Opener opener;
    w.item("globalSetting")->setProperty("_Url", address);
    w.click(w.item("logo"));
    if (opened.isEmpty()) {
        QCOMPARE(opener.opened, QList<QUrl>());
    } else if (opened.startsWith(QLatin1String("<root>"))) {
        QCOMPARE(opener.opened.size(), 1);
        QCOMPARE(opener.opened[0].toLocalFile(), QDir::current().absoluteFilePath(opened.mid(7)));
    } else {
        QCOMPARE(opener.opened, QList<QUrl>{QUrl(opened)});
    }
}

// The texts' "【 】" come from the program's own small font behind the Latin one, not
// from a whole CJK font, and the Latin letters from the same font as before.
void tst_Window::bracketsComeFromTheProgramsOwnFont()
{
    const QString latin = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    QVERIFY(!MarksFont::install(QStringLiteral("no such font.ttf"), {QStringLiteral("Arial")}));
    QVERIFY(MarksFont::install(DataRoot::sourceModules() + QStringLiteral("/fonts/t6marks.ttf"),
                               {QStringLiteral("Arial")}));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), latin);

    QTextLayout layout(QStringLiteral("KEY【 PRESS ANY 】"), QFont(QStringLiteral("Arial")));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families << run.rawFont().familyName().toLower(); // substitutes are kept in lower case
    families.removeDuplicates();
    families.sort();
    QCOMPARE(families, (QStringList{latin.toLower(), QStringLiteral("t6 marks")}));
}

QTEST_MAIN(tst_Window)
#include "tst_window.moc"
