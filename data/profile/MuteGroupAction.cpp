#include "data/profile/MuteGroupAction.h"

namespace data::profile {

MuteGroupAction::MuteGroupAction(data::SignedInUser* account)
    : NamedTargetProfileAction(account, MuteGroup, tr("Group mute"),
        tr("Mute one or more groups, to stop receiving notifications"), QStringLiteral("group_off"))
{ }

MuteGroupAction::MuteGroupAction(const MuteGroupAction& source, data::SignedInUser* account)
    : NamedTargetProfileAction(source, account)
{ }

MuteGroupAction::~MuteGroupAction() = default;

AbstractProfileAction* MuteGroupAction::clone(data::SignedInUser* account)
{
    return new MuteGroupAction(*this, account);
}

void MuteGroupAction::generateDisplayName()
{
    describeTarget(tr("Mute <b>all</b> groups"), tr("Mute group <b>%1</b>"), tr("Unknown"));
}

} // namespace data::profile
