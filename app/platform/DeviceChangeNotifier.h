#pragma once

#include <QObject>
#include <memory>

class HidApi;

// Tells when a HID device has arrived or gone, so that the host window re-checks the
// mouse. One implementation per platform, plus one for the virtual mouse.
class DeviceChangeNotifier : public QObject
{
    Q_OBJECT

public:
    // The virtual mouse's own notices when hid is the virtual mouse, else the platform's.
    static std::unique_ptr<DeviceChangeNotifier> create(HidApi* hid);

signals:
    void deviceChanged();

protected:
    DeviceChangeNotifier() = default;
};

// The platform's notices (udev on Linux, WM_DEVICECHANGE on Windows).
std::unique_ptr<DeviceChangeNotifier> createPlatformDeviceChangeNotifier();
