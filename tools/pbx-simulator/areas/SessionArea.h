#pragma once

#include "SimulatorArea.h"
#include "api.pb.h"

namespace pbxsim {

// The session handshake: CreateSessionRequest is answered with the configured
// CreateSessionResponse (an empty one by default); the runtime information event is recorded.
class SessionArea : public SimulatorArea
{
public:
    QString name() const override { return QStringLiteral("session"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;

    void setSessionResponse(const qv::proto::api::CreateSessionResponse& response) { m_response = response; }
    // The session answer for a connection: its user's, or the configured one.
    qv::proto::api::CreateSessionResponse sessionFor(int connection) const;

private:
    qv::proto::api::CreateSessionResponse m_response;
};

} // namespace pbxsim
