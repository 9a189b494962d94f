#pragma once

namespace qv::cmd {
class CommandConverters;
}

namespace qv::proto::legacy {
class LocationList;
}

namespace qv::cmd::location {

class LocationList;

// Appends the locations of a legacy list, in wire order, with their device entries. A location's
// name becomes "locations/location-<id>"; a device entry without a phone device keeps a default one.
void fillLocationList(LocationList& locations, const qv::proto::legacy::LocationList& wire);

// Registers the converters of the location list (locationList) and of the current locations
// (setLocation) in the table of converters.
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::location
