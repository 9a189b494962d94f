/*
 * Describes the same content as AddSubscription under another tag, which is what tells the two
 * commands apart for a CommandListener.
 */
#include "cmd/event/SubscriptionList.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::event {

SubscriptionList::SubscriptionList()
    : CommandList(QStringLiteral("event"), QStringLiteral("SubscriptionList"))
{ }

void SubscriptionList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::event
