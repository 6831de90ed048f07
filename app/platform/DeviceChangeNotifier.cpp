#include "DeviceChangeNotifier.h"

#include "device/virtual/VirtualHid.h"

#include <QPointer>

namespace {

// The virtual mouse raises a notice whenever it is plugged or pulled out, from
// whatever thread did it; the notice is delivered on the notifier's thread.
class VirtualDeviceChangeNotifier final : public DeviceChangeNotifier
{
public:
    explicit VirtualDeviceChangeNotifier(VirtualHid& hid) : m_hid(hid)
    {
        QPointer<VirtualDeviceChangeNotifier> self(this);
        m_hid.setDevicesChangedCallback([self] {
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self)
                        emit self->deviceChanged();
                },
                Qt::QueuedConnection);
        });
    }
    ~VirtualDeviceChangeNotifier() override { m_hid.setDevicesChangedCallback({}); }

private:
    VirtualHid& m_hid;
};

} // namespace

std::unique_ptr<DeviceChangeNotifier> DeviceChangeNotifier::create(HidApi* hid)
{
    if (auto* virtualHid = dynamic_cast<VirtualHid*>(hid))
        return std::make_unique<VirtualDeviceChangeNotifier>(*virtualHid);
    return createPlatformDeviceChangeNotifier();
}
