#pragma once

#include "SimulatorArea.h"
#include "api.pb.h"

#include <QHash>

namespace pbxsim {

// The session handshake: CreateSessionRequest is answered with the configured
// CreateSessionResponse (an empty one by default); the runtime information event is recorded.
// Devices paired or unpaired since then show their new state in every session answer.
class SessionArea : public SimulatorArea
{
public:
    QString name() const override { return QStringLiteral("session"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;

    void setSessionResponse(const qv::proto::api::CreateSessionResponse& response) { m_response = response; }
    // The session answer for a connection: its user's, or the configured one.
    qv::proto::api::CreateSessionResponse sessionFor(int connection) const;
    // Marks the phone device of that name paired or not in the locations of every session answer.
    void setDevicePaired(const QString& device, bool paired) { m_paired.insert(device, paired); }

private:
    qv::proto::api::CreateSessionResponse m_response;
    QHash<QString, bool> m_paired;
};

} // namespace pbxsim
