#include "areas/SessionArea.h"

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> SessionArea::cases() const
{
    return { ClientMessage::kCreateSessionRequest, ClientMessage::kSetRuntimeAppInfoEvent };
}

QList<SimulatorArea::ServerMessage> SessionArea::answer(const ClientMessage& message, int)
{
    if (message.msg_case() != ClientMessage::kCreateSessionRequest)
        return {};
    ServerMessage reply;
    reply.set_id(message.id());
    *reply.mutable_createsessionresponse() = m_response;
    return { reply };
}

} // namespace pbxsim
