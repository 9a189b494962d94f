#include "service/provider/ChatSqlQueryModel.h"

#include "data/account/Account.h"

#include <QSqlRecord>

namespace service::provider {

ChatSqlQueryModel::ChatSqlQueryModel(data::Account* account, QObject* parent)
    : QSqlQueryModel(parent)
    , m_account(account)
{
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_messages.clear(); });
}

ChatSqlQueryModel::~ChatSqlQueryModel() = default;

QVariant ChatSqlQueryModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    if (role != MessageRole)
        return QSqlQueryModel::data(index, role);
    data::ChatMessagePtr& message = m_messages[index.row()];
    if (!message && m_account)
        message.reset(data::ChatMessage::fromRecord(record(index.row()), *m_account));
    if (!message)
        return {};
    return QVariant::fromValue(message.data());
}

QHash<int, QByteArray> ChatSqlQueryModel::roleNames() const
{
    return { { MessageRole, "message" } };
}

} // namespace service::provider
