#include "data/profile/QueueLoginAction.h"

namespace data::profile {

QueueLoginAction::QueueLoginAction(data::SignedInUser* account)
    : NamedTargetProfileAction(
        account, QueueLogin, tr("Team login"), tr("Login to one or more teams"), QStringLiteral("login"))
{ }

QueueLoginAction::QueueLoginAction(const QueueLoginAction& source, data::SignedInUser* account)
    : NamedTargetProfileAction(source, account)
{ }

QueueLoginAction::~QueueLoginAction() = default;

AbstractProfileAction* QueueLoginAction::clone(data::SignedInUser* account)
{
    return new QueueLoginAction(*this, account);
}

void QueueLoginAction::generateDisplayName()
{
    describeTarget(tr("Login <b>all</b> teams"), tr("Login team <b>%1</b>"), tr("Unknown"));
}

} // namespace data::profile
