#pragma once

#include "data/chat/ChatMessage.h"

#include <QHash>
#include <QSqlQueryModel>

namespace data {
class Account;
}

namespace service::provider {

// The chat hits of the search as rows of the chat store's search query; role "message" gives a
// row as a chat message, which the model keeps until its query changes.
class ChatSqlQueryModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    static constexpr int MessageRole = 256;

    explicit ChatSqlQueryModel(data::Account* account, QObject* parent = nullptr);
    ~ChatSqlQueryModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    data::Account* m_account;
    // The messages handed out, by row: they stay valid while the view shows them.
    mutable QHash<int, data::ChatMessagePtr> m_messages;
};

} // namespace service::provider
