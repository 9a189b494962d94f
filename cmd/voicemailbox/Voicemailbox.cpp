/*
 * Copies part of a voicemail box into a legacy protobuf message and describes the whole of it. The
 * description thus shows fields that the message does not carry.
 */
#include "cmd/voicemailbox/Voicemailbox.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::voicemailbox {

Voicemailbox::Voicemailbox()
    : Command(QStringLiteral("voicemailbox"), QStringLiteral("Voicemailbox"))
{ }

void Voicemailbox::fillProtoMsg(qv::proto::legacy::Voicemailbox* message) const
{
    // These are the same three fields that fillVoicemailbox reads, so they survive a trip in both
    // directions. The message must not be null.
    message->set_tmstmp(m_tmstmp.toStdString());
    message->set_mailbox(m_mailbox.toStdString());
    message->set_name(m_name.toStdString());
}

void Voicemailbox::describe(CommandDescription& description) const
{
    description.add("save", m_save);
    description.add("eventId", m_eventId);
    description.add("eventType", m_eventType);
    description.add("mailbox", m_mailbox);
    description.add("name", m_name);
    description.add("tmstmp", m_tmstmp);
    description.add("format", m_format);
    description.add("email", m_email);
}

} // namespace qv::cmd::voicemailbox
