#include "data/profile/QueueLogoutAction.h"

namespace data::profile {

QueueLogoutAction::QueueLogoutAction(data::SignedInUser* account)
    : NamedTargetProfileAction(account, QueueLogout, tr("Team logout"), tr("Logout from one or more teams"),
        QStringLiteral("logout"))
{ }

QueueLogoutAction::QueueLogoutAction(const QueueLogoutAction& source, data::SignedInUser* account)
    : NamedTargetProfileAction(source, account)
{ }

QueueLogoutAction::~QueueLogoutAction() = default;

AbstractProfileAction* QueueLogoutAction::clone(data::SignedInUser* account)
{
    return new QueueLogoutAction(*this, account);
}

void QueueLogoutAction::generateDisplayName()
{
    describeTarget(tr("Logout <b>all</b> teams"), tr("Logout team <b>%1</b>"), tr("Unknown"));
}

} // namespace data::profile
