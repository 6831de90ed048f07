#include "Ui_Controler.h"

#include "Widget.h"
#include "common/Paths.h"
#include "myQQuickView.h"

#include <QQmlContext>
#include <QQmlEngine>

void Ui_Controler::setupUi(QWidget* host)
{
    if (host->objectName().isEmpty())
        host->setObjectName(QStringLiteral("Widget"));
    m_host = host;
    host->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    host->setWindowOpacity(1.0);
    host->setAttribute(Qt::WA_TranslucentBackground);
    // The window and the scene only: a rule without a selector would reach every child
    // dialog too (file dialogs drawn black on black).
    host->setStyleSheet(
        QStringLiteral("#%1, QQuickWidget { background: transparent; }").arg(host->objectName()));

    // The status line compares the status's state with the type's names.
    qmlRegisterUncreatableType<DeviceStatus>("T6config", 1, 0, "DeviceStatus",
                                             QStringLiteral("The view owns the device status."));
    m_view = new myQQuickView(host);
    m_view->setObjectName(QStringLiteral("ui_View"));
    m_view->setSource(QUrl(QStringLiteral("qrc:/modules/qml/main.qml")));

    // Set after the scene exists: the scene uses them only from functions that run
    // later, from initUI on.
    QQmlContext* context = m_view->rootContext();
    context->setContextProperty(QStringLiteral("ui_View"), m_view);
    if (auto* widget = qobject_cast<Widget*>(host))
        context->setContextProperty(QStringLiteral("hid"), &widget->hid());
    context->setContextProperty(QStringLiteral("ui_Ctl"), this);

    host->resize(m_view->size());
    host->setWindowTitle(
        m_view->appConfig().settings().value(QStringLiteral("common/name"), QString()).toString());
}

void Ui_Controler::onMinimize()
{
    if (m_host)
        m_host->close();
}

void Ui_Controler::onXChanged(int x)
{
    if (m_host)
        m_host->move(m_host->x() + x, m_host->y());
}

void Ui_Controler::onYChanged(int y)
{
    if (m_host)
        m_host->move(m_host->x(), m_host->y() + y);
}

void Ui_Controler::setBusy(int busyTime)
{
    if (m_view)
        m_view->callSetProtectUI(busyTime);
}

void Ui_Controler::setBusy()
{
    setBusy(0);
}
