#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Clears the user's current call redirection.
class UnsetRedirectAction : public AbstractProfileAction
{
    Q_OBJECT

public:
    explicit UnsetRedirectAction(data::SignedInUser* account);
    UnsetRedirectAction(const UnsetRedirectAction& source, data::SignedInUser* account);
    ~UnsetRedirectAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
};

} // namespace data::profile
