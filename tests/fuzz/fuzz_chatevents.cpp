// Fuzzes received chat events into the chat store: whatever an events message holds (texts, files,
// reactions, participants with any names, times and event numbers), the store writes it or skips
// it, and reading the conversations, counters and search back never crashes.

#include "MemoryDatabase.h"
#include "data/account/Account.h"
#include "data/chat/ChatMessage.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "event.pb.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/RosterStore.h"
#include "service/store/registry/Registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdint>
#include <cstdlib>

namespace {

// Both are made once in LLVMFuzzerInitialize() and serve all inputs of the process; they are never
// freed.
service::Registry* s_registry = nullptr;
service::store::ChatMessageStore* s_store = nullptr;

// Passes the length along, so a zero byte inside the text does not end it. Bytes that are not
// valid UTF-8 become replacement characters.
QString str(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Finds a contact for any name and never gives null: first the account itself, then its roster,
// and for an unknown name a new contact with an id derived from the name. Such a placeholder is
// not added to the roster, so the next event with the same name gets another object.
QSharedPointer<data::Contact> contact(const QString& name)
{
    data::Account* account = s_registry->accountShared().data();
    if (name == account->name())
        return account->sharedFromThis();
    if (auto item = account->roster()->findItem(name))
        return item;
    auto placeholder = QSharedPointer<data::Contact>::create(data::NameUtils::idFromName(name));
    placeholder->setName(name);
    return placeholder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QSqlDatabase db = openMemoryDatabase(argc, argv);
    // The tables that the stores work on, and three roster rows. The unique constraints belong to
    // the test: a batch may repeat an event id or a reaction, and the stores then meet the
    // conflict.
    for (const char* statement : {
             "CREATE TABLE roster ( id INTEGER PRIMARY KEY, name TEXT NOT NULL, username TEXT NOT NULL, "
             "type INTEGER NOT NULL, hidden INTEGER default (0), client_state INTEGER )",
             "CREATE TABLE chatmarker ( id INTEGER PRIMARY KEY, sender_id INTEGER NOT NULL, receiver_id "
             "INTEGER NOT "
             "NULL, displayed_event_id TEXT, seen_event_id TEXT, offline_seen_event_id TEXT, "
             "CONSTRAINT unique_receiver_id UNIQUE ( receiver_id, sender_id ) )",
             "CREATE TABLE chatmessage ( id INTEGER PRIMARY KEY, event_id TEXT NOT NULL, sender_id INTEGER "
             "NOT NULL, "
             "receiver_id INTEGER NOT NULL, content TEXT NOT NULL, tmstmp INTEGER NOT NULL, type INTEGER, "
             "CONSTRAINT unique_event_id UNIQUE ( event_id ) )",
             "CREATE TABLE emojireaction ( event_id TEXT NOT NULL PRIMARY KEY, sender_id INTEGER NOT NULL, "
             "receiving_event_id TEXT NOT NULL, reaction TEXT NOT NULL, UNIQUE ( sender_id, "
             "receiving_event_id, "
             "reaction ) )",
             "CREATE TABLE journal ( name TEXT PRIMARY KEY, source TEXT, target TEXT, time INTEGER, inbound "
             "BOOLEAN, "
             "connected INTEGER, result INTEGER )",
             "INSERT INTO roster (name, username, type) VALUES ('users/user-0', 'a', 0), ('users/user-1', "
             "'b', 0), "
             "('groups/group-1', 'g', 1)",
         })
        QSqlQuery(db).exec(QLatin1String(statement));
    s_registry = new service::Registry;
    data::Account* account = s_registry->accountShared().data();
    // Has to match the first roster row, as the stores' queries run for this account.
    account->setName(QStringLiteral("users/user-0"));
    // Only user-1 is in the account's roster. The group has a row in the table but no item here,
    // so contact() makes a placeholder for it.
    account->roster()->addItem(data::RosterUser::newShared(QStringLiteral("users/user-1")));
    s_store = new service::store::ChatMessageStore;
    s_registry->add(s_store);
    // No configuration pass runs here: the store learns its registry (and so its account) directly.
    s_store->setRegistry(s_registry);
    s_store->setDatabase(db);
    auto* rosterStore = new service::store::RosterStore;
    s_registry->add(rosterStore);
    rosterStore->setRegistry(s_registry);
    rosterStore->setDatabase(db);
    // Prepares the markers for the one-to-one chat and for the group. The roster rows for these
    // names are in place by then.
    rosterStore->initChatMarkers(QStringLiteral("users/user-0"), QStringLiteral("users/user-1"));
    rosterStore->initChatMarkers(QStringLiteral("users/user-0"), QStringLiteral("groups/group-1"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qv::proto::event::EventsEvent batch;
    // Most random input is no valid message; it ends here and leaves the database as it was.
    if (!batch.ParseFromArray(data, int(size)))
        return 0;
    QList<qv::proto::event::Event> events;
    QList<qv::proto::event::Event> reactions;
    QList<data::ChatMessagePtr> messages;
    for (const qv::proto::event::Event& event : batch.events()) {
        // This list keeps all events, reactions included, because onChatEvents() gets the batch as
        // a whole.
        events.append(event);
        const auto& payload = event.payload();
        // A reaction refers to another event and is no message of its own, so it goes to the
        // separate list only.
        if (payload.has_chat_reaction()) {
            reactions.append(event);
            continue;
        }
        auto message = data::ChatMessagePtr::create();
        message->setEventId(str(event.name()));
        message->setSender(contact(data::NameUtils::contactNameToName(str(event.source()))));
        message->setReceiver(contact(data::NameUtils::assetNameToName(str(event.target()))));
        // The seconds are taken unchecked, so negative and far-off times reach the store as well.
        message->setTime(QDateTime::fromSecsSinceEpoch(event.update_time().seconds()));
        // An event with neither payload still becomes a message, with no body and the default
        // type.
        if (payload.has_chat_textmessage()) {
            message->setBody(str(payload.chat_textmessage().message()));
        } else if (payload.has_asset_fileasset()) {
            // A file's message carries its name twice: as the file name and inside a JSON body
            // such as {"displayName": "a.txt"}.
            QJsonObject content { { "displayName", str(payload.asset_fileasset().display_name()) } };
            message->setType(data::ChatMessage::FileAsset);
            message->setFileName(str(payload.asset_fileasset().display_name()));
            message->setBody(QString::fromUtf8(QJsonDocument(content).toJson()));
        }
        messages.append(message);
    }
    // The same batch goes in by two ways, as raw events and then as the messages and reactions
    // built above, so the store also has to cope with event ids it has just seen.
    s_store->onChatEvents(events);
    s_store->writeMessages(messages);
    s_store->writeEmojiReactions(reactions);
    for (const qv::proto::event::Event& event : events) {
        // Here the names go in as they came, without the conversion used for the messages, so
        // malformed names reach the marker updates too.
        s_store->setConversationSeenEventId(str(event.target()), str(event.source()), str(event.name()));
        s_store->setConversationDisplayedEventId(str(event.name()));
    }

    data::Account* account = s_registry->accountShared().data();
    s_store->findUnreadCounters();
    s_store->findMessagesNotDisplayed();
    s_store->findOfflineReadConversations();
    s_store->findFirstUnreadMessageFor(QStringLiteral("users/user-1"), account->name());
    // fromRecord() returns an object that the caller owns. It is deleted at once, as the process
    // runs through very many inputs and would otherwise grow.
    auto readAll = [account](QSqlQuery query) {
        while (query.next())
            delete data::ChatMessage::fromRecord(query.record(), *account);
    };
    readAll(s_store->selectQuery(account->name(), QStringLiteral("users/user-1")));
    readAll(s_store->selectGroupQuery(QStringLiteral("groups/group-1")));
    s_store->countForQuery(QStringLiteral("a"));
    // The batch's numbers bound the purge; everything goes between runs.
    s_store->purgeMessages(~quint64(0) >> 1);
    // Clears what the purge leaves, so that messages and reactions of one input do not affect the
    // next. The roster and marker tables are not cleared; changes to markers last into later
    // inputs.
    QSqlQuery(s_store->db()).exec(QStringLiteral("DELETE FROM chatmessage"));
    QSqlQuery(s_store->db()).exec(QStringLiteral("DELETE FROM emojireaction"));
    return 0;
}
