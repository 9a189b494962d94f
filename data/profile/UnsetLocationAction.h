#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Logs the user out of the current location.
class UnsetLocationAction : public AbstractProfileAction
{
    Q_OBJECT

public:
    explicit UnsetLocationAction(data::SignedInUser* account);
    UnsetLocationAction(const UnsetLocationAction& source, data::SignedInUser* account);
    ~UnsetLocationAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
};

} // namespace data::profile
