#include "cmd/queue/FindQueueState.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::queue {

FindQueueState::FindQueueState()
    : Command(QStringLiteral("queue"), QStringLiteral("FindQueueState"))
{ }

void FindQueueState::describe(CommandDescription& description) const
{
    description.add("name", m_name);
}

} // namespace qv::cmd::queue
