#include "service/store/ChatMessageStore.h"

#include "data/account/Account.h"
#include "data/chat/Conversation.h"
#include "data/roster/Contact.h"
#include "data/roster/NameUtils.h"
#include "service/store/StoreReader.h"
#include "service/store/StoreTransaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

#include <atomic>

namespace service::store {

Q_LOGGING_CATEGORY(lcChatMessageStore, "service.ChatMessageStore")

namespace {

using data::ChatMessage;

// The number of an event name in SQL, as a 64-bit integer: 0 for names of another form and NULL.
QString num(const QString& column)
{
    return QStringLiteral(
        "(CASE WHEN substr(%1, 1, 13) = 'events/event-' THEN CAST(substr(%1, 14) AS INTEGER) "
        "ELSE 0 END)")
        .arg(column);
}

// Every reaction of the row m as a JSON array of {"emoji", "sender"}.
const QString kReactions = QStringLiteral(
    "COALESCE((SELECT json_group_array(json_object('emoji', e.reaction, 'sender', COALESCE(es.name, ''))) "
    "FROM emojireaction AS e LEFT JOIN roster AS es ON es.id = e.sender_id "
    "WHERE e.receiving_event_id = m.event_id), '[]')");

QByteArray indented(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// The types that wait in the offline queue.
const QString kOfflineTypes = QStringLiteral("(5, 6, 7, 10, 12)");

// A message that contains the searched text (:query1 and :query2, the same pattern): a text's
// body, or a file's name.
const QString kTextMatch
    = QStringLiteral("((m.type <> 3 AND m.content LIKE :query1) OR (m.type = 3 AND json_valid(m.content) "
                     "AND json_extract(m.content, '$.displayName') LIKE :query2 AND json_type(m.content, "
                     "'$.preview') IS NULL))");

// The columns of a found message (%1: the reactions' expression) and the tables they come from.
const QString kFoundMessageColumns = QStringLiteral(
    "m.id AS id, m.event_id AS event_id, m.content AS content, m.tmstmp AS tmstmp, m.type AS type, "
    "s.name AS sender, r.name AS receiver, (s.name = :accountName) AS outbound, %1 AS reactions "
    "FROM chatmessage AS m JOIN roster AS s ON s.id = m.sender_id JOIN roster AS r ON r.id = m.receiver_id");

} // namespace

ChatMessageStore::ChatMessageStore() = default;

ChatMessageStore::~ChatMessageStore() = default;

void ChatMessageStore::init()
{
    AbstractStore::init();
    whenStoreReady([this] { createIndexes(); });
}

void ChatMessageStore::createIndexes()
{
    // The not-displayed items and the offline queue read by type and by pair; search walks the
    // messages newest first. The unread counters count, per conversation, the texts past its read
    // marker: the two partial indexes on the event number let them range-scan the unread rows only,
    // for a pair of users and for a group.
    const QStringList statements {
        QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_chatmessage_type_receiver_sender ON chatmessage "
                       "( type, receiver_id, sender_id );"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_chatmessage_receiver_tmstmp ON chatmessage ( "
                       "receiver_id, tmstmp );"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_chatmessage_tmstmp ON chatmessage ( tmstmp );"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_chatmessage_text_pair_number ON chatmessage "
                       "( receiver_id, sender_id, %1 ) WHERE type IN (0, 3);")
            .arg(num(QStringLiteral("event_id"))),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_chatmessage_text_receiver_number ON chatmessage "
                       "( receiver_id, %1, sender_id ) WHERE type IN (0, 3);")
            .arg(num(QStringLiteral("event_id"))),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_roster_name ON roster ( name );"),
    };
    for (const QString& statement : statements) {
        QSqlQuery query = prepareQuery(statement);
        execQuery(query);
    }
}

void ChatMessageStore::refreshConversation()
{
    if (account() && account()->conversation())
        account()->conversation()->refreshMessages();
}

// ---- Writing

void ChatMessageStore::onChatEvents(const EventList& events)
{
    for (const qv::proto::event::Event& event : events) {
        if (event.payload().has_chat_participantadded())
            insertParticipantMetaEvent(event, ChatMessage::ParticipantAdded);
        else if (event.payload().has_chat_participantdeleted())
            insertParticipantMetaEvent(event, ChatMessage::ParticipantDeleted);
    }
    refreshConversation();
}

bool ChatMessageStore::insertParticipantMetaEvent(const qv::proto::event::Event& event, int type)
{
    QJsonObject content;
    content.insert(QStringLiteral("name"), QString::fromStdString(event.source()));
    return insertMetaEvent(event, type, content);
}

bool ChatMessageStore::insertMetaEvent(
    const qv::proto::event::Event& event, int type, const QJsonObject& content)
{
    const QString source = QString::fromStdString(event.source());
    const QString sender = data::NameUtils::contactNameToName(source);
    const QString receiver = data::NameUtils::assetNameToName(QString::fromStdString(event.target()));
    const QString groupFromSource = data::NameUtils::participantToGroupName(source);
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(QStringLiteral(
        "INSERT OR IGNORE INTO chatmessage (event_id, sender_id, receiver_id, content, tmstmp, type) VALUES "
        "(:event_id, COALESCE((SELECT id FROM roster WHERE name = :sender), "
        "(SELECT id FROM roster WHERE name = :accountSender)), "
        "COALESCE((SELECT id FROM roster WHERE name = :receiver), (SELECT id FROM roster WHERE name = "
        ":group)), "
        ":content, :tmstmp, :type);"));
    query.bindValue(QStringLiteral(":event_id"), QString::fromStdString(event.name()));
    query.bindValue(QStringLiteral(":sender"), sender);
    query.bindValue(QStringLiteral(":accountSender"), account()->name());
    query.bindValue(QStringLiteral(":receiver"), receiver);
    query.bindValue(QStringLiteral(":group"), groupFromSource);
    query.bindValue(QStringLiteral(":content"), indented(content));
    query.bindValue(QStringLiteral(":tmstmp"), qint64(event.update_time().seconds()) * 1000);
    query.bindValue(QStringLiteral(":type"), type);
    if (!transaction.isActive() || !execQuery(query)) {
        qCCritical(lcChatMessageStore) << "insert failed" << content << QString::fromStdString(event.name());
        return false;
    }
    return transaction.commit();
}

void ChatMessageStore::insertAnonymousParticipantMetaEvent(
    const QString& name, const QString& groupName, int type)
{
    QJsonObject content;
    content.insert(QStringLiteral("name"), name);
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(QStringLiteral(
        "INSERT INTO chatmessage (event_id, sender_id, receiver_id, content, tmstmp, type) VALUES "
        "(:event_id, (SELECT id FROM roster WHERE name = :sender), (SELECT id FROM roster WHERE name = "
        ":group), "
        ":content, :tmstmp, :type);"));
    query.bindValue(QStringLiteral(":event_id"), QUuid::createUuid().toString());
    query.bindValue(QStringLiteral(":sender"), account()->name());
    query.bindValue(QStringLiteral(":group"), groupName);
    query.bindValue(QStringLiteral(":content"), indented(content));
    query.bindValue(QStringLiteral(":tmstmp"), QDateTime::currentMSecsSinceEpoch());
    query.bindValue(QStringLiteral(":type"), type);
    if (!transaction.isActive() || !execQuery(query)) {
        qCWarning(lcChatMessageStore) << "insert anonymous participant event failed" << name << groupName;
        return;
    }
    transaction.commit();
}

bool ChatMessageStore::writeMessages(const QList<data::ChatMessagePtr>& messages)
{
    if (messages.isEmpty())
        return true;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    const bool withId = messages.first() && messages.first()->id() > 0;
    QSqlQuery insert = prepareQuery(withId
            ? QStringLiteral(
                "INSERT OR IGNORE INTO chatmessage (id, event_id, sender_id, receiver_id, content, "
                "tmstmp, type) VALUES (:id, :event_id, (SELECT id FROM roster WHERE name = :sender), "
                "(SELECT id FROM roster WHERE name = :receiver), :content, :tmstmp, :type);")
            : QStringLiteral("INSERT OR IGNORE INTO chatmessage (event_id, sender_id, receiver_id, content, "
                             "tmstmp, type) VALUES (:event_id, (SELECT id FROM roster WHERE name = :sender), "
                             "(SELECT id FROM roster WHERE name = :receiver), :content, :tmstmp, :type);"));
    QSqlQuery replaceAsset = prepareQuery(QStringLiteral(
        "DELETE FROM chatmessage WHERE id = (SELECT id FROM chatmessage WHERE type = :type AND "
        "((event_id = :event_id AND json_extract(content, '$.preview') IS NULL) OR "
        "(substr(event_id, 1, 12) = 'tmp/message-' "
        "AND sender_id = (SELECT id FROM roster WHERE name = :sender) "
        "AND receiver_id = (SELECT id FROM roster WHERE name = :receiver) "
        "AND json_extract(content, '$.displayName') = :displayName)) ORDER BY tmstmp DESC LIMIT 1);"));
    QSqlQuery countSame
        = prepareQuery(QStringLiteral("SELECT count(1) FROM chatmessage WHERE event_id = :event_id;"));
    QSqlQuery deleteSame
        = prepareQuery(QStringLiteral("DELETE FROM chatmessage WHERE event_id = :event_id;"));

    for (const data::ChatMessagePtr& message : messages) {
        if (!message)
            continue;
        const QString sender = message->sender() ? message->sender()->name() : QString();
        const QString receiver = message->receiver() ? message->receiver()->name() : QString();
        const ChatMessage::Type type = message->type();
        if (type == ChatMessage::FileAsset || type == ChatMessage::SharedImageAsset) {
            replaceAsset.bindValue(QStringLiteral(":type"), int(type));
            replaceAsset.bindValue(QStringLiteral(":event_id"), message->eventId());
            replaceAsset.bindValue(QStringLiteral(":sender"), sender);
            replaceAsset.bindValue(QStringLiteral(":receiver"), receiver);
            replaceAsset.bindValue(QStringLiteral(":displayName"), message->fileName());
            if (!execQuery(replaceAsset))
                return false;
            countSame.bindValue(QStringLiteral(":event_id"), message->eventId());
            if (execQuery(countSame) && countSame.next() && countSame.value(0).toInt() > 0)
                continue;
        } else if (type == ChatMessage::Message) {
            deleteSame.bindValue(QStringLiteral(":event_id"), message->eventId());
            if (!execQuery(deleteSame))
                return false;
        }
        if (message->body().isEmpty())
            continue;
        if (message->id() > 0)
            insert.bindValue(QStringLiteral(":id"), message->id());
        else if (withId)
            insert.bindValue(QStringLiteral(":id"), QVariant());
        insert.bindValue(QStringLiteral(":event_id"), message->eventId());
        insert.bindValue(QStringLiteral(":sender"), sender);
        insert.bindValue(QStringLiteral(":receiver"), receiver);
        insert.bindValue(QStringLiteral(":content"), message->body());
        insert.bindValue(QStringLiteral(":tmstmp"), message->dateTime().toMSecsSinceEpoch());
        insert.bindValue(QStringLiteral(":type"), int(type));
        if (!execQuery(insert)) {
            qCCritical(lcChatMessageStore) << "insert failed for" << message->eventId();
            return false;
        }
    }
    return transaction.commit();
}

bool ChatMessageStore::writeEmojiReactions(const EventList& events)
{
    if (events.isEmpty())
        return true;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    QSqlQuery remove = prepareQuery(QStringLiteral(
        "DELETE FROM emojireaction WHERE sender_id = (SELECT id FROM roster WHERE name = :sender) "
        "AND reaction = :reaction AND receiving_event_id = :receiving;"));
    QSqlQuery insert = prepareQuery(QStringLiteral(
        "INSERT OR REPLACE INTO emojireaction (event_id, sender_id, receiving_event_id, reaction) VALUES "
        "(:event_id, COALESCE((SELECT id FROM roster WHERE name = :sender), ''), :receiving, :reaction);"));
    for (const qv::proto::event::Event& event : events) {
        const QString reactionName = QString::fromStdString(event.name());
        QString sender = QString::fromStdString(event.source());
        if (sender.startsWith(QLatin1String("groups/group-")))
            sender = data::NameUtils::contactNameToName(data::NameUtils::participantToContactName(sender));
        const auto& reaction = event.payload().chat_reaction();
        const QString receiving = QString::fromStdString(reaction.name());
        const QString emoji = QString::fromStdString(reaction.reaction());
        qCDebug(lcChatMessageStore) << "Writing emoji reaction" << emoji << "from" << sender << "for event"
                                    << reactionName << "receiving event" << receiving
                                    << "with remove action:" << reaction.remove();
        QSqlQuery& query = reaction.remove() ? remove : insert;
        if (!reaction.remove())
            query.bindValue(QStringLiteral(":event_id"), reactionName);
        query.bindValue(QStringLiteral(":sender"), sender);
        query.bindValue(QStringLiteral(":receiving"), receiving);
        query.bindValue(QStringLiteral(":reaction"), emoji);
        if (!execQuery(query)) {
            qCCritical(lcChatMessageStore) << "insert of emoji failed";
            return false;
        }
    }
    return transaction.commit();
}

bool ChatMessageStore::writeEmojiReaction(
    const QString& receivingEventId, const QString& eventId, const QString& sender, const QString& reaction)
{
    qCDebug(lcChatMessageStore) << "Inserting emoji reaction" << eventId << "for event" << receivingEventId
                                << "from" << sender << ":" << reaction;
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(QStringLiteral(
        "INSERT OR IGNORE INTO emojireaction (event_id, sender_id, receiving_event_id, reaction) VALUES "
        "(:event_id, (SELECT id FROM roster WHERE name = :sender), :receiving, :reaction);"));
    query.bindValue(QStringLiteral(":event_id"), eventId);
    query.bindValue(QStringLiteral(":sender"), sender);
    query.bindValue(QStringLiteral(":receiving"), receivingEventId);
    query.bindValue(QStringLiteral(":reaction"), reaction);
    if (!transaction.isActive() || !execQuery(query)) {
        qCCritical(lcChatMessageStore) << "insert of emoji failed";
        return false;
    }
    return transaction.commit();
}

bool ChatMessageStore::deleteEmojiReaction(
    const QString& receivingEventId, const QString& eventId, const QString& sender, const QString& reaction)
{
    qCDebug(lcChatMessageStore) << "Deleting emoji reaction" << eventId << "for event" << receivingEventId
                                << "from" << sender << ":" << reaction;
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(QStringLiteral(
        "DELETE FROM emojireaction WHERE sender_id = (SELECT id FROM roster WHERE name = :sender) "
        "AND reaction = :reaction AND receiving_event_id = :receiving;"));
    query.bindValue(QStringLiteral(":sender"), sender);
    query.bindValue(QStringLiteral(":reaction"), reaction);
    query.bindValue(QStringLiteral(":receiving"), receivingEventId);
    if (!transaction.isActive() || !execQuery(query)) {
        qCCritical(lcChatMessageStore) << "Deletion of emoji failed";
        return false;
    }
    return transaction.commit();
}

bool ChatMessageStore::updateOfflineMessageOnSendMessageResponse(
    data::ChatMessage* message, const QString& eventName)
{
    if (!message || message->type() != ChatMessage::OfflineMessage)
        return false;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // When the server's event of that name came first, the temporary row goes instead of being
    // renamed: the name is unique.
    const bool alreadyStored = messageExists(eventName);
    QSqlQuery query = prepareQuery(alreadyStored
            ? QStringLiteral("DELETE FROM chatmessage WHERE event_id = :tmp;")
            : QStringLiteral("UPDATE chatmessage SET event_id = :event_id, type = 0 WHERE event_id = :tmp;"));
    query.bindValue(QStringLiteral(":tmp"), message->eventId());
    if (!alreadyStored)
        query.bindValue(QStringLiteral(":event_id"), eventName);
    if (!execQuery(query)) {
        qCCritical(lcChatMessageStore)
            << "processing of tmp chat message with id" << message->eventId() << "failed";
        return false;
    }
    return transaction.commit();
}

bool ChatMessageStore::updateChatMessage(const data::ChatMessagePtr& message)
{
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(QStringLiteral("UPDATE chatmessage SET content = :content, tmstmp = "
                                                  ":tmstmp, type = :type WHERE event_id = :event_id;"));
    query.bindValue(QStringLiteral(":content"), message->body());
    query.bindValue(QStringLiteral(":tmstmp"), message->dateTime().toMSecsSinceEpoch());
    query.bindValue(QStringLiteral(":type"), int(message->type()));
    query.bindValue(QStringLiteral(":event_id"), message->eventId());
    if (!transaction.isActive() || !execQuery(query)) {
        qCCritical(lcChatMessageStore)
            << "Update of tmp file asset chat message failed for id:" << message->eventId();
        return false;
    }
    return transaction.commit();
}

bool ChatMessageStore::deleteChatMessage(const QString& eventId)
{
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM chatmessage WHERE event_id = :event_id"));
    query.bindValue(QStringLiteral(":event_id"), eventId);
    if (!transaction.isActive() || !execQuery(query)) {
        qCCritical(lcChatMessageStore) << "Deletion of chat message failed for id:" << eventId;
        return false;
    }
    if (!transaction.commit())
        return false;
    refreshConversation();
    Q_EMIT chatMessageDeleted(eventId);
    return true;
}

void ChatMessageStore::deleteMessageEvents(const QSet<QString>& eventIds)
{
    StoreTransaction transaction(db());
    for (const QString& eventId : eventIds)
        deleteChatMessage(eventId);
    transaction.commit();
}

bool ChatMessageStore::messageExists(const QString& eventId)
{
    QSqlQuery query
        = prepareQuery(QStringLiteral("SELECT count(1) FROM chatmessage WHERE event_id = :event_id"));
    query.bindValue(QStringLiteral(":event_id"), eventId);
    return execQuery(query) && query.next() && query.value(0).toInt() > 0;
}

void ChatMessageStore::updateDownloadPath(const QString& file, const QString& eventId)
{
    StoreTransaction transaction(db());
    QSqlQuery select
        = prepareQuery(QStringLiteral("SELECT id, content FROM chatmessage WHERE event_id = :event_id;"));
    select.bindValue(QStringLiteral(":event_id"), eventId);
    if (!execQuery(select)) {
        qCCritical(lcChatMessageStore) << "no chatmessage found for event_id" << eventId;
        return;
    }
    QJsonObject content;
    if (select.next())
        content = QJsonDocument::fromJson(select.value(1).toString().toUtf8()).object();
    content.insert(QStringLiteral("localFile"), file);
    QSqlQuery update = prepareQuery(
        QStringLiteral("UPDATE chatmessage SET content = :content WHERE event_id = :event_id;"));
    update.bindValue(QStringLiteral(":content"), indented(content));
    update.bindValue(QStringLiteral(":event_id"), eventId);
    execQuery(update);
    transaction.commit();
    Q_EMIT downloadPathUpdated(file, eventId);
}

bool ChatMessageStore::purgeMessages(quint64 lastDeletedId)
{
    qCDebug(lcChatMessageStore) << "purging chat messages up to "
                                << QStringLiteral("events/event-%1").arg(lastDeletedId);
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // Rows under temporary names are the user's own operations that still wait to be sent (or an
    // upload not yet confirmed by the server): the server's discard does not speak of them.
    QSqlQuery messages = prepareQuery(QStringLiteral("DELETE FROM chatmessage WHERE %1 <= :last "
                                                     "AND substr(event_id, 1, 12) <> 'tmp/message-' "
                                                     "AND type NOT IN %2;")
                                          .arg(num(QStringLiteral("event_id")), kOfflineTypes));
    messages.bindValue(QStringLiteral(":last"), qint64(lastDeletedId));
    if (!execQuery(messages))
        return false;
    QSqlQuery reactions
        = prepareQuery(QStringLiteral("DELETE FROM emojireaction WHERE %1 <= :last "
                                      "AND substr(receiving_event_id, 1, 13) = 'events/event-';")
                           .arg(num(QStringLiteral("receiving_event_id"))));
    reactions.bindValue(QStringLiteral(":last"), qint64(lastDeletedId));
    if (!execQuery(reactions))
        return false;
    return transaction.commit();
}

// ---- Markers and counters

bool ChatMessageStore::setConversationSeenEventId(
    const QString& sender, const QString& receiver, const QString& eventId)
{
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(
        QStringLiteral("UPDATE chatmarker SET seen_event_id = :event_id WHERE receiver_id = (SELECT id FROM "
                       "roster WHERE name = "
                       ":receiver) AND sender_id = (SELECT id FROM roster WHERE name = :sender);"));
    query.bindValue(QStringLiteral(":event_id"), eventId);
    query.bindValue(QStringLiteral(":receiver"), receiver);
    query.bindValue(QStringLiteral(":sender"), sender);
    if (!transaction.isActive() || !execQuery(query)) {
        qCWarning(lcChatMessageStore) << "Could not exec query:" << lastQueryError().text();
        return false;
    }
    return transaction.commit();
}

bool ChatMessageStore::setConversationDisplayedEventId(
    const QString& sender, const QString& receiver, const QString& eventId)
{
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(
        QStringLiteral("UPDATE chatmarker SET displayed_event_id = :event_id WHERE receiver_id = (SELECT id "
                       "FROM roster WHERE "
                       "name = :receiver) AND sender_id = (SELECT id FROM roster WHERE name = :sender);"));
    query.bindValue(QStringLiteral(":event_id"), eventId);
    query.bindValue(QStringLiteral(":receiver"), receiver);
    query.bindValue(QStringLiteral(":sender"), sender);
    if (!transaction.isActive() || !execQuery(query))
        return false;
    return transaction.commit();
}

bool ChatMessageStore::setConversationDisplayedEventId(const QString& eventId)
{
    StoreTransaction transaction(db());
    QSqlQuery query
        = prepareQuery(QStringLiteral("UPDATE chatmarker SET displayed_event_id = :event_id WHERE "
                                      "receiver_id IN (SELECT id FROM roster WHERE client_state = 1) "
                                      "AND sender_id = (SELECT id FROM roster WHERE name = :account) "
                                      "AND (displayed_event_id IS NULL OR %1 < :number);")
                           .arg(num(QStringLiteral("displayed_event_id"))));
    query.bindValue(QStringLiteral(":event_id"), eventId);
    query.bindValue(QStringLiteral(":account"), account()->name());
    query.bindValue(QStringLiteral(":number"), qint64(data::NameUtils::eventIdToNumber(eventId)));
    if (!transaction.isActive() || !execQuery(query))
        return false;
    return transaction.commit();
}

bool ChatMessageStore::setConversationOfflineSeenEventId(const QString& sender, const QString& receiver)
{
    StoreTransaction transaction(db());
    // The conversation's newest event of the server, as latestChatEventId() finds it: a row queued
    // here has a temporary name, which stands for no position and would leave the chat unread.
    QSqlQuery query = prepareQuery(QStringLiteral(
        "UPDATE chatmarker SET offline_seen_event_id = (SELECT 'events/event-' || MAX(%1) FROM "
        "chatmessage WHERE %1 > 0 AND receiver_id = (SELECT id FROM roster WHERE name = :receiver) "
        "AND (:group OR sender_id = (SELECT id FROM roster WHERE name = :sender))) "
        "WHERE receiver_id = (SELECT id FROM roster WHERE name = :receiver) "
        "AND sender_id = (SELECT id FROM roster WHERE name = :sender);")
                                       .arg(num(QStringLiteral("event_id"))));
    query.bindValue(QStringLiteral(":receiver"), receiver);
    query.bindValue(QStringLiteral(":sender"), sender);
    query.bindValue(QStringLiteral(":group"), int(receiver.startsWith(QLatin1String("groups/group-"))));
    if (!transaction.isActive() || !execQuery(query))
        return false;
    return transaction.commit();
}

QString ChatMessageStore::latestChatEventId(const QString& sender, const QString& receiver)
{
    const bool group = receiver.startsWith(QLatin1String("groups/group-"));
    QSqlQuery query
        = prepareQuery(group ? QStringLiteral("SELECT MAX(%1) FROM chatmessage WHERE receiver_id = "
                                              "(SELECT id FROM roster WHERE name = :receiver);")
                                   .arg(num(QStringLiteral("event_id")))
                             : QStringLiteral("SELECT MAX(%1) FROM chatmessage WHERE receiver_id = "
                                              "(SELECT id FROM roster WHERE name = :receiver) "
                                              "AND sender_id = (SELECT id FROM roster WHERE name = :sender);")
                                   .arg(num(QStringLiteral("event_id"))));
    query.bindValue(QStringLiteral(":receiver"), receiver);
    if (!group)
        query.bindValue(QStringLiteral(":sender"), sender);
    if (!execQuery(query) || !query.next() || query.value(0).isNull())
        return {};
    return QString::number(query.value(0).toLongLong());
}

// Driven by the markers (a few hundred rows): each counts the texts of its conversation past the
// read marker through the partial indexes, so only unread rows are visited. Comparing the event
// number of every stored message instead reads all of them.
namespace {

QString unreadCountersSelection()
{
    const QString read
        = QStringLiteral("MAX(%1, %2)")
              .arg(num(QStringLiteral("c.seen_event_id")), num(QStringLiteral("c.offline_seen_event_id")));
    const QString number = num(QStringLiteral("event_id"));
    return QStringLiteral(
        "WITH acc AS (SELECT id FROM roster WHERE name = :accountName), "
        "counted AS ("
        "SELECT s.name AS sender, (SELECT COUNT(*) FROM chatmessage "
        "WHERE receiver_id = c.receiver_id AND sender_id = c.sender_id AND type IN (0, 3) "
        "AND %1 > %2) AS cnt FROM chatmarker AS c "
        "JOIN roster AS s ON s.id = c.sender_id JOIN roster AS r ON r.id = c.receiver_id "
        "WHERE c.sender_id <> (SELECT id FROM acc) AND r.type <> 1 AND COALESCE(s.hidden, 0) <> 1 "
        "UNION ALL "
        "SELECT g.name AS sender, (SELECT COUNT(*) FROM chatmessage "
        "WHERE receiver_id = c.receiver_id AND type IN (0, 3) AND %1 > %2 "
        "AND sender_id <> c.sender_id) AS cnt FROM chatmarker AS c "
        "JOIN roster AS g ON g.id = c.receiver_id "
        "WHERE c.sender_id = (SELECT id FROM acc) AND g.type = 1 AND COALESCE(g.hidden, 0) <> 1) "
        "SELECT sender, SUM(cnt) FROM counted WHERE cnt > 0 GROUP BY sender;")
        .arg(number, read);
}

QHash<QString, QVariant> unreadCountersOf(QSqlQuery& query)
{
    QHash<QString, QVariant> counters;
    while (query.next())
        counters.insert(query.value(0).toString(), query.value(1).toInt());
    return counters;
}

} // namespace

QHash<QString, QVariant> ChatMessageStore::findUnreadCounters()
{
    QSqlQuery query = prepareQuery(unreadCountersSelection());
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    if (!execQuery(query))
        return {};
    return unreadCountersOf(query);
}

int ChatMessageStore::unreadCount()
{
    int sum = 0;
    const QHash<QString, QVariant> counters = findUnreadCounters();
    for (const QVariant& count : counters)
        sum += count.toInt();
    return sum;
}

data::ChatMessagePtr ChatMessageStore::firstMessage(QSqlQuery& query)
{
    if (!query.next())
        return {};
    return data::ChatMessagePtr(ChatMessage::fromRecord(query.record(), *account()));
}

data::ChatMessagePtr ChatMessageStore::findFirstUnreadMessageFor(
    const QString& conversation, const QString& accountName)
{
    auto rosterId = [this](const QString& name) -> QVariant {
        QSqlQuery query = prepareQuery(QStringLiteral("SELECT id FROM roster WHERE name = :senderName"));
        query.bindValue(QStringLiteral(":senderName"), name);
        if (!execQuery(query) || !query.next())
            return {};
        return query.value(0);
    };
    const QVariant conversationId = rosterId(conversation);
    if (!conversationId.isValid()) {
        qCWarning(lcChatMessageStore) << "Sender not found:" << conversation;
        return {};
    }
    const QVariant accountId = rosterId(accountName);
    if (!accountId.isValid()) {
        qCWarning(lcChatMessageStore) << "Receiver not found:" << accountName;
        return {};
    }
    const bool group = conversation.contains(QLatin1String("groups"));
    QSqlQuery marker = prepareQuery(QStringLiteral(
        "SELECT seen_event_id FROM chatmarker WHERE sender_id = :sender AND receiver_id = :receiver"));
    marker.bindValue(QStringLiteral(":sender"), group ? accountId : conversationId);
    marker.bindValue(QStringLiteral(":receiver"), group ? conversationId : accountId);
    if (!execQuery(marker) || !marker.next()) {
        qCWarning(lcChatMessageStore)
            << "No chatmarker found for sender_id:" << conversationId << "receiver_id:" << accountId;
        return {};
    }
    const quint64 seen = data::NameUtils::eventIdToNumber(marker.value(0).toString());
    // The seen number is bound as a 64-bit value: event numbers outgrow 32 bits.
    QSqlQuery query = prepareQuery(
        QStringLiteral(
            "SELECT m.id, m.event_id, m.content, m.tmstmp, m.type, s.name AS sender, r.name AS receiver "
            "FROM chatmessage AS m JOIN roster AS s ON s.id = m.sender_id "
            "JOIN roster AS r ON r.id = m.receiver_id WHERE m.type = 0 AND %1 > :seen AND %2 "
            "ORDER BY %1 ASC LIMIT 1;")
            .arg(num(QStringLiteral("m.event_id")),
                group ? QStringLiteral("m.receiver_id = :conversation AND m.sender_id <> :account")
                      : QStringLiteral("m.sender_id = :conversation AND m.receiver_id = :account")));
    query.bindValue(QStringLiteral(":seen"), qint64(seen));
    query.bindValue(QStringLiteral(":conversation"), conversationId);
    query.bindValue(QStringLiteral(":account"), accountId);
    if (!execQuery(query))
        return {};
    data::ChatMessagePtr message = firstMessage(query);
    if (!message)
        qCWarning(lcChatMessageStore) << "No new message found after event_id:" << seen;
    return message;
}

namespace {

// The texts and files received since each conversation's marker (displayed, seen or seen
// offline), with the conversation's name (the other party, or the group) as "conversation".
// With eventIds (placeholders of a list of event ids), only those of them, found by their ids.
QString notDisplayedSelection(const QString& reactions, const QString& eventIds = QString())
{
    const QString read
        = QStringLiteral("MAX(%1, %2, %3)")
              .arg(num(QStringLiteral("c.displayed_event_id")), num(QStringLiteral("c.seen_event_id")),
                  num(QStringLiteral("c.offline_seen_event_id")));
    const QString byId
        = eventIds.isEmpty() ? QString() : QStringLiteral(" AND m.event_id IN (%1)").arg(eventIds);
    // One-to-one: from each pair's marker along the pair's texts newer than it (walking every text
    // and looking up its marker costs far more with many texts); from the texts when they are named.
    const QString pairs = eventIds.isEmpty()
        ? QStringLiteral("FROM chatmarker AS c "
                         "CROSS JOIN chatmessage AS m INDEXED BY Idx_chatmessage_text_pair_number ")
        : QStringLiteral("FROM chatmessage AS m INDEXED BY Idx_chatmessage_event_id JOIN chatmarker AS c ");
    return QStringLiteral(
        "SELECT m.id, m.event_id, m.content, m.tmstmp, m.type, s.name AS sender, r.name AS receiver, "
        "%3 AS reactions, s.name AS conversation %4"
        "ON m.receiver_id = c.receiver_id AND m.sender_id = c.sender_id "
        "JOIN roster AS s ON s.id = m.sender_id JOIN roster AS r ON r.id = m.receiver_id "
        "WHERE m.type IN (0, 3) AND c.sender_id <> (SELECT id FROM acc) AND r.type <> 1 "
        "AND COALESCE(s.hidden, 0) <> 1 AND %1 > %2%5 "
        "UNION ALL "
        "SELECT m.id, m.event_id, m.content, m.tmstmp, m.type, s.name AS sender, r.name AS receiver, "
        "%3 AS reactions, r.name AS conversation FROM chatmessage AS m "
        "JOIN roster AS s ON s.id = m.sender_id JOIN roster AS r ON r.id = m.receiver_id "
        "JOIN chatmarker AS c ON c.receiver_id = m.receiver_id AND c.sender_id = (SELECT id FROM acc) "
        "WHERE m.type IN (0, 3) AND m.sender_id <> (SELECT id FROM acc) AND r.type = 1 "
        "AND COALESCE(r.hidden, 0) <> 1 AND %1 > %2%5")
        .arg(num(QStringLiteral("m.event_id")), read, reactions, pairs, byId);
}

} // namespace

QList<data::ChatMessagePtr> ChatMessageStore::findMessagesNotDisplayed()
{
    qCDebug(lcChatMessageStore) << "findMessagesNotDisplayed()";
    QSqlQuery query
        = prepareQuery(QStringLiteral("WITH acc AS (SELECT id FROM roster WHERE name = :accountName) ")
            + notDisplayedSelection(kReactions) + QLatin1Char(';'));
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    return readMessages(query);
}

QList<data::ChatMessagePtr> ChatMessageStore::findMessagesNotDisplayed(const QStringList& eventIds)
{
    if (eventIds.isEmpty())
        return {};
    QStringList placeholders;
    for (qsizetype i = 0; i < eventIds.size(); ++i)
        placeholders.append(QStringLiteral(":e%1").arg(i));
    QSqlQuery query
        = prepareQuery(QStringLiteral("WITH acc AS (SELECT id FROM roster WHERE name = :accountName) ")
            + notDisplayedSelection(kReactions, placeholders.join(u", ")) + QLatin1Char(';'));
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    for (qsizetype i = 0; i < eventIds.size(); ++i)
        query.bindValue(placeholders.at(i), eventIds.at(i));
    return readMessages(query);
}

QList<data::ChatMessagePtr> ChatMessageStore::readMessages(QSqlQuery& query)
{
    QList<data::ChatMessagePtr> messages;
    if (!execQuery(query))
        return messages;
    while (query.next()) {
        if (ChatMessage* message = ChatMessage::fromRecord(query.record(), *account()))
            messages.append(data::ChatMessagePtr(message));
    }
    return messages;
}

namespace {

// Each conversation's newest (the row of its greatest time: SQLite takes the other columns of a
// group from the row of its one MAX), with the count of all of them: what a notice tells.
QString newestNotDisplayedSelection()
{
    return QStringLiteral("WITH acc AS (SELECT id FROM roster WHERE name = :accountName), waiting AS (")
        + notDisplayedSelection(QStringLiteral("'[]'"))
        + QStringLiteral(
            ") SELECT id, event_id, content, MAX(tmstmp) AS tmstmp, type, sender, receiver, reactions, "
            "COUNT(*) AS cnt FROM waiting GROUP BY conversation;");
}

// Runs a statement of the account's rows on the reading thread's connection: false, logged with
// what it reads, where it fails.
bool execOnReader(QSqlQuery& query, const QString& statement, const QString& accountName, const char* what)
{
    query.setForwardOnly(true);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":accountName"), accountName);
    if (query.exec())
        return true;
    qCWarning(lcChatMessageStore).nospace() << "Reading " << what << " failed: " << query.lastError().text();
    return false;
}

} // namespace

QList<data::ChatMessagePtr> ChatMessageStore::findNewestNotDisplayed(int& total)
{
    QSqlQuery query = prepareQuery(newestNotDisplayedSelection());
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    QList<QSqlRecord> rows;
    if (execQuery(query)) {
        while (query.next())
            rows.append(query.record());
    }
    return newestFromRows(rows, total);
}

QList<data::ChatMessagePtr> ChatMessageStore::newestFromRows(const QList<QSqlRecord>& rows, int& total)
{
    QList<data::ChatMessagePtr> messages;
    total = 0;
    for (const QSqlRecord& record : rows) {
        total += record.value(QStringLiteral("cnt")).toInt();
        if (ChatMessage* message = ChatMessage::fromRecord(record, *account()))
            messages.append(data::ChatMessagePtr(message));
    }
    return messages;
}

void ChatMessageStore::readNewestNotDisplayed(
    QObject* receiver, std::function<void(QList<data::ChatMessagePtr>, int)> done)
{
    if (!reader() || !reader()->isOpen()) {
        int total = 0;
        QList<data::ChatMessagePtr> newest = findNewestNotDisplayed(total);
        done(newest, total);
        return;
    }
    const QString accountName = account()->name();
    QPointer<ChatMessageStore> self(this);
    reader()->read<QList<QSqlRecord>>(
        receiver,
        [accountName](QSqlDatabase& db) {
            QSqlQuery query(db);
            QList<QSqlRecord> rows;
            if (!execOnReader(
                    query, newestNotDisplayedSelection(), accountName, "the messages not displayed"))
                return rows;
            while (query.next())
                rows.append(query.record());
            return rows;
        },
        [self, done = std::move(done)](QList<QSqlRecord> rows) {
            if (!self)
                return;
            int total = 0;
            QList<data::ChatMessagePtr> newest = self->newestFromRows(rows, total);
            done(newest, total);
        });
}

void ChatMessageStore::readUnreadCounters(
    QObject* receiver, std::function<void(QHash<QString, QVariant>)> done)
{
    if (!reader() || !reader()->isOpen()) {
        done(findUnreadCounters());
        return;
    }
    const QString accountName = account()->name();
    reader()->read<QHash<QString, QVariant>>(
        receiver,
        [accountName](QSqlDatabase& db) {
            QSqlQuery query(db);
            if (!execOnReader(query, unreadCountersSelection(), accountName, "the unread counters"))
                return QHash<QString, QVariant>();
            return unreadCountersOf(query);
        },
        std::move(done));
}

QStringList ChatMessageStore::findOfflineReadConversations()
{
    QSqlQuery query = prepareQuery(
        QStringLiteral("SELECT s.name FROM chatmarker AS c JOIN roster AS s ON s.id = c.sender_id "
                       "JOIN roster AS r ON r.id = c.receiver_id WHERE %1 > %2 AND r.type <> 1 "
                       "AND COALESCE(s.hidden, 0) <> 1 AND s.name <> :account "
                       "UNION "
                       "SELECT r.name FROM chatmarker AS c JOIN roster AS r ON r.id = c.receiver_id "
                       "WHERE %1 > %2 AND r.type = 1 AND COALESCE(r.hidden, 0) <> 1;")
            .arg(num(QStringLiteral("c.offline_seen_event_id")), num(QStringLiteral("c.seen_event_id"))));
    query.bindValue(QStringLiteral(":account"), account()->name());
    QStringList names;
    if (!execQuery(query))
        return names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

bool ChatMessageStore::isSeenMessagesEventAlreadySentForConversationWith(const QString& participant)
{
    QSqlQuery query = prepareQuery(
        QStringLiteral("WITH p AS (SELECT id FROM roster WHERE name = :participant), "
                       "a AS (SELECT id FROM roster WHERE name = :account) "
                       "SELECT COUNT(*) FROM chatmarker AS c WHERE %1 > %2 AND "
                       "((c.sender_id = (SELECT id FROM p) AND c.receiver_id = (SELECT id FROM a)) OR "
                       "(c.sender_id = (SELECT id FROM a) AND c.receiver_id = (SELECT id FROM p)));")
            .arg(num(QStringLiteral("c.offline_seen_event_id")), num(QStringLiteral("c.seen_event_id"))));
    query.bindValue(QStringLiteral(":participant"), participant);
    query.bindValue(QStringLiteral(":account"), account()->name());
    return execQuery(query) && query.next() && query.value(0).toInt() == 0;
}

// ---- Queries

QSqlQuery ChatMessageStore::selectQuery(const QString& participantA, const QString& participantB)
{
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT m.id AS id, m.event_id AS event_id, m.content AS content, m.tmstmp AS tmstmp, m.type AS "
        "type, "
        "c.displayed_event_id AS displayed_event_id, c.seen_event_id AS seen_event_id, s.name AS sender, "
        "r.name AS receiver, (s.name = :accountName) AS outbound, %1 AS reactions, '' AS result "
        "FROM chatmessage AS m JOIN roster AS s ON s.id = m.sender_id JOIN roster AS r ON r.id = "
        "m.receiver_id "
        "JOIN chatmarker AS c ON c.receiver_id = m.receiver_id AND c.sender_id = m.sender_id "
        "WHERE (s.name = :a1 AND r.name = :b1) OR (s.name = :b2 AND r.name = :a2) "
        "UNION ALL "
        "SELECT '', j.name, j.connected, j.time * 1000, '4', '', '', j.source, j.target, NOT j.inbound, "
        "'[]', "
        "j.result FROM journal AS j WHERE j.source = :b3 AND j.target = :a3 "
        "ORDER BY tmstmp DESC;")
                                       .arg(kReactions));
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    for (const char* key : { ":a1", ":a2", ":a3" })
        query.bindValue(QLatin1String(key), participantA);
    for (const char* key : { ":b1", ":b2", ":b3" })
        query.bindValue(QLatin1String(key), participantB);
    execQuery(query);
    return query;
}

QSqlQuery ChatMessageStore::selectGroupQuery(const QString& group)
{
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT m.id AS id, m.event_id AS event_id, m.content AS content, m.tmstmp AS tmstmp, m.type AS "
        "type, "
        "c.displayed_event_id AS displayed_event_id, c.seen_event_id AS seen_event_id, s.name AS sender, "
        "r.name AS receiver, (s.name = :accountName) AS outbound, %1 AS reactions "
        "FROM chatmessage AS m JOIN roster AS s ON s.id = m.sender_id JOIN roster AS r ON r.id = "
        "m.receiver_id "
        "LEFT JOIN chatmarker AS c ON c.receiver_id = m.receiver_id AND c.sender_id = m.sender_id "
        "WHERE r.name = :group ORDER BY m.tmstmp DESC;")
                                       .arg(kReactions));
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    query.bindValue(QStringLiteral(":group"), group);
    execQuery(query);
    return query;
}

QSqlQuery ChatMessageStore::findMessages(const QString& text, int limit)
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT %1 WHERE %2 ORDER BY m.tmstmp DESC LIMIT :limit;")
                                       .arg(kFoundMessageColumns.arg(kReactions), kTextMatch));
    const QString pattern = QStringLiteral("%%1%").arg(text);
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    query.bindValue(QStringLiteral(":query1"), pattern);
    query.bindValue(QStringLiteral(":query2"), pattern);
    query.bindValue(QStringLiteral(":limit"), limit);
    execQuery(query);
    return query;
}

int ChatMessageStore::countForQuery(const QString& text)
{
    QSqlQuery query
        = prepareQuery(QStringLiteral("SELECT COUNT(*) FROM chatmessage AS m WHERE %1;").arg(kTextMatch));
    const QString pattern = QStringLiteral("%%1%").arg(text);
    query.bindValue(QStringLiteral(":query1"), pattern);
    query.bindValue(QStringLiteral(":query2"), pattern);
    if (!execQuery(query) || !query.next())
        return 0;
    return query.value(0).toInt();
}

ChatMessageStore::TextHits ChatMessageStore::searchTexts(
    const QString& databasePath, const QString& text, int limit)
{
    static std::atomic<quint64> searches { 0 };
    const QString connection = QStringLiteral("chat-text-search-%1").arg(++searches);
    TextHits hits;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (db.open()) {
            const QString pattern = QStringLiteral("%%1%").arg(text);
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.prepare(QStringLiteral("SELECT COUNT(*) FROM chatmessage AS m WHERE %1;").arg(kTextMatch));
            query.bindValue(QStringLiteral(":query1"), pattern);
            query.bindValue(QStringLiteral(":query2"), pattern);
            if (query.exec() && query.next())
                hits.count = query.value(0).toInt();
            query.prepare(QStringLiteral(
                "SELECT m.id FROM chatmessage AS m WHERE %1 ORDER BY m.tmstmp DESC LIMIT :limit;")
                              .arg(kTextMatch));
            query.bindValue(QStringLiteral(":query1"), pattern);
            query.bindValue(QStringLiteral(":query2"), pattern);
            query.bindValue(QStringLiteral(":limit"), limit);
            if (query.exec()) {
                while (query.next())
                    hits.ids.append(query.value(0).toLongLong());
            } else {
                qCWarning(lcChatMessageStore) << "Chat search failed:" << query.lastError().text();
            }
        } else {
            qCWarning(lcChatMessageStore) << "Chat search cannot read the database:" << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return hits;
}

QSqlQuery ChatMessageStore::findMessagesById(const QList<qint64>& ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(id);
    QSqlQuery query = prepareQuery(
        QStringLiteral("SELECT %1 WHERE m.id IN (SELECT value FROM json_each(:ids)) ORDER BY m.tmstmp DESC;")
            .arg(kFoundMessageColumns.arg(kReactions)));
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    query.bindValue(
        QStringLiteral(":ids"), QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
    execQuery(query);
    return query;
}

data::ChatMessagePtr ChatMessageStore::findMessageByName(const QString& name)
{
    if (!db().isOpen())
        return {};
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT m.id AS id, m.event_id AS event_id, m.content AS content, m.tmstmp AS tmstmp, m.type AS "
        "type, "
        "s.name AS sender, r.name AS receiver, (s.name = :accountName) AS outbound, %1 AS reactions "
        "FROM chatmessage AS m JOIN roster AS s ON s.id = m.sender_id JOIN roster AS r ON r.id = "
        "m.receiver_id "
        "WHERE m.event_id = :name;")
                                       .arg(kReactions));
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    query.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(query))
        return {};
    return firstMessage(query);
}

data::ChatMessagePtr ChatMessageStore::findOldestOfflineMessage()
{
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT m.id AS id, m.event_id AS event_id, m.content AS content, m.tmstmp AS tmstmp, m.type AS "
        "type, "
        "s.name AS sender, r.name AS receiver, (s.name = :accountName) AS outbound, '[]' AS reactions "
        "FROM chatmessage AS m JOIN roster AS s ON s.id = m.sender_id JOIN roster AS r ON r.id = "
        "m.receiver_id "
        "WHERE m.type IN (:offlineMessage, :offlineFileAsset, :offlineDeleteFileAsset, "
        ":offlineDeleteMessage, "
        ":offlineEmojiReaction) ORDER BY m.tmstmp ASC, m.id ASC LIMIT 1;"));
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    query.bindValue(QStringLiteral(":offlineMessage"), int(ChatMessage::OfflineMessage));
    query.bindValue(QStringLiteral(":offlineFileAsset"), int(ChatMessage::OfflineFileAsset));
    query.bindValue(QStringLiteral(":offlineDeleteFileAsset"), int(ChatMessage::OfflineDeleteAsset));
    query.bindValue(QStringLiteral(":offlineDeleteMessage"), int(ChatMessage::OfflineDeleteMessage));
    query.bindValue(QStringLiteral(":offlineEmojiReaction"), int(ChatMessage::OfflineEmojiReaction));
    if (!execQuery(query))
        return {};
    return firstMessage(query);
}

data::ChatMessagePtr ChatMessageStore::findOldestSharedImageAsset()
{
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT m.id AS id, m.event_id AS event_id, m.content AS content, m.tmstmp AS tmstmp, m.type AS "
        "type, "
        "s.name AS sender, r.name AS receiver, (s.name = :accountName) AS outbound, '[]' AS reactions "
        "FROM chatmessage AS m JOIN roster AS s ON s.id = m.sender_id JOIN roster AS r ON r.id = "
        "m.receiver_id "
        "WHERE m.type = :sharedImageAsset ORDER BY m.tmstmp ASC LIMIT 1;"));
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    query.bindValue(QStringLiteral(":sharedImageAsset"), int(ChatMessage::SharedImageAsset));
    if (!execQuery(query))
        return {};
    return firstMessage(query);
}

bool ChatMessageStore::offlineMessagesAvailable()
{
    QSqlQuery query
        = prepareQuery(QStringLiteral("SELECT COUNT(*) FROM chatmessage WHERE type IN (5, 6, 7);"));
    return execQuery(query) && query.next() && query.value(0).toInt() > 0;
}

QDateTime ChatMessageStore::timestampResult(QSqlQuery& query)
{
    if (!execQuery(query) || !query.next())
        return {};
    return QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC);
}

QDateTime ChatMessageStore::lastConversationTimestamp(
    const QString& participantA, const QString& participantB)
{
    if (data::NameUtils::isGroupName(participantB)) {
        QSqlQuery query = prepareQuery(QStringLiteral("SELECT MAX(tmstmp) FROM chatmessage WHERE receiver_id "
                                                      "= (SELECT id FROM roster WHERE name = :group);"));
        query.bindValue(QStringLiteral(":group"), participantB);
        return timestampResult(query);
    }
    QSqlQuery query = prepareQuery(QStringLiteral(
        "WITH a AS (SELECT id FROM roster WHERE name = :a1), b AS (SELECT id FROM roster WHERE name = :b1) "
        "SELECT MAX(COALESCE((SELECT MAX(tmstmp) FROM chatmessage WHERE "
        "(sender_id = (SELECT id FROM a) AND receiver_id = (SELECT id FROM b)) OR "
        "(sender_id = (SELECT id FROM b) AND receiver_id = (SELECT id FROM a))), 0), "
        "COALESCE((SELECT MAX(time) * 1000 FROM journal WHERE source = :b2 AND target = :a2), 0));"));
    query.bindValue(QStringLiteral(":a1"), participantA);
    query.bindValue(QStringLiteral(":b1"), participantB);
    query.bindValue(QStringLiteral(":a2"), participantA);
    query.bindValue(QStringLiteral(":b2"), participantB);
    return timestampResult(query);
}

namespace {

// Each conversation's newest item among the roster rows that pass the condition on p (the entry):
// texts, files (sent, received or still queued) and the deleted ones; a group's items are the
// group's conversation, a one-to-one item is the conversation with the other party. Each entry's
// newest item is a step down an index (for a one-to-one conversation the newer of the newest sent
// and the newest received): ranking every message instead costs far more with many of them.
QString latestMessagesSelection(const QString& entries)
{
    const QString accountId = QStringLiteral("(SELECT id FROM acc)");
    const QString types = QStringLiteral("(0, 3, 5, 6, 9, 11)");
    // A group's members joining and leaving count too: a new group is listed from its making on.
    const QString groupTypes = QStringLiteral("(0, 1, 2, 3, 5, 6, 9, 11)");
    return QStringLiteral(
        "WITH acc AS (SELECT id FROM roster WHERE name = :accountName), "
        "latest AS (SELECT CASE WHEN p.type = 1 THEN "
        "(SELECT id FROM chatmessage INDEXED BY Idx_chatmessage_receiver_tmstmp "
        "WHERE receiver_id = p.id AND type IN %4 ORDER BY tmstmp DESC, id DESC LIMIT 1) "
        "ELSE (SELECT id FROM ("
        "SELECT * FROM (SELECT id, tmstmp FROM chatmessage INDEXED BY Idx_chatmessage_receiver_tmstmp "
        "WHERE receiver_id = p.id AND sender_id = %1 AND type IN %2 ORDER BY tmstmp DESC, id DESC LIMIT 1) "
        "UNION ALL "
        "SELECT * FROM (SELECT id, tmstmp FROM chatmessage INDEXED BY Idx_chatmessage_sender_tmstmp "
        "WHERE sender_id = p.id AND receiver_id = %1 AND type IN %2 ORDER BY tmstmp DESC, id DESC LIMIT 1)) "
        "ORDER BY tmstmp DESC, id DESC LIMIT 1) END AS message_id "
        // Not the account's own row: its probes would walk every message the account sent or got.
        "FROM roster AS p WHERE COALESCE(p.hidden, 0) <> 1 AND p.id IS NOT %1%3) "
        "SELECT m.id AS id, m.event_id AS event_id, m.content AS content, m.tmstmp AS tmstmp, m.type AS "
        "type, "
        "s.name AS sender, r.name AS receiver, (m.sender_id = %1) AS outbound, '[]' AS reactions "
        "FROM latest JOIN chatmessage AS m ON m.id = latest.message_id "
        "JOIN roster AS s ON s.id = m.sender_id JOIN roster AS r ON r.id = m.receiver_id "
        "ORDER BY m.tmstmp DESC, m.id DESC;")
        .arg(accountId, types, entries, groupTypes);
}

} // namespace

QList<data::ChatMessagePtr> ChatMessageStore::findLatestMessages()
{
    QSqlQuery query = prepareQuery(latestMessagesSelection(QString()));
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    return readLatestMessages(query);
}

QSqlQuery& ChatMessageStore::kept(QSqlQuery& slot, const QString& text)
{
    // Prepared once per opening of the database: a statement of a connection closed since is not.
    if (!slot.isValid() && slot.lastQuery() == text && slot.driver() == db().driver() && db().isOpen())
        return slot;
    slot = prepareQuery(text);
    return slot;
}

QList<data::ChatMessagePtr> ChatMessageStore::findLatestMessagesPart(
    qint64 afterRow, int rows, qint64& lastRow)
{
    // The part's last roster row first: the conversations of the rows up to it, newest first.
    QSqlQuery& bound = kept(m_partBound,
        QStringLiteral("SELECT id FROM roster WHERE id > :after ORDER BY id LIMIT 1 OFFSET :skip;"));
    bound.bindValue(QStringLiteral(":after"), afterRow);
    bound.bindValue(QStringLiteral(":skip"), qMax(rows, 1) - 1);
    if (!execQuery(bound))
        return {};
    const bool last = !bound.next();
    const qint64 upTo = last ? 0 : bound.value(0).toLongLong();
    bound.finish();
    static const QString lastPart = latestMessagesSelection(QStringLiteral(" AND p.id > :after"));
    static const QString part
        = latestMessagesSelection(QStringLiteral(" AND p.id > :after AND p.id <= :upTo"));
    QSqlQuery& query = last ? kept(m_lastLatestPart, lastPart) : kept(m_latestPart, part);
    query.bindValue(QStringLiteral(":accountName"), account()->name());
    query.bindValue(QStringLiteral(":after"), afterRow);
    if (!last)
        query.bindValue(QStringLiteral(":upTo"), upTo);
    QList<data::ChatMessagePtr> messages = readLatestMessages(query);
    query.finish();
    lastRow = last ? 0 : upTo;
    return messages;
}

QList<data::ChatMessagePtr> ChatMessageStore::readLatestMessages(QSqlQuery& query)
{
    QList<data::ChatMessagePtr> messages;
    if (!execQuery(query))
        return messages;
    while (query.next()) {
        if (ChatMessage* message = ChatMessage::fromRecord(query.record(), *account()))
            messages.append(data::ChatMessagePtr(message));
    }
    return messages;
}

QDateTime ChatMessageStore::firstConversationTimestamp(
    const QString& participantA, const QString& participantB)
{
    QSqlQuery query = prepareQuery(QStringLiteral(
        "WITH a AS (SELECT id FROM roster WHERE name = :a1), b AS (SELECT id FROM roster WHERE name = :b1) "
        "SELECT MIN(tmstmp) FROM chatmessage WHERE "
        "(sender_id = (SELECT id FROM a) AND receiver_id = (SELECT id FROM b)) OR "
        "(sender_id = (SELECT id FROM b) AND receiver_id = (SELECT id FROM a));"));
    query.bindValue(QStringLiteral(":a1"), participantA);
    query.bindValue(QStringLiteral(":b1"), participantB);
    return timestampResult(query);
}

} // namespace service::store
