/*
 * Orders the search results in lessThan(), which fetches both entries from the source model
 * through SharedItemRole and compares them by favourite state first, then by the sort type. The
 * source model must answer that role with a shared pointer, or the comparison falls through to the
 * addresses. setSortType() applies a new order at once.
 */
#include "service/provider/ContactsSearchResultListProxyModel.h"

#include "service/provider/ContactsSearchResultList.h"

namespace service::provider {

ContactsSearchResultListProxyModel::ContactsSearchResultListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

ContactsSearchResultListProxyModel::~ContactsSearchResultListProxyModel() = default;

void ContactsSearchResultListProxyModel::setSortType(const data::roster::RosterList::SortType& sortType)
{
    if (m_sortType == sortType)
        return;
    m_sortType = sortType;
    // The source rows have not changed, so the proxy must be told to rebuild its order. sort()
    // also sets the column, without which a proxy keeps the source order.
    invalidate();
    sort(0, Qt::AscendingOrder);
}

QSharedPointer<data::RosterItem> ContactsSearchResultListProxyModel::modelIndexToRosterItem(
    const QModelIndex& sourceIndex) const
{
    if (!sourceModel())
        return {};
    return sourceModel()
        ->data(sourceIndex, ContactsSearchResultList::SharedItemRole)
        .value<QSharedPointer<data::RosterItem>>();
}

bool ContactsSearchResultListProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!left.isValid())
        return true;
    if (!right.isValid())
        return false;
    const QSharedPointer<data::RosterItem> leftItem = modelIndexToRosterItem(left);
    const QSharedPointer<data::RosterItem> rightItem = modelIndexToRosterItem(right);
    if (leftItem && rightItem) {
        // Only a difference in favourite state decides here; two favourites, or two others, go on
        // to the sort type.
        if (rightItem->isFavorite() && !leftItem->isFavorite())
            return false;
        if (leftItem->isFavorite() && !rightItem->isFavorite())
            return true;
        const bool byName = leftItem->fullName().compare(rightItem->fullName(), Qt::CaseInsensitive) < 0;
        switch (m_sortType) {
        case data::roster::RosterList::ByName:
            return byName;
        case data::roster::RosterList::ByExtension:
            // Numbers compare as text: "100" comes before "20".
            return leftItem->phoneNumber().compare(rightItem->phoneNumber(), Qt::CaseInsensitive) < 0;
        case data::roster::RosterList::ByRecent:
            if (leftItem->lastActivity() == rightItem->lastActivity())
                return byName;
            // Greater values come first, so the latest activity leads; equal ones have already
            // been settled by name.
            return leftItem->lastActivity() > rightItem->lastActivity();
        default:
            break;
        }
    }
    // Rows without an entry and unknown sort types: the entries' addresses give a stable order.
    return leftItem.data() < rightItem.data();
}

} // namespace service::provider
