#include "data/profile/NamedTargetProfileAction.h"

#include "data/profile/ProfileActionText.h"

namespace data::profile {

NamedTargetProfileAction::NamedTargetProfileAction(
    const NamedTargetProfileAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_name(source.m_name)
{ }

NamedTargetProfileAction::~NamedTargetProfileAction() = default;

void NamedTargetProfileAction::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT profileActionChanged();
    Q_EMIT nameChanged();
}

QString NamedTargetProfileAction::targetName(const QString& unknown) const
{
    return ProfileActionText::rosterName(account(), m_name, unknown);
}

void NamedTargetProfileAction::describeTarget(
    const QString& allTargets, const QString& oneTarget, const QString& unknown)
{
    setDisplayName(m_name.isEmpty() ? allTargets : oneTarget.arg(targetName(unknown)));
}

} // namespace data::profile
