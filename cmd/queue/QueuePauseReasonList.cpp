/*
 * Names the list command for its base class and describes it through the inherited items, with no
 * fields of its own.
 */
#include "cmd/queue/QueuePauseReasonList.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::queue {

QueuePauseReasonList::QueuePauseReasonList()
    : CommandList(QStringLiteral("queue"), QStringLiteral("QueuePauseReasonList"))
{ }

void QueuePauseReasonList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::queue
