/*
 * Compares two rows by the display names that the source list returns, which gives the sorted view
 * its order.
 */
#include "service/provider/PhonebookSearchResultListProxyModel.h"

#include "service/provider/PhonebookSearchResultList.h"

namespace service::provider {

PhonebookSearchResultListProxyModel::~PhonebookSearchResultListProxyModel() = default;

bool PhonebookSearchResultListProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString leftName = sourceModel()->data(left, PhonebookSearchResultList::DisplayNameRole).toString();
    const QString rightName
        = sourceModel()->data(right, PhonebookSearchResultList::DisplayNameRole).toString();
    // Upper-case Latin letters come before lower-case ones, so "Zoe" sorts ahead of "adam".
    return leftName.compare(rightName, Qt::CaseSensitive) < 0;
}

} // namespace service::provider
