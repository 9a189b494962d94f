#include "data/profile/UnsetRedirectAction.h"

namespace data::profile {

UnsetRedirectAction::UnsetRedirectAction(data::SignedInUser* account)
    : AbstractProfileAction(account, UnsetRedirect, tr("Unset redirection"),
        tr("Unset a currently set redirection"), QStringLiteral("phone_forwarded"))
{ }

UnsetRedirectAction::UnsetRedirectAction(const UnsetRedirectAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
{ }

UnsetRedirectAction::~UnsetRedirectAction() = default;

AbstractProfileAction* UnsetRedirectAction::clone(data::SignedInUser* account)
{
    return new UnsetRedirectAction(*this, account);
}

void UnsetRedirectAction::generateDisplayName()
{
    setDisplayName(tr("Unset <b>current</b> redirection"));
}

} // namespace data::profile
