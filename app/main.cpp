#include "CommandLine.h"
#include "FrameProbe.h"
#include "MarksFont.h"
#include "Program.h"
#include "Screenshot.h"
#include "Widget.h"
#include "device/hid/HidBackend.h"
#include "myQQuickView.h"

#include <QApplication>
#include <QQuickWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[])
{
#ifdef __GLIBC__
    // The skin images are decoded on Qt's image thread and converted once more for
    // painting; the decoded buffer is freed at once. glibc then raises its mmap threshold
    // to that size, so every later image buffer lands in a thread arena and stays
    // resident after it is freed. A fixed threshold hands large buffers back to the
    // system when freed: about 5 MiB less at the peak (bench/bench_window).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (const auto status = CommandLine::answerEarly(arguments))
            return *status;
    }
    // The scene is small and flat: the software renderer shows the first frame about
    // three times sooner than OpenGL (see bench/), and needs no GL driver. The usual Qt
    // variables still choose another backend.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    if (const auto status = CommandLine::check(app.arguments()))
        return *status;
    QStringList warnings;
    HidBackend::select(app.arguments(), &warnings);
    for (const QString& warning : warnings)
        qWarning("%s", qPrintable(warning));

    Program::enterDataRoot();
    // "Arial": the English texts' family, and the one the profile menu names itself.
    MarksFont::install(QStringLiteral("modules/fonts/t6marks.ttf"), {QStringLiteral("Arial")});
    const Screenshot screenshot(CommandLine::screenshotOptions(app.arguments()));
    screenshot.prepare();
    Program program(app);
    // No mouse: the link has shown its warning; there is no window whose closing
    // would end the event loop.
    if (FrameProbe::requested())
        FrameProbe::attach(program.window().view()->quickWindow());
    if (!program.start())
        return 1;
    screenshot.schedule(program);
    return app.exec();
}
