#pragma once

#include "data/roster/RosterList.h"
#include "service/store/registry/AbstractService.h"

#include <QSet>
#include <QString>

namespace service::provider {

class ContactsSearchResultList;
class ContactsSearchResultListProxyModel;

// Searches the roster for the search view: the entries whose name or number contain every word
// of the query, counted in full, listed up to the limit (-1: all), favourites first.
class ContactsSearchProvider : public AbstractService
{
    Q_OBJECT

public:
    ContactsSearchProvider();
    ~ContactsSearchProvider() override;

    void init() override;

    void find(const QString& query, int limit);

    ContactsSearchResultList* results() const { return m_results; }
    ContactsSearchResultListProxyModel* searchResults() const { return m_proxy; }
    int allCount() const { return m_allCount; }
    void setAllCount(int count);
    QSet<QString> allUniqueResults() const { return m_allUniqueResults; }
    void addToAllUniqueResults(const QString& name) { m_allUniqueResults.insert(name); }
    int limit() const { return m_limit; }
    void setLimit(int limit);
    data::roster::RosterList::SortType sortType() const { return m_sortType; }
    void setSortType(const data::roster::RosterList::SortType& sortType);

signals:
    void countChanged();

private:
    void resort();

    data::roster::RosterList* m_roster = nullptr;
    ContactsSearchResultList* m_results = nullptr;
    ContactsSearchResultListProxyModel* m_proxy = nullptr;
    QSet<QString> m_allUniqueResults;
    int m_allCount = 0;
    int m_limit = 0;
    data::roster::RosterList::SortType m_sortType = data::roster::RosterList::ByName;
};

} // namespace service::provider
