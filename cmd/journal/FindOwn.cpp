/*
 * Gives the query its module and tag and describes the limit and participant number; there is no
 * identity, unlike in FindByIdentity.
 */
#include "cmd/journal/FindOwn.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::journal {

FindOwn::FindOwn()
    : Command(QStringLiteral("journal"), QStringLiteral("FindOwn"))
{ }

void FindOwn::describe(CommandDescription& description) const
{
    description.add("limit", m_limit);
    description.add("participantNumber", m_participantNumber);
}

} // namespace qv::cmd::journal
