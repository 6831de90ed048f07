// Device-change notices on Linux: a udev monitor on the hidraw subsystem.

#include "DeviceChangeNotifier.h"

#include <QDebug>
#include <QSocketNotifier>
#include <libudev.h>

namespace {

class UdevDeviceChangeNotifier final : public DeviceChangeNotifier
{
public:
    // Opens a udev context and a netlink monitor that only passes hidraw devices; if any step
    // fails, it logs once and leaves m_notifier null, so the object still exists but never emits
    // deviceChanged.
    UdevDeviceChangeNotifier()
    {
        m_udev = udev_new();
        if (m_udev)
            m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0 ||
            udev_monitor_enable_receiving(m_monitor) < 0) {
            qDebug("No device-change notices: the udev monitor is not available");
            return;
        }
        // The notifier watches the monitor's descriptor and fires whenever a device event is
        // waiting; being a child of this, it is also freed with the object.
        m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { receive(); });
    }

    ~UdevDeviceChangeNotifier() override
    {
        // The socket notifier goes first, so the descriptor is no longer watched by the time the
        // monitor that owns it is released.
        delete m_notifier;
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        if (m_udev)
            udev_unref(m_udev);
    }

private:
    void receive()
    {
        // Reads one pending event per activation; null when nothing could be read.
        udev_device* device = udev_monitor_receive_device(m_monitor);
        if (!device)
            return;
        const char* action = udev_device_get_action(device);
        // Only arrivals and removals count; other udev actions such as change are dropped, and the
        // device is released before the signal is emitted.
        const bool arrivalOrRemoval =
            action && (qstrcmp(action, "add") == 0 || qstrcmp(action, "remove") == 0);
        udev_device_unref(device);
        if (arrivalOrRemoval)
            emit deviceChanged();
    }

    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace

std::unique_ptr<DeviceChangeNotifier> createPlatformDeviceChangeNotifier()
{
    return std::make_unique<UdevDeviceChangeNotifier>();
}
