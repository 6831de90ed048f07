// Where the program keeps its files: beside a portable program, or in the user's data
// folder seeded from an installed copy, never overwriting what the user has.

#include "common/Paths.h"
#include "settings/DataRoots.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates any missing parent folders first, so callers can name files deep inside a tree that does
// not exist yet. A failed open records a test failure and returns from this helper only; the
// calling test goes on.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unreadable or absent file yields the marker "<missing>" rather than an empty array, so a
// comparison fails with a readable value and never matches an empty expected content.
QByteArray content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An installed tree under root: bin/ and share/t6config/modules with its starter files.
QString install(const QString& root)
{
    // Lays out the installed copy: apConfig.bin, the factory profile pD.bin and the ten slots
    // p1.bin to p10.bin, each holding text that names its source, plus an empty bin folder beside
    // share. The returned path is the data folder that locate should report for this tree.
    const QString setting = root + "/share/t6config/modules/setting/";
    put(setting + "apConfig.bin", "installed apConfig");
    put(setting + "pD.bin", "factory profile");
    for (int slot = 1; slot <= 10; ++slot)
        put(setting + QStringLiteral("p%1.bin").arg(slot), "installed p" + QByteArray::number(slot));
    QDir().mkpath(root + "/bin");
    return root + "/share/t6config";
}

} // namespace

class tst_DataRoots : public QObject
{
    Q_OBJECT

private slots:
    void locate_data();
    void locate();
    void firstStartSeedsEveryStarterFile();
    void seedingKeepsWhatTheUserHasAndCompletesAnInterruptedOne();
    void unwritableUserFolderFallsBackToTheInstalledDefaults();
};

void tst_DataRoots::locate_data()
{
    // The data and user columns are patterns: a leading P, R or H stands for the program folder,
    // the temporary root or the home folder, and seeded is whether a first start must copy starter
    // files.
    QTest::addColumn<QString>("tree"); // what stands where
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("seeded");
    // A modules folder holding apConfig.bin beside the program makes the program folder the data
    // folder and its modules folder the user folder, with nothing to seed.
    QTest::newRow("build tree or portable copy") << "portable"
                                                 << "P"
                                                 << "P/modules" << false;
    // With share/t6config under the root, the data is the installed copy and the user folder lies
    // under home, so seeding is needed.
    QTest::newRow("installed under a prefix") << "installed"
                                              << "R/share/t6config"
                                              << "H/t6config/modules" << true;
    // Neither pattern starts with P, R or H, so expand leaves the empty data and the relative
    // "./modules" unchanged.
    QTest::newRow("nothing beside or installed") << "bare"
                                                 << ""
                                                 << "./modules" << false;
}

void tst_DataRoots::locate()
{
    QFETCH(QString, tree);
    QFETCH(QString, data);
    QFETCH(QString, user);
    QFETCH(bool, seeded);
    QTemporaryDir root;
    const QString home = root.filePath("home");
    // The default program folder is root/bin, the folder install() makes as a sibling of share.
    QString program = root.filePath("bin");
    if (tree == "portable") {
        program = root.filePath("portable");
        put(program + "/modules/setting/apConfig.bin", "x");
    } else if (tree == "installed") {
        install(root.path());
    } else {
        QDir().mkpath(program);
    }
    // Only the leading letter stands for a folder: a temporary folder's random name may
    // itself hold "H/" or "P/".
    const auto expand = [&](const QString& path) {
        const QString folder = path.startsWith('P') ? program
                               : path.startsWith('R') ? root.path()
                               : path.startsWith('H') ? home
                                                      : QString();
        // For example "P/modules" with program "/tmp/ab/portable" gives
        // "/tmp/ab/portable/modules"; mid(1) keeps the slash after the letter.
        return folder.isEmpty() ? path : folder + path.mid(1);
    };
    const DataRoots::Layout layout = DataRoots::locate(program, home);
    QCOMPARE(layout.data, expand(data));
    QCOMPARE(layout.user, expand(user));
    QCOMPARE(layout.seeded, seeded);
}

void tst_DataRoots::firstStartSeedsEveryStarterFile()
{
    QTemporaryDir root;
    const QString data = install(root.path());
    // With p5.bin gone from the installed copy, slot 5 must be filled from pD.bin instead.
    QFile::remove(data + "/modules/setting/p5.bin"); // the factory profile stands in
    const DataRoots::Layout layout = DataRoots::locate(root.filePath("bin"), root.filePath("home"));
    QVERIFY(DataRoots::seed(layout));
    QCOMPARE(content(layout.user + "/setting/apConfig.bin"), QByteArray("installed apConfig"));
    QCOMPARE(content(layout.user + "/setting/p1.bin"), QByteArray("installed p1"));
    QCOMPARE(content(layout.user + "/setting/p5.bin"), QByteArray("factory profile"));
    QCOMPARE(content(layout.user + "/setting/p10.bin"), QByteArray("installed p10"));
    // The macro folder is made even though the installed tree has none.
    QVERIFY(QFileInfo(layout.user + "/macro").isDir());
    // The read-only data is not copied.
    QVERIFY(!QFile::exists(layout.user + "/setting/pD.bin"));
}

void tst_DataRoots::seedingKeepsWhatTheUserHasAndCompletesAnInterruptedOne()
{
    QTemporaryDir root;
    install(root.path());
    const DataRoots::Layout layout = DataRoots::locate(root.filePath("bin"), root.filePath("home"));
    // Killed after the settings and two profiles; the user has changed p2 since.
    put(layout.user + "/setting/apConfig.bin", "user's apConfig");
    // p1 already holds the installed bytes, as a completed copy would leave it.
    put(layout.user + "/setting/p1.bin", "installed p1");
    put(layout.user + "/setting/p2.bin", "user's p2");
    QVERIFY(DataRoots::seed(layout));
    QCOMPARE(content(layout.user + "/setting/apConfig.bin"), QByteArray("user's apConfig"));
    QCOMPARE(content(layout.user + "/setting/p2.bin"), QByteArray("user's p2"));
    for (int slot = 3; slot <= 10; ++slot)
        QCOMPARE(content(layout.user + QStringLiteral("/setting/p%1.bin").arg(slot)),
                 "installed p" + QByteArray::number(slot));
    // A second start (a re-install changes the installed copy) changes nothing.
    put(root.filePath("share/t6config/modules/setting/p2.bin"), "new installed p2");
    QVERIFY(DataRoots::seed(layout));
    QCOMPARE(content(layout.user + "/setting/p2.bin"), QByteArray("user's p2"));
}

void tst_DataRoots::unwritableUserFolderFallsBackToTheInstalledDefaults()
{
    QTemporaryDir root;
    const QString data = install(root.path());
    // A data home that cannot hold folders (a file in its place fails even for root).
    put(root.filePath("home"), "not a folder");
    const DataRoots::Layout layout = DataRoots::locate(root.filePath("bin"), root.filePath("home"));
    QString failed;
    // On failure seed reports, through the out-parameter, the folder it could not make.
    QVERIFY(!DataRoots::seed(layout, &failed));
    QCOMPARE(failed, layout.user + "/setting");

    const QString before = QDir::currentPath();
    // enter returns the same failed folder and moves the current directory to the installed data
    // folder, so Paths now points at the read-only defaults; profile(0) is slot p1.
    const QString reported = DataRoots::enter(layout);
    QCOMPARE(reported, failed);
    QCOMPARE(QDir::currentPath(), data);
    QCOMPARE(Paths::apConfig(), data + "/modules/setting/apConfig.bin");
    QCOMPARE(content(Paths::profile(0)), QByteArray("installed p1"));
    // Restores the working folder and the user root used by the bare layout, so later tests start
    // from the defaults.
    QDir::setCurrent(before);
    Paths::setUserRoot(QStringLiteral("./modules"));
}

QTEST_MAIN(tst_DataRoots)
#include "tst_dataroots.moc"
