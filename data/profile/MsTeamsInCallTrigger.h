#pragma once

#include "data/profile/AbstractProfileTrigger.h"

namespace data::profile {

// Switches into the profile while Microsoft Teams is in a call (where the PBX's Teams integration
// is enabled).
class MsTeamsInCallTrigger : public AbstractProfileTrigger
{
    Q_OBJECT

public:
    explicit MsTeamsInCallTrigger(data::SignedInUser* account);
    ~MsTeamsInCallTrigger() override;

    // A fresh trigger: nothing of this one is copied (the views never edit a Teams trigger).
    AbstractProfileTrigger* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
};

} // namespace data::profile
