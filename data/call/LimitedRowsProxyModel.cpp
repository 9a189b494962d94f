#include "data/call/LimitedRowsProxyModel.h"

#include "data/call/OutboundRuleList.h"

namespace data {

LimitedRowsProxyModel::LimitedRowsProxyModel(QObject* parent)
    : OutboundRuleListProxyModel(parent)
{ }

LimitedRowsProxyModel::~LimitedRowsProxyModel() = default;

void LimitedRowsProxyModel::setOrderList(const QList<QString>& names)
{
    m_orderList = names;
    invalidate();
    sort(0, Qt::AscendingOrder);
}

int LimitedRowsProxyModel::rowCount(const QModelIndex& parent) const
{
    return qMin(OutboundRuleListProxyModel::rowCount(parent), MaxRows);
}

QModelIndex LimitedRowsProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row >= rowCount(parent))
        return {};
    return OutboundRuleListProxyModel::index(row, column, parent);
}

QModelIndex LimitedRowsProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.row() >= rowCount())
        return {};
    return OutboundRuleListProxyModel::mapToSource(proxyIndex);
}

QModelIndex LimitedRowsProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const QModelIndex proxyIndex = OutboundRuleListProxyModel::mapFromSource(sourceIndex);
    return proxyIndex.row() < MaxRows ? proxyIndex : QModelIndex();
}

int LimitedRowsProxyModel::position(const QModelIndex& index) const
{
    const int found = int(m_orderList.indexOf(index.data(OutboundRuleList::RuleNameRole).toString()));
    return found < 0 ? int(m_orderList.size()) : found;
}

bool LimitedRowsProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return position(left) < position(right);
}

} // namespace data
