#include "Widget.h"

#include "Ui_Controler.h"
#include "UserEvent.h"
#include "device/DeviceTable.h"
#include "device/LinkFlags.h"
#include "device/hid/HidBackend.h"
#include "myQQuickView.h"
#include "platform/DeviceChangeNotifier.h"

#include <QCoreApplication>
#include <QSettings>

Widget::Widget(QWidget* parent) : QWidget(parent), m_controller(new Ui_Controler), m_hid(this)
{
    m_controller->setupUi(this);
    view()->setHidThread(&m_hid);

    m_detectionTimer.setInterval(kDetectionDelayMs);
    m_detectionTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the re-check waits the full delay.
    m_detectionTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_detectionTimer, &QTimer::timeout, this, &Widget::checkDevice);

    m_notifier = DeviceChangeNotifier::create(HidBackend::current().get());
    connect(m_notifier.get(), &DeviceChangeNotifier::deviceChanged, this, &Widget::deviceChanged);
}

Widget::~Widget()
{
    m_notifier.reset();
    m_hid.stopListener();
    m_controller->deleteLater();
}

myQQuickView* Widget::view() const
{
    return m_controller->view();
}

void Widget::deviceChanged()
{
    m_detectionTimer.start();
}

void Widget::checkDevice()
{
    QSettings table(QString::fromLatin1(DeviceTable::kResource), QSettings::IniFormat);
    const QStringList names =
        view()->appConfig().settings().value(QStringLiteral("common/product_name")).toStringList();
    m_hid.updateDevices(DeviceTable::read(table, names));
    LinkFlags::encode = DeviceTable::readEncodeFlag(table);
    m_hid.swichCurDevice(m_hid.currentDevice());
    // Without scrambling there is no handshake, so nothing can be verified: say so
    // and end rather than run without a window.
    if (!LinkFlags::encode && !LinkFlags::demo) {
        LinkFlags::verified = false;
        m_hid.reportUndetected();
    }
    view()->syncFW();
}

void Widget::startUI()
{
    view()->initUI();
    QCoreApplication::postEvent(this, new UserEvent(UserEvent::kStartScene));
}

void Widget::customEvent(QEvent* event)
{
    if (event->type() == UserEvent::kType &&
        static_cast<UserEvent*>(event)->requestCode() == UserEvent::kStartScene)
        view()->runUI();
}
