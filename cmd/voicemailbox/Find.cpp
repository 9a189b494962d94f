/*
 * Puts a voicemail id and its mailbox into the client message as a lookup request, and describes
 * the same two fields.
 */
#include "cmd/voicemailbox/Find.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::voicemailbox {

Find::Find()
    : Command(QStringLiteral("voicemailbox"), QStringLiteral("Find"))
{ }

void Find::fillProto(qv::proto::message::ClientMessage& message) const
{
    // Creates the submessage on first use, so the request is present even with both texts empty.
    auto* wire = message.mutable_findvoicemailbox();
    wire->set_id(m_id.toStdString());
    wire->set_mailbox(m_mailbox.toStdString());
}

void Find::describe(CommandDescription& description) const
{
    description.add("id", m_id);
    description.add("mailbox", m_mailbox);
}

} // namespace qv::cmd::voicemailbox
