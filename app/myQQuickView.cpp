#include "myQQuickView.h"

#include <QQuickItem>

myQQuickView::myQQuickView(QWidget* parent) : QQuickWidget(parent)
{
    // The scene sizes the view, and the view the host window: 1000 x 600.
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    // The scene draws its own rounded, partly transparent frame over the desktop.
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setClearColor(Qt::transparent);
}

myQQuickView::~myQQuickView() = default;

void myQQuickView::invokeRoot(const char* function, Qt::ConnectionType type, QGenericArgument a,
                              QGenericArgument b, QGenericArgument c, QGenericArgument d)
{
    if (QQuickItem* root = rootObject())
        QMetaObject::invokeMethod(root, function, type, a, b, c, d);
}

void myQQuickView::initUI()
{
    invokeRoot("initUI", Qt::QueuedConnection);
}

void myQQuickView::runUI()
{
    invokeRoot("run", Qt::QueuedConnection);
}

void myQQuickView::syncFW()
{
    // Only the keyboard keeps user pictures; the mouse has nothing to synchronise.
}

void myQQuickView::callSetProtectUI(int busyTime)
{
    invokeRoot("setProtectUI", Qt::DirectConnection, Q_ARG(QVariant, QVariant(busyTime)));
}

void myQQuickView::callDetectKeyboard(bool isDown, int usage)
{
    invokeRoot("detectKeyboard", Qt::QueuedConnection, Q_ARG(QVariant, QVariant(isDown)),
               Q_ARG(QVariant, QVariant(usage)));
}

void myQQuickView::callDetectMouse(bool isDown, uint button, uint x, uint y)
{
    invokeRoot("detectMouse", Qt::QueuedConnection, Q_ARG(QVariant, QVariant(isDown)),
               Q_ARG(QVariant, QVariant(button)), Q_ARG(QVariant, QVariant(x)), Q_ARG(QVariant, QVariant(y)));
}
