#pragma once

#include "SimulatorArea.h"
#include "call.pb.h"

#include <QString>
#include <QStringList>

namespace pbxsim {

// The client's softphone seen from the PBX: the legacy commands that remote-control it (dial,
// hold, answer, transfer, conference, DTMF), each sent under an id of its own, the client's answers
// to them (Success or Failure under that id), and the call-quality reports the client sends after
// a call, answered with the outcome set (success by default). It also takes the user's preferred
// device and keeps every such request in order.
class PhoneArea : public SimulatorArea
{
public:
    enum class Command { Dial, Hold, Offhook, Dtmf, Transfer, Conference };

    // One answer of the client to a command.
    struct Answer
    {
        quint64 id = 0;
        bool success = false;
        QString message;
    };

    QString name() const override { return QStringLiteral("phone"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override;

    // The command for the device; argument: the target of Dial and Transfer, the digits of Dtmf.
    static ServerMessage command(Command kind, const QString& device, const QString& channel = QString(),
        const QString& argument = QString());
    // Sends the command to every connected client under a new id; the id.
    quint64 send(ServerMessage command);
    // The client's answer to the command with this id, when one came.
    bool hasAnswer(quint64 id) const;
    Answer answerTo(quint64 id) const;
    QList<Answer> answers() const { return m_answers; }

    void setQualityOutcome(qv::proto::call::SendCallQualityStatsResponse::Outcome outcome)
    {
        m_outcome = outcome;
    }
    QList<qv::proto::call::SendCallQualityStatsRequest> qualityReports() const { return m_reports; }
    // The device names of the preferred-device requests ("devices/device-5"), in order.
    QStringList preferredDevices() const { return m_preferredDevices; }

private:
    QList<Answer> m_answers;
    QList<qv::proto::call::SendCallQualityStatsRequest> m_reports;
    QStringList m_preferredDevices;
    qv::proto::call::SendCallQualityStatsResponse::Outcome m_outcome
        = qv::proto::call::SendCallQualityStatsResponse::OUTCOME_SUCCESS;
    // The server's own request ids, far above what a client numbers its requests with.
    quint64 m_nextId = 900000;
};

} // namespace pbxsim
