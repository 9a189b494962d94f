#include "data/device/StaticLocation.h"

#include "util/SharedPointerParent.h"

#include <QSet>

namespace data {

StaticLocation::StaticLocation() = default;

StaticLocation::~StaticLocation() = default;

QSharedPointer<StaticLocation> StaticLocation::newShared(const qv::cmd::location::Location& location)
{
    QSharedPointer<StaticLocation> result(new StaticLocation);
    result->setParent(util::qvSharedPointerParent());
    result->setLocation(location);
    return result;
}

DevicePtr StaticLocation::findByIdentifier(const QString& identifier) const
{
    for (const DevicePtr& device : m_devices) {
        if (device->name() == identifier || device->id() == identifier)
            return device;
    }
    return {};
}

void StaticLocation::setLocation(const qv::cmd::location::Location& location)
{
    m_location = location;
    QSet<Device*> listed;
    for (const qv::cmd::location::DeviceEntry& entry : location.items) {
        if (const DevicePtr known = findByIdentifier(entry.phonedevice().name())) {
            known->updateDevice(entry);
            listed.insert(known.data());
        } else {
            // The shared pointers own the device: a QObject parent that deleted it with the location
            // would pull it from under the device list and the views.
            const DevicePtr added(new Device(entry, util::qvSharedPointerHolder()));
            m_devices.append(added);
            listed.insert(added.data());
        }
    }
    const QList<DevicePtr> before = m_devices;
    for (const DevicePtr& device : before) {
        if (!listed.contains(device.data()))
            removeDevice(device);
    }
}

void StaticLocation::removeDevice(const DevicePtr& device)
{
    m_devices.removeOne(device);
}

} // namespace data
