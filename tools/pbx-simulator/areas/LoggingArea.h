#pragma once

#include "SimulatorArea.h"
#include "logging.pb.h"

namespace pbxsim {

// The log upload: every LogMessagesEvent batch is recorded with its records, in arrival order.
// By default a batch gets no answer, as an event; the simulator can be told to refuse the next
// batches with a failure carrying the batch's id.
class LoggingArea : public SimulatorArea
{
public:
    QString name() const override { return QStringLiteral("logging"); }
    QList<ClientMessage::MsgCase> cases() const override { return { ClientMessage::kLogMessagesEvent }; }
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override;

    // The next count batches are refused (and not recorded).
    void refuseNextBatches(int count) { m_refuse = count; }
    QList<qv::proto::logging::LogMessage> records() const { return m_records; }
    int batches() const { return m_batches; }
    int refusedBatches() const { return m_refusedBatches; }

private:
    QList<qv::proto::logging::LogMessage> m_records;
    int m_refuse = 0;
    int m_batches = 0;
    int m_refusedBatches = 0;
};

} // namespace pbxsim
