#include "data/profile/QueueUnpauseAction.h"

namespace data::profile {

QueueUnpauseAction::QueueUnpauseAction(data::SignedInUser* account)
    : NamedTargetProfileAction(account, QueueUnpause, tr("Team unpause"),
        tr("Unpause in one or more teams, to start receiving calls again"), QStringLiteral("play_arrow"))
{ }

QueueUnpauseAction::QueueUnpauseAction(const QueueUnpauseAction& source, data::SignedInUser* account)
    : NamedTargetProfileAction(source, account)
{ }

QueueUnpauseAction::~QueueUnpauseAction() = default;

AbstractProfileAction* QueueUnpauseAction::clone(data::SignedInUser* account)
{
    return new QueueUnpauseAction(*this, account);
}

void QueueUnpauseAction::generateDisplayName()
{
    describeTarget(tr("Unpause <b>all</b> teams"), tr("Unpause team <b>%1</b>"), tr("Unknown"));
}

} // namespace data::profile
