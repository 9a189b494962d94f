#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/event/Subscription.h"

namespace qv::cmd::event {

// Subscriptions to add; it has no wire form.
class AddSubscription : public CommandList<Subscription>
{
public:
    AddSubscription();

    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::event
