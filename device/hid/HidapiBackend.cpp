/*
 * Adapts hidapi's C calls to the HidApi and HidDevice interfaces. Enumeration copies hidapi's
 * device list into value structs and frees it, and open wraps a handle that is closed along with
 * its wrapper. The constructor and destructor bracket the library with hid_init and hid_exit. The
 * access check and the lock-file location depend on the platform.
 */
#include "HidapiBackend.h"

#include <QDir>
#include <QFileInfo>

#ifndef _WIN32
#include <cerrno>
#include <unistd.h>
#endif

#include <hidapi.h>

namespace {

class HidapiDevice final : public HidDevice
{
public:
    explicit HidapiDevice(hid_device* handle) : m_handle(handle) {}
    // The handle is never null here, because open() returns null instead of building a wrapper for
    // a failed open.
    ~HidapiDevice() override { hid_close(m_handle); }

    int setNonblocking(int nonblock) override { return hid_set_nonblocking(m_handle, nonblock); }
    int sendFeatureReport(const uchar* data, std::size_t length) override
    {
        return hid_send_feature_report(m_handle, data, length);
    }
    int getFeatureReport(uchar* data, std::size_t length) override
    {
        return hid_get_feature_report(m_handle, data, length);
    }
    int write(const uchar* data, std::size_t length) override { return hid_write(m_handle, data, length); }
    int read(uchar* data, std::size_t length) override { return hid_read(m_handle, data, length); }
    int readTimeout(uchar* data, std::size_t length, int milliseconds) override
    {
        return hid_read_timeout(m_handle, data, length, milliseconds);
    }

private:
    hid_device* m_handle;
};

} // namespace

HidapiBackend::HidapiBackend()
{
    hid_init();
}

HidapiBackend::~HidapiBackend()
{
    hid_exit();
}

QList<HidInterfaceInfo> HidapiBackend::enumerate(quint16 vendorId, quint16 productId)
{
    QList<HidInterfaceInfo> interfaces;
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (const hid_device_info* it = list; it; it = it->next) {
        HidInterfaceInfo info;
        // A null path from hidapi becomes an empty byte array.
        info.path = QByteArray(it->path ? it->path : "");
        info.vendorId = it->vendor_id;
        info.productId = it->product_id;
        info.usagePage = it->usage_page;
        info.usage = it->usage;
        interfaces.append(info);
    }
    // The list is freed only after every entry is copied; each QByteArray holds its own copy of
    // the path bytes.
    hid_free_enumeration(list);
    return interfaces;
}

std::unique_ptr<HidDevice> HidapiBackend::open(const QByteArray& path)
{
    hid_device* handle = hid_open_path(path.constData());
    if (!handle)
        return nullptr;
    return std::make_unique<HidapiDevice>(handle);
}

bool HidapiBackend::accessDenied(const QByteArray& path) const
{
#ifdef _WIN32
    Q_UNUSED(path);
    return false; // Windows gives every user the vendor collections
#else
    // hidraw paths are device nodes; the open needs reading and writing.
    return ::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES;
#endif
}

QString HidapiBackend::lockFile() const
{
    // One per user session: the runtime folder is the user's own and emptied at logout.
    // Read directly: the standard-paths lookup warns on every call where it is unset.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset, empty or non-directory runtime folder falls back to the system temp folder, where
    // the lock name is the same for every user.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::tempPath();
    return folder + QLatin1String("/t6config-mouse.lock");
}
