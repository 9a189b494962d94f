#include "cmd/monitor/InitTransfer.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::monitor {

InitTransfer::InitTransfer()
    : Command(QStringLiteral("monitor"), QStringLiteral("InitTransfer"))
{ }

void InitTransfer::describe(CommandDescription& description) const
{
    description.add("recordId", m_recordId);
    description.add("ruleId", m_ruleId);
    description.add("file", m_file);
    description.add("format", m_format);
    description.add("description", m_description);
    description.add("type", m_type);
}

} // namespace qv::cmd::monitor
