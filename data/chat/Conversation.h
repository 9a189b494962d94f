#pragma once

#include "util/file/FileTransferInfo.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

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
    // The unread messages of all conversations.
    int unreadMessagesSum() const;

    // Stand-ins until chat lands: the main window's view of the open conversation and the
    // hand-over of shared files or text to a chat.
    void closeConversation();
    bool isChatViewActive() const { return m_chatViewActive; }
    void setIsChatViewActive(bool active);
    QList<util::FileTransferInfo> fileTransferInfos(const QString& participant) const
    {
        return m_fileTransferInfos.value(participant);
    }
    void setFileTransferInfos(const QList<util::FileTransferInfo>& files, const QString& participant);
    QString text(const QString& participant) const { return m_texts.value(participant); }
    void setText(const QString& participant, const QString& text);

signals:
    // Sent by the views to send a chat message text to a participant.
    void doSendMessage(const QString& participant, const QString& text);
    void unreadCountersChanged();
    void messagesRefreshed();
    void isChatViewActiveChanged();
    void conversationClosed();
    // Files of a send that could not be sent, by their names.
    void couldNotSendFiles(const QStringList& files);
    // Asks the main window to show the open group's details on a tab.
    void openGroupDetails(int tabIndex);

private:
    QPointer<RosterItem> m_activeParticipant;
    QHash<QString, int> m_unreadCounters;
    bool m_chatViewActive = false;
    QHash<QString, QList<util::FileTransferInfo>> m_fileTransferInfos;
    QHash<QString, QString> m_texts;
};

} // namespace data
