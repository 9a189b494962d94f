#pragma once

#include "data/profile/NamedTargetProfileAction.h"

namespace data::profile {

// Ends the user's pause in one team (by its resource name) or in all teams.
class QueueUnpauseAction : public NamedTargetProfileAction
{
    Q_OBJECT

public:
    explicit QueueUnpauseAction(data::SignedInUser* account);
    QueueUnpauseAction(const QueueUnpauseAction& source, data::SignedInUser* account);
    ~QueueUnpauseAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
};

} // namespace data::profile
