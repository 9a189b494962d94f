/*
 * Writes a caller name change into an outgoing ClientMessage and lists the same two fields for a
 * description.
 */
#include "cmd/base/CallerIdUpdate.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

CallerIdUpdate::CallerIdUpdate()
    : Command(QStringLiteral("base"), QStringLiteral("CallerIdUpdate"))
{ }

void CallerIdUpdate::fillProto(qv::proto::message::ClientMessage& message) const
{
    // The mutable accessor marks the member as present, even when both texts are empty.
    auto* wire = message.mutable_calleridupdate();
    wire->set_channel(m_channel.toStdString());
    wire->set_name(m_name.toStdString());
}

void CallerIdUpdate::describe(CommandDescription& description) const
{
    description.add("channel", m_channel);
    description.add("name", m_name);
}

} // namespace qv::cmd::base
