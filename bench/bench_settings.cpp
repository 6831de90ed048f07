// Settings costs: opening the application config and the profile files when the view
// is built (each round on its own copy of the shipped data, so that no file is read
// from an earlier round's cache), and a page refresh's worth of bridge reads on the
// virtual mouse: the key page's sixteen getKeydefine and the sensor page's reads.

#include "app/myQQuickView.h"
#include "device/DeviceTable.h"
#include "device/Hid_Thread.h"
#include "device/LinkFlags.h"
#include "device/virtual/VirtualHid.h"
#include "settings/AppConfig.h"
#include "settings/ProfileStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void installData(const QString& root, const QString& modules)
{
    for (const QString& folder : {QStringLiteral("setting"), QStringLiteral("i18n")}) {
        QDir().mkpath(root + QStringLiteral("/modules/") + folder);
        const QDir from(modules + QLatin1Char('/') + folder);
        for (const QString& name : from.entryList(QDir::Files))
            QFile::copy(from.filePath(name),
                        root + QStringLiteral("/modules/") + folder + QLatin1Char('/') + name);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString modules = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("modules");
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 15;
    QTextStream out(stdout);

    std::vector<double> opening;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir dir;
        installData(dir.path(), modules);
        QDir::setCurrent(dir.path());
        QElapsedTimer clock;
        clock.start();
        {
            AppConfig config;
            ProfileStore profiles;
            // QSettings reads a file when it is first asked for a value: ask every one.
            config.load();
            for (int slot = 0; slot < ProfileStore::kSlots; ++slot)
                profiles.slot(slot).value(QStringLiteral("sensor/stage_T6"));
            ProfileStore::loadDefaultProfile(3);
            opening.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    out << QStringLiteral("opening apConfig + 10 slots + pD: median %1 ms, max %2 ms (%3 rounds)\n")
               .arg(median(opening), 0, 'f', 3)
               .arg(*std::max_element(opening.begin(), opening.end()), 0, 'f', 3)
               .arg(rounds);

    QTemporaryDir dir;
    installData(dir.path(), modules);
    QDir::setCurrent(dir.path());
    LinkFlags::encode = true;
    SecrecyCode::store(QStringLiteral("582017"));
    auto hid = std::make_shared<VirtualHid>();
    Hid_Thread link(nullptr, hid);
    QSettings table(QStringLiteral(":/DevInfo.ini"), QSettings::IniFormat);
    link.updateDevices(DeviceTable::read(table, {}));
    myQQuickView view;
    view.setHidThread(&link);
    std::vector<double> refresh;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        for (int k = 0; k < 16; ++k)
            view.getKeydefine(k);
        view.getSensorType();
        view.chkIsLogoLedWork();
        view.ui_91H_SyncDPI();
        view.ui_81H_GetReportRate();
        view.getCursorSpeed();
        view.getVerticalScrollLines();
        view.getDoubleClickSpeed();
        view.ui_8BH_GetCurrentDPIStage();
        view.ui_91H_GetDPISet();
        view.ui_90H_GetLED8StageColor(1);
        view.ui_90H_GetLED8StageColor(2);
        refresh.push_back(clock.nsecsElapsed() / 1e6);
    }
    out << QStringLiteral("page refresh reads (16 keys + sensor page): median %1 ms, max %2 ms\n")
               .arg(median(refresh), 0, 'f', 3)
               .arg(*std::max_element(refresh.begin(), refresh.end()), 0, 'f', 3);
    const bool met = median(opening) < 10 && median(refresh) < 5;
    out << (met ? "goal met: opening < 10 ms, refresh < 5 ms\n" : "GOAL MISSED\n");
    return met ? 0 : 1;
}
