#include "areas/ChatArea.h"

#include "PbxSimulator.h"
#include "areas/EventArea.h"

#include <QDateTime>

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> ChatArea::cases() const
{
    return { ClientMessage::kSendMessageRequest, ClientMessage::kMessagesSeenEvent,
        ClientMessage::kMessagesDisplayedEvent, ClientMessage::kTypingEvent,
        ClientMessage::kDeleteMessageRequest, ClientMessage::kCreateReactionRequest };
}

void ChatArea::clearRecord()
{
    m_texts.clear();
    m_notices.clear();
}

void ChatArea::relay(const ServerMessage& message, const qv::proto::event::Event& about, int except) const
{
    for (const int other : simulator()->connections()) {
        if (other != except && simulator()->concerns(about, other))
            simulator()->push(message, other);
    }
}

void ChatArea::logMarker(const std::string& source, const std::string& target, bool seen) const
{
    qv::proto::event::Event event;
    event.set_source(source);
    event.set_target(target);
    event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
    if (seen)
        event.mutable_payload()->mutable_chat_messagesseen();
    else
        event.mutable_payload()->mutable_chat_messagesdisplayed();
    simulator()->pushEvent(event);
}

QList<SimulatorArea::ServerMessage> ChatArea::answer(const ClientMessage& message, int connection)
{
    // With user accounts the sender is the user of the connection, and markers become events of
    // both parties' logs.
    const QString user = simulator()->resourceOf(connection);
    const std::string sender = (user.isEmpty() ? m_userName : user).toStdString();
    auto notice = [this](const char* kind, const std::string& source, const std::string& target) {
        m_notices.append(
            QStringLiteral("%1 %2 %3")
                .arg(QLatin1String(kind), QString::fromStdString(source), QString::fromStdString(target)));
    };
    switch (message.msg_case()) {
    case ClientMessage::kMessagesSeenEvent:
        notice("seen", message.messagesseenevent().source(), message.messagesseenevent().target());
        if (!user.isEmpty())
            logMarker(message.messagesseenevent().source(), message.messagesseenevent().target(), true);
        return {};
    case ClientMessage::kMessagesDisplayedEvent:
        notice("displayed", message.messagesdisplayedevent().source(),
            message.messagesdisplayedevent().target());
        if (!user.isEmpty())
            logMarker(
                message.messagesdisplayedevent().source(), message.messagesdisplayedevent().target(), false);
        return {};
    case ClientMessage::kTypingEvent: {
        notice("typing", message.typingevent().source(), message.typingevent().target());
        ServerMessage typing;
        *typing.mutable_typingevent() = message.typingevent();
        qv::proto::event::Event about;
        about.set_source(message.typingevent().source());
        about.set_target(message.typingevent().target());
        relay(typing, about, connection);
        return {};
    }
    case ClientMessage::kDeleteMessageRequest: {
        notice("delete", message.deletemessagerequest().name(), std::string());
        qv::proto::event::Event event;
        event.set_source(sender);
        event.mutable_payload()->mutable_chat_deletedmessage()->set_name(
            message.deletemessagerequest().name());
        simulator()->pushEvent(event);
        ServerMessage reply;
        reply.set_id(message.id());
        reply.mutable_deletemessageresponse()->set_outcome(
            qv::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS);
        return { reply };
    }
    case ClientMessage::kCreateReactionRequest: {
        const auto& request = message.createreactionrequest();
        notice(request.remove() ? "unreact" : "react", request.name(), request.reaction());
        qv::proto::event::Event event;
        event.set_source(sender);
        *event.mutable_payload()->mutable_chat_reaction()->mutable_name() = request.name();
        event.mutable_payload()->mutable_chat_reaction()->set_reaction(request.reaction());
        event.mutable_payload()->mutable_chat_reaction()->set_remove(request.remove());
        simulator()->pushEvent(event);
        ServerMessage reply;
        reply.set_id(message.id());
        reply.mutable_createreactionresponse()->set_outcome(
            qv::proto::chat::CreateReactionResponse::OUTCOME_SUCCESS);
        return { reply };
    }
    case ClientMessage::kSendMessageRequest:
        break;
    default:
        return {};
    }

    const auto& request = message.sendmessagerequest();
    m_texts.append({ QString::fromStdString(request.target()),
        QString::fromStdString(request.textmessage().message()) });
    qv::proto::event::Event event;
    event.set_source(sender);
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
        // The echo reaches every other connection it concerns too.
        relay(echo, logged, connection);
        return { echo, reply };
    case Echo::AfterAnswer:
        relay(echo, logged, connection);
        return { reply, echo };
    case Echo::None:
        return { reply };
    }
    return { reply };
}

} // namespace pbxsim
