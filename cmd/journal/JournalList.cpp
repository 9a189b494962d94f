#include "cmd/journal/JournalList.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::journal {

JournalList::JournalList()
    : CommandList(QStringLiteral("journal"), QStringLiteral("JournalList"))
{ }

void JournalList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::journal
