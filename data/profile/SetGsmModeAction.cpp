#include "data/profile/SetGsmModeAction.h"

namespace data::profile {

SetGsmModeAction::SetGsmModeAction(data::SignedInUser* account)
    : AbstractProfileAction(account, SetGsmMode, tr("Set GSM mode"),
        tr("Switch the GSM mode of all my mobile phones on or off"), QStringLiteral("smartphone"))
{ }

SetGsmModeAction::SetGsmModeAction(const SetGsmModeAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_enabled(source.m_enabled)
{ }

SetGsmModeAction::~SetGsmModeAction() = default;

AbstractProfileAction* SetGsmModeAction::clone(data::SignedInUser* account)
{
    return new SetGsmModeAction(*this, account);
}

void SetGsmModeAction::generateDisplayName()
{
    setDisplayName(m_enabled ? tr("Set GSM mode <b>on</b>") : tr("Set GSM mode <b>off</b>"));
}

void SetGsmModeAction::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT profileActionChanged();
    Q_EMIT enabledChanged();
}

} // namespace data::profile
