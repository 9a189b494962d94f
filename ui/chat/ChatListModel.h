#pragma once

#include "data/chat/ChatMessage.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

namespace data {
class Account;
class RosterItem;
} // namespace data

namespace ui {

// The account's conversations, one row per person or group with its newest text or file, newest
// conversation first, each with its unread count. The filter keeps the rows whose name or newest
// message holds every word of it. The rows come from the chat store through setMessages (the chat
// list controller reads it again when chat changes); the roster names the conversations.
class ChatListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/roster/RosterItem.h")
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    // Conversations with unread messages, filter or not.
    Q_PROPERTY(int unreadConversations READ unreadConversations NOTIFY unreadConversationsChanged FINAL)

public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        FullNameRole,
        RosterItemRole,
        IsGroupRole,
        LastMessageRole,
        OutboundRole,
        TimeRole,
        TimeTextRole,
        UnreadRole,
    };
    Q_ENUM(Roles)

    explicit ChatListModel(data::Account* account, QObject* parent = nullptr);
    ~ChatListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The newest item of each conversation, as the store finds them, and the unread counters by
    // conversation name. Conversations that the roster does not know or hides are left out.
    void setMessages(const QList<data::ChatMessagePtr>& latest, const QHash<QString, QVariant>& unread);

    QString filterText() const { return m_filterText; }
    void setFilterText(const QString& text);
    int count() const { return int(m_shown.size()); }
    int unreadConversations() const;
    // The conversation name of a shown row; empty outside the list.
    Q_INVOKABLE QString nameAt(int row) const;
    // The shown row of a conversation; -1 when it is not shown.
    Q_INVOKABLE int rowOf(const QString& name) const;

    // When: the time of day for today, the weekday within the last six days, the date before.
    static QString timeText(const QDateTime& when, const QDateTime& now);
    // One line of plain text for a conversation's newest item, with who wrote it where that is
    // not plain from the conversation (the user's own, and others' in a group).
    static QString preview(const data::ChatMessage& message);

Q_SIGNALS:
    void filterTextChanged();
    void countChanged();
    void unreadConversationsChanged();

private:
    struct Row
    {
        QString name;
        QSharedPointer<data::RosterItem> item;
        data::ChatMessagePtr message;
        QString preview;
        int unread = 0;
    };

    bool matches(const Row& row) const;
    void applyFilter();

    data::Account* m_account = nullptr;
    QList<Row> m_rows;
    QList<int> m_shown; // rows of m_rows that pass the filter, in order
    QString m_filterText;
    // Today's times become weekdays and dates as the days go by.
    QTimer m_clock;
};

} // namespace ui
