#include "data/profile/UnsetLocationAction.h"

namespace data::profile {

UnsetLocationAction::UnsetLocationAction(data::SignedInUser* account)
    : AbstractProfileAction(account, UnsetLocation, tr("Unset location"),
        tr("Logout from the current location"), QStringLiteral("location_off"))
{ }

UnsetLocationAction::UnsetLocationAction(const UnsetLocationAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
{ }

UnsetLocationAction::~UnsetLocationAction() = default;

AbstractProfileAction* UnsetLocationAction::clone(data::SignedInUser* account)
{
    return new UnsetLocationAction(*this, account);
}

void UnsetLocationAction::generateDisplayName()
{
    setDisplayName(tr("Logout from <b>current</b> location"));
}

} // namespace data::profile
