#pragma once

#include "KeyboardFirmware.h"
#include "MouseFirmware.h"
#include "VirtualOptions.h"
#include "device/hid/HidApi.h"

#include <functional>
#include <memory>
#include <mutex>

// The virtual T6 mouse and the companion keyboard behind the same HID interface as
// hidapi. The mouse shows four collections under 04d9:a09f: a boot mouse (0001/0002),
// the command collection (ff00/ff00), the notification collection (ff01/ff01) and a
// vendor collection on the command page with another usage (ff00/0001), which a search
// by usage page alone would wrongly take. The keyboard shows its command (ff01/0001)
// and notification (ff02/0001) collections under 04d9:8008.
class VirtualHid final : public HidApi
{
public:
    explicit VirtualHid(const VirtualOptions& options = {});
    ~VirtualHid() override;

    QList<HidInterfaceInfo> enumerate(quint16 vendorId, quint16 productId) override;
    std::unique_ptr<HidDevice> open(const QByteArray& path) override;
    bool accessDenied(const QByteArray& path) const override;
    // Beside the state file, which other processes' virtual mice may share.
    QString lockFile() const override;

    MouseFirmware& mouse() { return *m_mouse; }
    KeyboardFirmware& keyboard() { return *m_keyboard; }

    // Called on whichever thread plugs or pulls a device, like a device-change notice.
    void setDevicesChangedCallback(std::function<void()> callback);

    // Opens made so far (successful or not), for tests that must see no HID call at all.
    int openCalls() const;

private:
    VirtualFirmware& firmware(bool mouse);

    std::unique_ptr<MouseFirmware> m_mouse;
    std::unique_ptr<KeyboardFirmware> m_keyboard;
    mutable std::mutex m_mutex;
    std::function<void()> m_devicesChanged;
    int m_openCalls = 0;
    bool m_noAccess = false;
    QString m_stateFile;
};
