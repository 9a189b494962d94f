#include "cmd/queue/QueueMemberState.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::queue {

QueueMemberState::QueueMemberState()
    : Command(QStringLiteral("queue"), QStringLiteral("QueueMemberState"))
{ }

void QueueMemberState::fillProtoMsg(qv::proto::legacy::QueueMemberState* message) const
{
    message->set_agent(m_agent.toStdString());
    message->set_queue(m_queue.toStdString());
    message->set_dynamic(m_dynamic);
    message->set_loggedin(m_loggedin);
    message->set_paused(m_paused);
    message->set_eventtype(m_eventType.toStdString());
    message->set_eventid(m_eventId.toStdString());
    message->set_pausereason(m_pauseReason.toStdString());
    m_phonebookEntry.fillProto(message->mutable_phonebookentry());
}

void QueueMemberState::describe(CommandDescription& description) const
{
    description.add("agent", m_agent);
    description.add("queue", m_queue);
    description.add("dynamic", m_dynamic);
    description.add("loggedin", m_loggedin);
    description.add("paused", m_paused);
    description.add("eventType", m_eventType);
    description.add("eventId", m_eventId);
    description.add("pauseReason", m_pauseReason);
    description.addPart("phonebookEntry", m_phonebookEntry);
}

} // namespace qv::cmd::queue
