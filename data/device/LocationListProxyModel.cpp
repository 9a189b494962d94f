#include "data/device/LocationListProxyModel.h"

#include "data/device/LocationListModel.h"

namespace data {

LocationListProxyModel::LocationListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

LocationListProxyModel::~LocationListProxyModel() = default;

void LocationListProxyModel::setFilter(const QString& filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    invalidateList();
    Q_EMIT filterChanged();
}

DynamicLocationQmlProxy LocationListProxyModel::toProxy(const QVariant& value)
{
    if (!value.canConvert<DynamicLocationQmlProxy>())
        return {};
    return value.value<DynamicLocationQmlProxy>();
}

void LocationListProxyModel::invalidateList()
{
    QAbstractItemModel* source = sourceModel();
    setSourceModel(nullptr);
    setSourceModel(source);
    sort(0, Qt::AscendingOrder);
}

bool LocationListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_filter.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const DynamicLocation* location = toProxy(index.data(LocationListModel::LocationRole)).item();
    return !location || location->displayName().contains(m_filter, Qt::CaseInsensitive);
}

bool LocationListProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!left.isValid())
        return true;
    if (!right.isValid())
        return false;
    const QString leftName = left.data(LocationListModel::DisplayNameRole).toString();
    const QString rightName = right.data(LocationListModel::DisplayNameRole).toString();
    return QString::compare(leftName, rightName, Qt::CaseInsensitive) < 0;
}

} // namespace data
