#include "cmd/monitor/RecordEvent.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::monitor {

RecordEvent::RecordEvent()
    : Command(QStringLiteral("monitor"), QStringLiteral("RecordEvent"))
{ }

void RecordEvent::describe(CommandDescription& description) const
{
    description.add("eventType", m_eventType);
    description.add("eventId", m_eventId);
    description.add("ruleId", m_ruleId);
    description.add("permission", m_permission);
    description.add("identity", m_identity);
    description.add("file", m_file);
    description.add("headchannel", m_headchannel);
    description.add("tailchannel", m_tailchannel);
    description.add("phonecallId", m_phonecallId);
}

} // namespace qv::cmd::monitor
