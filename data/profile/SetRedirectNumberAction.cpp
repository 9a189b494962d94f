#include "data/profile/SetRedirectNumberAction.h"

namespace data::profile {

SetRedirectNumberAction::SetRedirectNumberAction(data::SignedInUser* account)
    : AbstractProfileAction(account, SetRedirectNumber, tr("Set redirect number"),
        tr("Set a redirection to given target"), QStringLiteral("phone_forwarded"))
{ }

SetRedirectNumberAction::SetRedirectNumberAction(
    const SetRedirectNumberAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_target(source.m_target)
    , m_redirectType(source.m_redirectType)
{ }

SetRedirectNumberAction::~SetRedirectNumberAction() = default;

AbstractProfileAction* SetRedirectNumberAction::clone(data::SignedInUser* account)
{
    return new SetRedirectNumberAction(*this, account);
}

void SetRedirectNumberAction::generateDisplayName()
{
    setDisplayName(tr("Set redirection to <b>%1</b>").arg(m_target.toHtmlEscaped()));
}

void SetRedirectNumberAction::setTarget(const QString& target)
{
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
    Q_EMIT isValidChanged();
    Q_EMIT profileActionChanged();
}

void SetRedirectNumberAction::setRedirectType(int redirectType)
{
    if (m_redirectType == redirectType)
        return;
    m_redirectType = redirectType;
    Q_EMIT redirectTypeChanged();
    Q_EMIT profileActionChanged();
}

} // namespace data::profile
