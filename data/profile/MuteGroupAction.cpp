#include "data/profile/MuteGroupAction.h"

#include "data/profile/ProfileActionText.h"

namespace data::profile {

MuteGroupAction::MuteGroupAction(data::SignedInUser* account)
    : AbstractProfileAction(account, MuteGroup, tr("Group mute"),
        tr("Mute one or more groups, to stop receiving notifications"), QStringLiteral("group_off"))
{ }

MuteGroupAction::MuteGroupAction(const MuteGroupAction& source, data::SignedInUser* account)
    : AbstractProfileAction(source, account)
    , m_name(source.m_name)
{ }

MuteGroupAction::~MuteGroupAction() = default;

AbstractProfileAction* MuteGroupAction::clone(data::SignedInUser* account)
{
    return new MuteGroupAction(*this, account);
}

void MuteGroupAction::generateDisplayName()
{
    if (m_name.isEmpty())
        setDisplayName(tr("Mute <b>all</b> groups"));
    else
        setDisplayName(tr("Mute group <b>%1</b>")
                           .arg(ProfileActionText::rosterName(account(), m_name, QStringLiteral("Unknown"))));
}

void MuteGroupAction::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT profileActionChanged();
    Q_EMIT nameChanged();
}

} // namespace data::profile
