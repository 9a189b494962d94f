#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/location/Location.h"

namespace qv::proto::legacy {
class LocationList;
}

namespace qv::cmd::location {

// Locations in the server's order. Written back (to the server or to a stored copy) it
// carries no SIP credentials of the devices.
class LocationList : public CommandList<Location>
{
public:
    LocationList();

    // Appends every location, in order, after what the message holds.
    virtual void fillProtoList(qv::proto::legacy::LocationList* message) const;
    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::location
