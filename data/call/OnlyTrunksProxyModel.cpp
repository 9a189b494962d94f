#include "data/call/OnlyTrunksProxyModel.h"

#include "data/call/OutboundRuleList.h"

namespace data {

bool OnlyTrunksProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!hasRule(sourceRow, sourceParent))
        return false;
    const QString name
        = sourceModel()->index(sourceRow, 0, sourceParent).data(OutboundRuleList::RuleNameRole).toString();
    return !name.startsWith(QLatin1String("queues/queue-"));
}

} // namespace data
