/*
 * Puts the redirection target into the client message and lists the same field when the command is
 * described.
 */
#include "cmd/redirect/ModifyOwn.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::redirect {

ModifyOwn::ModifyOwn()
    : Command(QStringLiteral("redirect"), QStringLiteral("ModifyOwn"))
{ }

void ModifyOwn::fillProto(qv::proto::message::ClientMessage& message) const
{
    // The mutable accessor marks the submessage as present, so a request with an empty target
    // still appears in the message.
    auto* wire = message.mutable_modifyown();
    wire->set_target(m_target.toStdString());
}

void ModifyOwn::describe(CommandDescription& description) const
{
    description.add("target", m_target);
}

} // namespace qv::cmd::redirect
