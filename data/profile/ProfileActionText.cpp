#include "data/profile/ProfileActionText.h"

#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "data/roster/SignedInUser.h"

namespace data::profile {

QString ProfileActionText::rosterName(
    data::SignedInUser* account, const QString& name, const QString& fallback)
{
    const QSharedPointer<data::RosterItem> item
        = account && account->roster() ? account->roster()->findItem(name) : nullptr;
    return item ? item->fullName().toHtmlEscaped() : fallback;
}

} // namespace data::profile
