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
    Q_PROPERTY(bool autoUpdate READ autoUpdate WRITE setAutoUpdate NOTIFY autoUpdateChanged FINAL)
    // The rows read so far hold a text or a file: members joining or leaving and calls are no
    // messages of anyone's, so a chat of only these has none yet.
    Q_PROPERTY(bool hasMessages READ hasMessages NOTIFY hasMessagesChanged FINAL)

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
    bool hasMessages() const { return m_hasMessages; }

    // Where clearRows() takes its query without rows: the store that builds the model's queries.
    void setEmptyQuery(std::function<QSqlQuery()> emptyQuery);
    // Shows no rows. Without an empty query handed in, the query belongs to no database.
    void clearRows();

Q_SIGNALS:
    void autoUpdateChanged();
    void hasMessagesChanged();

private:
    void updateHasMessages();

    data::SignedInUser* m_account;
    bool m_autoUpdate = true;
    bool m_hasMessages = false;
    std::function<QSqlQuery()> m_emptyQuery;
};

} // namespace data::ui
