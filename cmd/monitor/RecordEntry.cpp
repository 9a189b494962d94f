#include "cmd/monitor/RecordEntry.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::monitor {

RecordEntry::RecordEntry()
    : CommandList(QStringLiteral("monitor"), QStringLiteral("RecordEntry"))
{ }

void RecordEntry::describe(CommandDescription& description) const
{
    description.add("id", m_id);
    description.addPart("journalEntry", m_journalEntry);
    description.addList("items", items);
}

} // namespace qv::cmd::monitor
