#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace data {

class Account;
class RosterItem;

// The open chat conversation.
// Minimal until its subsystem lands: it holds no rows yet, only the open partner and the unread counters.
class Conversation : public QObject
{
    Q_OBJECT

public:
    explicit Conversation(data::Account* parent);
    ~Conversation() override;

    // The roster item of the open conversation; may be null.
    RosterItem* activeParticipant() const;
    void setActiveParticipant(RosterItem* participant);

    // Reloads the open conversation's message list.
    void refreshMessages();

    // The unread message count of a conversation partner; 0 when the name has no counter.
    int unreadMessagesFor(const QString& name) const { return m_unreadCounters.value(name); }
    void setUnreadCounters(const QHash<QString, int>& counters);

signals:
    // Sent by the views to send a chat message text to a participant.
    void doSendMessage(const QString& participant, const QString& text);
    void unreadCountersChanged();
    void messagesRefreshed();

private:
    QPointer<RosterItem> m_activeParticipant;
    QHash<QString, int> m_unreadCounters;
};

} // namespace data
