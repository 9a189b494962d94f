#include "areas/SessionArea.h"

#include "PbxSimulator.h"

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> SessionArea::cases() const
{
    return { ClientMessage::kCreateSessionRequest, ClientMessage::kSetRuntimeAppInfoEvent };
}

QList<SimulatorArea::ServerMessage> SessionArea::answer(const ClientMessage& message, int connection)
{
    if (message.msg_case() != ClientMessage::kCreateSessionRequest)
        return {};
    ServerMessage reply;
    reply.set_id(message.id());
    const PbxSimulator::UserAccount* account = simulator()->accountOf(connection);
    *reply.mutable_createsessionresponse() = account ? account->session : m_response;
    return { reply };
}

} // namespace pbxsim
