#include "data/profile/UnmuteGroupAction.h"

#include "data/profile/ProfileActionText.h"

namespace data::profile {

UnmuteGroupAction::UnmuteGroupAction(data::SignedInUser* account)
    : AbstractProfileAction(account, UnmuteGroup, tr("Group unmute"),
        tr("Unmute one or more Groups, to start receiving notifications again"),
        QStringLiteral("interpreter_mode"))
{ }

UnmuteGroupAction::UnmuteGroupAction(const UnmuteGroupAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_name(source.m_name)
{ }

UnmuteGroupAction::~UnmuteGroupAction() = default;

AbstractProfileAction* UnmuteGroupAction::clone(data::SignedInUser* account)
{
    return new UnmuteGroupAction(*this, account);
}

void UnmuteGroupAction::generateDisplayName()
{
    if (m_name.isEmpty())
        setDisplayName(tr("Unmute <b>all</b> groups"));
    else
        setDisplayName(tr("Unmute group <b>%1</b>")
                           .arg(ProfileActionText::rosterName(account(), m_name, QStringLiteral("Unknown"))));
}

void UnmuteGroupAction::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT profileActionChanged();
    Q_EMIT nameChanged();
}

} // namespace data::profile
