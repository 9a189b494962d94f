/*
 * Names the voicemail entry for its base class and describes its eighteen text fields, whether
 * they are filled or not.
 */
#include "cmd/voicemailbox/VoicemailEntry.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::voicemailbox {

VoicemailEntry::VoicemailEntry()
    : Command(QStringLiteral("voicemailbox"), QStringLiteral("VoicemailEntry"))
{ }

void VoicemailEntry::describe(CommandDescription& description) const
{
    // After a conversion from the wire, folder, id and duration are the fields that carry values;
    // the others are described as empty unless other code sets them. A newly added member needs
    // its own line here to appear in the description.
    description.add("eventId", m_eventId);
    description.add("eventType", m_eventType);
    description.add("folder", m_folder);
    description.add("id", m_id);
    description.add("file", m_file);
    description.add("calleridnum", m_calleridnum);
    description.add("calleridname", m_calleridname);
    description.add("duration", m_duration);
    description.add("flag", m_flag);
    description.add("category", m_category);
    description.add("origtime", m_origtime);
    description.add("origdate", m_origdate);
    description.add("callerid", m_callerid);
    description.add("callerchan", m_callerchan);
    description.add("priority", m_priority);
    description.add("rdnis", m_rdnis);
    description.add("exten", m_exten);
    description.add("origmailbox", m_origmailbox);
}

} // namespace qv::cmd::voicemailbox
