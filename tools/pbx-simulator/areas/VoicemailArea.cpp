/*
 * Looks voicemails up by box and id for both commands, then either reports the message or changes
 * its folder. The two share the logging, the lookup and the failure reply; only the last step
 * differs.
 */
#include "areas/VoicemailArea.h"

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> VoicemailArea::cases() const
{
    return { ClientMessage::kFindVoicemailbox, ClientMessage::kMove };
}

QList<SimulatorArea::ClientMessage> VoicemailArea::requests(ClientMessage::MsgCase command) const
{
    QList<ClientMessage> result;
    for (const ClientMessage& request : m_requests) {
        if (request.msg_case() == command)
            result.append(request);
    }
    return result;
}

QList<SimulatorArea::ServerMessage> VoicemailArea::answer(const ClientMessage& message, int)
{
    // Logged before the lookup, so requests for unknown messages are counted too.
    m_requests.append(message);
    ServerMessage reply;
    reply.set_id(message.id());
    // Whatever is not a find is read as a move, which holds as long as cases() lists just these
    // two.
    const bool find = message.msg_case() == ClientMessage::kFindVoicemailbox;
    const QString id = QString::fromStdString(find ? message.findvoicemailbox().id() : message.move().id());
    const QString mailbox
        = QString::fromStdString(find ? message.findvoicemailbox().mailbox() : message.move().mailbox());
    const auto it = m_messages.find(key(mailbox, id));
    if (it == m_messages.end()) {
        reply.mutable_failure()->set_message("No such voicemail");
        return { reply };
    }
    if (find) {
        auto* entry = reply.mutable_voicemailentry();
        entry->set_id(id.toStdString());
        entry->set_duration(QString::number(it->seconds).toStdString());
        entry->set_folder(it->folder.toStdString());
        return { reply };
    }
    // The iterator points into m_messages, so the next find reports the new folder.
    it->folder = QString::fromStdString(message.move().targetfolder());
    reply.mutable_success();
    return { reply };
}

} // namespace pbxsim
