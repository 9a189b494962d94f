#include "cmd/queue/AgentUnpause.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::queue {

AgentUnpause::AgentUnpause()
    : Command(QStringLiteral("queue"), QStringLiteral("AgentUnpause"))
{ }

void AgentUnpause::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_agentunpause();
    wire->set_agent(m_agent.toStdString());
    wire->set_queue(m_queue.toStdString());
    wire->set_reason(m_reason.toStdString());
}

void AgentUnpause::describe(CommandDescription& description) const
{
    description.add("agent", m_agent);
    description.add("queue", m_queue);
    description.add("reason", m_reason);
}

} // namespace qv::cmd::queue
