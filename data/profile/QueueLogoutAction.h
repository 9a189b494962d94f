#pragma once

#include "data/profile/NamedTargetProfileAction.h"

namespace data::profile {

// Logs the user out of one team (by its resource name) or out of all teams.
class QueueLogoutAction : public NamedTargetProfileAction
{
    Q_OBJECT

public:
    explicit QueueLogoutAction(data::SignedInUser* account);
    QueueLogoutAction(const QueueLogoutAction& source, data::SignedInUser* account);
    ~QueueLogoutAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
};

} // namespace data::profile
