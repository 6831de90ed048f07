// Device-change notices on Windows: WM_DEVICECHANGE, which every top-level window gets.

#include "DeviceChangeNotifier.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

namespace {

class WindowsDeviceChangeNotifier final : public DeviceChangeNotifier, public QAbstractNativeEventFilter
{
public:
    WindowsDeviceChangeNotifier() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~WindowsDeviceChangeNotifier() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType == "windows_generic_MSG" && static_cast<MSG*>(message)->message == WM_DEVICECHANGE)
            emit deviceChanged();
        return false; // the message goes on to Qt's own handling
    }
};

} // namespace

std::unique_ptr<DeviceChangeNotifier> createPlatformDeviceChangeNotifier()
{
    return std::make_unique<WindowsDeviceChangeNotifier>();
}
