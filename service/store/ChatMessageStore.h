#pragma once

#include "data/chat/ChatMessage.h"
#include "event.pb.h"
#include "service/store/AbstractStore.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace service::store {

// The local copy of all chat: the items of every conversation (table chatmessage), how far each side
// has displayed and seen the other's items (chatmarker) and the emoji reactions (emojireaction).
// The chat service writes what it sends and receives; the list models, the search and the offline
// queue read from here. Event numbers ("events/event-N") are compared as 64-bit integers everywhere.
class ChatMessageStore : public AbstractStore
{
    Q_OBJECT

public:
    using EventList = QList<qv::proto::event::Event>;

    ChatMessageStore();
    ~ChatMessageStore() override;

    // Creates the indexes the counters and queries need (IF NOT EXISTS) and takes over the
    // roster store's chat markers.
    void init() override;
    void createIndexes();

    // ---- Writing
    // Participant added and deleted events (payload cases 2 and 4) become meta items.
    void onChatEvents(const EventList& events);
    bool insertParticipantMetaEvent(const qv::proto::event::Event& event, int type);
    bool insertMetaEvent(const qv::proto::event::Event& event, int type, const QJsonObject& content);
    void insertAnonymousParticipantMetaEvent(const QString& name, const QString& groupName, int type);
    bool writeMessages(const QList<data::ChatMessagePtr>& messages);
    bool writeEmojiReactions(const EventList& events);
    bool writeEmojiReaction(const QString& receivingEventId, const QString& eventId, const QString& sender,
        const QString& reaction);
    bool deleteEmojiReaction(const QString& receivingEventId, const QString& eventId, const QString& sender,
        const QString& reaction);
    bool updateOfflineMessageOnSendMessageResponse(data::ChatMessage* message, const QString& eventName);
    bool updateOfflineMessageOnSendMessageResponse(
        const data::ChatMessagePtr& message, const QString& eventName)
    {
        return updateOfflineMessageOnSendMessageResponse(message.data(), eventName);
    }
    bool updateChatMessage(const data::ChatMessagePtr& message);
    bool deleteChatMessage(const QString& eventId);
    void deleteMessageEvents(const QSet<QString>& eventIds);
    bool messageExists(const QString& eventId);
    // Deletes the items of server events up to that number. Items that still wait to be sent
    // (temporary names) are kept.
    bool purgeMessages(quint64 lastDeletedId);

    // ---- Markers and counters
    bool setConversationSeenEventId(const QString& sender, const QString& receiver, const QString& eventId);
    bool setConversationDisplayedEventId(
        const QString& sender, const QString& receiver, const QString& eventId);
    // A push notice up to eventId: raises the displayed positions of partners on standby.
    bool setConversationDisplayedEventId(const QString& eventId);
    bool setConversationOfflineSeenEventId(const QString& sender, const QString& receiver);
    QString latestChatEventId(const QString& sender, const QString& receiver);
    QHash<QString, QVariant> findUnreadCounters();
    int unreadCount();
    data::ChatMessagePtr findFirstUnreadMessageFor(const QString& conversation, const QString& accountName);
    QList<data::ChatMessagePtr> findMessagesNotDisplayed();
    // Those of them with these event ids, found by their ids (a live text among a long history).
    QList<data::ChatMessagePtr> findMessagesNotDisplayed(const QStringList& eventIds);
    // Of those, each conversation's newest (without reactions); total becomes the count of all.
    QList<data::ChatMessagePtr> findNewestNotDisplayed(int& total);
    // The same read on the store service's reading thread: done(newest, total) comes later on this
    // thread, unless receiver is gone (at once, without a reading thread).
    void readNewestNotDisplayed(
        QObject* receiver, std::function<void(QList<data::ChatMessagePtr>, int)> done);
    // findUnreadCounters on the reading thread: done(counters) comes later on this thread, unless
    // receiver is gone (at once, without a reading thread).
    void readUnreadCounters(QObject* receiver, std::function<void(QHash<QString, QVariant>)> done);
    QStringList findOfflineReadConversations();
    bool isSeenMessagesEventAlreadySentForConversationWith(const QString& participant);

    // ---- Queries (executed, for the list models)
    QSqlQuery selectQuery(const QString& participantA, const QString& participantB);
    QSqlQuery selectGroupQuery(const QString& group);
    QSqlQuery findMessages(const QString& text, int limit);
    int countForQuery(const QString& text);
    // The search of the stored texts for another thread: it reads the database file over a
    // read-only connection of its own, so that a search of a long archive keeps the GUI thread
    // free. The number of messages that contain the text and the ids of the newest `limit` of
    // them (-1: all), newest first; no ids when the file cannot be read.
    struct TextHits
    {
        int count = 0;
        QList<qint64> ids;
    };
    static TextHits searchTexts(const QString& databasePath, const QString& text, int limit);
    // The messages with these ids, newest first, in the columns of findMessages().
    QSqlQuery findMessagesById(const QList<qint64>& ids);
    data::ChatMessagePtr findMessageByName(const QString& name);
    data::ChatMessagePtr findOldestOfflineMessage();
    data::ChatMessagePtr findOldestSharedImageAsset();
    bool offlineMessagesAvailable();
    QDateTime lastConversationTimestamp(const QString& participantA, const QString& participantB);
    QDateTime firstConversationTimestamp(const QString& participantA, const QString& participantB);
    // The newest text or file of every conversation of the account (one-to-one and group),
    // newest conversation first; deleted items count, and in a group its members joining and
    // leaving (a new group is listed from its making on); queued-request items do not.
    QList<data::ChatMessagePtr> findLatestMessages();
    // The same for the conversations of one part of the roster's rows, in the order of the rows: at
    // most rows entries after the row afterRow (0 for the first part). lastRow becomes the part's
    // last row, or 0 when the part reached the end.
    QList<data::ChatMessagePtr> findLatestMessagesPart(qint64 afterRow, int rows, qint64& lastRow);

public Q_SLOTS:
    void updateDownloadPath(const QString& file, const QString& eventId);

Q_SIGNALS:
    void fileAssetDeleted(const QString& eventId);
    void chatMessageDeleted(const QString& eventId);
    void downloadPathUpdated(const QString& path, const QString& eventId);

private:
    QList<data::ChatMessagePtr> readLatestMessages(QSqlQuery& query);
    QList<data::ChatMessagePtr> readMessages(QSqlQuery& query);
    QList<data::ChatMessagePtr> newestFromRows(const QList<QSqlRecord>& rows, int& total);
    // The statement in slot, prepared anew when its text or the opening of the database changed.
    QSqlQuery& kept(QSqlQuery& slot, const QString& text);
    void refreshConversation();
    data::ChatMessagePtr firstMessage(QSqlQuery& query);
    QDateTime timestampResult(QSqlQuery& query);
    // The statements of the conversations' list in parts.
    QSqlQuery m_partBound;
    QSqlQuery m_latestPart;
    QSqlQuery m_lastLatestPart;
};

} // namespace service::store
