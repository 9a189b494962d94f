/*
 * Names the command towards its base class and lists its five texts, in the order of their
 * members, for a description.
 */
#include "cmd/xmppuser/UserEntry.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::xmppuser {

UserEntry::UserEntry()
    : Command(QStringLiteral("xmppuser"), QStringLiteral("UserEntry"))
{ }

void UserEntry::describe(CommandDescription& description) const
{
    // A new member appears in the description only when it gets a line here.
    description.add("userName", m_userName);
    description.add("eventId", m_eventId);
    description.add("eventType", m_eventType);
    description.add("displayName", m_displayName);
    description.add("extension", m_extension);
}

} // namespace qv::cmd::xmppuser
