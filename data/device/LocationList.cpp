#include "data/device/LocationList.h"

#include "cmd/location/SetLocation.h"
#include "data/device/LocationListModel.h"
#include "data/device/LocationListProxyModel.h"

namespace data {

namespace {

using qv::cmd::location::DeviceEntry;
using qv::cmd::location::Location;

Location outgoingLocation(const StaticLocation& from, bool isStatic)
{
    const Location stored = from.location();
    Location outgoing;
    outgoing.setDisplayName(from.displayName());
    outgoing.setUsername(stored.username());
    outgoing.setIsstatic(isStatic);
    outgoing.setName(stored.name());
    for (const DevicePtr& device : from.devices()) {
        DeviceEntry entry;
        device->fillCommand(entry);
        outgoing.items.append(entry);
    }
    return outgoing;
}

} // namespace

LocationList::LocationList(QObject* parent)
    : QObject(parent)
    , m_model(new LocationListModel(this))
    , m_proxy(new LocationListProxyModel(this))
{
    m_proxy->setSourceModel(m_model);
}

LocationList::~LocationList() = default;

void LocationList::onCurrentLocationReceived(const qv::cmd::location::LocationList& list)
{
    m_lastList = list;
    const Location staticRecord = location(list, true);
    if (m_staticLocation)
        m_staticLocation->setLocation(staticRecord);
    else
        m_staticLocation = StaticLocation::newShared(staticRecord);
    if (hasDynamicLocation(list)) {
        const Location dynamicRecord = location(list, false);
        if (m_dynamicLocation)
            m_dynamicLocation->setLocation(dynamicRecord);
        else
            m_dynamicLocation = DynamicLocation::newShared(dynamicRecord);
    } else if (m_dynamicLocation) {
        m_dynamicLocation->setLocation(Location());
    }
    Q_EMIT currentLocationChanged();
}

void LocationList::onAllLocationsReceived(const qv::cmd::location::LocationList& list)
{
    m_lastList = list;
    m_allLocationNames.clear();
    QList<DynamicLocationPtr> rows;
    for (const Location& location : list.items) {
        rows.append(DynamicLocation::newShared(location));
        m_allLocationNames.append(location.displayName());
    }
    m_proxy->setSourceModel(nullptr);
    m_model->setLocations(rows);
    m_proxy->setSourceModel(m_model);
    m_proxy->sort(0, Qt::AscendingOrder);
    Q_EMIT allLocationsChanged();
}

qv::cmd::location::LocationList LocationList::withoutCredentials(const qv::cmd::location::LocationList& list)
{
    qv::cmd::location::LocationList clean = list;
    for (Location& location : clean.items) {
        for (DeviceEntry& entry : location.items) {
            entry.phonedeviceRef().setPeeruser(QString());
            entry.phonedeviceRef().setPeerpass(QString());
        }
    }
    return clean;
}

qv::cmd::location::Location LocationList::getLocationByName(const QString& displayName) const
{
    for (const Location& location : m_lastList.items) {
        if (location.displayName() == displayName)
            return location;
    }
    return Location();
}

void LocationList::fillCommand(qv::cmd::location::SetLocation* setLocation) const
{
    // A location object without a name stands for none: the dynamic location after the user left
    // it, or a static one before the server named any. The server would take such an entry for a
    // location of that (empty) name, so it is left out.
    const auto named
        = [](const StaticLocation* location) { return location && !location->location().name().isEmpty(); };
    qv::cmd::location::LocationList locations;
    if (named(m_dynamicLocation.data()))
        locations.items.append(outgoingLocation(*m_dynamicLocation, false));
    if (named(m_staticLocation.data()))
        locations.items.append(outgoingLocation(*m_staticLocation, true));
    setLocation->setLocationList(locations);
}

qv::cmd::location::Location LocationList::location(const qv::cmd::location::LocationList& list, bool isStatic)
{
    for (const Location& location : list.items) {
        if (location.isstatic() == isStatic)
            return location;
    }
    return Location();
}

bool LocationList::hasDynamicLocation(const qv::cmd::location::LocationList& list)
{
    for (const Location& location : list.items) {
        if (!location.isstatic())
            return true;
    }
    return false;
}

} // namespace data
