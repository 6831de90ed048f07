// Two costs of issue-5 features:
//  - encoding a full mouse macro (62 key events, 128 bytes);
//  - a key event from the X server to the queued call into the scene: keys are
//    injected by a second process with XTest, and the CPU time this process spends
//    per event (reading it from the server, translating, queueing, running the queued
//    call) is measured on its GUI thread. Needs an X server (bench/run.sh uses Xvfb).

#include "app/input/GlobalInputHook.h"
#include "macro/MacroEncoder.h"
#include "macro/MacroStore.h"
#include "settings/KeyNames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
// Xlib names that clash with Qt.
#undef Bool
#undef None
#undef Status

#include <ctime>

namespace {

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int inject(int pairs)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    for (int i = 0; i < pairs; ++i) {
        XTestFakeKeyEvent(display, 38, 1, CurrentTime);
        XTestFakeKeyEvent(display, 38, 0, CurrentTime);
        if (i % 50 == 0)
            XSync(display, 0);
    }
    XSync(display, 0);
    XCloseDisplay(display);
    return 0;
}

// Receives the queued calls, like the view's root functions.
class Scene : public QObject
{
    Q_OBJECT
public:
    int received = 0;
    Q_INVOKABLE void detectKeyboard(bool, int) { ++received; }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && QByteArray(argv[1]) == "--inject")
        return inject(atoi(argv[2]));
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    KeyNames::build();
    QStringList macro;
    for (int i = 0; i < 31; ++i)
        macro << QStringLiteral("A") + QLatin1String(MacroStore::kDownTag)
              << QStringLiteral("A") + QLatin1String(MacroStore::kUpTag);
    const int encodes = 20000;
    QElapsedTimer clock;
    clock.start();
    qsizetype bytes = 0;
    for (int i = 0; i < encodes; ++i)
        bytes += MacroEncoder::encode(macro, 1).size();
    out << QStringLiteral("encoding a full 128-byte mouse macro: %1 us (%2 bytes)\n")
               .arg(clock.nsecsElapsed() / 1e3 / encodes, 0, 'f', 2)
               .arg(bytes / encodes);

    Scene scene;
    GlobalInputHook hook(false);
    if (QByteArray(hook.sourceName()) != "x11") {
        out << "no X server: key path not measured\n";
        return 0;
    }
    hook.setKeyboardCallback(
        [](uchar usage, bool isDown, void* context) {
            QMetaObject::invokeMethod(static_cast<Scene*>(context), "detectKeyboard", Qt::QueuedConnection,
                                      Q_ARG(bool, isDown), Q_ARG(int, usage));
        },
        &scene);
    const int pairs = 2000;
    double cpuStart = 0;
    QProcess injector;
    QTimer::singleShot(0, [&] {
        cpuStart = threadCpuMs();
        injector.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--inject"), QString::number(pairs)});
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (scene.received >= 2 * pairs)
            app.quit();
    });
    watch.start(1);
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    app.exec();
    const double cpu = threadCpuMs() - cpuStart;
    out << QStringLiteral(
               "key event, X server to the queued scene call: %1 us of our CPU per event (%2 events)\n")
               .arg(cpu * 1e3 / qMax(1, scene.received), 0, 'f', 1)
               .arg(scene.received);
    injector.waitForFinished();
    return scene.received >= 2 * pairs ? 0 : 1;
}

#include "bench_input.moc"
