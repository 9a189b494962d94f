/*
 * Lists the fields of a channel event, under fixed names, for a CommandDescription. The names are
 * literals apart from the members, so renaming a member leaves the description unchanged, while a
 * new field shows up only once it gets a line here.
 */
#include "cmd/base/ChannelEvent.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::base {

ChannelEvent::ChannelEvent()
    : Command(QStringLiteral("base"), QStringLiteral("ChannelEvent"))
{ }

void ChannelEvent::describe(CommandDescription& description) const
{
    description.add("userName", m_userName);
    description.add("eventType", m_eventType);
    description.add("eventId", m_eventId);
    description.add("eventDetails", m_eventDetails);
    description.add("outbound", m_outbound);
    description.add("internal", m_internal);
    description.add("sourceName", m_sourceName);
    description.add("sourceNumber", m_sourceNumber);
    description.add("sourcePhonebookEntryId", m_sourcePhonebookEntryId);
    description.add("targetName", m_targetName);
    description.add("targetNumber", m_targetNumber);
    description.add("targetPhonebookEntryId", m_targetPhonebookEntryId);
    // Described as the raw millisecond count, not as a readable date.
    description.add("busySince", m_busySince);
    description.add("device", m_device);
    description.add("fromName", m_fromName);
    description.add("fromNumber", m_fromNumber);
    description.add("fromResource", m_fromResource);
    description.add("phonecallId", m_phonecallId);
    description.add("chain", m_chain);
    // The label list is an object with parts of its own, hence addPart() instead of add().
    description.addPart("labelList", m_labelList);
    description.add("resume", m_resume);
}

} // namespace qv::cmd::base
