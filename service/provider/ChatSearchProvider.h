#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>
#include <QString>

class QSqlQueryModel;

namespace service::store {
class ChatMessageStore;
}

namespace service::provider {

class ChatSqlQueryModel;

// The chat part of the search: the stored messages that contain the text, listed up to the limit
// (-1: all), and the number of all hits. The archive is searched on a thread of the pool; the list
// and the count follow when it is done (searchFinished), and a later search replaces an earlier one.
class ChatSearchProvider : public AbstractService
{
    Q_OBJECT

public:
    ChatSearchProvider();
    ~ChatSearchProvider() override;

    void init() override;

    void find(const QString& text, int limit);
    QSqlQueryModel* searchResults() const;
    int allCount() const { return m_allCount; }
    void setAllCount(int count);

Q_SIGNALS:
    void countChanged();
    void searchFinished();

private:
    QSharedPointer<store::ChatMessageStore> m_store;
    ChatSqlQueryModel* m_model = nullptr;
    int m_allCount = 0;
    quint64 m_searches = 0;
};

} // namespace service::provider
