/*
 * Presents two virtual devices, the mouse and the keyboard firmware, as a fixed list of HID
 * collections that can be enumerated and opened. A collection is listed and opens only while its
 * firmware is present. Opening gives a VirtualDevice that sends feature and output calls on the
 * command collection to the firmware, and reads on the command or notification collection to that
 * firmware's input queue. Other collections take no reports and read nothing. A presence change of
 * either firmware fires one devices-changed callback.
 */
#include "VirtualHid.h"

#include <QThread>
#include <array>

namespace {

// Other collections exist only to be enumerated and opened.
enum class Role
{
    Command,
    Notification,
    Other
};

// mouse selects the firmware behind the collection: the mouse when true, the keyboard otherwise.
struct Collection
{
    const char* path;
    bool mouse;
    quint16 productId;
    quint16 usagePage;
    quint16 usage;
    Role role;
};

constexpr quint16 kVendor = 0x04d9;

// Enumeration order is the order of this table.
constexpr std::array<Collection, 6> kCollections{{
    {"virtual:04d9:a09f:0", true, 0xa09f, 0x0001, 0x0002, Role::Other},
    {"virtual:04d9:a09f:1", true, 0xa09f, 0xff00, 0xff00, Role::Command},
    {"virtual:04d9:a09f:2", true, 0xa09f, 0xff01, 0xff01, Role::Notification},
    {"virtual:04d9:a09f:3", true, 0xa09f, 0xff00, 0x0001, Role::Other},
    {"virtual:04d9:8008:0", false, 0x8008, 0xff01, 0x0001, Role::Command},
    {"virtual:04d9:8008:1", false, 0x8008, 0xff02, 0x0001, Role::Notification},
}};

// Matches the whole path exactly; unknown paths give nullptr.
const Collection* findCollection(const QByteArray& path)
{
    for (const Collection& c : kCollections)
        if (path == c.path)
            return &c;
    return nullptr;
}

// Bound to the firmware generation at open time, so after an unplug, even once the device is back,
// every call fails with -1. Other collections get handle 0; firmware handles start at 1, so the
// destructor closes only real ones.
class VirtualDevice final : public HidDevice
{
public:
    VirtualDevice(VirtualFirmware& firmware, Role role)
        : m_firmware(firmware), m_role(role), m_generation(firmware.generation()),
          m_handle(role == Role::Other
                       ? 0
                       : firmware.openHandle(role == Role::Command ? VirtualPort::Command
                                                                   : VirtualPort::Notification))
    {}
    ~VirtualDevice() override
    {
        if (m_handle)
            m_firmware.closeHandle(m_handle);
    }

    // The flag affects only read; the result reports presence.
    int setNonblocking(int nonblock) override
    {
        m_nonblocking = nonblock != 0;
        return m_firmware.isPresent() ? 0 : -1;
    }
    int sendFeatureReport(const uchar* data, std::size_t length) override
    {
        return m_role == Role::Command ? m_firmware.setFeature(m_generation, data, length) : -1;
    }
    int getFeatureReport(uchar* data, std::size_t length) override
    {
        return m_role == Role::Command ? m_firmware.getFeature(m_generation, data, length) : -1;
    }
    int write(const uchar* data, std::size_t length) override
    {
        return m_role == Role::Command ? m_firmware.output(m_generation, data, length) : -1;
    }
    // Nonblocking reads use timeout 0 and return 0 at once when nothing is queued; blocking reads
    // pass -1, which waits without bound.
    int read(uchar* data, std::size_t length) override
    {
        return readTimeout(data, length, m_nonblocking ? 0 : -1);
    }
    int readTimeout(uchar* data, std::size_t length, int milliseconds) override
    {
        // Behaves like a collection that never sends: it sleeps out a positive timeout and returns
        // 0.
        if (m_role == Role::Other) {
            if (milliseconds > 0)
                QThread::msleep(milliseconds);
            return 0;
        }
        return m_firmware.input(m_generation, m_handle, data, length, milliseconds);
    }

private:
    VirtualFirmware& m_firmware;
    Role m_role;
    quint64 m_generation;
    quint64 m_handle;
    bool m_nonblocking = false;
};

} // namespace

// The notify lambda copies the callback under m_mutex and calls it outside, so the callback may
// itself call setDevicesChangedCallback without deadlock.
VirtualHid::VirtualHid(const VirtualOptions& options)
    : m_mouse(std::make_unique<MouseFirmware>(options)), m_keyboard(std::make_unique<KeyboardFirmware>())
{
    if (options.absent)
        m_mouse->setPresent(false);
    m_noAccess = options.noAccess;
    m_stateFile = options.stateFile;
    const auto notify = [this] {
        std::function<void()> callback;
        {
            std::lock_guard lock(m_mutex);
            callback = m_devicesChanged;
        }
        if (callback)
            callback();
    };
    m_mouse->setPresenceCallback(notify);
    m_keyboard->setPresenceCallback(notify);
}

VirtualHid::~VirtualHid() = default;

VirtualFirmware& VirtualHid::firmware(bool mouse)
{
    // The cast gives both branches of the conditional the same base type.
    return mouse ? static_cast<VirtualFirmware&>(*m_mouse) : *m_keyboard;
}

void VirtualHid::setDevicesChangedCallback(std::function<void()> callback)
{
    std::lock_guard lock(m_mutex);
    m_devicesChanged = std::move(callback);
}

int VirtualHid::openCalls() const
{
    std::lock_guard lock(m_mutex);
    return m_openCalls;
}

// A zero vendor or product id matches any. Example: vendor 0 and product 0x8008 list both keyboard
// collections while the keyboard is present.
QList<HidInterfaceInfo> VirtualHid::enumerate(quint16 vendorId, quint16 productId)
{
    QList<HidInterfaceInfo> found;
    for (const Collection& c : kCollections) {
        if (!firmware(c.mouse).isPresent())
            continue;
        if ((vendorId && vendorId != kVendor) || (productId && productId != c.productId))
            continue;
        found.append({QByteArray(c.path), kVendor, c.productId, c.usagePage, c.usage});
    }
    return found;
}

std::unique_ptr<HidDevice> VirtualHid::open(const QByteArray& path)
{
    {
        std::lock_guard lock(m_mutex);
        // Counted before any check, so failed opens count too.
        ++m_openCalls;
    }
    const Collection* c = findCollection(path);
    if (!c || !firmware(c->mouse).isPresent() || m_noAccess)
        return nullptr;
    return std::make_unique<VirtualDevice>(firmware(c->mouse), c->role);
}

QString VirtualHid::lockFile() const
{
    // The state file path with ".lock" appended, or empty when there is no state file.
    return m_stateFile.isEmpty() ? QString() : m_stateFile + QLatin1String(".lock");
}

bool VirtualHid::accessDenied(const QByteArray& path) const
{
    // True only for known paths, so an unknown path is reported as missing, not as denied.
    return m_noAccess && findCollection(path);
}
