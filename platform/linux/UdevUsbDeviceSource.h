#pragma once

#include "platform/usb/UsbDeviceSource.h"

struct udev;
struct udev_monitor;
class QSocketNotifier;

namespace platform {

// USB devices through libudev: the "usb_device" entries of the "usb" subsystem, listed by an
// enumeration and followed through the udev monitor's netlink socket on the event loop.
class UdevUsbDeviceSource : public UsbDeviceSource
{
    Q_OBJECT

public:
    explicit UdevUsbDeviceSource(QObject* parent = nullptr);
    ~UdevUsbDeviceSource() override;

    bool startListening() override;
    void stopListening() override;
    QList<QByteArray> presentVendors() override;

private:
    void onReadable();

    struct udev* m_udev = nullptr;
    struct udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform
