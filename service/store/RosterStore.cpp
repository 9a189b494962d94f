/*
 * Keeps the roster table, the group participants and the chat markers in step with the contacts
 * held in memory. A contact passes from writeContact to the writer of its kind, which lists its
 * columns for writeRow; reading goes the other way, from a row through rosterItemFromRecord to a
 * new object. The contact writers nest StoreTransaction objects, so a failing step returns before
 * its commit and takes the surrounding write down with it. Frequent statements are kept by text in
 * m_statements and dropped when the store's state changes. Rows refer to each other by roster id,
 * so contacts and groups have to be stored before the participants and markers that name them.
 */
#include "service/store/RosterStore.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/AiAgent.h"
#include "data/roster/ClientState.h"
#include "data/roster/Doorbell.h"
#include "data/roster/ExtensionSwitch.h"
#include "data/roster/Guest.h"
#include "data/roster/NameUtils.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "service/store/StoreTransaction.h"
#include "service/store/registry/Registry.h"
#include "util/Rng.h"
#include "util/sql/SqlRecordValue.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSqlRecord>

#include <algorithm>
#include <random>

namespace service::store {

Q_LOGGING_CATEGORY(lcRosterStore, "RosterUserStore")

namespace {

// These numbers are stored in the type column and repeated as literals in kLastActivity (0, 1, 6
// and 7), so changing one here means changing the SQL and the stored rows too. A number without a
// name here, such as 2, makes rosterItemFromRecord return null and the row is skipped.
enum RosterType {
    TypeUser = 0,
    TypeGroup = 1,
    TypeTeam = 3,
    TypePhonebookEntry = 4,
    TypeGuest = 5,
    TypeExtensionSwitch = 6,
    TypeDoorbell = 7,
    TypeAiAgent = 8,
};

// An invalid time becomes NULL in the column, which keeps "not known" apart from the epoch itself.
QVariant seconds(const QDateTime& time)
{
    return time.isValid() ? QVariant(time.toSecsSinceEpoch()) : QVariant();
}

// Here an invalid time becomes 0 and not NULL, so a reader of such a column sees 0 both for "none"
// and for the epoch.
qint64 milliseconds(const QDateTime& time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

// A bound text that is never NULL: NULL compares as unknown in SQL.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The entry's last activity in milliseconds, by kind: a group by the messages sent into it, an
// extension switch by its switch log, a doorbell by its calls, anything else by its messages and calls.
// Each part is one step down an index (the newest message received, the newest sent to a user, the
// newest call): one query over every message that names the entry costs a whole roster far more.
const char* const kLastActivity
    = "CASE roster.type "
      "WHEN 1 THEN (SELECT MAX(tmstmp) FROM chatmessage WHERE receiver_id = roster.id) "
      "WHEN 6 THEN (SELECT MAX(updated) FROM extensionswitch WHERE target = roster.name) "
      "WHEN 7 THEN (SELECT MAX(time) * 1000 FROM journal WHERE source = roster.name) "
      "ELSE MAX(COALESCE((SELECT MAX(tmstmp) FROM chatmessage WHERE receiver_id = roster.id), 0), "
      "COALESCE((SELECT message.tmstmp FROM chatmessage AS message "
      "INDEXED BY Idx_chatmessage_sender_tmstmp JOIN roster AS receiver ON receiver.id = message.receiver_id "
      "WHERE message.sender_id = roster.id AND receiver.type = 0 ORDER BY message.tmstmp DESC LIMIT 1), 0), "
      "COALESCE((SELECT MAX(time) * 1000 FROM journal WHERE source = roster.name), 0), 0) "
      "END";

// Built once and shared by the queries over whole entries. The text ends in a blank, because the
// callers append their WHERE clause directly.
const QString& rosterSelection()
{
    static const QString text = QStringLiteral("SELECT roster.*, %1 AS last_activity FROM roster ")
                                    .arg(QLatin1String(kLastActivity));
    return text;
}

// The names and last activities alone: the other columns (pictures among them) are not read.
const QString& lastActivitiesSelection()
{
    // The account's own row is left out, as in the reading of the roster; the caller has to bind
    // :account.
    static const QString text
        = QStringLiteral("SELECT roster.name, %1 FROM roster WHERE roster.name <> :account;")
              .arg(QLatin1String(kLastActivity));
    return text;
}

} // namespace

// Markers are set up by this store's own initChatMarkers until setMarkerInitializer puts another
// function in its place.
RosterStore::RosterStore()
    : m_markerInitializer(
        [this](const QString& first, const QString& second) { return initChatMarkers(first, second); })
{ }

RosterStore::~RosterStore() = default;

// To be called once: the handlers are lambdas, so a second call would connect each of them again.
// They are tied to this store as context and end with it.
void RosterStore::init()
{
    data::Account* account = this->account();
    data::Conversation* conversation = account->conversation();
    // The unread counters of users and groups follow the conversation's: set when an entry comes,
    // and for every entry at once when the counters change (one connection, not one per entry).
    data::roster::RosterList* roster = account->roster();
    // An entry can come after its counter was set, so the counter is fetched on arrival; the
    // signal below would bring it no earlier than the next change.
    connect(roster, &data::roster::RosterList::itemAdded, this,
        [conversation](const QSharedPointer<data::RosterItem>& item) {
            if (item && (item->isUser() || item->isGroup()))
                item->setUnreadMessages(conversation->unreadMessagesFor(item->name()));
        });
    // The signal carries no name that is used here, so the counters of all users and groups are
    // fetched again on each change.
    connect(conversation, &data::Conversation::unreadCountersChanged, this, [conversation, roster] {
        for (const QSharedPointer<data::RosterItem>& item : roster->items()) {
            if (item->isUser() || item->isGroup())
                item->setUnreadMessages(conversation->unreadMessagesFor(item->name()));
        }
    });
    // The statements have to go on every change of state, before anything is read, since fillItem
    // below already needs the newly opened database.
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        // Statements belong to the opening of the database they were prepared on.
        m_statements.clear();
        // The account's own row is filled in here because the readings of the whole roster leave
        // it out.
        if (account->storeState() == data::Account::StoreReady)
            fillItem(account);
    });
}

// Hands out the kept query for this text, or prepares it on first use. The caller gets a reference
// to a shared object: asking for the same text again yields the same query, so a result still
// being read must not be interrupted by a call that uses the same text. Bound values stay from the
// last use, so every placeholder has to be bound anew.
QSqlQuery& RosterStore::statement(const QString& text)
{
    auto found = m_statements.find(text);
    // A query kept from another driver is unusable even though its text matches; it is then
    // prepared again and replaced by insert_or_assign below.
    if (found != m_statements.end() && found->second.driver() == db().driver() && db().isOpen())
        return found->second;
    QSqlQuery query = prepareQuery(text);
    // A statement that did not prepare is not kept: the next call tries again.
    if (query.lastError().isValid()) {
        // The failed query needs a place to live because a reference is returned. It holds until
        // the next failed preparation; the caller meets the error when it runs the query.
        m_failedStatement = std::move(query);
        return m_failedStatement;
    }
    // Assigning matters as much as inserting: a stale query of the same text may still be in the
    // map, and a plain insert would leave it there.
    return m_statements.insert_or_assign(text, std::move(query)).first->second;
}

// The function is called by writeUser and writeParticipant inside their transactions, after the
// row was written. When it returns false, that write is not committed.
void RosterStore::setMarkerInitializer(MarkerInitializer initializer)
{
    Q_ASSERT(initializer);
    m_markerInitializer = std::move(initializer);
}

// ---- Writing entries

bool RosterStore::writeContact(const QSharedPointer<data::Contact>& contact)
{
    // A null contact counts as written, so a gap in a list does not fail the whole batch.
    if (!contact)
        return true;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // Stays true for a contact of a kind that none of the casts below knows: nothing is written
    // and the call still succeeds.
    bool ok = true;
    data::Contact* raw = contact.data();
    // The first matching cast decides the writer, so order would matter for a class derived from
    // another one in the chain. A group is written without participants, which leaves its stored
    // ones alone, and a team with a null expiry, which makes writeTeam draw one.
    if (auto* user = qobject_cast<data::RosterUser*>(raw))
        ok = writeUser(user);
    else if (auto group = contact.objectCast<data::Group>())
        ok = writeGroup(group, {});
    else if (auto team = contact.objectCast<data::TeamEntry>())
        ok = writeTeam(team, QDateTime());
    else if (auto* entry = qobject_cast<data::PhonebookEntry*>(raw))
        ok = writePhonebookEntry(entry);
    else if (auto guest = contact.objectCast<data::Guest>())
        ok = writeGuest(guest);
    else if (auto extensionSwitch = contact.objectCast<data::ExtensionSwitch>())
        ok = writeExtensionSwitch(extensionSwitch);
    else if (auto doorbell = contact.objectCast<data::Doorbell>())
        ok = writeDoorbell(doorbell);
    else if (auto agent = contact.objectCast<data::AiAgent>())
        ok = writeAiAgent(agent);
    // Leaving without commit gives up this transaction, and with it what the writer had already
    // done.
    if (!ok)
        return false;
    return transaction.commit();
}

// A batch is one transaction: a write that fails leaves its part unfinished, so nothing of the batch
// is stored. The result says whether the batch was stored: when this call began the transaction,
// whether it committed; inside a caller's transaction, whether every write ran.
bool RosterStore::writeContacts(const QList<QSharedPointer<data::Contact>>& contacts)
{
    return withTransaction([&] {
        // The write stands before the && in the loop, so the remaining contacts are still tried
        // after a failure; the result stays false from the first failure on.
        bool allWritten = true;
        for (const QSharedPointer<data::Contact>& contact : contacts)
            allWritten = writeContact(contact) && allWritten;
        return allWritten;
    });
}

// Brings the table in line with a complete list: entries that are new or whose names are in the
// given set are written, then those in memory but not in the list are hidden. Both happen in one
// transaction, so a failure in either part stores nothing.
bool RosterStore::writeInitialContacts(
    const QList<QSharedPointer<data::Contact>>& contacts, const QSet<QString>& names)
{
    return withTransaction([&] {
        // One read of the stored names instead of one statement per entry of the list.
        std::optional<QSet<QString>> stored = selectStoredNames();
        // No value means that the read failed. Taking that for an empty table would write every
        // entry of the list again.
        if (!stored)
            return false;
        const bool allWritten = writeListedContacts(contacts, names, *stored);
        // Hiding is called first in the expression and so runs even when a write failed; the
        // result needs both.
        return markAllNonExistingAsHidden(contacts) && allWritten;
    });
}

// Skips a contact only when it is unchanged and already stored. With contacts A, B and C, changed
// {B} and stored {A, B}, A is skipped, B is written because it changed and C because it has no row
// yet.
bool RosterStore::writeListedContacts(const QList<QSharedPointer<data::Contact>>& contacts,
    const QSet<QString>& changed, const QSet<QString>& stored)
{
    return withTransaction([&] {
        bool allWritten = true;
        for (const QSharedPointer<data::Contact>& contact : contacts) {
            // A null contact falls through to writeContact, which accepts it as written.
            if (contact && !changed.contains(contact->name()) && stored.contains(contact->name()))
                continue;
            allWritten = writeContact(contact) && allWritten;
        }
        return allWritten;
    });
}

// The list has to be the complete roster: whatever it lacks is treated as vanished.
bool RosterStore::markAllNonExistingAsHidden(const QList<QSharedPointer<data::Contact>>& contacts)
{
    QSet<QString> listed;
    for (const QSharedPointer<data::Contact>& contact : contacts) {
        if (contact)
            listed.insert(contact->name());
    }
    return markAllNonExistingAsHidden(listed);
}

// Takes names alone, for a caller that holds no contact objects. An empty set hides every entry of
// the in-memory roster.
bool RosterStore::markAllNonExistingAsHidden(const QSet<QString>& listed)
{
    return withTransaction([&] { return hideVanished(listed); });
}

// Compares the in-memory roster, not the table, with the listed names. An entry stored but not
// loaded is therefore not touched here.
bool RosterStore::hideVanished(const QSet<QString>& listed)
{
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    data::roster::RosterList* roster = account()->roster();
    const QList<QSharedPointer<data::RosterItem>> items = roster->items();
    QStringList vanished;
    for (const QSharedPointer<data::RosterItem>& item : items) {
        const QString name = item->name();
        if (listed.contains(name))
            continue;
        // The row stays in the table, marked as hidden, so ids that messages and markers refer to
        // remain valid; its memberships in groups are deleted. The first failure ends the call
        // without commit, which undoes the entries hidden before it.
        if (!markItemAsHidden(name, true) || !deleteParticipantByName(name))
            return false;
        vanished.append(name);
    }

    // Memory follows the table: a rolled-back sync leaves the in-memory roster as it was.
    if (!vanished.isEmpty()) {
        // The callback runs when the transaction ends, which may be after this method returned if
        // a caller's transaction surrounds it. Hence the names are copied, and the guarded pointer
        // turns null if the roster was destroyed meanwhile.
        transaction.onEnd([roster = QPointer<data::roster::RosterList>(roster), vanished](bool committed) {
            if (!committed || !roster)
                return;
            for (const QString& name : vanished)
                roster->removeItem(name);
        });
    }
    return transaction.commit();
}

// A name without a row changes nothing and still counts as success, since an UPDATE that matches
// no row is no SQL error.
bool RosterStore::markItemAsHidden(const QString& name, bool hidden)
{
    QSqlQuery& query = statement(QStringLiteral("UPDATE roster SET hidden = :hidden WHERE name = :name;"));
    query.bindValue(QStringLiteral(":hidden"), hidden);
    query.bindValue(QStringLiteral(":name"), name);
    return execQuery(query);
}

// Updates the row of this name or inserts one, with a separate column list for each case. An
// update of favorite and hidden becomes "UPDATE roster SET favorite = :favorite, hidden = :hidden
// WHERE name = :where_name;". The name must not be in either list, because the insert adds it
// itself. The list for the update must not be empty, or the SET clause would be.
bool RosterStore::writeRow(
    const QString& name, const Columns& update, const Columns& insert, bool insertOrIgnore)
{
    // Column names are fixed by the writers, so each kind's statement text is the same every time
    // and prepared once; every value is bound.
    if (itemExists(name)) {
        QStringList assignments;
        for (const auto& column : update)
            assignments.append(QStringLiteral("%1 = :%1").arg(column.first));
        QSqlQuery& query = statement(
            QStringLiteral("UPDATE roster SET %1 WHERE name = :where_name;").arg(assignments.join(u", ")));
        for (const auto& column : update)
            query.bindValue(QLatin1Char(':') + column.first, column.second);
        // The placeholder has a name of its own, apart from the column placeholders, which are
        // named after their columns.
        query.bindValue(QStringLiteral(":where_name"), name);
        return execQuery(query);
    }
    {
        QStringList columns { QStringLiteral("name") };
        QStringList placeholders { QStringLiteral(":name") };
        for (const auto& column : insert) {
            columns.append(column.first);
            placeholders.append(QLatin1Char(':') + column.first);
        }
        // With OR IGNORE a row that breaks a uniqueness or NOT NULL constraint is dropped quietly
        // and the call still reports success; without it the same conflict is an error and fails
        // the write.
        QSqlQuery& query = statement(QStringLiteral("INSERT %1INTO roster (%2) VALUES (%3);")
                                         .arg(insertOrIgnore ? QStringLiteral("OR IGNORE ") : QString(),
                                             columns.join(u", "), placeholders.join(u", ")));
        query.bindValue(QStringLiteral(":name"), name);
        for (const auto& column : insert)
            query.bindValue(QLatin1Char(':') + column.first, column.second);
        return execQuery(query);
    }
}

bool RosterStore::writeUser(const QSharedPointer<data::RosterUser>& user)
{
    return writeUser(user.data());
}

// Writes the row and then the chat markers between the account and this user, both or neither.
bool RosterStore::writeUser(data::RosterUser* user)
{
    // The name is the key by which every other statement finds the row, so an entry without one
    // could not be found again.
    if (!user || user->name().isEmpty()) {
        qCWarning(lcRosterStore) << "Can't write user without name";
        return false;
    }
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // One list serves both insert and update, so an existing row also has its type set to user
    // again. That turns a row stored earlier as another kind, for example a guest, into a user.
    const Columns columns {
        { QStringLiteral("username"), notNull(user->username()) },
        { QStringLiteral("favorite"), user->isFavorite() },
        { QStringLiteral("display_name"), user->fullName() },
        { QStringLiteral("update_tmstmp"), seconds(user->updateTmstmp()) },
        { QStringLiteral("avatar"), user->avatar() },
        { QStringLiteral("client_state"), int(user->clientState()->type()) },
        { QStringLiteral("status_text"), user->statusText() },
        { QStringLiteral("phone_state"), int(user->phoneState()->type()) },
        { QStringLiteral("redirection"), user->phoneState()->redirection() },
        { QStringLiteral("activity_description"), user->activityDescription() },
        { QStringLiteral("location_name"), user->location() },
        { QStringLiteral("extension"), user->phoneNumber() },
        { QStringLiteral("fax_number"), user->faxNumber() },
        { QStringLiteral("type"), int(TypeUser) },
        { QStringLiteral("hidden"), user->isHidden() },
        { QStringLiteral("status_icon"), user->statusIcon() },
        { QStringLiteral("status_color"), user->statusColor() },
        { QStringLiteral("profile_displayName"), user->profileDisplayName() },
        { QStringLiteral("publish_icon"), user->publishIcon() },
        { QStringLiteral("event_time"), user->eventTime() },
    };
    if (!writeRow(user->name(), columns, columns, false))
        return false;

    // The markers look up both ids by name, so they can come only after the row was written. The
    // account itself is left out: it needs no markers towards itself.
    const QString accountName = account()->name();
    if (user->name() != accountName && !m_markerInitializer(accountName, user->name())) {
        qCWarning(lcRosterStore) << "Initializing chat markers failed for user" << user->name();
        return false;
    }
    return transaction.commit();
}

// The update list is the insert list plus hidden = false. A new row does not name hidden at all
// and gets the column's default. The mute time is stored in milliseconds, with 0 for a group that
// has no valid one.
bool RosterStore::writeGroupRow(data::Group* group)
{
    Columns insert {
        { QStringLiteral("username"), group->username() },
        { QStringLiteral("favorite"), group->isFavorite() },
        { QStringLiteral("display_name"), group->fullName() },
        { QStringLiteral("update_tmstmp"), seconds(group->updateTmstmp()) },
        { QStringLiteral("avatar"), group->avatar() },
        { QStringLiteral("type"), int(TypeGroup) },
        { QStringLiteral("muted"), milliseconds(group->mutedUntil()) },
        { QStringLiteral("description"), group->description() },
        { QStringLiteral("group_uuid"), group->uuid() },
        { QStringLiteral("group_type"), QString::number(group->type()) },
        { QStringLiteral("group_pin"), group->pin() },
        { QStringLiteral("event_time"), group->eventTime() },
        { QStringLiteral("public_group_url"), group->publicUrl().toString() },
    };
    // Writing a group shows it again.
    Columns update = insert;
    update.append({ QStringLiteral("hidden"), false });
    return writeRow(group->name(), update, insert, true);
}

// Participants are added or updated, not replaced: a stored participant missing from the list
// stays. An empty list therefore writes just the group's row. The row comes first because each
// participant's insert looks up the group's id by name.
bool RosterStore::writeGroup(const QSharedPointer<data::Group>& group,
    const QList<QSharedPointer<data::GroupParticipant>>& participants)
{
    if (!group || group->name().isEmpty()) {
        qCWarning(lcRosterStore) << "Can't write group without name";
        return false;
    }
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // A failed member write rolls the group row back with it, so the group counts as not written.
    if (!writeGroupRow(group.data()) || !writeParticipants(group->name(), participants, false))
        return false;
    return transaction.commit();
}

bool RosterStore::writeTeam(const QSharedPointer<data::TeamEntry>& team, const QDateTime& expires)
{
    if (!team)
        return false;
    QDateTime expiry = expires;
    // Without a given expiry the entry gets 3 days plus a random part below 172800 seconds (2
    // days), so between 3 and 5 days. A draw of 200000 leaves 27200 seconds, which makes 3 days, 7
    // hours, 33 minutes and 20 seconds. Teams written together thus do not all expire at the same
    // moment.
    if (expiry.isNull()) {
        std::uniform_int_distribution<qint64> draw(0, 2147483647);
        const qint64 r = draw(util::rng::random_number_generator());
        expiry = QDateTime::currentDateTimeUtc().addDays(3).addSecs(r % 172800);
    }
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // The expiry is in milliseconds while update_tmstmp is in seconds; cacheExpirationForUser
    // reads the former back in the same unit.
    const Columns columns {
        { QStringLiteral("username"), team->username() },
        { QStringLiteral("favorite"), team->isFavorite() },
        { QStringLiteral("display_name"), team->fullName() },
        { QStringLiteral("update_tmstmp"), seconds(team->updateTmstmp()) },
        { QStringLiteral("avatar"), team->avatar() },
        { QStringLiteral("extension"), team->phoneNumber() },
        { QStringLiteral("expires_tmstmp"), expiry.toMSecsSinceEpoch() },
        { QStringLiteral("type"), int(TypeTeam) },
        { QStringLiteral("hidden"), team->isHidden() },
        { QStringLiteral("event_time"), team->eventTime() },
        { QStringLiteral("has_waba"), team->hasWaba() },
    };
    if (!writeRow(team->name(), columns, columns, true))
        return false;
    return transaction.commit();
}

// The name is needed twice: to find the row, and later in rosterItemFromRecord, which derives the
// entry's id from it.
bool RosterStore::writePhonebookEntry(data::PhonebookEntry* entry)
{
    if (!entry || entry->name().isEmpty()) {
        qCWarning(lcRosterStore) << "Can't write phonebook without name";
        return false;
    }
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // The same list serves insert and update, so an existing row of this name gets the phonebook
    // type as well.
    const Columns columns {
        { QStringLiteral("username"), entry->username() },
        { QStringLiteral("favorite"), entry->isFavorite() },
        { QStringLiteral("display_name"), entry->fullName() },
        { QStringLiteral("update_tmstmp"), seconds(entry->updateTmstmp()) },
        { QStringLiteral("avatar"), entry->avatar() },
        { QStringLiteral("type"), int(TypePhonebookEntry) },
        { QStringLiteral("hidden"), entry->isHidden() },
        { QStringLiteral("extension"), entry->phoneNumber() },
        { QStringLiteral("fax_number"), entry->faxNumber() },
        { QStringLiteral("mobile_number"), entry->mobileNumber() },
        { QStringLiteral("home_number"), entry->homeNumber() },
        { QStringLiteral("email"), entry->email() },
        { QStringLiteral("event_time"), entry->eventTime() },
    };
    if (!writeRow(entry->name(), columns, columns, true))
        return false;
    return transaction.commit();
}

bool RosterStore::writeGuest(const QSharedPointer<data::Guest>& guest)
{
    if (!guest)
        return false;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    Columns update {
        { QStringLiteral("display_name"), guest->fullName() },
        { QStringLiteral("update_tmstmp"), seconds(guest->updateTmstmp()) },
        { QStringLiteral("username"), guest->username() },
        { QStringLiteral("hidden"), guest->isHidden() },
        { QStringLiteral("client_state"), int(guest->clientState()->type()) },
        { QStringLiteral("event_time"), guest->eventTime() },
    };
    // The type is set on insert alone. Updating a stored row keeps the type it has, so a user's
    // row is not turned into a guest by a guest of the same name.
    Columns insert = update;
    insert.append({ QStringLiteral("type"), int(TypeGuest) });
    if (!writeRow(guest->name(), update, insert, false))
        return false;
    refreshConversationForGuest(guest->name());
    return transaction.commit();
}

// Reloads the messages on screen when the open conversation is a group in which this guest takes
// part, since what is shown there may include the guest's changed details. With no open
// conversation, or one that is not a group, the cast gives null and nothing happens.
void RosterStore::refreshConversationForGuest(const QString& guestName)
{
    data::Conversation* conversation = account()->conversation();
    auto* group = qobject_cast<data::Group*>(conversation->activeParticipant());
    if (group && group->participants()->findParticipantByParticipantName(guestName))
        conversation->refreshMessages();
}

bool RosterStore::writeExtensionSwitch(const QSharedPointer<data::ExtensionSwitch>& extensionSwitch)
{
    if (!extensionSwitch)
        return false;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // The username is stored as an empty text, not NULL, because a switch has none to offer.
    Columns update {
        { QStringLiteral("display_name"), extensionSwitch->fullName() },
        { QStringLiteral("username"), QStringLiteral("") },
        { QStringLiteral("hidden"), extensionSwitch->isHidden() },
        { QStringLiteral("switch_state"), extensionSwitch->state() },
        { QStringLiteral("extension"), extensionSwitch->extension() },
        { QStringLiteral("update_tmstmp"), seconds(extensionSwitch->updateTmstmp()) },
        { QStringLiteral("avatar"), extensionSwitch->avatar() },
        { QStringLiteral("favorite"), extensionSwitch->isFavorite() },
        { QStringLiteral("event_time"), extensionSwitch->eventTime() },
    };
    Columns insert = update;
    // As with guests, an update leaves the stored type alone.
    insert.append({ QStringLiteral("type"), int(TypeExtensionSwitch) });
    if (!writeRow(extensionSwitch->name(), update, insert, false))
        return false;
    return transaction.commit();
}

bool RosterStore::writeDoorbell(const QSharedPointer<data::Doorbell>& doorbell)
{
    if (!doorbell)
        return false;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // A doorbell's last activity comes from the journal by its name, so it is not among the
    // columns written here.
    Columns update {
        { QStringLiteral("display_name"), doorbell->fullName() },
        { QStringLiteral("username"), doorbell->username() },
        { QStringLiteral("hidden"), doorbell->isHidden() },
        { QStringLiteral("extension"), doorbell->phoneNumber() },
        { QStringLiteral("update_tmstmp"), seconds(doorbell->updateTmstmp()) },
        { QStringLiteral("avatar"), doorbell->avatar() },
        { QStringLiteral("favorite"), doorbell->isFavorite() },
        { QStringLiteral("doorbell_image_url"), doorbell->imageUrl() },
        { QStringLiteral("doorbell_video_url"), doorbell->videoUrl() },
        { QStringLiteral("phone_state"), int(doorbell->phoneState()->type()) },
        { QStringLiteral("doorbell_can_open_door"), doorbell->canOpen() },
        { QStringLiteral("event_time"), doorbell->eventTime() },
    };
    Columns insert = update;
    // Needed on insert, because the type tells rosterItemFromRecord which class to create; a row
    // without a numeric type is skipped on reading.
    insert.append({ QStringLiteral("type"), int(TypeDoorbell) });
    if (!writeRow(doorbell->name(), update, insert, false))
        return false;
    return transaction.commit();
}

bool RosterStore::writeAiAgent(const QSharedPointer<data::AiAgent>& agent)
{
    if (!agent)
        return false;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    Columns update {
        { QStringLiteral("display_name"), agent->fullName() },
        { QStringLiteral("username"), agent->username() },
        { QStringLiteral("hidden"), agent->isHidden() },
        { QStringLiteral("update_tmstmp"), seconds(agent->updateTmstmp()) },
        { QStringLiteral("avatar"), agent->avatar() },
        { QStringLiteral("favorite"), agent->isFavorite() },
        { QStringLiteral("event_time"), agent->eventTime() },
    };
    // The copy is taken before the type is added, so the update list stays free of it.
    Columns insert = update;
    insert.append({ QStringLiteral("type"), int(TypeAiAgent) });
    if (!writeRow(agent->name(), update, insert, false))
        return false;
    return transaction.commit();
}

// Hidden entries count as existing, so writing one again updates its row instead of adding a
// second. A query that fails gives the same answer as a missing row; writeRow then goes on to its
// insert.
bool RosterStore::itemExists(const QString& name)
{
    QSqlQuery& query = statement(QStringLiteral("SELECT 1 FROM roster WHERE name = :name LIMIT 1;"));
    query.bindValue(QStringLiteral(":name"), name);
    const bool exists = query.exec() && query.next();
    // A kept statement lets go of its rows at once: it would hold the database's read lock.
    query.finish();
    return exists;
}

// Returns the names of all rows, hidden ones and the account's own included. No value stands for a
// failed read, an empty set for an empty table; callers have to tell them apart.
std::optional<QSet<QString>> RosterStore::selectStoredNames()
{
    QSqlQuery& query = statement(QStringLiteral("SELECT name FROM roster;"));
    query.setForwardOnly(true);
    if (!execQuery(query))
        return std::nullopt;
    QSet<QString> names;
    while (query.next())
        names.insert(query.value(0).toString());
    query.finish();
    return names;
}

// An invalid time is stored as 0, which reads back as the start of 1970 and so as long expired,
// not as "no expiry". A name without a row changes nothing and still gives true.
bool RosterStore::writeExpires(const QString& name, const QDateTime& expires)
{
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    QSqlQuery query
        = prepareQuery(QStringLiteral("UPDATE roster SET expires_tmstmp = :expires WHERE name = :name;"));
    query.bindValue(QStringLiteral(":expires"), milliseconds(expires));
    query.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(query))
        return false;
    return transaction.commit();
}

// Returns an invalid time when there is no row, when the column is NULL and when the query fails.
// Otherwise the milliseconds are read as UTC: 86400000 gives 2 January 1970, 00:00.
QDateTime RosterStore::cacheExpirationForUser(const QString& name)
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT expires_tmstmp FROM roster WHERE name = :name;"));
    query.bindValue(QStringLiteral(":name"), name);
    if (!query.exec() || !query.next() || query.value(0).isNull())
        return {};
    return QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC);
}

// The expiry is touched only when the row exists. It can still come back invalid, namely for an
// entry stored without one, so the caller has to check it apart from the result.
bool RosterStore::userExists(const QString& name, QDateTime* expires)
{
    if (!itemExists(name))
        return false;
    if (expires)
        *expires = cacheExpirationForUser(name);
    return true;
}

// ---- Chat markers

bool RosterStore::initChatMarkers(const QString& first, const QString& second)
{
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // OR IGNORE keeps a marker that is already there, so this can run on every write of a user
    // without resetting anything. Both ids are looked up by name, and a name without a row yields
    // NULL.
    QSqlQuery& query = statement(QStringLiteral(
        "INSERT OR IGNORE INTO chatmarker (receiver_id, sender_id) VALUES "
        "((SELECT id FROM roster WHERE name = :receiver), (SELECT id FROM roster WHERE name = :sender));"));
    // Each pair is receiver, then sender. For account A and user B both directions are created,
    // (A, B) and (B, A). For a group G as the second name there is just (G, A), since a group
    // receives messages but does not send them itself. Only the second name is tested, so a group
    // has to be passed there.
    QList<std::pair<QString, QString>> pairs { { second, first } };
    if (!data::NameUtils::isGroupName(second))
        pairs.prepend({ first, second });
    for (const auto& [receiver, sender] : std::as_const(pairs)) {
        query.bindValue(QStringLiteral(":receiver"), receiver);
        query.bindValue(QStringLiteral(":sender"), sender);
        if (!execQuery(query))
            return false;
    }
    return transaction.commit();
}

// ---- Group participants

bool RosterStore::writeParticipants(
    const QString& groupName, const QList<QSharedPointer<data::GroupParticipant>>& participants, bool replace)
{
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // Replacing first removes the stored participants that are not in the given list. With a and b
    // stored and b and c given, a is deleted, b stays and c is added by the loop further down.
    if (replace) {
        QSet<QString> given;
        for (const QSharedPointer<data::GroupParticipant>& participant : participants) {
            if (participant)
                given.insert(participant->participantName());
        }
        QSqlQuery stored = prepareQuery(QStringLiteral("SELECT name FROM groupparticipant WHERE group_id = "
                                                       "(SELECT id FROM roster WHERE name = :group);"));
        stored.bindValue(QStringLiteral(":group"), groupName);
        if (!execQuery(stored))
            return false;
        QStringList gone;
        // The names are collected before the first delete, so the table is not changed while the
        // query is still reading it.
        while (stored.next()) {
            const QString name = stored.value(0).toString();
            if (!given.contains(name))
                gone.append(name);
        }
        // A participant's name identifies the membership itself, not the contact, so deleting by
        // it does not touch the contact's place in other groups.
        QSqlQuery remove = prepareQuery(QStringLiteral("DELETE FROM groupparticipant WHERE name = :name;"));
        for (const QString& name : std::as_const(gone)) {
            remove.bindValue(QStringLiteral(":name"), name);
            if (!execQuery(remove))
                return false;
        }
    }
    for (const QSharedPointer<data::GroupParticipant>& participant : participants) {
        // When replacing, a participant already stored is left as it is, pin included. Without
        // replace the call goes on to writeParticipant, which updates the pin. A null participant
        // is not skipped: it fails the whole call.
        if (replace && participant && participantExists(participant->participantName()))
            continue;
        if (!writeParticipant(groupName, participant))
            return false;
    }
    return transaction.commit();
}

bool RosterStore::writeParticipant(
    const QString& groupName, const QSharedPointer<data::GroupParticipant>& participant)
{
    return writeParticipant(groupName, participant.data());
}

bool RosterStore::writeParticipant(const QString& groupName, data::GroupParticipant* participant)
{
    if (!participant)
        return false;
    // Anonymous participants are not stored, but count as written so that they do not fail their
    // group.
    if (participant->isAnonymous())
        return true;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    const QSharedPointer<data::Contact> contact = participant->contact();
    // Without a contact there is no name to look up participant_id by. The result is false, so a
    // single such participant makes writeGroup roll back the whole group.
    if (!contact) {
        qCWarning(lcRosterStore).noquote()
            << QStringLiteral("Can't write participant %1 because his contact is null")
                   .arg(participant->participantName());
        return false;
    }

    bool ok = false;
    // For a known participant the pin is the one column that changes; group and contact are fixed
    // by the first insert, and the markers exist from then on.
    if (participantExists(participant->participantName())) {
        QSqlQuery& query
            = statement(QStringLiteral("UPDATE groupparticipant SET pin = :pin WHERE name = :name;"));
        query.bindValue(QStringLiteral(":pin"), participant->pin());
        query.bindValue(QStringLiteral(":name"), participant->participantName());
        ok = execQuery(query);
    } else {
        // Contact and group are turned into ids by subqueries, so both need their roster rows
        // before this runs.
        QSqlQuery& query = statement(QStringLiteral(
            "INSERT OR IGNORE INTO groupparticipant (name, participant_id, group_id, pin) VALUES "
            "(:name, (SELECT id FROM roster WHERE name = :contact), "
            "(SELECT id FROM roster WHERE name = :group), :pin);"));
        query.bindValue(QStringLiteral(":name"), participant->participantName());
        query.bindValue(QStringLiteral(":contact"), contact->name());
        query.bindValue(QStringLiteral(":group"), groupName);
        query.bindValue(QStringLiteral(":pin"), participant->pin());
        if (!execQuery(query))
            return false;
        // The group goes second: initChatMarkers tests the second name and creates just the marker
        // with the group as receiver and the contact as sender.
        ok = m_markerInitializer(contact->name(), groupName);
    }
    if (!ok)
        return false;
    return transaction.commit();
}

// A failed query reads as "not stored", which sends writeParticipant to its insert; OR IGNORE
// there copes with a row that exists after all.
bool RosterStore::participantExists(const QString& participantName)
{
    QSqlQuery& query
        = statement(QStringLiteral("SELECT 1 FROM groupparticipant WHERE name = :name LIMIT 1;"));
    query.bindValue(QStringLiteral(":name"), participantName);
    const bool exists = query.exec() && query.next();
    query.finish();
    return exists;
}

bool RosterStore::deleteParticipant(const QString& groupName, const QString& participantName)
{
    // The participant's name is enough to find the row, so the group is not needed for the
    // statement.
    Q_UNUSED(groupName)
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM groupparticipant WHERE name = :name;"));
    query.bindValue(QStringLiteral(":name"), participantName);
    if (!transaction.isActive() || !execQuery(query))
        return false;
    return transaction.commit();
}

// Takes the contact's name, unlike deleteParticipant, and removes the contact from every group at
// once. Deleting nothing is a success, which hideVanished relies on for entries that are in no
// group.
bool RosterStore::deleteParticipantByName(const QString& contactName)
{
    StoreTransaction transaction(db());
    QSqlQuery& query = statement(QStringLiteral(
        "DELETE FROM groupparticipant WHERE participant_id = (SELECT id FROM roster WHERE name = :name);"));
    query.bindValue(QStringLiteral(":name"), contactName);
    if (!transaction.isActive() || !execQuery(query))
        return false;
    return transaction.commit();
}

// Expects the columns name, participant_name (the contact's) and pin. The contact is taken from
// memory, not built from the row, so the roster has to be loaded before participants are read;
// otherwise the result is null and the callers leave the participant out.
QSharedPointer<data::GroupParticipant> RosterStore::participantFromRecord(
    const QSqlRecord& record, const QString& groupName)
{
    const QString name = record.value(QStringLiteral("name")).toString();
    const QString contactName = record.value(QStringLiteral("participant_name")).toString();
    const QSharedPointer<data::Account> account = getRegistry()->accountShared();
    QSharedPointer<data::Contact> contact;
    // The account is compared first because it is not among the entries that the roster is read
    // from: those selections leave out its row.
    if (contactName == account->name())
        contact = account;
    else
        contact = account->roster()->findItem(contactName);
    if (!contact)
        return {};
    QSharedPointer<data::GroupParticipant> participant(new data::GroupParticipant(contact, name, groupName));
    participant->setPin(record.value(QStringLiteral("pin")).toString());
    return participant;
}

// An empty list can mean a group without participants, an unknown group or a failed query; the
// callers cannot tell these apart from the result.
QList<QSharedPointer<data::GroupParticipant>> RosterStore::selectAllParticipantsForGroup(
    const QString& groupName)
{
    QList<QSharedPointer<data::GroupParticipant>> participants;
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT groupparticipant.name, contact.name AS participant_name, groupparticipant.pin "
        "FROM groupparticipant JOIN roster AS contact ON contact.id = groupparticipant.participant_id "
        "WHERE groupparticipant.group_id = (SELECT id FROM roster WHERE name = :group);"));
    query.bindValue(QStringLiteral(":group"), groupName);
    if (!execQuery(query))
        return participants;
    while (query.next()) {
        if (QSharedPointer<data::GroupParticipant> participant
            = participantFromRecord(query.record(), groupName))
            participants.append(participant);
    }
    return participants;
}

// Reads the participants of all groups in one statement instead of one per group. A group without
// any participant that can be resolved has no key in the result, so look it up with value() rather
// than expecting an entry.
QHash<QString, QList<QSharedPointer<data::GroupParticipant>>> RosterStore::selectAllParticipants()
{
    QHash<QString, QList<QSharedPointer<data::GroupParticipant>>> participants;
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT groupparticipant.name, contact.name AS participant_name, groupparticipant.pin, "
        "grp.name AS group_name FROM groupparticipant "
        "JOIN roster AS contact ON contact.id = groupparticipant.participant_id "
        "JOIN roster AS grp ON grp.id = groupparticipant.group_id ORDER BY groupparticipant.id;"));
    query.setForwardOnly(true);
    if (!execQuery(query))
        return participants;
    while (query.next()) {
        const QSqlRecord record = query.record();
        const QString groupName = record.value(QStringLiteral("group_name")).toString();
        if (QSharedPointer<data::GroupParticipant> participant = participantFromRecord(record, groupName))
            participants[groupName].append(participant);
    }
    return participants;
}

// The row is found without its group, so the group's name is derived from the participant's name.
QSharedPointer<data::GroupParticipant> RosterStore::selectGroupParticipantByName(
    const QString& participantName)
{
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT groupparticipant.name, contact.name AS participant_name, groupparticipant.pin "
        "FROM groupparticipant JOIN roster AS contact ON contact.id = groupparticipant.participant_id "
        "WHERE groupparticipant.name = :name;"));
    query.bindValue(QStringLiteral(":name"), participantName);
    if (!execQuery(query) || !query.next())
        return {};
    return participantFromRecord(query.record(), data::NameUtils::participantToGroupName(participantName));
}

// The way back from a group and a contact to the participant's name. An empty result covers both
// "not a participant" and a failed query.
QString RosterStore::participantName(const QString& groupName, const QString& contactName)
{
    QSqlQuery query = prepareQuery(
        QStringLiteral("SELECT name FROM groupparticipant "
                       "WHERE participant_id = (SELECT id FROM roster WHERE name = :contact LIMIT 1) "
                       "AND group_id = (SELECT id FROM roster WHERE name = :group LIMIT 1);"));
    query.bindValue(QStringLiteral(":contact"), contactName);
    query.bindValue(QStringLiteral(":group"), groupName);
    if (!execQuery(query) || !query.next()) {
        qCDebug(lcRosterStore) << "Load participant name failed";
        return {};
    }
    return query.value(0).toString();
}

// ---- Reading

QSqlQuery RosterStore::selectRosterItemsQuery(const QString& name)
{
    // A name selects that one entry, the empty name all entries but the account. The query is
    // returned bound but not yet run. A caller that means one entry has to rule out an empty name
    // itself, or it would read the first row of the whole roster.
    if (!name.isEmpty()) {
        QSqlQuery query = prepareQuery(rosterSelection() + QStringLiteral("WHERE roster.name = :name;"));
        query.bindValue(QStringLiteral(":name"), name);
        return query;
    }
    QSqlQuery query = prepareQuery(rosterSelection() + QStringLiteral("WHERE roster.name <> :account;"));
    // A NULL account name would make the comparison unknown for every row and so select nothing at
    // all.
    query.bindValue(QStringLiteral(":account"), notNull(account()->name()));
    return query;
}

QSqlQuery RosterStore::selectItemByName(const QString& name)
{
    return selectRosterItemsQuery(name);
}

// Creates the object that fits the row's type and fills it. The result is null when the type is
// NULL, not a number or not in RosterType, so callers have to check it before use.
QSharedPointer<data::RosterItem> RosterStore::rosterItemFromRecord(const QSqlRecord& record)
{
    bool isNumber = false;
    const int type = util::sqlRecordValue(record, QStringLiteral("type")).toInt(&isNumber);
    if (!isNumber)
        return {};
    const QString name = util::sqlRecordValue(record, QStringLiteral("name")).toString();
    QSharedPointer<data::RosterItem> item;
    switch (type) {
    case TypeUser:
        item = data::RosterUser::newShared(name);
        break;
    case TypeGroup:
        item = data::Group::newShared(name, account());
        break;
    case TypeTeam:
        item = data::TeamEntry::newShared(name);
        break;
    case TypePhonebookEntry:
        // Phonebook entries are created from their id instead of the full name, hence the
        // conversion.
        item = data::PhonebookEntry::newShared(data::NameUtils::idFromName(name), false, QString());
        break;
    case TypeGuest:
        item = data::Guest::newShared(name);
        break;
    case TypeExtensionSwitch:
        item = data::ExtensionSwitch::newShared(name);
        break;
    case TypeDoorbell:
        item = data::Doorbell::newShared(name);
        break;
    case TypeAiAgent:
        item = data::AiAgent::newShared(name);
        break;
    default:
        return {};
    }
    item->fromRecord(record);
    // Set after fromRecord, from the row's username and the instance name of the environment:
    // "anna" on the instance "pbx" becomes "anna@pbx". The other kinds get none here.
    if (type == TypeUser || type == TypeTeam) {
        item->setBareJid(
            QStringLiteral("%1@%2").arg(util::sqlRecordValue(record, QStringLiteral("username")).toString(),
                account()->environment()->loginDetailsInstanceName()));
    }
    // Comes last, so that whoever listens finds the item completely filled.
    Q_EMIT item->updatedFromDBRecord();
    return item;
}

// Hidden entries are included, as the query does not filter them. The items come without role
// names, because this selection has no role_names column; selectRosterItemsPart supplies them.
QList<QSharedPointer<data::RosterItem>> RosterStore::selectAllRosterItems()
{
    QSqlQuery query = selectRosterItemsQuery(QString());
    // Read once from first to last: no copy of the rows is kept for going back.
    query.setForwardOnly(true);
    if (!execQuery(query))
        return {};
    return readRosterItems(query, nullptr);
}

// Reads the roster in parts, by row id instead of an offset, so rows added or removed between two
// calls do not shift the rest. With ids 3, 7 and 9 and a limit of 2, afterRow 0 gives 3 and 7 and
// sets lastRow to 7; passing 7 then gives 9. At the end, and on failure, lastRow stays as it was.
// Rows of unknown type are passed over, so a short list alone does not prove the end.
QList<QSharedPointer<data::RosterItem>> RosterStore::selectRosterItemsPart(
    qint64 afterRow, int limit, qint64& lastRow)
{
    // With each entry's roles, one step down the memberships' key: no second read over the roster.
    static const QString text = QStringLiteral(
        "SELECT roster.*, %1 AS last_activity, (SELECT GROUP_CONCAT(role.name, char(10)) FROM rosterrole "
        "JOIN role ON role.id = rosterrole.role_id WHERE rosterrole.roster_id = roster.id) AS role_names "
        "FROM roster WHERE roster.name <> :account AND roster.id > :after ORDER BY roster.id LIMIT :limit;")
                                    .arg(QLatin1String(kLastActivity));
    QSqlQuery& query = statement(text);
    query.setForwardOnly(true);
    query.bindValue(QStringLiteral(":account"), notNull(account()->name()));
    query.bindValue(QStringLiteral(":after"), afterRow);
    query.bindValue(QStringLiteral(":limit"), limit);
    if (!execQuery(query))
        return {};
    QList<QSharedPointer<data::RosterItem>> items = readRosterItems(query, &lastRow);
    query.finish();
    return items;
}

QList<QSharedPointer<data::RosterItem>> RosterStore::readRosterItems(QSqlQuery& query, qint64* lastRow)
{
    QList<QSharedPointer<data::RosterItem>> items;
    // One record for all rows: QSqlQuery::record() would build every field anew for each row.
    QSqlRecord record = query.record();
    const int columns = record.count();
    const int idColumn = record.indexOf(QStringLiteral("id"));
    // The index is -1 when the query has no such column, as in selectAllRosterItems; the roles are
    // then left untouched instead of being set to none.
    const int rolesColumn = record.indexOf(QStringLiteral("role_names"));
    // Entries of the same roles share one set: a set of one name takes a kilobyte, and thousands
    // of entries hold the same few combinations.
    QHash<QString, QSet<QString>> roleSets;
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            record.setValue(column, query.value(column));
        // Noted before the item is created: a row that yields no item must still move the position
        // on, or the next part would start with it again.
        if (lastRow && idColumn >= 0)
            *lastRow = record.value(idColumn).toLongLong();
        QSharedPointer<data::RosterItem> item = rosterItemFromRecord(record);
        if (!item)
            continue;
        if (rolesColumn >= 0) {
            const QString roles = record.value(rolesColumn).toString();
            auto known = roleSets.constFind(roles);
            if (known == roleSets.cend()) {
                // Role names arrive joined by line feeds, so "admin", line feed, "sales" gives two
                // names. The empty text, which also stands for NULL here, needs its own case:
                // splitting it would give one role with an empty name.
                const QStringList names = roles.isEmpty() ? QStringList() : roles.split(QLatin1Char('\n'));
                known = roleSets.insert(roles, QSet<QString>(names.cbegin(), names.cend()));
            }
            item->initRoleNames(*known);
        }
        items.append(item);
    }
    return items;
}

// Returns new objects for the entries that are stored but not in the given roster; the roster
// itself is not changed. A failed read of the names gives an empty list, just as if nothing were
// missing.
QList<QSharedPointer<data::RosterItem>> RosterStore::selectMissingRosterItems(
    const data::roster::RosterList& roster)
{
    QList<QSharedPointer<data::RosterItem>> items;
    const std::optional<QSet<QString>> stored = selectStoredNames();
    if (!stored)
        return items;
    const QString own = account()->name();
    QStringList missing;
    for (const QString& name : *stored) {
        // The account's own row is stored too but is not an entry of the roster, so it would
        // otherwise be reported as missing each time.
        if (name != own && !roster.findItem(name))
            missing.append(name);
    }
    // Many at once are read in the one pass over the table rather than one statement each.
    if (missing.size() > 200) {
        // Up to 200 missing names are read one by one; from 201 on the whole table is read and
        // filtered. The set keeps the test for each row cheap.
        const QSet<QString> wanted(missing.cbegin(), missing.cend());
        const QList<QSharedPointer<data::RosterItem>> all = selectAllRosterItems();
        for (const QSharedPointer<data::RosterItem>& item : all) {
            if (wanted.contains(item->name()))
                items.append(item);
        }
        return items;
    }
    // The names come out of a hash set in no fixed order; sorting makes the order of the result
    // the same from call to call.
    std::sort(missing.begin(), missing.end());
    for (const QString& name : std::as_const(missing)) {
        QSqlQuery query = selectRosterItemsQuery(name);
        if (execQuery(query) && query.next()) {
            if (QSharedPointer<data::RosterItem> item = rosterItemFromRecord(query.record()))
                items.append(item);
        }
    }
    return items;
}

bool RosterStore::fillItem(const QSharedPointer<data::RosterItem>& item)
{
    return fillItem(item.data());
}

// Refreshes an object that already exists, so those holding it see the new values. False means no
// name, no row or a failed query, and the item is then unchanged.
bool RosterStore::fillItem(data::RosterItem* item)
{
    // The query for the empty name selects every other entry: an item without a name has no row.
    if (!item || item->name().isEmpty())
        return false;
    QSqlQuery query = selectRosterItemsQuery(item->name());
    if (!execQuery(query) || !query.next())
        return false;
    item->fromRecord(query.record());
    Q_EMIT item->updatedFromDBRecord();
    return true;
}

// An entry without any activity is in the result with the start of 1970, because NULL and 0 both
// convert to 0. Such a time is valid to QDateTime, so isValid() does not tell whether there was
// any activity.
QHash<QString, QDateTime> RosterStore::selectLastActivities()
{
    QHash<QString, QDateTime> activities;
    QSqlQuery query = prepareQuery(lastActivitiesSelection());
    query.bindValue(QStringLiteral(":account"), notNull(account()->name()));
    query.setForwardOnly(true);
    if (!execQuery(query))
        return activities;
    while (query.next()) {
        activities.insert(
            query.value(0).toString(), QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC));
    }
    return activities;
}

// The same reading in parts, by row id as in selectRosterItemsPart: pass the returned lastRow as
// the next afterRow. An empty result with lastRow unchanged means the end or a failed query.
QHash<QString, QDateTime> RosterStore::selectLastActivitiesPart(qint64 afterRow, int limit, qint64& lastRow)
{
    static const QString text
        = QStringLiteral("SELECT roster.name, %1, roster.id FROM roster WHERE roster.name <> :account "
                         "AND roster.id > :after ORDER BY roster.id LIMIT :limit;")
              .arg(QLatin1String(kLastActivity));
    QHash<QString, QDateTime> activities;
    QSqlQuery& query = statement(text);
    query.setForwardOnly(true);
    query.bindValue(QStringLiteral(":account"), notNull(account()->name()));
    query.bindValue(QStringLiteral(":after"), afterRow);
    query.bindValue(QStringLiteral(":limit"), limit);
    if (!execQuery(query))
        return activities;
    while (query.next()) {
        activities.insert(
            query.value(0).toString(), QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC));
        // The rows are ordered by id, so the last assignment leaves the highest id of this part.
        lastRow = query.value(2).toLongLong();
    }
    query.finish();
    return activities;
}

// Sets just the last activity and leaves the items' other values alone, unlike fillItem. Each item
// costs one query, so this suits a few items; selectLastActivities covers the whole roster in one.
// An item without a row keeps the time it has.
void RosterStore::updateLastActivities(const QList<QSharedPointer<data::RosterItem>>& items)
{
    for (const QSharedPointer<data::RosterItem>& item : items) {
        if (!item || item->name().isEmpty())
            continue;
        QSqlQuery query = selectRosterItemsQuery(item->name());
        if (!execQuery(query) || !query.next())
            continue;
        item->setLastActivity(QDateTime::fromMSecsSinceEpoch(
            query.value(QStringLiteral("last_activity")).toLongLong(), Qt::UTC));
    }
}

} // namespace service::store
