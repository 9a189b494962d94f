#include "service/provider/ChatSearchProvider.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/provider/ChatSqlQueryModel.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/registry/Registry.h"

#include <QFutureWatcher>
#include <QSqlQuery>
#include <QtConcurrent>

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
    const quint64 search = ++m_searches;
    setAllCount(0);
    // An empty query first clears the view at once.
    m_model->setQuery(m_store->emptyQuery());
    auto* watcher = new QFutureWatcher<store::ChatMessageStore::TextHits>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, search] {
        watcher->deleteLater();
        if (search != m_searches)
            return;
        const store::ChatMessageStore::TextHits hits = watcher->result();
        setAllCount(hits.count);
        m_model->setQuery(m_store->findMessagesById(hits.ids));
        emit searchFinished();
    });
    watcher->setFuture(QtConcurrent::run(
        &store::ChatMessageStore::searchTexts, account()->environment()->clientDbPath(), text, limit));
}

} // namespace service::provider
