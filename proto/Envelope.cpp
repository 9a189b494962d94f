#include "Envelope.h"

#include <limits>

namespace qv::proto {

namespace {

QString nameOfCase(const google::protobuf::Descriptor* descriptor, int msgCase)
{
    const google::protobuf::FieldDescriptor* field = descriptor->FindFieldByNumber(msgCase);
    if (field && field->containing_oneof())
        return QString::fromStdString(field->name());
    return QStringLiteral("UNKOWN MESSAGE (%1)").arg(msgCase);
}

template<typename Envelope>
bool parseInto(QByteArrayView frame, Envelope& out)
{
    if (frame.size() <= std::numeric_limits<int>::max()
        && out.ParseFromArray(frame.data(), static_cast<int>(frame.size())))
        return true;
    out.Clear();
    return false;
}

} // namespace

QString messageName(const message::ClientMessage& msg)
{
    return nameOfCase(message::ClientMessage::descriptor(), msg.msg_case());
}

QString messageName(const message::ServerMessage& msg)
{
    return nameOfCase(message::ServerMessage::descriptor(), msg.msg_case());
}

bool parseEnvelope(QByteArrayView frame, message::ClientMessage& out)
{
    return parseInto(frame, out);
}

bool parseEnvelope(QByteArrayView frame, message::ServerMessage& out)
{
    return parseInto(frame, out);
}

} // namespace qv::proto
