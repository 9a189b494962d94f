#pragma once

#include "data/roster/RosterList.h"

#include <QSortFilterProxyModel>

namespace service::provider {

// The search results as the view shows them: favourites first, then in the roster's sort order.
class ContactsSearchResultListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ContactsSearchResultListProxyModel(QObject* parent = nullptr);
    ~ContactsSearchResultListProxyModel() override;

    data::roster::RosterList::SortType sortType() const { return m_sortType; }
    void setSortType(const data::roster::RosterList::SortType& sortType);
    QSharedPointer<data::RosterItem> modelIndexToRosterItem(const QModelIndex& sourceIndex) const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    data::roster::RosterList::SortType m_sortType = data::roster::RosterList::ByName;
};

} // namespace service::provider
