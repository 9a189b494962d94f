#pragma once

#include <QSqlQuery>
#include <QSqlQueryModel>

#include <functional>

namespace data {
class SignedInUser;
}

namespace data::ui {

// The messages of the open chat, from the chat store's query; each row becomes a chat message on
// demand, with its day label and its raw time. While autoUpdate is off (the user scrolls the list)
// the chat service does not replace the query. The model runs no SQL itself: its owner hands it
// every query, also the empty one that clears it.
class SQLMessageListModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(bool autoUpdate READ autoUpdate WRITE setAutoUpdate NOTIFY autoUpdateChanged)

public:
    enum Roles { ChatMessageRole = Qt::UserRole + 1, TimeRole, TimestampRole };

    explicit SQLMessageListModel(data::SignedInUser* account);
    ~SQLMessageListModel() override;

    // ChatMessageRole hands out a new parentless message, owned by the caller (JavaScript
    // ownership for the views).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool autoUpdate() const { return m_autoUpdate; }
    void setAutoUpdate(bool autoUpdate);

    // Where clearRows() takes its query without rows: the store that builds the model's queries.
    void setEmptyQuery(std::function<QSqlQuery()> emptyQuery);
    // Shows no rows. Without an empty query handed in, the query belongs to no database.
    void clearRows();

Q_SIGNALS:
    void autoUpdateChanged();

private:
    data::SignedInUser* m_account;
    bool m_autoUpdate = true;
    std::function<QSqlQuery()> m_emptyQuery;
};

} // namespace data::ui
