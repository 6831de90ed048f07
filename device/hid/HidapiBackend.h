#pragma once

#include "HidApi.h"

// The machine's real HID interfaces through hidapi (hidraw on Linux, the native
// backend on Windows).
class HidapiBackend final : public HidApi
{
public:
    HidapiBackend();
    ~HidapiBackend() override;

    QList<HidInterfaceInfo> enumerate(quint16 vendorId, quint16 productId) override;
    std::unique_ptr<HidDevice> open(const QByteArray& path) override;
    bool accessDenied(const QByteArray& path) const override;
    QString lockFile() const override;
};
