#include "data/profile/MsTeamsInCallTrigger.h"

namespace data::profile {

MsTeamsInCallTrigger::MsTeamsInCallTrigger(data::SignedInUser* account)
    : AbstractProfileTrigger(account)
{
    generateDisplayName();
    setKind(tr("Microsoft Teams call trigger"), tr("Switch profile if Microsoft Teams is in a call"),
        QStringLiteral("computer"));
}

MsTeamsInCallTrigger::~MsTeamsInCallTrigger() = default;

AbstractProfileTrigger* MsTeamsInCallTrigger::clone(data::SignedInUser* account)
{
    return new MsTeamsInCallTrigger(account);
}

void MsTeamsInCallTrigger::generateDisplayName()
{
    setDisplayName(tr("In a Microsoft Teams call"));
}

} // namespace data::profile
