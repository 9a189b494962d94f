#include "data/device/LocationList.h"

#include "cmd/location/SetLocation.h"

namespace data {

namespace {

using qv::cmd::location::DeviceEntry;
using qv::cmd::location::Location;
using qv::cmd::phone::Phonedevice;

bool hasPeerInfo(const Phonedevice& device)
{
    return !device.peeruser().isEmpty() && !device.peerpass().isEmpty();
}

// The device of the current location that an entry of a new list stands for: the one whose name,
// or else whose id, is the entry's device name.
const DeviceEntry* findDevice(const Location& location, const QString& identifier)
{
    for (const DeviceEntry& entry : location.items) {
        const Phonedevice& device = entry.phonedevice();
        if (device.name() == identifier || QString::number(device.id()) == identifier)
            return &entry;
    }
    return nullptr;
}

// The received location; a device that arrives without SIP credentials keeps those it already had
// (the stored copy of the locations carries none), while credentials that arrive replace the old.
Location updatedLocation(const Location& current, const Location& received)
{
    Location updated = received;
    for (DeviceEntry& entry : updated.items) {
        if (hasPeerInfo(entry.phonedevice()))
            continue;
        const DeviceEntry* known = findDevice(current, entry.phonedevice().name());
        if (!known || !hasPeerInfo(known->phonedevice()))
            continue;
        entry.phonedeviceRef().setPeeruser(known->phonedevice().peeruser());
        entry.phonedeviceRef().setPeerpass(known->phonedevice().peerpass());
    }
    return updated;
}

DeviceEntry outgoingEntry(const DeviceEntry& entry)
{
    const Phonedevice& known = entry.phonedevice();
    Phonedevice device;
    device.setName(known.name());
    device.setId(known.id());
    device.setType(known.type());
    device.setCaption(known.caption().isEmpty() ? known.name() : known.caption());
    device.setGsmOnly(known.gsmOnly());

    DeviceEntry outgoing;
    outgoing.setConfigurable(entry.configurable());
    outgoing.setPhonedevice(device);
    outgoing.setDelayinternal(entry.delayinternal());
    outgoing.setDelayexternal(entry.delayexternal());
    outgoing.setDelayqueue(entry.delayqueue());
    outgoing.setTimeoutinternal(entry.timeoutinternal());
    outgoing.setTimeoutexternal(entry.timeoutexternal());
    outgoing.setTimeoutqueue(entry.timeoutqueue());
    return outgoing;
}

Location outgoingLocation(const Location& location, bool isStatic)
{
    Location outgoing;
    outgoing.setDisplayName(location.displayName());
    outgoing.setUsername(location.username());
    outgoing.setIsstatic(isStatic);
    outgoing.setName(location.name());
    for (const DeviceEntry& entry : location.items)
        outgoing.items.append(outgoingEntry(entry));
    return outgoing;
}

} // namespace

LocationList::LocationList(QObject* parent)
    : QObject(parent)
{ }

LocationList::~LocationList() = default;

void LocationList::onCurrentLocationReceived(const qv::cmd::location::LocationList& list)
{
    m_lastList = list;
    m_staticLocation = updatedLocation(m_staticLocation, location(list, true));
    m_hasStaticLocation = true;
    if (hasDynamicLocation(list)) {
        m_dynamicLocation = updatedLocation(m_dynamicLocation, location(list, false));
        m_hasDynamicLocation = true;
    } else if (m_hasDynamicLocation) {
        m_dynamicLocation = Location();
    }
    emit currentLocationChanged();
}

void LocationList::onAllLocationsReceived(const qv::cmd::location::LocationList& list)
{
    m_lastList = list;
    m_allLocationNames.clear();
    for (const Location& location : list.items)
        m_allLocationNames.append(location.displayName());
    emit allLocationsChanged();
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
    qv::cmd::location::LocationList locations;
    if (m_hasDynamicLocation)
        locations.items.append(outgoingLocation(m_dynamicLocation, false));
    if (m_hasStaticLocation)
        locations.items.append(outgoingLocation(m_staticLocation, true));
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
