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
    *reply.mutable_createsessionresponse() = sessionFor(connection);
    return { reply };
}

qv::proto::api::CreateSessionResponse SessionArea::sessionFor(int connection) const
{
    const PbxSimulator::UserAccount* account = simulator() ? simulator()->accountOf(connection) : nullptr;
    return account ? account->session : m_response;
}

} // namespace pbxsim
