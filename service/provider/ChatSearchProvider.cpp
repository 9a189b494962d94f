#include "service/provider/ChatSearchProvider.h"

#include "service/provider/ChatSqlQueryModel.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/registry/Registry.h"

#include <QSqlQuery>

namespace service::provider {

ChatSearchProvider::ChatSearchProvider() = default;

ChatSearchProvider::~ChatSearchProvider() = default;

void ChatSearchProvider::init()
{
    AbstractService::init();
    m_store = getRegistry()->get<store::ChatMessageStore>();
    m_model = new ChatSqlQueryModel(account(), this);
}

QSqlQueryModel* ChatSearchProvider::searchResults() const
{
    return m_model;
}

void ChatSearchProvider::setAllCount(int count)
{
    if (m_allCount == count)
        return;
    m_allCount = count;
    emit countChanged();
}

void ChatSearchProvider::find(const QString& text, int limit)
{
    setAllCount(0);
    setAllCount(m_store->countForQuery(text));
    // An empty query first clears the view at once.
    m_model->setQuery(m_store->emptyQuery());
    m_model->setQuery(m_store->findMessages(text, limit));
}

} // namespace service::provider
