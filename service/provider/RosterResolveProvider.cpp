/*
 * Looks the number up in the account's roster by extension; resolve() delivers the result through
 * a signal that is emitted before the call returns, and emits it without checking whether an item
 * was found.
 */
#include "service/provider/RosterResolveProvider.h"

#include "data/account/Account.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"

namespace service::provider {

RosterResolveProvider::RosterResolveProvider(QObject* parent)
    : AbstractResolveProvider(Priority, parent)
{ }

RosterResolveProvider::~RosterResolveProvider() = default;

void RosterResolveProvider::resolve(QString requestId, QString number)
{
    Q_EMIT resolved(requestId, resolvePriority(), resolveFast(number));
}

AbstractResolveProvider::ContactPtr RosterResolveProvider::resolveFast(QString number)
{
    return account()->roster()->findItemByExtension(number);
}

} // namespace service::provider
