#include "data/auth/AccessTokenInstancesProxyModel.h"

#include "data/auth/AccessTokenInstancesListModel.h"

namespace data {

AccessTokenInstancesProxyModel::AccessTokenInstancesProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

QString AccessTokenInstancesProxyModel::filter() const
{
    return m_filter;
}

void AccessTokenInstancesProxyModel::setFilter(const QString& filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    invalidateList();
    emit filterChanged();
}

void AccessTokenInstancesProxyModel::invalidateList()
{
    invalidate();
    sort(0, Qt::AscendingOrder);
}

bool AccessTokenInstancesProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_filter.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QString name = index.data(AccessTokenInstancesListModel::InstanceNameRole).toString();
    return name.contains(m_filter, Qt::CaseSensitive);
}

bool AccessTokenInstancesProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString l = left.data(AccessTokenInstancesListModel::InstanceNameRole).toString();
    const QString r = right.data(AccessTokenInstancesListModel::InstanceNameRole).toString();
    return QString::compare(l, r, Qt::CaseInsensitive) < 0;
}

} // namespace data
