/*
 * Filters the pick list by full name and applies bulk ticks to the rows that pass. Filtering and
 * bulk operations both fetch the row object through Qt::UserRole, the value of the source model's
 * AssignUserRole, and unwrap it with toProxy.
 */
#include "ui/assign/AssignUserListProxyModel.h"

namespace ui {

AssignUserListProxyModel::AssignUserListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

AssignUserListProxyModel::~AssignUserListProxyModel() = default;

void AssignUserListProxyModel::setFilterText(const QString& text)
{
    m_filterText = text;
    invalidateFilter();
}

AssignUserQmlProxy AssignUserListProxyModel::toProxy(const QVariant& value) const
{
    // A variant of another type gives an empty proxy, whose item is null, so callers test the
    // pointer.
    if (value.metaType() == QMetaType::fromType<AssignUserQmlProxy>())
        return value.value<AssignUserQmlProxy>();
    return {};
}

bool AssignUserListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_filterText.isEmpty())
        return true;
    const AssignUser* user
        = toProxy(sourceModel()->index(sourceRow, 0, sourceParent).data(Qt::UserRole)).item();
    // A row without a user stays visible, and its null pointer is not dereferenced.
    return !user || user->fullName().contains(m_filterText, Qt::CaseInsensitive);
}

QList<AssignUserPtr> AssignUserListProxyModel::shownUsers() const
{
    QList<AssignUserPtr> users;
    for (int row = 0; row < rowCount(); ++row) {
        if (const AssignUserPtr user = toProxy(index(row, 0).data(Qt::UserRole)).shared())
            users.append(user);
    }
    return users;
}

void AssignUserListProxyModel::selectAll(bool checked)
{
    // The users are collected before the first tick, so slots run by setShouldAdd cannot disturb
    // the loop.
    for (const AssignUserPtr& user : shownUsers())
        user->setShouldAdd(checked);
}

bool AssignUserListProxyModel::checkAllSelected() const
{
    for (const AssignUserPtr& user : shownUsers()) {
        if (!user->shouldAdd())
            return false;
    }
    return true;
}

} // namespace ui
