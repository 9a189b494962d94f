#include "cmd/base/PickupEvent.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::base {

PickupEvent::PickupEvent()
    : Command(QStringLiteral("base"), QStringLiteral("PickupEvent"))
{ }

void PickupEvent::describe(CommandDescription& description) const
{
    description.add("eventType", m_eventType);
    description.add("eventId", m_eventId);
    description.add("sourceName", m_sourceName);
    description.add("sourceNumber", m_sourceNumber);
    description.add("sourcePhonebookEntryId", m_sourcePhonebookEntryId);
    description.add("target", m_target);
    description.add("targetName", m_targetName);
    description.add("targetPhonebookEntryId", m_targetPhonebookEntryId);
    description.add("queue", m_queue);
    description.add("queueName", m_queueName);
    description.addPart("labelList", m_labelList);
}

} // namespace qv::cmd::base
