#pragma once

#include "Answers.h"
#include "DataRoot.h"
#include "VirtualLink.h"
#include "app/myQQuickView.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <memory>

// The QML view on the virtual mouse in a data root of its own with the shipped data,
// for calling ui_View's slots the way the scene does: as JavaScript in its context.
struct ViewOnMouse
{
    explicit ViewOnMouse(const QString& mouseOptions = {}, bool shippedData = true) : link(mouseOptions)
    {
        if (shippedData)
            root.installShippedData();
        view = std::make_unique<myQQuickView>();
        view->setHidThread(link.link.get());
        view->rootContext()->setContextProperty(QStringLiteral("ui_View"), view.get());
    }

    QVariant js(const QString& code)
    {
        QQmlExpression expression(view->rootContext(), nullptr, code);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            qWarning("%s: %s", qPrintable(code), qPrintable(expression.error().toString()));
        return result;
    }

    // A profile slot's file as a fresh reader sees it (QSettings keeps its own cache).
    QByteArray profileText(int slot = 0) const
    {
        return root.read(QStringLiteral("modules/setting/p%1.bin").arg(slot + 1));
    }

    DataRoot root;
    VirtualLink link;
    std::unique_ptr<myQQuickView> view;
};
