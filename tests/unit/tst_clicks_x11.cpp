// Clicks that come faster than the mouse takes commands, through a real X server: ten
// palette colours picked on the lighting page's strip 100 ms apart must all reach the
// mouse, in the order clicked, with no failed command. It also prints how long after
// the last click its colour landed (bench/run.sh shows that figure).

#include "Answers.h"
#include "WindowOnMouse.h"
#include "WireTrace.h"
#include "XClicks.h"
#include "device/hid/HidTrace.h"

#include <thread>

namespace {

QStringList failures;
QtMessageHandler testHandler = nullptr;

void keepFailures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("cmd Failed")))
        failures << message;
    testHandler(type, context, message);
}

} // namespace

class tst_ClicksX11 : public QObject
{
    Q_OBJECT

private slots:
    void paletteClicksReachTheMouseInOrder();
};

void tst_ClicksX11::paletteClicksReachTheMouseInOrder()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    DataRoot root;
    prepareRoot(root);
    Answers answers;
    Window w;
    QVERIFY(w.start());
    QQuickItem* page = w.page("pageColor");
    w.js(page, QStringLiteral("pageArea.show(2)"));
    QTRY_VERIFY(page->isVisible() && w.item("pageArea")->property("contentX").toReal() == 0);
    QTest::qWait(300);
    const QString traceFile = root.path(QStringLiteral("clicks.trace"));
    w.view()->hidThread()->setTrace(std::make_shared<HidTrace>(traceFile));
    testHandler = qInstallMessageHandler(keepFailures);

    QQuickItem* strip = w.item(w.item(page, "palette"), "strip");
    std::vector<QPoint> points;
    QList<QByteArray> clicked;
    for (int i = 0; i < 10; ++i) {
        const int x = 6 + 8 * i;
        points.push_back(strip->mapToGlobal(QPointF(x, strip->height() / 2)).toPoint());
        // The strip's gradient starts one pixel in.
        const QVariantList rgb = w.js(strip, QStringLiteral("colorAt(%1, width - 2)").arg(x - 1)).toList();
        const char bytes[3] = {char(rgb.value(0).toInt()), char(rgb.value(1).toInt()),
                               char(rgb.value(2).toInt())};
        clicked << QByteArray(bytes, 3);
    }
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> lastClick{0};
    std::thread person([&] { clickThroughX(points, 100, clock, lastClick); });
    const auto onTheMouse = [&] {
        const auto colours = w.hid->mouse().memory().lightingColours;
        return QByteArray(reinterpret_cast<const char*>(colours.data()), 3);
    };
    const bool landed = QTest::qWaitFor([&] { return onTheMouse() == clicked.last(); }, 10000);
    // The figure bench/run.sh reports.
    qInfo("the last colour landed %.1f ms after its click", (clock.nsecsElapsed() - lastClick.load()) / 1e6);
    person.join();
    QTRY_VERIFY(w.view()->hidThread()->isIdle);
    w.view()->hidThread()->setTrace({});
    qInstallMessageHandler(testHandler);

    QList<QByteArray> sent;
    for (const TraceLine& line :
         callsOf(readTrace(traceFile), QStringLiteral("cmd"), QStringLiteral("write")))
        sent << line.bytes.mid(1, 3); // after the report ID: colour 0
    QCOMPARE(sent, clicked);
    QVERIFY(landed);
    QCOMPARE(failures, QStringList());
}

int main(int argc, char* argv[])
{
    // A real window on the X server, which the clicks reach as a person's do.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_ClicksX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clicks_x11.moc"
