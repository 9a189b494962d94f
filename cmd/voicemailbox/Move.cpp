/*
 * Puts a voicemail id, the target folder and the mailbox into the client message as a move
 * request, and describes the same three fields.
 */
#include "cmd/voicemailbox/Move.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::voicemailbox {

Move::Move()
    : Command(QStringLiteral("voicemailbox"), QStringLiteral("Move"))
{ }

void Move::fillProto(qv::proto::message::ClientMessage& message) const
{
    // Creates the submessage if it is absent; filling the same message again overwrites the three
    // fields.
    auto* wire = message.mutable_move();
    wire->set_id(m_id.toStdString());
    wire->set_targetfolder(m_targetfolder.toStdString());
    wire->set_mailbox(m_mailbox.toStdString());
}

void Move::describe(CommandDescription& description) const
{
    description.add("id", m_id);
    description.add("targetfolder", m_targetfolder);
    description.add("mailbox", m_mailbox);
}

} // namespace qv::cmd::voicemailbox
