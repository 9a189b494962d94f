#include "service/provider/JournalSearchProvider.h"

#include "data/Account.h"
#include "service/provider/JournalSqlQueryModel.h"
#include "service/store/JournalStore.h"
#include "service/store/registry/Registry.h"

#include <QSqlQuery>

namespace service::provider {

JournalSearchProvider::JournalSearchProvider() = default;

JournalSearchProvider::~JournalSearchProvider() = default;

void JournalSearchProvider::init()
{
    AbstractDynamicService::init();
    m_store = getRegistry()->get<store::JournalStore>();
    m_model = new JournalSqlQueryModel(account(), account());
}

QSqlQueryModel* JournalSearchProvider::searchResults() const
{
    return m_model;
}

void JournalSearchProvider::setAllCount(int count)
{
    if (m_allCount == count)
        return;
    m_allCount = count;
    Q_EMIT countChanged();
}

void JournalSearchProvider::find(const QString& needle, int first)
{
    setAllCount(0);
    // An empty query first clears the view at once.
    m_model->setQuery(m_store->emptyQuery());
    m_model->setQuery(m_store->findJournalEntries(needle, first));
    // The total from a second, unlimited statement: its last row's index, no rows fetched into a model.
    QSqlQuery counting = m_store->findJournalEntries(needle, -1);
    if (counting.isActive() && counting.last())
        setAllCount(counting.at() + 1);
}

} // namespace service::provider
