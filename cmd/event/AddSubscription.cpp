/*
 * Gives the list command its module and tag, and describes the subscriptions it holds under the
 * name "items".
 */
#include "cmd/event/AddSubscription.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::event {

AddSubscription::AddSubscription()
    : CommandList(QStringLiteral("event"), QStringLiteral("AddSubscription"))
{ }

void AddSubscription::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::event
