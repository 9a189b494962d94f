/*
 * Sends a query to the registered providers and collects their answers as they arrive. For a new
 * query setQuery() clears the lists, notes in m_pending how many answers to expect and calls the
 * providers. onSearchCompleted() counts the answers down, drops those to a query no longer
 * current, and adds the rest to the full list, the total and the short list, then sorts the proxy
 * again. init() creates the lists and must come before the first search.
 */
#include "service/provider/PhonebookSearchProvider.h"

#include "data/phonebook/QuveraPhonebookEntry.h"
#include "service/provider/AbstractPhonebookSearchProvider.h"
#include "service/provider/PhonebookSearchResultList.h"
#include "service/provider/PhonebookSearchResultListProxyModel.h"

namespace service::provider {

PhonebookSearchProvider::PhonebookSearchProvider(QObject* parent)
    : AbstractService(parent)
{ }

PhonebookSearchProvider::~PhonebookSearchProvider() = default;

void PhonebookSearchProvider::init()
{
    AbstractService::init();
    m_results = new PhonebookSearchResultList(this);
    m_sorted = new PhonebookSearchResultListProxyModel(this);
    m_sorted->setSourceModel(m_results);
    m_limited = new PhonebookSearchResultList(this);
    m_results->setLimit(m_limit);
    m_limited->setLimit(m_limit);
}

void PhonebookSearchProvider::addSearchProvider(AbstractPhonebookSearchProvider* provider)
{
    if (!provider)
        return;
    m_providers.append(provider);
    connect(provider, &AbstractPhonebookSearchProvider::searchCompleted, this,
        &PhonebookSearchProvider::onSearchCompleted);
}

void PhonebookSearchProvider::removeSearchProvider(AbstractPhonebookSearchProvider* provider)
{
    // removeAll() returns how many it removed; 0 means the provider was not registered, so there
    // is nothing to disconnect.
    if (!m_providers.removeAll(provider))
        return;
    disconnect(provider, &AbstractPhonebookSearchProvider::searchCompleted, this,
        &PhonebookSearchProvider::onSearchCompleted);
}

void PhonebookSearchProvider::setLimit(int limit)
{
    if (limit <= 0 || limit == m_limit)
        return;
    m_limit = limit;
    if (m_results)
        m_results->setLimit(limit);
    if (m_limited)
        m_limited->setLimit(limit);
}

void PhonebookSearchProvider::setAllCount(int count)
{
    // Adds to the total instead of replacing it: answers of 3 and 5 entries give 8. clearResults()
    // takes it back to 0.
    m_allCount += count;
    emit countChanged();
}

void PhonebookSearchProvider::clearResults()
{
    // No countChanged is sent from here; the callers emit it.
    m_results->clear();
    m_limited->clear();
    m_allCount = 0;
}

void PhonebookSearchProvider::find(const QString& query, int limit)
{
    if (query.size() > 2) {
        setLimit(limit);
        setQuery(query);
        return;
    }
    clearResults();
    // Forgetting the query makes onSearchCompleted() discard answers still on their way.
    m_query = QString();
    emit countChanged();
}

void PhonebookSearchProvider::setQuery(const QString& query)
{
    // The query already set is not searched again; listeners are only signalled once more.
    if (query == m_query) {
        emit rosterUserReceived();
        return;
    }
    m_query = query;
    if (m_pending.contains(query))
        return;
    clearResults();
    emit countChanged();
    // Must be set before the providers are called, as an answer arriving inside find() already
    // counts it down.
    m_pending.insert(query, int(m_providers.size()));
    // Local providers answer inside find().
    const QList<AbstractPhonebookSearchProvider*> providers = m_providers;
    for (AbstractPhonebookSearchProvider* provider : providers)
        provider->find(query);
}

void PhonebookSearchProvider::onSearchCompleted(const QString& query, QList<data::PhonebookEntryPtr> results)
{
    const auto pending = m_pending.find(query);
    // Comes before the check for an outdated query, so late answers are counted too. With two
    // providers the first answer leaves 1 and the second removes the entry.
    if (pending != m_pending.end() && --pending.value() <= 0)
        m_pending.erase(pending);
    // An answer to a query the user has typed over since belongs to no list on show.
    if (query != m_query)
        return;

    m_rosterUsers.clear();
    setAllCount(int(results.size()));
    m_results->addSearchResults(results);
    for (const data::PhonebookEntryPtr& entry : results) {
        const auto* quvera = qobject_cast<const data::QuveraPhonebookEntry*>(entry.data());
        if (quvera && quvera->type() == QLatin1String("011account"))
            m_rosterUsers.insert(quvera->fullName(), quvera->phoneNumber());
    }
    emit rosterUserReceived();

    // The short list fills up to its limit and no further.
    const int room = m_limit - m_limited->rowCount();
    // With a limit of 5 and 3 rows present, an answer of 4 entries adds its first 2.
    if (room > 0 && !results.isEmpty())
        m_limited->addSearchResults(results.mid(0, qMin(room, int(results.size()))));

    m_sorted->invalidate();
    m_sorted->sort(0, Qt::AscendingOrder);
}

} // namespace service::provider
