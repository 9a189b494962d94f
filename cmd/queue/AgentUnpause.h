#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::queue {

// Resumes an agent's work in a queue.
class AgentUnpause : public Command
{
public:
    AgentUnpause();

    QString agent() const { return m_agent; }
    void setAgent(QString agent) { m_agent = std::move(agent); }
    QString queue() const { return m_queue; }
    void setQueue(QString queue) { m_queue = std::move(queue); }
    QString reason() const { return m_reason; }
    void setReason(QString reason) { m_reason = std::move(reason); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_agent;
    QString m_queue;
    QString m_reason;
};

} // namespace qv::cmd::queue
