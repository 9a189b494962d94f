/*
 * Gives the record its module and tag, and describes its fields one by one and its labels last.
 * The names are literals that repeat the member names, so a renamed or added member has to be
 * followed up here by hand.
 */
#include "cmd/journal/JournalEntry.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::journal {

JournalEntry::JournalEntry()
    : Command(QStringLiteral("journal"), QStringLiteral("JournalEntry"))
{ }

void JournalEntry::describe(CommandDescription& description) const
{
    description.add("eventId", m_eventId);
    description.add("eventType", m_eventType);
    description.add("userId", m_userId);
    description.add("userName", m_userName);
    description.add("id", m_id);
    // Passed as the raw number, with no conversion to a date or a time zone.
    description.add("timestamp", m_timestamp);
    // The type of the argument selects how add() treats it; this member is a bool, the
    // next-but-one an int.
    description.add("inbound", m_inbound);
    description.add("internal", m_internal);
    description.add("duration", m_duration);
    description.add("connected", m_connected);
    description.add("deviceId", m_deviceId);
    description.add("deviceName", m_deviceName);
    description.add("locationId", m_locationId);
    description.add("locationName", m_locationName);
    description.add("name", m_name);
    description.add("number", m_number);
    description.add("phonebookEntryId", m_phonebookEntryId);
    description.add("prefix", m_prefix);
    description.add("result", m_result);
    description.add("resultDetails", m_resultDetails);
    description.add("via", m_via);
    description.add("viaDetails", m_viaDetails);
    description.add("extension", m_extension);
    description.add("recordId", m_recordId);
    description.add("voicemailId", m_voicemailId);
    description.add("phonecallRecordId", m_phonecallRecordId);
    description.add("chain", m_chain);
    // The labels are an object with content of their own, so they go through addPart() and not
    // add().
    description.addPart("labelList", m_labelList);
}

} // namespace qv::cmd::journal
