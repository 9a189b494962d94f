#pragma once

#include "data/chat/ChatMessage.h"
#include "data/chat/FileTransferInfoListModel.h"
#include "util/file/FileTransferInfo.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <QVariantList>

namespace util::ui {
class Callback;
}

namespace data {

class SignedInUser;
class RosterItem;
namespace ui {
class MediaProxyModel;
class SQLMessageListModel;
} // namespace ui

// The account's one open chat: who it is with, its message list, who is typing in it, the unread
// counters of every chat and the decision what to mark displayed and notify when messages arrive.
// The views and the chat controller act on it; the chat service carries out its requests (the
// do-signals) and feeds it what arrives.
class Conversation : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/chat/SQLMessageListModel.h")
    Q_MOC_INCLUDE("data/chat/MediaProxyModel.h")
    Q_MOC_INCLUDE("data/roster/RosterItem.h")
    Q_PROPERTY(
        data::RosterItem* activeParticipant READ activeParticipant NOTIFY activeParticipantChanged FINAL)
    Q_PROPERTY(QString participantName READ participantName NOTIFY participantNameChanged FINAL)
    Q_PROPERTY(QString participantFullName READ participantFullName NOTIFY participantFullNameChanged FINAL)
    Q_PROPERTY(bool isGroupChat READ isGroupChat NOTIFY activeParticipantChanged FINAL)
    Q_PROPERTY(QByteArray avatar READ avatar NOTIFY participantAvatarChanged FINAL)
    Q_PROPERTY(data::ui::SQLMessageListModel* messageModel READ messageModel CONSTANT FINAL)
    Q_PROPERTY(data::ui::MediaProxyModel* mediaModel READ mediaModel CONSTANT FINAL)
    Q_PROPERTY(data::ui::MediaProxyModel* fileAssetModel READ fileAssetModel CONSTANT FINAL)
    Q_PROPERTY(
        QVariantList typingParticipants READ typingParticipantNames NOTIFY typingParticipantsChanged FINAL)
    Q_PROPERTY(int unreadMessagesSum READ unreadMessagesSum NOTIFY unreadCountersChanged FINAL)
    Q_PROPERTY(bool isChatViewActive READ isChatViewActive NOTIFY isChatViewActiveChanged FINAL)
    Q_PROPERTY(
        data::FileTransferInfoListModel* fileTransferInfoModel READ fileTransferInfoModel CONSTANT FINAL)
    Q_PROPERTY(util::FileTransferInfo selected READ selected NOTIFY selectedFileTransferInfoChanged FINAL)
    Q_PROPERTY(bool showFileTransfers READ showFileTransfers NOTIFY selectedFileTransferInfoChanged FINAL)

public:
    // A typing notice goes out at most this often.
    static constexpr int typingPauseMs = 9000;

    explicit Conversation(data::SignedInUser* parent);
    ~Conversation() override;

    // The roster item of the open conversation; may be null.
    RosterItem* activeParticipant() const;
    QSharedPointer<RosterItem> activeParticipantPtr() const { return m_activeParticipantPtr; }
    QString participantName() const;
    QString participantFullName() const;
    // Whether the open chat is a group's.
    bool isGroupChat() const;
    // The avatar picture of the open chat's person or group; empty without one.
    QByteArray avatar() const;
    ui::SQLMessageListModel* messageModel() const { return m_messageModel; }
    // The images and the other files of the open chat, newest first; made on first read.
    ui::MediaProxyModel* mediaModel();
    ui::MediaProxyModel* fileAssetModel();

    // The unread message count of a conversation partner; 0 when the name has no counter.
    Q_INVOKABLE int unreadMessagesFor(const QString& name) const
    {
        return m_unreadCounters.value(name).toInt();
    }
    QHash<QString, QVariant> unreadCounters() const { return m_unreadCounters; }
    void updateUnreadCounters(const QHash<QString, QVariant>& counters);
    void setUnreadCounters(const QHash<QString, int>& counters);
    // The unread messages of all conversations.
    int unreadMessagesSum() const;

    Q_INVOKABLE QVariantList typingParticipantNames() const;
    Q_INVOKABLE void closeConversation();
    bool isChatViewActive() const { return m_chatViewActive; }
    void setIsChatViewActive(bool active);
    void stopTypingEventTimeout() { m_typingTimer.stop(); }
    // The row of the message with that local id, after fetching every row; -1 when none.
    int getIndexOfMessage(qint64 id);

    // Shared files and text handed to a chat from outside, by target name.
    QList<util::FileTransferInfo> fileTransferInfos(const QString& participant) const
    {
        return m_fileTransferInfos.value(participant);
    }
    void setFileTransferInfos(const QList<util::FileTransferInfo>& files, const QString& participant);
    // Files gathered for the open chat, sent together with the next message.
    FileTransferInfoListModel* fileTransferInfoModel() const { return m_fileTransferInfoModel; }
    util::FileTransferInfo selected() const { return m_fileTransferInfoModel->selected(); }
    // Whether the gathered files belong to the open chat.
    bool showFileTransfers() const;
    // Each adds the files that can be sent, names the others in couldNotSendFiles and selects the
    // first file; true when files are gathered. The first takes what the clipboard holds.
    Q_INVOKABLE bool handleFilePaste();
    Q_INVOKABLE bool handleFilePaste(const QList<QUrl>& urls);
    Q_INVOKABLE bool handleFilePaste(const QList<util::FileTransferInfo>& infos);
    // The files a view's file dialog chose (its selectedFiles), as handleFilePaste takes them.
    Q_INVOKABLE bool attachChosenFiles(const QVariant& files);
    Q_INVOKABLE void clearFileTransferInfos();
    // Asks the open chat's person or group to send the gathered files.
    Q_INVOKABLE void sendGatheredFiles();
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void removeById(const QUuid& id);
    // The gathered file, as the views hold it.
    Q_INVOKABLE void removeInfo(const util::FileTransferInfo& info);
    Q_INVOKABLE void selectInfo(const QUuid& id);
    // Drops the gathered files when no chat is open or they were gathered for another chat.
    void clearFiletransferInfosIfNeccessary();
    // A local file that exists, or an image held in memory with its pictures.
    static bool isSendable(const util::FileTransferInfo& info);

    QString text(const QString& participant) const { return m_texts.value(participant); }
    void setText(const QString& participant, const QString& text);

public Q_SLOTS:
    void setActiveParticipant(data::RosterItem* participant);
    void setActiveParticipant(const QSharedPointer<data::RosterItem>& participant);
    void clearTypingParticipants();
    void addTypingParticipant(const QString& name);
    void removeTypingParticipant(const QString& name);
    void sendMessage(const QString& text);
    void markAllRead();
    void markAllDisplayed();
    void newChatMessagesAvailable(const QList<data::ChatMessagePtr>& messages, bool notify = true);
    // The same with each conversation's newest message only, and the count of all messages.
    void newChatMessagesAvailable(const QList<data::ChatMessagePtr>& newestOnly, int total, bool notify);
    // What a synchronisation or a catch-up finds not displayed, with each conversation's newest
    // message only and the count of all: summed up in one notice even when it is one chat's, since
    // these messages came while the user was away and are no news of the moment.
    void caughtUpChatMessagesAvailable(const QList<data::ChatMessagePtr>& newestOnly, int total);
    void sendTypingEvent();
    // Reloads the open conversation's message list.
    void refreshMessages();

Q_SIGNALS:
    // A chat was opened (by the chat controller).
    void conversationCreated();
    void doSendMessage(const QString& participant, const QString& text);
    void doMarkAllRead(const QString& participant);
    void doMarkAllDisplayed(const QString& participant);
    void doSendTypingEvent(const QString& participant);
    void doRefreshMessages();
    void newChatMessage(data::ChatMessagePtr message, bool flag);
    void newChatMessages(int messages, int conversations);
    void activeParticipantChanged();
    void participantNameChanged();
    void participantFullNameChanged();
    void participantAvatarChanged();
    void typingParticipantsChanged();
    void unreadCountersChanged();
    void messagesRefreshed();
    void isChatViewActiveChanged();
    void conversationClosed();
    void textChanged(const QString& text);
    // Files of a send that could not be sent, by their names.
    void couldNotSendFiles(const QStringList& files);
    // The gathered files or their selection changed.
    void selectedFileTransferInfoChanged();
    // Asks the main window to show the open group's details on a tab.
    void openGroupDetails(int tabIndex);
    // Asks for a new group on the server with these members (user names); the callback hears how it went.
    void doCreateGroup(const QString& title, int groupType, const QString& description,
        const QByteArray& avatar, const QVariantList& users, util::ui::Callback* callback);

private:
    void switchTo(RosterItem* participant, const QSharedPointer<RosterItem>& shared);
    // One chat's messages get the notice of its newest unless summarise; more chats' are summed up.
    void announceNewChatMessages(
        const QList<data::ChatMessagePtr>& messages, int total, bool notify, bool summarise);
    bool finishPaste(const QStringList& unsendable);

    QPointer<RosterItem> m_activeParticipant;
    QSharedPointer<RosterItem> m_activeParticipantPtr;
    QList<QMetaObject::Connection> m_participantConnections;
    ui::SQLMessageListModel* m_messageModel = nullptr;
    ui::MediaProxyModel* m_mediaModel = nullptr;
    FileTransferInfoListModel* m_fileTransferInfoModel = nullptr;
    ui::MediaProxyModel* m_fileAssetModel = nullptr;
    QHash<QString, QString> m_typingParticipants; // name to full name
    QTimer m_typingTimer;
    QHash<QString, QVariant> m_unreadCounters;
    bool m_chatViewActive = false;
    // The newest messages of the chats that a summary of new messages named: a summary of these
    // again (the same messages found not displayed once more) is no news.
    QSet<QString> m_summarised;
    QHash<QString, QList<util::FileTransferInfo>> m_fileTransferInfos;
    QHash<QString, QString> m_texts;
};

} // namespace data
