#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/event/Subscription.h"

namespace qv::cmd::event {

// Subscriptions of the user; none of them has a wire form.
class SubscriptionList : public CommandList<Subscription>
{
public:
    SubscriptionList();

    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::event
