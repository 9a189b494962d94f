#include "cmd/queue/AgentLogout.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::queue {

AgentLogout::AgentLogout()
    : Command(QStringLiteral("queue"), QStringLiteral("AgentLogout"))
{ }

void AgentLogout::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_agentlogout();
    wire->set_agent(m_agent.toStdString());
    wire->set_queue(m_queue.toStdString());
    wire->set_penalty(m_penalty.toStdString());
}

void AgentLogout::describe(CommandDescription& description) const
{
    description.add("agent", m_agent);
    description.add("queue", m_queue);
    description.add("penalty", m_penalty);
}

} // namespace qv::cmd::queue
