/*
 * Names the queue state command for its base class and describes it as two plain fields followed
 * by three nested commands.
 */
#include "cmd/queue/QueueState.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::queue {

QueueState::QueueState()
    : Command(QStringLiteral("queue"), QStringLiteral("QueueState"))
{ }

void QueueState::describe(CommandDescription& description) const
{
    description.add("jid", m_jid);
    description.add("name", m_name);
    // The three lists are commands themselves, hence addPart instead of add.
    description.addPart("queueCallEntryList", m_queueCallEntryList);
    description.addPart("queueMemberStates", m_queueMemberStates);
    description.addPart("queuePauseReasonList", m_queuePauseReasonList);
}

} // namespace qv::cmd::queue
