#include "cmd/queue/QueueCallEntryList.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::queue {

QueueCallEntryList::QueueCallEntryList()
    : CommandList(QStringLiteral("queue"), QStringLiteral("QueueCallEntryList"))
{ }

void QueueCallEntryList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::queue
