#include "data/search/SearchResultProxyModel.h"

#include "data/roster/RosterItem.h"
#include "data/roster/RosterUser.h"
#include "data/search/SearchResult.h"
#include "data/search/SearchResultList.h"

namespace data::ui::search {

namespace {

// The roster user that a role value stands for: the object itself or a view's proxy of it.
const data::RosterItem* rosterItemOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<data::RosterItemQmlProxy>())
        return value.value<data::RosterItemQmlProxy>().item();
    if (value.metaType() == QMetaType::fromType<data::RosterUserQmlProxy>())
        return value.value<data::RosterUserQmlProxy>().item();
    return qobject_cast<data::RosterItem*>(value.value<QObject*>());
}

} // namespace

SearchResultProxyModel::SearchResultProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

SearchResultProxyModel::~SearchResultProxyModel() = default;

void SearchResultProxyModel::setModel(QAbstractItemModel* model)
{
    setSourceModel(model);
    update();
}

void SearchResultProxyModel::update()
{
    invalidateFilter();
    sort(0, Qt::AscendingOrder);
}

void SearchResultProxyModel::setSortType(const SortType& sortType)
{
    if (m_sortType == sortType)
        return;
    m_sortType = sortType;
    emit sortTypeChanged();
}

bool SearchResultProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    switch (m_sortType) {
    case SortByTime:
        return left.data(SearchResultList::ResultTimeStampRole).toLongLong()
            > right.data(SearchResultList::ResultTimeStampRole).toLongLong();
    case SortByType:
        return left.data(SearchResultList::ResultTypeRole).toInt()
            < right.data(SearchResultList::ResultTypeRole).toInt();
    }
    return false;
}

bool SearchResultProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (index.data(SearchResultList::ResultTypeRole).toInt() != SearchResult::ContactsResult)
        return true;
    // A source may answer the user role with the user; the recent list answers with the contact's
    // proxy under its own role, so that a contact the roster hides since leaves the list too.
    const data::RosterItem* item = rosterItemOf(index.data(Qt::UserRole));
    if (!item)
        item = rosterItemOf(index.data(SearchResultList::ResultContactRole));
    return !item || !item->isHidden();
}

} // namespace data::ui::search
