#include "ServerMessageListener.h"

namespace qv::proto {

ServerMessageListener::ServerMessageListener(QObject* parent)
    : QObject(parent)
{ }

ServerMessageListener::~ServerMessageListener() = default;

void ServerMessageListener::addListener(
    MsgCase msgCase, std::function<void(const google::protobuf::MessageLite&)> fn)
{
    // An empty function stays empty, so that delivering to it fails loudly.
    Handler handler;
    if (fn)
        handler = [fn = std::move(fn)](quint64, const google::protobuf::MessageLite& payload) { fn(payload); };
    append(msgCase, std::move(handler));
}

void ServerMessageListener::addServerRequestListener(MsgCase msgCase, Handler fn)
{
    append(msgCase, std::move(fn));
}

void ServerMessageListener::append(MsgCase msgCase, Handler handler)
{
    m_handlers[int(msgCase)].append(std::move(handler));
}

bool ServerMessageListener::canHandle(MsgCase msgCase) const
{
    return m_handlers.contains(int(msgCase));
}

const google::protobuf::Message& ServerMessageListener::convertMessage(const message::ServerMessage& msg)
{
    const google::protobuf::FieldDescriptor* field
        = message::ServerMessage::descriptor()->FindFieldByNumber(int(msg.msg_case()));
    if (!field || field->type() != google::protobuf::FieldDescriptor::TYPE_MESSAGE)
        return msg;
    return msg.GetReflection()->GetMessage(msg, field);
}

void ServerMessageListener::handle(const message::ServerMessage& msg)
{
    if (!canHandle(msg.msg_case()))
        return;
    const google::protobuf::Message& payload = convertMessage(msg);
    if (&payload == &msg)
        return;
    // A copy: a handler may add handlers to this table while it runs.
    const QList<Handler> handlers = m_handlers.value(int(msg.msg_case()));
    for (const Handler& handler : handlers)
        handler(msg.id(), payload);
}

} // namespace qv::proto
