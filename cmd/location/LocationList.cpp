#include "cmd/location/LocationList.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::location {

LocationList::LocationList()
    : CommandList(QStringLiteral("location"), QStringLiteral("LocationList"))
{ }

void LocationList::fillProtoList(qv::proto::legacy::LocationList* message) const
{
    for (const Location& location : items)
        location.fillProtoLocation(message->add_locations());
}

void LocationList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::location
