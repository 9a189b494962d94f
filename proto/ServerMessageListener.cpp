/*
 * Keeps handlers in a hash keyed by envelope case and runs them for a received message. Each
 * registration, typed or not, ends in append(), so one list per case holds both kinds in order.
 * handle() looks up the case before convertMessage() fetches the payload by reflection. That
 * payload is a reference into the received message, so a handler that needs it after returning
 * must copy it.
 */
#include "ServerMessageListener.h"

#include <vector>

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
        handler
            = [fn = std::move(fn)](quint64, const google::protobuf::MessageLite& payload) { fn(payload); };
    append(msgCase, std::move(handler));
}

void ServerMessageListener::addServerRequestListener(MsgCase msgCase, Handler fn)
{
    append(msgCase, std::move(fn));
}

void ServerMessageListener::append(MsgCase msgCase, Handler handler)
{
    // operator[] creates the list with the first handler of a case, which is what turns
    // canHandle() true for it.
    m_handlers[int(msgCase)].append(std::move(handler));
}

bool ServerMessageListener::canHandle(MsgCase msgCase) const
{
    return m_handlers.contains(int(msgCase));
}

const google::protobuf::Message& ServerMessageListener::convertMessage(const message::ServerMessage& msg)
{
    // The message fields of the envelope by number, looked up once instead of for every frame.
    static const std::vector<const google::protobuf::FieldDescriptor*> messageFields = [] {
        const google::protobuf::Descriptor* descriptor = message::ServerMessage::descriptor();
        std::vector<const google::protobuf::FieldDescriptor*> fields;
        for (int i = 0; i < descriptor->field_count(); ++i) {
            const google::protobuf::FieldDescriptor* field = descriptor->field(i);
            if (field->type() != google::protobuf::FieldDescriptor::TYPE_MESSAGE)
                continue;
            const auto number = std::size_t(field->number());
            // The field number is the index: number 5 grows an empty vector to 6 entries, and the
            // gaps stay null.
            if (number >= fields.size())
                fields.resize(number + 1, nullptr);
            fields[number] = field;
        }
        return fields;
    }();
    const auto number = std::size_t(msg.msg_case());
    const google::protobuf::FieldDescriptor* field
        = number < messageFields.size() ? messageFields[number] : nullptr;
    // An unset case is 0, which is no valid field number, so it ends here too.
    if (!field)
        return msg;
    return msg.GetReflection()->GetMessage(msg, field);
}

void ServerMessageListener::handle(const message::ServerMessage& msg)
{
    const auto found = m_handlers.constFind(int(msg.msg_case()));
    if (found == m_handlers.constEnd())
        return;
    const google::protobuf::Message& payload = convertMessage(msg);
    // Getting the envelope back means there is no payload to cast, so handlers registered for such
    // a case are not run.
    if (&payload == &msg)
        return;
    // A copy: a handler may add handlers to this table while it runs.
    const QList<Handler> handlers = found.value();
    for (const Handler& handler : handlers)
        handler(msg.id(), payload);
}

} // namespace qv::proto
