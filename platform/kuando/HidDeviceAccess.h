#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace kuando {

// One HID device as the system lists it.
struct HidDeviceInfo
{
    QByteArray path; // the system's name of the device, stable while it stays attached
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

// The system's HID devices: listed, and written one output report at a time.
class HidDeviceAccess
{
public:
    virtual ~HidDeviceAccess() = default;

    // Opens the access; false when the system offers none (the device list stays empty).
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual QList<HidDeviceInfo> devices() = 0;
    // Writes one output report (report id 0) to the device; an error text, empty on success.
    virtual QString writeReport(const QByteArray& path, const QByteArray& report) = 0;
};

} // namespace kuando
