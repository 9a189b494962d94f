#include "cmd/location/LocationConversions.h"

#include "cmd/core/CommandConverters.h"
#include "cmd/core/WireText.h"
#include "cmd/location/LocationList.h"
#include "cmd/location/SetLocation.h"

namespace qv::cmd::location {

namespace {

void fillPhonedevice(phone::Phonedevice& device, const qv::proto::legacy::Phonedevice& wire)
{
    device.setId(wire.id());
    device.setName(QString::fromStdString(wire.name()));
    device.setCaption(QString::fromStdString(wire.caption()));
    device.setType(WireText::word(wire.type()));
    device.setPeeruser(QString::fromStdString(wire.peeruser()));
    device.setPeerpass(QString::fromStdString(wire.peerpass()));
    QList<QString>& capabilities = device.capabilitiesRef();
    capabilities.reserve(wire.capabilities_size());
    for (const std::string& capability : wire.capabilities())
        capabilities.append(WireText::word(capability));
    device.setSrtp(wire.srtp());
    device.setPaired(wire.paired());
    device.setGsmOnly(wire.gsmonly());
    device.setGsmNumber(QString::fromStdString(wire.gsmnumber()));
}

void fillLocation(Location& location, const qv::proto::legacy::Location& wire)
{
    location.setDisplayName(QString::fromStdString(wire.name()));
    location.setIsstatic(wire.isstatic());
    location.setUsername(QString::fromStdString(wire.username()));
    location.setName(QStringLiteral("locations/location-%1").arg(wire.id()));
    location.items.reserve(wire.deviceentries_size());
    for (const qv::proto::legacy::DeviceEntry& wireEntry : wire.deviceentries()) {
        DeviceEntry entry;
        entry.setDelayinternal(wireEntry.delayinternal());
        entry.setTimeoutinternal(wireEntry.timeoutinternal());
        entry.setDelayexternal(wireEntry.delayexternal());
        entry.setTimeoutexternal(wireEntry.timeoutexternal());
        entry.setDelayqueue(wireEntry.delayqueue());
        entry.setTimeoutqueue(wireEntry.timeoutqueue());
        entry.setConfigurable(wireEntry.configurable());
        if (wireEntry.has_phonedevice())
            fillPhonedevice(entry.phonedeviceRef(), wireEntry.phonedevice());
        location.items.append(std::move(entry));
    }
}

void fillSetLocation(SetLocation& command, const qv::proto::legacy::SetLocation& wire)
{
    command.setEventType(QString::fromStdString(wire.eventtype()));
    command.setUserName(QString::fromStdString(wire.username()));
    fillLocationList(command.locationListRef(), wire.locationlist());
}

} // namespace

void fillLocationList(LocationList& locations, const qv::proto::legacy::LocationList& wire)
{
    locations.items.reserve(locations.items.size() + wire.locations_size());
    for (const qv::proto::legacy::Location& wireLocation : wire.locations()) {
        Location location;
        fillLocation(location, wireLocation);
        locations.items.append(std::move(location));
    }
}

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    converters.add<LocationList>(
        ServerMessage::kLocationList, &ServerMessage::locationlist, &fillLocationList);
    converters.add<SetLocation>(ServerMessage::kSetLocation, &ServerMessage::setlocation, &fillSetLocation);
}

} // namespace qv::cmd::location
