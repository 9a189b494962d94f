#pragma once

#include "cmd/location/Location.h"
#include "data/device/Device.h"

#include <QList>
#include <QObject>

namespace data {

// One location of the user on the PBX, a named set of devices, as the server sent it last. An update
// keeps the objects of the devices that stay, in their places, and appends new ones in the record's
// order. The static location's devices always belong to the user.
class StaticLocation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    ~StaticLocation() override;

    static QSharedPointer<StaticLocation> newShared(const qv::cmd::location::Location& location);

    QString displayName() const { return m_location.displayName(); }
    // The resource name "locations/location-<id>".
    QString name() const { return m_location.name(); }
    QList<DevicePtr> devices() const { return m_devices; }
    qv::cmd::location::Location location() const { return m_location; }

    // The first device whose name, or whose id text, is the identifier; null when none.
    DevicePtr findByIdentifier(const QString& identifier) const;
    // Takes the record: each entry updates the device it names (by name or id text) or becomes a new
    // device; the devices that no entry named are removed.
    void setLocation(const qv::cmd::location::Location& location);

protected:
    StaticLocation();

private:
    // Removes this very device (another one may have the same name).
    void removeDevice(const DevicePtr& device);

    QList<DevicePtr> m_devices;
    qv::cmd::location::Location m_location;
};

using StaticLocationPtr = QSharedPointer<StaticLocation>;

} // namespace data
