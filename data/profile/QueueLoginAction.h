#pragma once

#include "data/profile/NamedTargetProfileAction.h"

namespace data::profile {

// Logs the user in to one team (by its resource name) or to all teams.
class QueueLoginAction : public NamedTargetProfileAction
{
    Q_OBJECT

public:
    explicit QueueLoginAction(data::SignedInUser* account);
    QueueLoginAction(const QueueLoginAction& source, data::SignedInUser* account);
    ~QueueLoginAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
};

} // namespace data::profile
