#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

namespace platform {

// Where the USB monitor learns about devices: a list of the devices present now and a
// notification for each device that comes or goes. Vendor ids travel as the system writes them
// (four hexadecimal digits); a removed device's vendor id is usually gone, so removals carry none.
class UsbDeviceSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~UsbDeviceSource() override = default;

    // Starts the notifications; false when the system offers none.
    virtual bool startListening() = 0;
    virtual void stopListening() = 0;
    // The vendor ids of the USB devices present now, one entry per device.
    virtual QList<QByteArray> presentVendors() = 0;

Q_SIGNALS:
    void deviceAdded(const QByteArray& vendor);
    void deviceRemoved();
};

} // namespace platform
