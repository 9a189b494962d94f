#pragma once

#include "data/phonebook/PhonebookEntry.h"
#include "service/store/registry/AbstractService.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

namespace service::provider {

class AbstractPhonebookSearchProvider;
class PhonebookSearchResultList;
class PhonebookSearchResultListProxyModel;

// The phonebook part of the global search: sends a query to every registered provider and merges
// their answers into one list, a view of it sorted by name and a short list of the first results.
class PhonebookSearchProvider : public AbstractService
{
    Q_OBJECT

public:
    explicit PhonebookSearchProvider(QObject* parent = nullptr);
    ~PhonebookSearchProvider() override;

    void init() override;

    void addSearchProvider(AbstractPhonebookSearchProvider* provider);
    void removeSearchProvider(AbstractPhonebookSearchProvider* provider);
    QList<AbstractPhonebookSearchProvider*> providers() const { return m_providers; }

    void setQuery(const QString& query);
    QString query() const { return m_query; }
    // Values of 0 or less are ignored.
    void setLimit(int limit);
    int limit() const { return m_limit; }
    void setAllCount(int count);
    int allCount() const { return m_allCount; }
    // Full name to phone number of the results that stand for users of the PBX.
    QMap<QString, QString> rosterUsers() const { return m_rosterUsers; }
    bool isPending(const QString& query) const { return m_pending.contains(query); }

    PhonebookSearchResultListProxyModel* searchResults() const { return m_sorted; }
    PhonebookSearchResultList* limitedSearchResults() const { return m_limited; }

public Q_SLOTS:
    // Queries of up to 2 characters clear the results; a limit of 0 or less keeps the limit.
    void find(const QString& query, int limit = -1);

Q_SIGNALS:
    void countChanged();
    void rosterUserReceived();

private Q_SLOTS:
    void onSearchCompleted(const QString& query, QList<data::PhonebookEntryPtr> results);

private:
    void clearResults();

    QList<AbstractPhonebookSearchProvider*> m_providers;
    PhonebookSearchResultList* m_results = nullptr;
    PhonebookSearchResultListProxyModel* m_sorted = nullptr;
    PhonebookSearchResultList* m_limited = nullptr;
    QHash<QString, int> m_pending;
    QString m_query;
    QMap<QString, QString> m_rosterUsers;
    int m_allCount = 0;
    int m_limit = 0;
};

} // namespace service::provider
