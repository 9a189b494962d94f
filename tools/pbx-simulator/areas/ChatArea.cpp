#include "areas/ChatArea.h"

#include "PbxSimulator.h"
#include "areas/EventArea.h"

#include <QDateTime>

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> ChatArea::cases() const
{
    return { ClientMessage::kSendMessageRequest, ClientMessage::kMessagesSeenEvent,
        ClientMessage::kMessagesDisplayedEvent, ClientMessage::kTypingEvent, ClientMessage::kDeleteMessageRequest,
        ClientMessage::kCreateReactionRequest };
}

void ChatArea::clearRecord()
{
    m_texts.clear();
    m_notices.clear();
}

QList<SimulatorArea::ServerMessage> ChatArea::answer(const ClientMessage& message, int connection)
{
    auto notice = [this](const char* kind, const std::string& source, const std::string& target) {
        m_notices.append(QStringLiteral("%1 %2 %3")
                             .arg(QLatin1String(kind), QString::fromStdString(source), QString::fromStdString(target)));
    };
    switch (message.msg_case()) {
    case ClientMessage::kMessagesSeenEvent:
        notice("seen", message.messagesseenevent().source(), message.messagesseenevent().target());
        return {};
    case ClientMessage::kMessagesDisplayedEvent:
        notice("displayed", message.messagesdisplayedevent().source(), message.messagesdisplayedevent().target());
        return {};
    case ClientMessage::kTypingEvent: {
        notice("typing", message.typingevent().source(), message.typingevent().target());
        ServerMessage relay;
        *relay.mutable_typingevent() = message.typingevent();
        for (const int other : simulator()->connections()) {
            if (other != connection)
                simulator()->push(relay, other);
        }
        return {};
    }
    case ClientMessage::kDeleteMessageRequest: {
        notice("delete", message.deletemessagerequest().name(), std::string());
        qv::proto::event::Event event;
        event.set_source(m_userName.toStdString());
        event.mutable_payload()->mutable_chat_deletedmessage()->set_name(message.deletemessagerequest().name());
        simulator()->pushEvent(event);
        ServerMessage reply;
        reply.set_id(message.id());
        reply.mutable_deletemessageresponse()->set_outcome(qv::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS);
        return { reply };
    }
    case ClientMessage::kCreateReactionRequest: {
        const auto& request = message.createreactionrequest();
        notice(request.remove() ? "unreact" : "react", request.name(), request.reaction());
        qv::proto::event::Event event;
        event.set_source(m_userName.toStdString());
        *event.mutable_payload()->mutable_chat_reaction()->mutable_name() = request.name();
        event.mutable_payload()->mutable_chat_reaction()->set_reaction(request.reaction());
        event.mutable_payload()->mutable_chat_reaction()->set_remove(request.remove());
        simulator()->pushEvent(event);
        ServerMessage reply;
        reply.set_id(message.id());
        reply.mutable_createreactionresponse()->set_outcome(qv::proto::chat::CreateReactionResponse::OUTCOME_SUCCESS);
        return { reply };
    }
    case ClientMessage::kSendMessageRequest:
        break;
    default:
        return {};
    }

    const auto& request = message.sendmessagerequest();
    m_texts.append({ QString::fromStdString(request.target()), QString::fromStdString(request.textmessage().message()) });
    qv::proto::event::Event event;
    event.set_source(m_userName.toStdString());
    event.set_target(request.target());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    event.mutable_update_time()->set_seconds(now / 1000);
    event.mutable_update_time()->set_nanos(int(now % 1000) * 1000000);
    event.mutable_payload()->mutable_chat_textmessage()->set_message(request.textmessage().message());
    EventArea* events = simulator()->area<EventArea>();
    events->appendEvent(event);
    const qv::proto::event::Event logged = events->events().last();

    ServerMessage reply;
    reply.set_id(message.id());
    reply.mutable_sendmessageresponse()->set_name(logged.name());
    ServerMessage echo;
    *echo.mutable_eventsevent()->add_events() = logged;
    switch (m_echo) {
    case Echo::BeforeAnswer:
        // The echo reaches every other connection too.
        for (const int other : simulator()->connections()) {
            if (other != connection)
                simulator()->push(echo, other);
        }
        return { echo, reply };
    case Echo::AfterAnswer:
        for (const int other : simulator()->connections()) {
            if (other != connection)
                simulator()->push(echo, other);
        }
        return { reply, echo };
    case Echo::None:
        return { reply };
    }
    return { reply };
}

} // namespace pbxsim
