#pragma once

#include "DataRoot.h"
#include "app/Program.h"
#include "app/Widget.h"
#include "app/myQQuickView.h"
#include "device/LinkFlags.h"
#include "device/hid/HidBackend.h"
#include "device/virtual/VirtualHid.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>
#include <memory>

// The whole window in process, offscreen, on a virtual mouse of its own.

// Items made by a Repeater are children of the view's item tree, not of the object
// tree findChild walks.
inline QQuickItem* findItem(QQuickItem* from, const QString& name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// A data root with the shipped data and skins, animations switched off (so that
// the start-up is over in moments), and the language chosen by its menu position.
inline void prepareRoot(DataRoot& root, int language = 2)
{
    root.installShippedData();
    root.installSkins();
    QByteArray config = root.read(QStringLiteral("modules/setting/apConfig.bin"));
    config.replace("\n3=0\n", "\n3=1\n");
    config.replace("\n4=2\n", "\n4=" + QByteArray::number(language) + "\n");
    root.write(QStringLiteral("modules/setting/apConfig.bin"), config);
}

struct Window
{
    explicit Window(const QString& mouseOptions = {})
    {
        LinkFlags::reset();
        hid = std::make_shared<VirtualHid>(VirtualOptions::parse(mouseOptions));
        HidBackend::setCurrent(hid);
        program = std::make_unique<Program>(*qApp);
    }
    ~Window()
    {
        program.reset();
        LinkFlags::reset();
    }

    bool start()
    {
        if (!program->start())
            return false;
        // Powered on: the profile menu has come to rest.
        return QTest::qWaitFor([this] { return item("menuProf")->isVisible() && item("menuUp")->y() == 0; },
                               5000);
    }

    myQQuickView* view() { return program->window().view(); }
    QQuickItem* root() { return view()->rootObject(); }
    QQuickItem* item(const char* name) { return findItem(root(), QLatin1String(name)); }
    QQuickItem* item(QQuickItem* within, const char* name) { return findItem(within, QLatin1String(name)); }

    // A function page by its object name, made now if it has not been shown yet (the
    // window makes a page when it is first needed).
    QQuickItem* page(const char* name)
    {
        static const QStringList order{QStringLiteral("pageKeydefine"), QStringLiteral("pageMacro"),
                                       QStringLiteral("pageColor"), QStringLiteral("pageSensor")};
        const auto index = order.indexOf(QLatin1String(name));
        if (index < 0)
            return nullptr;
        js(item("main_T6"), QStringLiteral("page(%1)").arg(index));
        return item(name);
    }

    void click(QQuickItem* target, Qt::MouseButton button = Qt::LeftButton)
    {
        QVERIFY(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view(), button, Qt::NoModifier, centre.toPoint());
    }

    // Evaluates JavaScript as a function of the item would, with its ids in scope.
    QVariant js(QQuickItem* scope, const QString& code)
    {
        QQmlExpression expression(qmlContext(scope), scope, code);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            qWarning("%s: %s", qPrintable(code), qPrintable(expression.error().toString()));
        return result;
    }

    std::shared_ptr<VirtualHid> hid;
    std::unique_ptr<Program> program;
};
