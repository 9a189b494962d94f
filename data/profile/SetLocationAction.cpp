#include "data/profile/SetLocationAction.h"

namespace data::profile {

SetLocationAction::SetLocationAction(data::SignedInUser* account)
    : AbstractProfileAction(account, SetLocation, tr("Set location"),
        tr("Set a specific location, possible enabling a new set of phones"), QStringLiteral("room"))
{ }

SetLocationAction::SetLocationAction(const SetLocationAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_location(source.m_location)
{ }

SetLocationAction::~SetLocationAction() = default;

AbstractProfileAction* SetLocationAction::clone(data::SignedInUser* account)
{
    return new SetLocationAction(*this, account);
}

void SetLocationAction::generateDisplayName()
{
    setDisplayName(tr("Switch to location <b>%1</b>").arg(m_location.toHtmlEscaped()));
}

void SetLocationAction::setLocation(const QString& location)
{
    if (m_location == location)
        return;
    m_location = location;
    Q_EMIT profileActionChanged();
    Q_EMIT locationChanged();
    Q_EMIT isValidChanged();
}

} // namespace data::profile
