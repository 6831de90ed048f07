// Ten palette colours clicked on the lighting page's colour strip within one second, as
// a person clicks: real X input injected with XTest from another thread, 100 ms apart,
// into the running window on the virtual mouse. Every colour must reach the mouse, in
// the order clicked, with no failed command; printed: how long after the last click
// its colour landed. Needs an X display (bench/run.sh gives it one).

#include "DataRoot.h"
#include "WindowOnMouse.h"
#include "WireTrace.h"
#include "XClicks.h"
#include "device/Hid_Thread.h"
#include "device/hid/HidTrace.h"

#include <QTextStream>
#include <thread>

namespace {

QStringList failures;

void keepFailures(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("cmd Failed")))
        failures << message;
    fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        out << "needs an X display\n";
        return 2;
    }
    DataRoot root;
    prepareRoot(root);
    Window w;
    if (!w.start())
        return 2;
    Hid_Thread* link = w.view()->hidThread();
    QQuickItem* page = w.item("pageColor");
    w.js(page, QStringLiteral("pageArea.show(2)"));
    if (!QTest::qWaitFor(
            [&] { return page->isVisible() && w.item("pageArea")->property("contentX").toReal() == 0; }))
        return 2;
    QTest::qWait(300);

    QQuickItem* palette = w.item(page, "palette");
    const QString traceFile = root.path(QStringLiteral("clicks.trace"));
    link->setTrace(std::make_shared<HidTrace>(traceFile));
    qInstallMessageHandler(keepFailures);

    QQuickItem* strip = w.item(palette, "strip");
    std::vector<QPoint> targets;
    for (int i = 0; i < 10; ++i)
        targets.push_back(strip->mapToGlobal(QPointF(6 + 8 * i, strip->height() / 2)).toPoint());
    std::atomic<qint64> lastClick{0};
    QElapsedTimer clock;
    clock.start();
    fprintf(stderr, "WINDOW %d %d\n", w.view()->window()->x(), w.view()->window()->y());
    std::thread person([&] { clickThroughX(targets, 100, clock, lastClick); });
    // The colour the last click picks is what the strip gives at its place.
    const QVariantList expectedLast =
        w.js(strip, QStringLiteral("colorAt(%1, width - 2)").arg(6 + 8 * 9 - 1)).toList();
    const bool landed = QTest::qWaitFor(
        [&] {
            const auto colours = w.hid->mouse().memory().lightingColours;
            return lastClick.load() > 0 && colours[3 * 0] == expectedLast.value(0).toInt() &&
                   colours[1] == expectedLast.value(1).toInt() &&
                   colours[2] == expectedLast.value(2).toInt() && link->isIdle &&
                   clock.nsecsElapsed() > lastClick.load();
        },
        10000);
    const double lastLanded = (clock.nsecsElapsed() - lastClick.load()) / 1e6;
    person.join();
    fprintf(stderr, "WINDOW %d %d\n", w.view()->window()->x(), w.view()->window()->y());
    QTest::qWait(200);
    link->setTrace({});
    qInstallMessageHandler(nullptr);

    // Each 10H payload on the wire, in order: colour 0's red, green, blue.
    QList<QByteArray> written;
    for (const TraceLine& line :
         callsOf(readTrace(traceFile), QStringLiteral("cmd"), QStringLiteral("write")))
        written << line.bytes.mid(1, 3);
    QList<QByteArray> expected;
    for (int i = 0; i < 10; ++i) {
        const QVariantList rgb =
            w.js(strip, QStringLiteral("colorAt(%1, width - 2)").arg(6 + 8 * i - 1)).toList();
        const char bytes[3] = {char(rgb.value(0).toInt()), char(rgb.value(1).toInt()),
                               char(rgb.value(2).toInt())};
        expected << QByteArray(bytes, 3);
    }
    const bool inOrder = written == expected;
    out << "ten palette clicks within one second: " << written.size() << " of 10 on the mouse"
        << (inOrder ? ", in the order clicked" : ", NOT IN THE ORDER CLICKED") << ", " << failures.size()
        << " failed; the last landed " << QString::number(lastLanded, 'f', 1) << " ms after its click\n";
    if (!inOrder) {
        out << "  sent:    ";
        for (const QByteArray& c : written)
            out << c.toHex() << ' ';
        out << "\n  clicked: ";
        for (const QByteArray& c : expected)
            out << c.toHex() << ' ';
        out << '\n';
    }
    const bool met = landed && inOrder && failures.isEmpty();
    out << (met ? "goal met\n" : "GOAL MISSED\n");
    return met ? 0 : 1;
}
