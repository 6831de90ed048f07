#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <memory>

// One open HID interface. The calls and their results are those of hidapi: a negative
// result is a failure, reads return the number of bytes stored (0 when a read with a
// timeout expired). Destroying the object closes the handle.
class HidDevice
{
public:
    virtual ~HidDevice() = default;

    virtual int setNonblocking(int nonblock) = 0;
    // data[0] is the report ID.
    virtual int sendFeatureReport(const uchar* data, std::size_t length) = 0;
    virtual int getFeatureReport(uchar* data, std::size_t length) = 0;
    // data[0] is the report ID (0 for a device without numbered reports).
    virtual int write(const uchar* data, std::size_t length) = 0;
    // Stores the report's payload from data[0]; a zero report ID is not stored.
    virtual int read(uchar* data, std::size_t length) = 0;
    virtual int readTimeout(uchar* data, std::size_t length, int milliseconds) = 0;
};

struct HidInterfaceInfo
{
    QByteArray path;
    quint16 vendorId = 0;
    quint16 productId = 0;
    quint16 usagePage = 0;
    quint16 usage = 0;
};

// The machine's HID interfaces: the one seam between the device link and the system.
// Implementations: hidapi (real devices) and the virtual T6 mouse.
class HidApi
{
public:
    virtual ~HidApi() = default;

    // Every interface of vendorId:productId (0 matches any), in the system's order.
    virtual QList<HidInterfaceInfo> enumerate(quint16 vendorId, quint16 productId) = 0;
    // Null when the path cannot be opened.
    virtual std::unique_ptr<HidDevice> open(const QByteArray& path) = 0;
    // Whether the system refuses this user the interface at path (its node's permissions),
    // asked after a failed open to tell "no access" from "not there".
    virtual bool accessDenied(const QByteArray& path) const = 0;
    // The lock file that keeps two programs from talking to these devices at once; empty
    // when nobody else can reach them (a virtual mouse in one process's memory).
    virtual QString lockFile() const = 0;
};
