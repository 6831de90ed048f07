// Saving: the program's INI text is the settings class's own, and no save on a full
// disk, a disk that fills up midway or a read-only folder changes the file it would
// replace; the user is told once.
#include "DataRoot.h"
#include "common/Dialogs.h"
#include "common/FileReplace.h"
#include "common/SaveFailure.h"
#include "macro/MacroStore.h"
#include "macro/MacroTransfer.h"
#include "settings/AppConfig.h"
#include "settings/ProfileStore.h"
#include "settings/ProfileTransfer.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Whether the test runs in a mount namespace of its own, where it may mount the small
// file systems the fault cases need.
bool s_canMount = false;

#ifdef Q_OS_LINUX
// Opens the file write-only and writes the whole text with one write call; returns true only when
// the open succeeded and the call wrote every byte. Used below for the proc files that set up the
// user namespace.
bool writeProcFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Must run before any thread starts.
bool enterOwnMountNamespace()
{
    // The ids are read before unshare because the maps written below must name the ids outside the
    // new user namespace, and inside it they are unmapped until the maps exist.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    // Creating a user namespace together with the mount namespace gives an unprivileged process
    // the right to mount inside it; if the kernel refuses, this returns false and the mount-based
    // fault cases skip.
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    // An unprivileged process may write gid_map only after setgroups is denied; if this write
    // fails, the gid_map write below fails too and this returns false.
    writeProcFile("/proc/self/setgroups", "deny");
    // Each map line "id id 1" maps the one outer id to itself, so files the test creates keep the
    // user's own owner.
    if (!writeProcFile("/proc/self/uid_map",
                       QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
        !writeProcFile("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
        return false;
    // Makes every mount below / private, recursively, so the tmpfs mounts the test makes stay
    // inside this namespace; true only when every step succeeded.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
#endif

// Reads every file under the folder, hidden ones and subfolders included, into a map keyed by path
// relative to the folder; QMap keeps the keys sorted, so two snapshots compare key by key in
// order.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

// The three ways the data folder refuses a save.
enum class Fault
{
    DiskFull,
    FillsUpMidway,
    ReadOnly
};

// The data folder (./modules) of a DataRoot on a faulty file system. DiskFull and
// ReadOnly put the folder's files on a small tmpfs of their own, filled up or mounted
// read-only; FillsUpMidway lets writes fail after a few bytes (a file size limit, the
// same failure as a disk that fills up during the write).
class FaultyData
{
public:
    // Sets the fault up at once and undoes it in the destructor, so its lifetime is the span
    // during which saves fail.
    FaultyData(const QString& folder, Fault fault) : m_folder(folder), m_fault(fault)
    {
#ifdef Q_OS_LINUX
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // process; the limit is process-wide, so any file written while this object lives stops at
        // 16 bytes. It needs no mount, so it returns before the s_canMount check.
        if (fault == Fault::FillsUpMidway) {
            signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &m_limit);
            rlimit limit = m_limit;
            limit.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &limit);
            return;
        }
        // Without a mount namespace nothing is mounted and isReady reports false, so the test
        // skips.
        if (!s_canMount)
            return;
        // The snapshot is taken before mounting because the tmpfs hides what the folder held; it
        // is copied back in so the save meets the same files it would on disk.
        const QMap<QString, QByteArray> files = filesUnder(folder);
        m_mounted = mount("t6test", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") == 0;
        if (!m_mounted)
            return;
        // Each file is recreated under the mount, its parent folders made first; for example
        // "setting/p3.bin" makes "setting" before writing p3.bin.
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QDir(folder).mkpath(QFileInfo(it.key()).path());
            QFile out(folder + QLatin1Char('/') + it.key());
            out.open(QIODevice::WriteOnly);
            out.write(it.value());
        }
        // Unbuffered 4096-byte writes reach the file system one by one, so the loop ends at the
        // first short write, when the 256k tmpfs has no room left. The filler file stays and
        // appears in both snapshots.
        if (fault == Fault::DiskFull) {
            QFile filler(folder + QStringLiteral("/filler"));
            filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
        } else {
            // Remounted read-only only after the files are copied in, so they can be read but none
            // can be written, created or removed.
            mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
        }
#endif
    }
    // Restores the old size limit and detaches the mount lazily, so files still open on it do not
    // block the unmount; the folder's original contents show again.
    ~FaultyData()
    {
#ifdef Q_OS_LINUX
        if (m_fault == Fault::FillsUpMidway)
            setrlimit(RLIMIT_FSIZE, &m_limit);
        if (m_mounted)
            umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
    }
    bool isReady() const
    {
        // The size-limit fault needs no mount and is always ready.
        return m_fault == Fault::FillsUpMidway || m_mounted;
    }

private:
    QString m_folder;
    Fault m_fault;
    bool m_mounted = false;
#ifdef Q_OS_LINUX
    // The limits as they were before the constructor lowered them, put back by the destructor.
    rlimit m_limit{};
#endif
};

// Answers every file dialog with one path and counts the warning boxes.
class Answers
{
public:
    // The handlers are global to Dialogs: every file request, whatever it asks, gets the same
    // path, and every warning is recorded and answered Ok. The warning handler captures this, so
    // only one Answers should exist at a time.
    explicit Answers(const QString& file)
    {
        Dialogs::setFileHandler([file](const Dialogs::FileRequest&) { return file; });
        Dialogs::setWarningHandler([this](const Dialogs::Warning& warning) {
            m_warnings.append(warning.text);
            return Dialogs::Ok;
        });
    }
    // Both handlers are cleared so a later dialog never calls into a destroyed object.
    ~Answers()
    {
        Dialogs::setFileHandler({});
        Dialogs::setWarningHandler({});
    }
    const QStringList& warnings() const { return m_warnings; }

private:
    QStringList m_warnings;
};

using Save = std::function<bool(const DataRoot&)>;

// A macro file with a [config] section and two [macro] actions; tests replace "65" with "67" to
// get a macro that differs from it.
const QByteArray kMacro =
    "[config]\nindex=-1\ntotal=2\nrepeat=1\ndid=-1\n\n[macro]\n0=65    [Down]\n1=65      [Up]\n";

} // namespace

// Lets Fault values and Save callables travel through QTest data columns.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Save)

class tst_Saving : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesTheSettingsClass_data();
    void writerMatchesTheSettingsClass();
    void failedSaveKeepsTheFile_data();
    void failedSaveKeepsTheFile();
    void macroFilesThatAreNot();
    void importsTakeOnlyTheirKind_data();
    void importsTakeOnlyTheirKind();
    void exportsGetTheirExtension();
};

// Each row gives the starting file text, or none, and the values to set; the test applies them
// with both writers.
void tst_Saving::writerMatchesTheSettingsClass_data()
{
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<QVariantMap>("changes");

    // A null array means no file is created at all, since the test checks isNull, not isEmpty.
    const QByteArray none;
    auto row = [&](const char* name, const QByteArray& initial, const QVariantMap& changes) {
        QTest::newRow(name) << initial << changes;
    };
    row("int", none, {{"sensor/stage_T6", 2}, {"sensor/dpi", -1}});
    row("uint and 64-bit", none, {{"a/u", 4000000000u}, {"a/l", qlonglong(-5)}, {"a/ul", qulonglong(7)}});
    row("bool", none, {{"common/5", false}, {"keydefine_T6/scrollswap", true}});
    row("number from the scene", none, {{"sensor/x", 4.0}, {"sensor/y", 2.5}});
    row("list of numbers", none, {{"keydefine_T6/0", QVariantList{1, 0, 240, 0}}});
    row("list of scene numbers", none, {{"keydefine_T6/0", QVariantList{0.0, 0.0, 4.0, 0.0}}});
    row("one-element list", none, {{"T6/one", QVariantList{8}}});
    row("empty lists", none, {{"a/v", QVariantList{}}, {"a/s", QStringList{}}});
    row("text list", none, {{"common/product_name", QStringList{"Gaming Keyboard", "T6 Gaming Mouse"}}});
    row("text list with commas", none, {{"a/l", QStringList{"a, b", " lead", "trail ", ""}}});
    row("macro actions", none, {{"macro/0", "65    [Down]"}, {"macro/1", "   10   [Delay]"}});
    row("texts that need quotes", none,
        {{"a/comma", "1,2"}, {"a/semi", "a;b"}, {"a/eq", "k=v"}, {"a/space", " x "}});
    row("escapes", none,
        {{"a/ctl", QString::fromUtf8("t\tn\nr\rq\"b\\")},
         {"a/hex", QString(QChar(1)) + "a1"},
         {"a/bell", QString::fromUtf8("\a\b\f\v")}});
    row("null character", none, {{"a/nul", QString(QChar(0)) + "0"}});
    row("non-ASCII", none, {{"a/zh", QString::fromUtf8("设置 ä")}, {"a/url", "file:///home/ü/p.png"}});
    row("leading at", none, {{"a/at", "@ByteArray(x)"}, {"a/at2", "@home"}});
    row("empty and invalid", none, {{"a/empty", QString()}, {"a/invalid", QVariant()}});
    row("keys to escape", none,
        {{"a b/c d", 1}, {"sec/sub/key", 2}, {"top", 3}, {"General/x", 4}, {QString::fromUtf8("ü/ö"), 5}});
    row("bytes", none,
        {{"a/bytes", QByteArray("\x01\xff"
                                "ab",
                                4)}});

    // Text in the layout of the shipped files, with a comma-separated list and numbered keys, so
    // the rewrite rows check that existing entries survive a write.
    const QByteArray shipped =
        "[common]\nname=T6 Configurator\nproduct_name=Gaming Keyboard, T6 Gaming Mouse\n"
        "total=3\n0=1\n1=false\n2=file:modules/help/index.html\n\n[T6]\ncolorMaxStage=8\n";
    row("rewrite", shipped,
        {{"common/total", 4}, {"common/3", "x"}, {"common/10", 1}, {"T6/colorMaxStage", 6}, {"A/new", 1}});
    // Only zz/touched is added here, so this checks how untouched existing entries are written
    // back.
    row("rewrite unchanged", shipped, {});
    // Mixes a [General] and a [%General] header with a key that has no group and one under a group
    // named General.
    row("general section", "[General]\nb=1\na=2\n[%General]\nc=3\n", {{"z", 1}, {"General/d", 2}});
    // A comment line, spaces around a key and value, and a blank line inside a section.
    row("odd spacing", "; comment\n[s]\n  b = 1 \n\na=2\n", {{"s/c", 3}});
}

void tst_Saving::writerMatchesTheSettingsClass()
{
    // The settings class writes the oracle; the program's writer must give the same
    // bytes, and the settings class must read those bytes back as what was set.
    QFETCH(QByteArray, initial);
    QFETCH(QVariantMap, changes);
    QTemporaryDir dir;
    const QString theirs = dir.filePath(QStringLiteral("theirs.ini"));
    const QString ours = dir.filePath(QStringLiteral("ours.ini"));
    // Both files start from the same bytes, so any difference after saving comes from the writers.
    if (!initial.isNull()) {
        for (const QString& path : {theirs, ours}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(initial);
        }
    }
    {
        QSettings settings(theirs, QSettings::IniFormat);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            settings.setValue(it.key(), it.value());
        // The settings class rewrites a file only when something changed.
        settings.setValue(QStringLiteral("zz/touched"), 1);
        // Flushes now so status reports the result of the write.
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    SettingsFile file(ours);
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        file.setValue(it.key(), it.value());
    file.setValue(QStringLiteral("zz/touched"), 1);
    QVERIFY(file.save());

    QFile a(theirs), b(ours);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Byte for byte: the program's writer must produce exactly the settings class's text.
    QCOMPARE(b.readAll(), a.readAll());

    // The values are compared as strings as each reader sees them, so a writer that matched the
    // bytes but read back differently would still fail.
    const SettingsFile reread(ours);
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        QCOMPARE(reread.value(it.key()).toString(),
                 QSettings(theirs, QSettings::IniFormat).value(it.key()).toString());
}

// Ten save actions crossed with three faults give thirty rows; target is the file the warning must
// name, dialogAnswer the path every file dialog returns, and save must return false.
void tst_Saving::failedSaveKeepsTheFile_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("dialogAnswer");
    QTest::addColumn<Save>("save");

    // Slot index 2 is stored as p3.bin, as exportsGetTheirExtension also compares slot 2's export
    // with p3.bin.
    const QString profile = QStringLiteral("modules/setting/p3.bin");
    const QString apConfig = QStringLiteral("modules/setting/apConfig.bin");
    const QString macro = QStringLiteral("modules/macro/Macro. 001.bin");
    const QString exported = QStringLiteral("modules/export.pf");
    const std::pair<const char*, Fault> faults[] = {{"full disk", Fault::DiskFull},
                                                    {"fills up midway", Fault::FillsUpMidway},
                                                    {"read-only", Fault::ReadOnly}};
    for (const auto& [faultName, fault] : faults) {
        auto row = [&](const char* kind, const QString& target, Save save, const QString& answer = {}) {
            QTest::addRow("%s, %s", kind, faultName) << fault << target << answer << save;
        };
        row("profile setting", profile, [](const DataRoot&) {
            ProfileStore profiles;
            profiles.select(2);
            profiles.current().setValue(QStringLiteral("sensor/stage_T6"), 4);
            return profiles.current().save();
        });
        row("global settings", apConfig, [](const DataRoot&) {
            AppConfig config;
            QVariantList list = config.load();
            list[0] = 0;
            return config.save(list);
        });
        row("global settings reset", apConfig, [](const DataRoot&) { return AppConfig().reset(); });
        row("profile reset", profile, [](const DataRoot&) { return ProfileStore().resetProfile(2); });
        row("profile load", profile, [](const DataRoot& root) {
            return ProfileStore().replaceSlot(2, root.path(QStringLiteral("import.pf")));
        });
        // The export goes through a file dialog whose answer is the export file itself, inside the
        // faulty folder; the lambda returns false because the check is on the files and the
        // warning.
        row(
            "profile export", exported,
            [](const DataRoot&) {
                ProfileStore profiles;
                ProfileTransfer::saveProfile(nullptr, profiles, 2);
                return false;
            },
            exported);
        row("macro save", macro, [](const DataRoot&) {
            return MacroStore([] { return 1u; })
                .save(QStringLiteral("Macro. 001"), {"66    [Down]", "66      [Up]"});
        });
        row("macro binding", macro, [](const DataRoot&) {
            return MacroStore([] { return 1u; }).setConfig(QStringLiteral("Macro. 001"), {3, 2});
        });
        // import.mc lies outside modules, so only the write into Macro. 001 meets the fault.
        row(
            "macro import", macro,
            [](const DataRoot&) {
                MacroTransfer::importInto(nullptr, MacroStore([] { return 1u; }),
                                          QStringLiteral("Macro. 001"));
                return false;
            },
            QStringLiteral("import.mc"));
        // Creating a macro must fail without leaving the new file, checked by name after the
        // comparison.
        row("macro create", QStringLiteral("modules/macro/Macro. 002.bin"),
            [](const DataRoot&) { return !MacroStore([] { return 1u; }).create().isEmpty(); });
    }
}

void tst_Saving::failedSaveKeepsTheFile()
{
    QFETCH(Fault, fault);
    QFETCH(QString, target);
    QFETCH(QString, dialogAnswer);
    QFETCH(Save, save);

    // All files are written before the fault starts; the import files come from shipped pD.bin and
    // kMacro with one value changed, so a successful import would show in the snapshot. They lie
    // outside modules and stay readable under every fault.
    DataRoot root;
    root.installShippedData();
    root.write(QStringLiteral("modules/macro/Macro. 001.bin"), kMacro);
    root.write(QStringLiteral("modules/export.pf"), "old export\n");
    QByteArray imported = root.read(QStringLiteral("modules/setting/pD.bin"));
    imported.replace("stage_T6=2", "stage_T6=3");
    root.write(QStringLiteral("import.pf"), imported);
    root.write(QStringLiteral("import.mc"), QByteArray(kMacro).replace("65", "67"));

    const QString folder = root.path(QStringLiteral("modules"));
    // Dialog answers are resolved against the root, so the export row answers with the real export
    // path.
    Answers answers(root.path(dialogAnswer));
    QMap<QString, QByteArray> before, after;
    {
        // Scoped so the mount and the size limit are lifted before the comparisons and the wait
        // below.
        FaultyData data(folder, fault);
        if (!data.isReady())
            QSKIP("this machine cannot mount a file system for the test");
        before = filesUnder(folder);
        QVERIFY(!save(root));
        // The second snapshot is read while the fault is still in place; reading is unaffected by
        // any of the faults.
        after = filesUnder(folder);
    }
    // Byte for byte what was there, the new file not made, no temporary file left.
    QCOMPARE(after.keys(), before.keys());
    QCOMPARE(after, before);
    QVERIFY(!after.contains(QStringLiteral("macro/Macro. 002.bin")));

    // One box, naming the file.
    QTRY_VERIFY(!SaveFailure::isPending());
    // The wait lets a pending failure report reach the warning handler; once none is pending,
    // exactly one box must have been shown, ending in the target's absolute path.
    QCOMPARE(answers.warnings().size(), 1);
    QVERIFY2(answers.warnings().first().endsWith(QFileInfo(root.path(target)).absoluteFilePath()),
             qPrintable(answers.warnings().first()));
}

void tst_Saving::macroFilesThatAreNot()
{
    DataRoot root;
    const MacroStore store([] { return 1u; });
    // A folder named like a macro file: saving over it must fail and leave it a folder.
    QDir().mkpath(root.path(QStringLiteral("modules/macro/Folder.bin")));
    QVERIFY(!store.save(QStringLiteral("Folder"), {"65    [Down]"}));
    QVERIFY(QFileInfo(root.path(QStringLiteral("modules/macro/Folder.bin"))).isDir());

    // A binding that is not a number is no binding, not slot 0.
    root.write(QStringLiteral("modules/macro/Odd.bin"), "[config]\nindex=abc\ntotal=0\nrepeat=1\ndid=1\n");
    // Both the binding lookup and the first config value report -1 for the unreadable index.
    QCOMPARE(store.index(QStringLiteral("Odd")), -1);
    QCOMPARE(store.loadConfig(QStringLiteral("Odd")).value(0).toInt(), -1);
}

// Five files tried by each import kind make ten rows: a profile is taken only by the profile
// import, a macro only by the macro import, and empty, PNG and plain text files by neither.
void tst_Saving::importsTakeOnlyTheirKind_data()
{
    QTest::addColumn<bool>("profile"); // profile import, else macro import
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("taken");

    // The shipped profile with one value changed, so taking it visibly changes the slot.
    QFile shipped(DataRoot::sourceModules() + QStringLiteral("/setting/pD.bin"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray profile = shipped.readAll();
    profile.replace("stage_T6=2", "stage_T6=3");
    QByteArray png;
    {
        // A small red PNG encoded in memory gives a binary file that is neither profile nor macro.
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    const QByteArray text = "Dear user,\nthis is a letter, not a profile.\n";
    const QByteArray macro = QByteArray(kMacro).replace("65", "67");
    const std::pair<const char*, bool> kinds[] = {{"profile", true}, {"macro", false}};
    for (const auto& [kind, isProfile] : kinds) {
        QTest::addRow("%s import: a profile", kind) << isProfile << profile << isProfile;
        QTest::addRow("%s import: a macro", kind) << isProfile << macro << !isProfile;
        QTest::addRow("%s import: an empty file", kind) << isProfile << QByteArray() << false;
        QTest::addRow("%s import: a PNG", kind) << isProfile << png << false;
        QTest::addRow("%s import: a text", kind) << isProfile << text << false;
    }
}

void tst_Saving::importsTakeOnlyTheirKind()
{
    QFETCH(bool, profile);
    QFETCH(QByteArray, file);
    QFETCH(bool, taken);

    DataRoot root;
    root.installShippedData();
    root.write(QStringLiteral("modules/macro/Macro. 001.bin"), kMacro);
    root.write(QStringLiteral("chosen"), file);
    // Slot index 6 is p7.bin, following the same numbering as index 2 and p3.bin.
    const QString slot =
        profile ? QStringLiteral("modules/setting/p7.bin") : QStringLiteral("modules/macro/Macro. 001.bin");
    const QByteArray before = root.read(slot);

    // Every file dialog answers with the chosen file.
    Answers answers(root.path(QStringLiteral("chosen")));
    if (profile) {
        ProfileStore profiles;
        ProfileTransfer::loadProfile(nullptr, profiles, 6);
    } else {
        MacroTransfer::importInto(nullptr, MacroStore([] { return 1u; }), QStringLiteral("Macro. 001"));
    }
    // Taken byte for byte, or refused with the slot as it was and a box naming the file.
    QCOMPARE(root.read(slot), taken ? file : before);
    // Refused imports show exactly one warning, ending with the chosen file's path; taken ones
    // show none.
    QCOMPARE(answers.warnings().size(), taken ? 0 : 1);
    if (!taken)
        QVERIFY(answers.warnings().first().endsWith(root.path(QStringLiteral("chosen"))));
}

// An export name without an extension gets .pf for a profile and .mc for a macro; a name with an
// extension keeps it unchanged.
void tst_Saving::exportsGetTheirExtension()
{
    DataRoot root;
    root.installShippedData();
    root.write(QStringLiteral("modules/macro/Macro. 001.bin"), kMacro);
    {
        Answers answers(root.path(QStringLiteral("mine")));
        ProfileStore profiles;
        ProfileTransfer::saveProfile(nullptr, profiles, 2);
        MacroTransfer::exportFrom(nullptr, MacroStore([] { return 1u; }), QStringLiteral("Macro. 001"));
    }
    // The exported profile is the slot file itself, byte for byte.
    QCOMPARE(root.read(QStringLiteral("mine.pf")), root.read(QStringLiteral("modules/setting/p3.bin")));
    QCOMPARE(root.read(QStringLiteral("mine.mc")), kMacro);
    // A name with an extension of its own keeps it.
    Answers answers(root.path(QStringLiteral("mine.ini")));
    ProfileStore profiles;
    ProfileTransfer::saveProfile(nullptr, profiles, 2);
    // The .ini name is used as given and no .pf is appended.
    QVERIFY(QFile::exists(root.path(QStringLiteral("mine.ini"))));
    QVERIFY(!QFile::exists(root.path(QStringLiteral("mine.ini.pf"))));
}

// The mount namespace is entered before QApplication because unshare with a new user namespace
// fails in a process that already runs more than one thread.
int main(int argc, char** argv)
{
#ifdef Q_OS_LINUX
    s_canMount = enterOwnMountNamespace();
#endif
    QApplication app(argc, argv);
    tst_Saving test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_saving.moc"
