#include "cmd/location/SetLocation.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::location {

SetLocation::SetLocation()
    : Command(QStringLiteral("location"), QStringLiteral("SetLocation"))
{ }

void SetLocation::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_setlocation();
    wire->set_eventtype(m_eventType.toStdString());
    wire->set_username(m_userName.toStdString());
    m_locationList.fillProtoList(wire->mutable_locationlist());
}

void SetLocation::describe(CommandDescription& description) const
{
    description.add("eventType", m_eventType);
    description.add("eventId", m_eventId);
    description.add("userName", m_userName);
    description.addPart("locationList", m_locationList);
}

} // namespace qv::cmd::location
