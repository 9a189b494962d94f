#include "data/profile/QueueLogoutAction.h"

#include "data/profile/ProfileActionText.h"

namespace data::profile {

QueueLogoutAction::QueueLogoutAction(data::SignedInUser* account)
    : AbstractProfileAction(account, QueueLogout, tr("Team Logout"), tr("Logout from one or more teams"),
        QStringLiteral("logout"))
{ }

QueueLogoutAction::QueueLogoutAction(const QueueLogoutAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_name(source.m_name)
{ }

QueueLogoutAction::~QueueLogoutAction() = default;

AbstractProfileAction* QueueLogoutAction::clone(data::SignedInUser* account)
{
    return new QueueLogoutAction(*this, account);
}

void QueueLogoutAction::generateDisplayName()
{
    if (m_name.isEmpty())
        setDisplayName(tr("Logout <b>all</b> teams"));
    else
        setDisplayName(
            tr("Logout team <b>%1</b>").arg(ProfileActionText::rosterName(account(), m_name, tr("Unknown"))));
}

void QueueLogoutAction::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT profileActionChanged();
    Q_EMIT nameChanged();
}

} // namespace data::profile
