/*
 * Answers a session request with the account's session or the configured default, and lays the
 * pairing changes over it. The result is a copy, so the stored sessions stay as configured and the
 * changes are applied anew for each request.
 */
#include "areas/SessionArea.h"

#include "PbxSimulator.h"

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> SessionArea::cases() const
{
    return { ClientMessage::kCreateSessionRequest, ClientMessage::kSetRuntimeAppInfoEvent };
}

QList<SimulatorArea::ServerMessage> SessionArea::answer(const ClientMessage& message, int connection)
{
    // The runtime information event gets no reply.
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
    qv::proto::api::CreateSessionResponse response = account ? account->session : m_response;
    // Returning here also keeps the mutable accessors below from creating an empty user info in a
    // response that had none.
    if (m_paired.isEmpty())
        return response;
    for (qv::proto::legacy::Location& location :
        *response.mutable_user_info()->mutable_locationlist()->mutable_locations()) {
        for (qv::proto::legacy::DeviceEntry& entry : *location.mutable_deviceentries()) {
            if (!entry.has_phonedevice())
                continue;
            const auto paired = m_paired.constFind(QString::fromStdString(entry.phonedevice().name()));
            // Devices without an entry in m_paired keep their configured state.
            if (paired != m_paired.cend())
                entry.mutable_phonedevice()->set_paired(*paired);
        }
    }
    return response;
}

} // namespace pbxsim
