/*
 * Narrows a LabelListModel to the rows a picker may offer. Each setter stores its criterion,
 * announces it and invalidates the filter, which makes filterAcceptsRow judge the source rows
 * again.
 */
#include "data/label/LabelListProxyModel.h"

#include "data/label/Label.h"
#include "data/label/LabelListModel.h"

namespace data {

LabelListProxyModel::LabelListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Labels are not comparable under this role: sorting keeps the list's order.
    setSortRole(LabelListModel::LabelRole);
}

LabelListProxyModel::~LabelListProxyModel() = default;

void LabelListProxyModel::setFilter(const QString& filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit filterChanged();
    invalidateFilter();
    sort(0, Qt::AscendingOrder);
}

// Unlike setFilter this does not compare with the old value, so setting an equal list filters
// again and signals too.
void LabelListProxyModel::setAssigned(const QStringList& assigned)
{
    m_assigned = assigned;
    emit filterChanged();
    invalidateFilter();
    sort(0, Qt::AscendingOrder);
}

bool LabelListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QSharedPointer<Label> label
        = sourceModel()->data(index, LabelListModel::LabelPtrRole).value<QSharedPointer<Label>>();
    if (!label || m_assigned.contains(label->name()))
        return false;
    if (!label->visible())
        return false;
    // An empty filter accepts each label that got this far; otherwise "sal" matches "Presales".
    return m_filter.isEmpty() || label->displayName().contains(m_filter, Qt::CaseInsensitive);
}

} // namespace data
