#pragma once

#include "data/device/Device.h"

#include <QMetaType>

namespace data {

// Hands a device to QML as a copyable value that keeps the device alive; the views reach the object
// through `item`, null for an empty proxy.
class DeviceQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Device* item READ item CONSTANT)

public:
    DeviceQmlProxy();
    explicit DeviceQmlProxy(const DevicePtr& device);

    Device* item() const { return m_device.data(); }
    DevicePtr shared() const { return m_device; }

private:
    DevicePtr m_device;
};

} // namespace data

Q_DECLARE_METATYPE(data::DeviceQmlProxy)
