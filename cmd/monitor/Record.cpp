#include "cmd/monitor/Record.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::monitor {

Record::Record()
    : CommandList(QStringLiteral("monitor"), QStringLiteral("Record"))
{ }

void Record::describe(CommandDescription& description) const
{
    description.add("duration", m_duration);
    description.add("ruleId", m_ruleId);
    description.add("file", m_file);
    description.add("state", m_state);
    description.add("type", m_type);
    description.addList("items", items);
}

} // namespace qv::cmd::monitor
