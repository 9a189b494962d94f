#include "data/profile/SetOutboundRuleAction.h"

namespace data::profile {

SetOutboundRuleAction::SetOutboundRuleAction(data::SignedInUser* account)
    : AbstractProfileAction(account, SetOutboundRoute, tr("Set outbound route"),
        tr("Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - "
           "either via a team or directly via a trunk."),
        QStringLiteral("outbound"))
{ }

SetOutboundRuleAction::SetOutboundRuleAction(const SetOutboundRuleAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_name(source.m_name)
    , m_displayText(source.m_displayText)
{ }

SetOutboundRuleAction::~SetOutboundRuleAction() = default;

AbstractProfileAction* SetOutboundRuleAction::clone(data::SignedInUser* account)
{
    return new SetOutboundRuleAction(*this, account);
}

void SetOutboundRuleAction::generateDisplayName()
{
    setDisplayName(m_displayText.isEmpty()
            ? tr("Set <b>outbound route</b>")
            : tr("Switch to outbound route <b>%1</b>").arg(m_displayText.toHtmlEscaped()));
}

void SetOutboundRuleAction::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT isValidChanged();
    Q_EMIT profileActionChanged();
    Q_EMIT nameChanged();
}

void SetOutboundRuleAction::setDisplayText(const QString& displayText)
{
    if (m_displayText == displayText)
        return;
    m_displayText = displayText;
    Q_EMIT displayTextChanged();
    Q_EMIT profileActionChanged();
}

} // namespace data::profile
