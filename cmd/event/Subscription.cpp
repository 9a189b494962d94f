/*
 * Gives the subscription its module and tag, and describes its three texts first and then the
 * nested filters as a list.
 */
#include "cmd/event/Subscription.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::event {

Subscription::Subscription()
    : CommandList(QStringLiteral("event"), QStringLiteral("Subscription"))
{ }

void Subscription::describe(CommandDescription& description) const
{
    description.add("module", m_module);
    description.add("type", m_type);
    description.add("scope", m_scope);
    description.addList("items", items);
}

} // namespace qv::cmd::event
