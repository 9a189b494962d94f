/*
 * Names the redirection record for its base class and describes its five text fields; no protobuf
 * message is filled here.
 */
#include "cmd/redirect/RedirectEntry.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::redirect {

RedirectEntry::RedirectEntry()
    : Command(QStringLiteral("redirect"), QStringLiteral("RedirectEntry"))
{ }

void RedirectEntry::describe(CommandDescription& description) const
{
    description.add("eventType", m_eventType);
    description.add("eventId", m_eventId);
    description.add("source", m_source);
    description.add("target", m_target);
    description.add("old", m_old);
}

} // namespace qv::cmd::redirect
