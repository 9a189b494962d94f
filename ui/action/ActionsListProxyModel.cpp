/*
 * Filters and orders action rows purely by the data they return for ActionList's roles.
 * setFilterType and refresh set the work off, and Qt then calls filterAcceptsRow and lessThan back
 * for the source rows.
 */
#include "ui/action/ActionsListProxyModel.h"

#include "ui/action/ActionList.h"

#include <QDateTime>

namespace ui {

ActionsListProxyModel::ActionsListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

void ActionsListProxyModel::setFilterType(FilterType type)
{
    m_filterType = type;
    Q_EMIT filterTypeChanged();
    refresh();
}

void ActionsListProxyModel::refresh()
{
    invalidate();
    // Qt keeps a proxy in source order until sort is called, so without this call lessThan would
    // go unused.
    sort(0, Qt::AscendingOrder);
}

data::Action* ActionsListProxyModel::indexToEntry(const QModelIndex& sourceIndex)
{
    const QVariant value = sourceIndex.data(ActionList::ActionRole);
    return value.isValid() ? value.value<data::Action*>() : nullptr;
}

bool ActionsListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_filterType == AllActions)
        return true;
    const data::Action* action = indexToEntry(sourceModel()->index(sourceRow, 0, sourceParent));
    // A row that yields no action is hidden from the menus, while AllActions accepts it without
    // looking.
    return action && !action->favorite() && action->enabled();
}

bool ActionsListProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return left.data(ActionList::TimestampRole).toDateTime()
        < right.data(ActionList::TimestampRole).toDateTime();
}

} // namespace ui
