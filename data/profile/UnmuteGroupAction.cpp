#include "data/profile/UnmuteGroupAction.h"

namespace data::profile {

UnmuteGroupAction::UnmuteGroupAction(data::SignedInUser* account)
    : NamedTargetProfileAction(account, UnmuteGroup, tr("Group unmute"),
        tr("Unmute one or more Groups, to start receiving notifications again"),
        QStringLiteral("interpreter_mode"))
{ }

UnmuteGroupAction::UnmuteGroupAction(const UnmuteGroupAction& source, data::SignedInUser* account)
    : NamedTargetProfileAction(source, account)
{ }

UnmuteGroupAction::~UnmuteGroupAction() = default;

AbstractProfileAction* UnmuteGroupAction::clone(data::SignedInUser* account)
{
    return new UnmuteGroupAction(*this, account);
}

void UnmuteGroupAction::generateDisplayName()
{
    describeTarget(tr("Unmute <b>all</b> groups"), tr("Unmute group <b>%1</b>"), tr("Unknown"));
}

} // namespace data::profile
