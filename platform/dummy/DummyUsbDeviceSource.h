#pragma once

#include "platform/usb/UsbDeviceSource.h"

namespace platform {

// A system without USB device access: no devices, no notifications.
class DummyUsbDeviceSource : public UsbDeviceSource
{
    Q_OBJECT

public:
    using UsbDeviceSource::UsbDeviceSource;

    bool startListening() override { return false; }
    void stopListening() override { }
    QList<QByteArray> presentVendors() override { return {}; }
};

} // namespace platform
