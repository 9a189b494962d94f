/*
 * Filters and sorts the rule rows of a source model and translates row numbers in both directions.
 * Changing the filter or calling update() makes the base class ask filterAcceptsRow() and
 * lessThan() again. Both read the source through OutboundRuleList roles, so the source has to
 * answer those.
 */
#include "data/call/OutboundRuleListProxyModel.h"

#include "data/call/OutboundRuleList.h"

namespace data {

OutboundRuleListProxyModel::OutboundRuleListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

OutboundRuleListProxyModel::~OutboundRuleListProxyModel() = default;

void OutboundRuleListProxyModel::setFilter(const QString& filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    invalidateFilter();
    // A proxy keeps the source order until sort() names a column, so the order is requested here
    // as well.
    sort(0, Qt::AscendingOrder);
    emit filterChanged();
}

void OutboundRuleListProxyModel::update()
{
    invalidate();
    sort(0, Qt::AscendingOrder);
}

int OutboundRuleListProxyModel::getModelIndexFromProxy(int row)
{
    const QModelIndex proxyIndex = index(row, 0);
    if (!proxyIndex.isValid())
        return -1;
    const QModelIndex sourceIndex = mapToSource(proxyIndex);
    return sourceIndex.isValid() ? sourceIndex.row() : -1;
}

int OutboundRuleListProxyModel::getModelIndexFromSource(int row)
{
    if (!sourceModel())
        return -1;
    const QModelIndex sourceIndex = sourceModel()->index(row, 0);
    if (!sourceIndex.isValid())
        return -1;
    const QModelIndex proxyIndex = mapFromSource(sourceIndex);
    return proxyIndex.isValid() ? proxyIndex.row() : -1;
}

bool OutboundRuleListProxyModel::hasRule(int sourceRow, const QModelIndex& sourceParent) const
{
    const QVariant value = sourceModel()->index(sourceRow, 0, sourceParent).data(OutboundRuleList::RuleRole);
    // A valid variant is not enough: the source answers a null entry with an empty proxy, which is
    // valid but has no item.
    return value.isValid() && value.value<OutboundRuleQmlProxy>().item();
}

bool OutboundRuleListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!hasRule(sourceRow, sourceParent))
        return false;
    if (m_filter.isEmpty())
        return true;
    // The temporary proxy ends with this statement; the source list's own reference keeps the rule
    // alive for the next line. hasRule() has already excluded null.
    const OutboundRule* rule = sourceModel()
                                   ->index(sourceRow, 0, sourceParent)
                                   .data(OutboundRuleList::RuleRole)
                                   .value<OutboundRuleQmlProxy>()
                                   .item();
    return rule->displayText().contains(m_filter, Qt::CaseInsensitive);
}

bool OutboundRuleListProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString a = left.data(OutboundRuleList::DisplayNameRole).toString();
    const QString b = right.data(OutboundRuleList::DisplayNameRole).toString();
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace data
