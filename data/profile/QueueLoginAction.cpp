#include "data/profile/QueueLoginAction.h"

#include "data/profile/ProfileActionText.h"

namespace data::profile {

QueueLoginAction::QueueLoginAction(data::SignedInUser* account)
    : AbstractProfileAction(
        account, QueueLogin, tr("Team Login"), tr("Login to one or more teams"), QStringLiteral("login"))
{ }

QueueLoginAction::QueueLoginAction(const QueueLoginAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_name(source.m_name)
{ }

QueueLoginAction::~QueueLoginAction() = default;

AbstractProfileAction* QueueLoginAction::clone(data::SignedInUser* account)
{
    return new QueueLoginAction(*this, account);
}

void QueueLoginAction::generateDisplayName()
{
    if (m_name.isEmpty())
        setDisplayName(tr("Login <b>all</b> teams"));
    else
        setDisplayName(
            tr("Login team <b>%1</b>").arg(ProfileActionText::rosterName(account(), m_name, tr("Unknown"))));
}

void QueueLoginAction::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT profileActionChanged();
    Q_EMIT nameChanged();
}

} // namespace data::profile
