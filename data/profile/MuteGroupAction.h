#pragma once

#include "data/profile/NamedTargetProfileAction.h"

namespace data::profile {

// Mutes one chat group (by its resource name) or all groups.
class MuteGroupAction : public NamedTargetProfileAction
{
    Q_OBJECT

public:
    explicit MuteGroupAction(data::SignedInUser* account);
    MuteGroupAction(const MuteGroupAction& source, data::SignedInUser* account);
    ~MuteGroupAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
};

} // namespace data::profile
