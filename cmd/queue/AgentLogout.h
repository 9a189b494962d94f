#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::queue {

// Logs an agent out of a queue.
class AgentLogout : public Command
{
public:
    AgentLogout();

    QString agent() const { return m_agent; }
    void setAgent(QString agent) { m_agent = std::move(agent); }
    QString queue() const { return m_queue; }
    void setQueue(QString queue) { m_queue = std::move(queue); }
    QString penalty() const { return m_penalty; }
    void setPenalty(QString penalty) { m_penalty = std::move(penalty); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_agent;
    QString m_queue;
    QString m_penalty;
};

} // namespace qv::cmd::queue
