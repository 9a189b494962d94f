/*
 * Gives the query its module and tag, and describes whose calls are asked for, the limit and the
 * participant number.
 */
#include "cmd/journal/FindByIdentity.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::journal {

FindByIdentity::FindByIdentity()
    : Command(QStringLiteral("journal"), QStringLiteral("FindByIdentity"))
{ }

void FindByIdentity::describe(CommandDescription& description) const
{
    description.add("identity", m_identity);
    description.add("limit", m_limit);
    description.add("participantNumber", m_participantNumber);
}

} // namespace qv::cmd::journal
