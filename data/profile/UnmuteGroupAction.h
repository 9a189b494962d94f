#pragma once

#include "data/profile/NamedTargetProfileAction.h"

namespace data::profile {

// Unmutes one chat group (by its resource name) or all groups.
class UnmuteGroupAction : public NamedTargetProfileAction
{
    Q_OBJECT

public:
    explicit UnmuteGroupAction(data::SignedInUser* account);
    UnmuteGroupAction(const UnmuteGroupAction& source, data::SignedInUser* account);
    ~UnmuteGroupAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
};

} // namespace data::profile
