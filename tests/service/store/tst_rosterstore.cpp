/*
 * Checks a RosterStore by writing through it and then looking at the result from three sides: raw
 * SQL on the table, the store's own readers, and the in-memory roster of the account. One fixture,
 * one store and one open connection serve the whole run, and init() brings the tables and the
 * roster back to a single account row before each data row. makeContact() builds the entries and
 * describe() flattens an entry to text, so that what was written and what was read can be compared
 * in one step. Tests that expect a failure announce the log messages before the call that causes
 * them. State outside the tables and the roster, such as the open conversation or the unread
 * counters, is put back by the test that changes it.
 */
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
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "service/store/RosterStore.h"
#include "service/store/StoreTransaction.h"
#include "support/FaultInjector.h"
#include "support/StoreFixture.h"

#include <QSignalSpy>
#include <QSqlRecord>

#include <algorithm>

using service::store::RosterStore;

namespace {

// The entry that init() puts into the roster table. It therefore appears in the expected name
// lists, and a row count is one higher than the number of entries a test wrote.
const QString kAccount = QStringLiteral("users/user-0");

// One entry of each kind with every stored field set.
QSharedPointer<data::Contact> makeContact(const QString& kind, const QString& name)
{
    // Sets the fields shared by the roster kinds. It is called after the object is built, so the
    // name given here replaces what the factory derived from its own arguments, which matters for
    // phonebook entries.
    auto fillItem = [&name](data::RosterItem* item) {
        item->setName(name);
        // The username takes the part after the last dash: "users/user-1" gives "login-1" and
        // "groups/group-3" gives "login-3". An empty name still gives "login-", so an entry
        // without name is refused for its name and not for a missing username.
        item->setUsername(QStringLiteral("login-") + name.section(QLatin1Char('-'), -1));
        item->setFullName(QStringLiteral("Name of ") + name);
        // The explicit length 6 keeps the zero byte and the byte after it. Without a length the
        // array would end at the zero, and the round trip could not show that binary data survives
        // whole.
        item->setAvatar(QByteArray("\x89PNG\0x", 6));
        item->setPhoneNumber(QStringLiteral("100"));
        item->setIsFavorite(true);
        // Larger than 32 bits can hold, so a value narrowed to int on its way to the table or back
        // would differ in describe().
        item->setEventTime(1234567890123LL);
        // Whole seconds, because the column holds seconds: kindSpecificColumns expects 1700000000.
        // describe() leaves this field out, so that test is the one that checks it.
        item->setUpdateTmstmp(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    };
    if (kind == "user") {
        auto user = data::RosterUser::newShared(name);
        fillItem(user.data());
        user->setFaxNumber(QStringLiteral("200"));
        user->clientState()->setType(data::ClientState::AvailableOnDesktop);
        user->phoneState()->setType(data::PhoneState::Busy);
        user->phoneState()->setRedirection(QStringLiteral("300"));
        user->setStatusText(QStringLiteral("away"));
        user->setLocation(QStringLiteral("Office"));
        user->setActivityDescription(QStringLiteral("Lunch"));
        user->setStatusIcon(5);
        user->setStatusColor(7);
        user->setProfileDisplayName(QStringLiteral("Meeting"));
        user->setPublishIcon(true);
        return user;
    }
    if (kind == "group") {
        auto group = data::Group::newShared(name, nullptr);
        fillItem(group.data());
        // Unlike the update time, the mute time is stored in milliseconds, which
        // kindSpecificColumns checks as 1800000000000.
        group->setMutedUntil(QDateTime::fromMSecsSinceEpoch(1800000000000LL, Qt::UTC));
        group->setDescription(QStringLiteral("Sales team"));
        group->setUuid(QStringLiteral("5b1e"));
        group->setPin(QStringLiteral("4711"));
        group->setType(data::Group::Private);
        group->setPublicUrl(QUrl(QStringLiteral("https://example.org/g/1")));
        return group;
    }
    if (kind == "team") {
        auto team = data::TeamEntry::newShared(name);
        fillItem(team.data());
        team->setHasWaba(true);
        return team;
    }
    if (kind == "phonebook") {
        // The id "1", the read-only flag and the source "global" do not survive storing.
        // phonebookEntryReadBack relies on these values differing from what it expects to read.
        auto entry = data::PhonebookEntry::newShared(QStringLiteral("1"), true, QStringLiteral("global"));
        fillItem(entry.data());
        entry->setFaxNumber(QStringLiteral("200"));
        entry->setMobileNumber(QStringLiteral("0170"));
        entry->setHomeNumber(QStringLiteral("030"));
        entry->setEmail(QStringLiteral("a@example.org"));
        return entry;
    }
    if (kind == "guest") {
        auto guest = data::Guest::newShared(name);
        fillItem(guest.data());
        guest->clientState()->setType(data::ClientState::AvailableOnWeb);
        return guest;
    }
    if (kind == "switch") {
        auto extensionSwitch = data::ExtensionSwitch::newShared(name);
        fillItem(extensionSwitch.data());
        extensionSwitch->setExtension(QStringLiteral("*7"));
        extensionSwitch->setState(true);
        return extensionSwitch;
    }
    if (kind == "doorbell") {
        auto doorbell = data::Doorbell::newShared(name);
        fillItem(doorbell.data());
        doorbell->setImageUrl(QStringLiteral("https://door/image"));
        doorbell->setVideoUrl(QStringLiteral("https://door/video"));
        doorbell->setCanOpen(true);
        doorbell->phoneState()->setType(data::PhoneState::Ringing);
        return doorbell;
    }
    if (kind == "agent") {
        auto agent = data::AiAgent::newShared(name);
        fillItem(agent.data());
        return agent;
    }
    // A plain contact is no RosterItem, so fillItem cannot be applied to it and describe() must
    // not be called with it. It stands for a contact that the store has no kind for.
    if (kind == "contact") {
        auto contact = QSharedPointer<data::Contact>(new data::Contact(QString()));
        contact->setName(name);
        return contact;
    }
    // An unknown kind gives a null pointer. writeContactRejects uses this on purpose with the kind
    // "none".
    return {};
}

// What an entry of its kind keeps in the table, as one line.
QString describe(const QString& kind, const data::Contact* contact)
{
    // The cast is used without a check, so the contact has to be a roster item; a plain contact or
    // null would crash here.
    const auto* item = qobject_cast<const data::RosterItem*>(contact);
    // The class name comes first, so an entry that is read back as another class differs even when
    // its fields agree.
    QStringList parts { QString::fromLatin1(contact->metaObject()->className()), item->name(),
        item->fullName(), QString::number(item->isHidden()), QString::number(item->eventTime()) };
    // The written item holds a username such as login-1 while its row holds an empty one, so
    // comparing the two would fail for a switch.
    if (kind != "switch") // stored as the empty text
        parts << item->username();
    // The avatar goes in as hex because its zero byte and its non-ASCII byte would not survive as
    // plain text. For a guest neither the avatar nor the favourite flag is compared.
    if (kind != "guest")
        parts << QString::fromLatin1(item->avatar().toHex()) << QString::number(item->isFavorite());
    // For the other kinds the phone number is left out of the comparison, although makeContact()
    // sets it on them too.
    if (kind == "user" || kind == "team" || kind == "phonebook" || kind == "doorbell")
        parts << item->phoneNumber();
    if (auto* user = qobject_cast<const data::RosterUser*>(item)) {
        parts << user->faxNumber() << QString::number(user->clientState()->type())
              << QString::number(user->phoneState()->type()) << user->phoneState()->redirection()
              << user->statusText() << user->location() << user->activityDescription()
              << QString::number(user->statusIcon()) << QString::number(user->statusColor())
              << user->profileDisplayName() << QString::number(user->publishIcon());
    } else if (auto* group = qobject_cast<const data::Group*>(item)) {
        // The ISO form carries the milliseconds and the UTC mark, so a mute time that came back in
        // local time would differ even if it named the same moment.
        parts << group->mutedUntil().toString(Qt::ISODateWithMs) << group->description() << group->uuid()
              << group->pin() << QString::number(group->type()) << group->publicUrl().toString();
    } else if (auto* team = qobject_cast<const data::TeamEntry*>(item)) {
        parts << QString::number(team->hasWaba());
    } else if (auto* entry = qobject_cast<const data::PhonebookEntry*>(item)) {
        parts << entry->faxNumber() << entry->mobileNumber() << entry->homeNumber() << entry->email();
    } else if (auto* guest = qobject_cast<const data::Guest*>(item)) {
        parts << QString::number(guest->clientState()->type());
    } else if (auto* extensionSwitch = qobject_cast<const data::ExtensionSwitch*>(item)) {
        parts << extensionSwitch->extension() << QString::number(extensionSwitch->state());
    } else if (auto* doorbell = qobject_cast<const data::Doorbell*>(item)) {
        parts << doorbell->imageUrl() << doorbell->videoUrl() << QString::number(doorbell->canOpen())
              << QString::number(doorbell->phoneState()->type());
    }
    // None of the test values contains a bar, so a value that slips into a neighbouring field
    // shows in the comparison.
    return parts.join(QLatin1Char('|'));
}

} // namespace

// The roster store on a migrated temporary database: writing every kind of entry, the batches and
// the shared transaction, and reading the entries back with their last activity.
class TestRosterStore : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase() and deleted in cleanupTestCase(), so the database and its
    // connection outlive the single tests.
    StoreFixture* f = nullptr;
    // Shared by the tests, so what it keeps between calls, such as its statements, carries over
    // from one test to the next. A test that needs a differently configured store builds its own,
    // as failedChatMarkersRollBack does.
    RosterStore* store = nullptr;

    // Each table row comes back as one line with its columns joined by a bar: type 0 and hidden 0
    // read as "0|0".
    QStringList rows(const QString& sql) const { return f->rows(sql); }

    QStringList names() { return rows("SELECT name FROM roster ORDER BY name"); }
    // Sorted, so that the result can be compared with the same expected list as hiddenInMemory().
    QStringList hiddenNames() { return rows("SELECT name FROM roster WHERE hidden = 1 ORDER BY name"); }
    data::roster::RosterList* roster() { return f->account()->roster(); }

    // The in-memory counterpart of hiddenNames(). Comparing both with one list shows whether the
    // table and the roster still agree after a commit or a rollback.
    QStringList hiddenInMemory()
    {
        QStringList result;
        const auto items = roster()->items();
        for (const auto& item : items) {
            if (item->isHidden())
                result << item->name();
        }
        // The order of the roster list is not part of what the tests check, so the names are
        // sorted like those from the table.
        result.sort();
        return result;
    }

    // Stored users in the table and in memory, none hidden.
    void addStoredUsers(const QStringList& names)
    {
        for (const QString& name : names) {
            // The username 'u' is one that makeContact() does not produce. A row that still shows
            // 'u' later was not rewritten, which initialSyncRewritesOnlyNamedOrNew depends on.
            QVERIFY(f->exec(
                QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', 'u', 0)").arg(name)));
            roster()->addItem(data::RosterUser::newShared(name));
        }
    }

    // Turns a list of names into users, where "-" stands for a user without name. This lets a data
    // row place the entry that is refused at any position of a batch.
    QList<QSharedPointer<data::Contact>> users(const QStringList& names)
    {
        QList<QSharedPointer<data::Contact>> result;
        for (const QString& name : names)
            result << (name == "-" ? makeContact("user", QString()) : makeContact("user", name));
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        store = new RosterStore;
        f->registry.add(store);
        f->account()->setName(kAccount);
        f->account()->environment()->setLoginDetailsInstanceName(QStringLiteral("pbx.example.org"));
        f->start();
        // When this fails, Qt Test runs none of the test functions, so they may take an open and
        // ready store for granted.
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
    }

    void cleanupTestCase() { delete f; }

    // Qt Test calls this before each data row and not just once per test function, so the rows of
    // one table do not see each other's entries.
    void init()
    {
        // The group members, chat markers and messages refer to roster rows by id, so they are
        // emptied first and roster comes last.
        for (const char* table :
            { "groupparticipant", "chatmarker", "chatmessage", "journal", "extensionswitch", "roster" })
            QVERIFY(f->exec(QStringLiteral("DELETE FROM %1").arg(table)));
        // The trigger that batches() creates belongs to the connection, which stays open. Left in
        // place it would make the next CREATE fail, since two data rows use the same name.
        QVERIFY(f->exec("DROP TRIGGER IF EXISTS fail_insert"));
        QVERIFY(f->exec(QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', 'me', 0)")
                            .arg(kAccount)));
        roster()->clear();
    }

    // The type numbers are written out instead of being taken from an enum, because they are what
    // stored databases contain; renumbering in the code then fails here. The number 2 has no row,
    // and readsKnownKindsOnly expects entries of that type to be skipped.
    void writeAndReadBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("user") << "user"
                              << "users/user-1" << 0;
        QTest::newRow("group") << "group"
                               << "groups/group-1" << 1;
        QTest::newRow("team") << "team"
                              << "queues/queue-1" << 3;
        QTest::newRow("phonebook entry") << "phonebook"
                                         << "phonebooks/entry-7" << 4;
        QTest::newRow("guest") << "guest"
                               << "guests/guest-1" << 5;
        QTest::newRow("extension switch") << "switch"
                                          << "extensionswitches/extensionswitch-1" << 6;
        QTest::newRow("doorbell") << "doorbell"
                                  << "doorbells/doorbell-1" << 7;
        QTest::newRow("ai agent") << "agent"
                                  << "aiagents/aiagent-1" << 8;
    }

    // What a writer stores, the reader gives back in an item of the same class.
    void writeAndReadBack()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, type);
        const QSharedPointer<data::Contact> contact = makeContact(kind, name);
        // The table holds just the account at this point, so the first write takes the insert
        // path.
        QVERIFY(store->writeContact(contact));
        QCOMPARE(
            f->scalar(QStringLiteral("SELECT type FROM roster WHERE name = '%1'").arg(name)).toInt(), type);

        const auto items = store->selectAllRosterItems();
        // One item although the table has two rows, because the account's own row is not read as a
        // roster entry.
        QCOMPARE(items.size(), 1);
        QCOMPARE(describe(kind, items.first().data()), describe(kind, contact.data()));
        // Reading twice gives the same entry: the update path writes what the insert path wrote.
        QVERIFY(store->writeContact(contact));
        // The account and the entry. A third row would mean that the second write inserted instead
        // of updating.
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM roster").toInt(), 2);
        QCOMPARE(
            describe(kind, store->selectAllRosterItems().first().data()), describe(kind, contact.data()));
    }

    // A resynchronisation empties the tables on the open connection: the statements the store kept
    // still see the table, so writing an entry twice updates it, and the connection keeps its
    // settings.
    void writesAfterCacheTablesCleared()
    {
        const QSharedPointer<data::Contact> contact = makeContact("user", "users/user-7");
        QVERIFY(store->writeContact(contact));
        f->storeService->clearCacheTables();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        // The account's row is gone as well, so the later count asks for the one name instead of
        // expecting two rows.
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM roster").toInt(), 0);
        QVERIFY(store->writeContact(contact));
        QVERIFY(store->writeContact(contact));
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM roster WHERE name = 'users/user-7'").toInt(), 1);
        // This setting belongs to the connection and is not saved in the database file, so a
        // connection that was reopened or changed without setting it again could show another
        // level.
        QCOMPARE(f->scalar("PRAGMA synchronous").toInt(), 1); // NORMAL
    }

    // The emptied tables leave nothing of their rows in the database's file (a vacuum writes it
    // anew), and the connection overwrites freed pages as it did before.
    void cacheTablesClearedLeaveNoRowsInTheFile()
    {
        // A text that appears in no other field, so finding its bytes in the file can only come
        // from the rows written here.
        const QString marker = QStringLiteral("Status kept nowhere");
        QList<QSharedPointer<data::Contact>> contacts;
        // Many rows make it likely that the table covers more than one page, so that pages given
        // up by the clearing are part of the search and not just rewritten ones.
        for (int i = 0; i < 200; ++i) {
            const QSharedPointer<data::Contact> contact
                = makeContact("user", QStringLiteral("users/user-%1").arg(i));
            contact.objectCast<data::RosterUser>()->setStatusText(marker);
            contacts.append(contact);
        }
        QVERIFY(store->writeContacts(contacts));
        const QVariant secureDelete = f->scalar("PRAGMA secure_delete");
        // Looks for the text in the raw bytes of the database file and its write-ahead log. The
        // checkpoint first moves logged pages into the main file and cuts the log down. If it
        // fails the answer is true, so the check after the clearing cannot pass on a file that was
        // not brought up to date.
        const auto fileHolds = [this](const QString& text) {
            if (!f->exec("PRAGMA wal_checkpoint(TRUNCATE)"))
                return true;
            for (const QString& path : { f->dbPath(), f->dbPath() + QStringLiteral("-wal") }) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                    return true;
            }
            return false;
        };
        // Shows that the search does find the text while the rows exist. Without it, the negative
        // check below would also pass if the file could not be read or held the text in another
        // form.
        QVERIFY(fileHolds(marker));

        f->storeService->clearCacheTables();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM roster").toInt(), 0);
        QVERIFY(!fileHolds(marker));
        QCOMPARE(f->scalar("PRAGMA secure_delete"), secureDelete);
    }

    void kindSpecificColumns()
    {
        QVERIFY(store->writeContact(makeContact("switch", "extensionswitches/extensionswitch-1")));
        // An SQL NULL and an empty text look the same in a result line, so the first column tells
        // them apart: "1|" is a username that is empty but not NULL.
        QCOMPARE(
            rows("SELECT username IS NOT NULL, username FROM roster WHERE type = 6"), QStringList { "1|" });
        QVERIFY(store->writeContact(makeContact("group", "groups/group-1")));
        // The private group type is stored as 2, and the mute time in milliseconds.
        QCOMPARE(rows("SELECT muted, group_type, public_group_url FROM roster WHERE type = 1"),
            QStringList { "1800000000000|2|https://example.org/g/1" });
        // The units differ within one row: the update time is in seconds, while the event time is
        // stored just as it was given.
        QCOMPARE(rows("SELECT update_tmstmp, event_time FROM roster WHERE type = 1"),
            QStringList { "1700000000|1234567890123" });
    }

    // Having nothing to store counts as success, both for a null contact and for a contact of no
    // stored kind. An entry of a stored kind without a name counts as a failure.
    void writeContactRejects_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("warning");
        QTest::newRow("null") << "none" << true << QString();
        QTest::newRow("no stored kind") << "contact" << true << QString();
        QTest::newRow("user without name") << "user" << false << "Can't write user without name";
        QTest::newRow("group without name") << "group" << false << "Can't write group without name";
        QTest::newRow("phonebook without name")
            << "phonebook" << false << "Can't write phonebook without name";
    }

    void writeContactRejects()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ok);
        QFETCH(QString, warning);
        if (!warning.isEmpty()) {
            // Messages have to be announced before the call that logs them, and a test fails if an
            // announced one does not come. The text form must match the whole message. In the
            // second one, "1 / 0" means one use of the transaction and no success.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
            QTest::ignoreMessage(
                QtWarningMsg, "Transaction Failed: 1 / 0 usage/success Count. Rolling back.");
        }
        QCOMPARE(store->writeContact(makeContact(kind, QString())), ok);
        QCOMPARE(names(), QStringList { kAccount });
    }

    void updates_data()
    {
        QTest::addColumn<QString>("kind");
        // Each case starts from a row with type 2 and hidden 1. A user turns it into "0|0", while
        // a guest leaves the type alone and gives "2|0".
        QTest::addColumn<QString>("expected"); // type|hidden after writing over a hidden user row
        QTest::newRow("user sets type") << "user"
                                        << "0|0";
        QTest::newRow("group sets type and shows") << "group"
                                                   << "1|0";
        QTest::newRow("team sets type") << "team"
                                        << "3|0";
        QTest::newRow("phonebook sets type") << "phonebook"
                                             << "4|0";
        QTest::newRow("guest keeps type") << "guest"
                                          << "2|0";
        QTest::newRow("switch keeps type") << "switch"
                                           << "2|0";
        QTest::newRow("doorbell keeps type") << "doorbell"
                                             << "2|0";
        QTest::newRow("agent keeps type") << "agent"
                                          << "2|0";
    }

    void updates()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        // Type 2 belongs to none of the kinds written here, so the result shows without doubt
        // whether the write set the type.
        QVERIFY(f->exec("INSERT INTO roster (name, username, type, hidden) VALUES ('x/entry-1', 'u', 2, 1)"));
        const auto contact = makeContact(kind, "x/entry-1");
        // The group is left out so that its row has to be shown again by the write itself, without
        // the test setting the flag on the item.
        if (kind != "group")
            qobject_cast<data::RosterItem*>(contact.data())->setIsHidden(false);
        QVERIFY(store->writeContact(contact));
        QCOMPARE(rows("SELECT type, hidden FROM roster WHERE name = 'x/entry-1'"), QStringList { expected });
    }

    void groupRowShownAgain()
    {
        QVERIFY(f->exec(
            "INSERT INTO roster (name, username, type, hidden) VALUES ('groups/group-1', 'g', 1, 1)"));
        auto group = makeContact("group", "groups/group-1").objectCast<data::Group>();
        // The item itself is marked hidden and the row must still be shown, so writing a group
        // clears the mark no matter what the item says.
        group->setIsHidden(true);
        QVERIFY(store->writeGroup(group, {}));
        QCOMPARE(hiddenNames(), QStringList());
    }

    void groupWithMembers_data()
    {
        QTest::addColumn<bool>("memberHasContact");
        QTest::addColumn<bool>("ok");
        QTest::newRow("members stored") << true << true;
        // A member that cannot be written rolls the group row back with it: the group is not written.
        QTest::newRow("member without contact") << false << false;
    }

    void groupWithMembers()
    {
        QFETCH(bool, memberHasContact);
        QFETCH(bool, ok);
        auto group = makeContact("group", "groups/group-1").objectCast<data::Group>();
        // The account serves as the member because its row is already in the roster table, so the
        // participant has an entry to refer to.
        const QSharedPointer<data::Contact> member = memberHasContact ? f->registry.accountShared() : nullptr;
        auto participant = QSharedPointer<data::GroupParticipant>::create(
            member, "groups/group-1/participants/user-0", "groups/group-1");
        if (!ok) {
            // Patterns are used here because the tests fix just a part of each message and not its
            // whole text.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("because his contact is null"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Transaction Failed"));
        }
        QCOMPARE(store->writeGroup(group, { participant }), ok);
        // The group and its member follow the same result: both are stored or neither is.
        QCOMPARE(store->itemExists("groups/group-1"), ok);
        QCOMPARE(store->participantExists("groups/group-1/participants/user-0"), ok);
    }

    // Two kinds of insert react differently to a missing username. For a guest the statement fails
    // and the write is rolled back; for a team the row is dropped silently and the write still
    // reports success. A true result for a team therefore does not prove that a row exists.
    void nullUsername_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain insert fails") << "guest" << false;
        QTest::newRow("insert or ignore drops the row") << "team" << true;
    }

    void nullUsername()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ok);
        auto contact = makeContact(kind, "x/entry-1");
        // A null QString is bound as SQL NULL, whereas an empty one would be stored as empty text
        // and accepted, as the switch rows show.
        qobject_cast<data::RosterItem*>(contact.data())->setUsername(QString());
        if (!ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Transaction Failed"));
        QCOMPARE(store->writeContact(contact), ok);
        QCOMPARE(names(), QStringList { kAccount });
    }

    // Writing a user creates one marker for each direction between the user and the account. For
    // the account itself both ends would be the same entry, and no marker is made.
    void chatMarkers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("markers"); // receiver|sender
        QTest::newRow("another user")
            << "users/user-1" << QStringList { "users/user-0|users/user-1", "users/user-1|users/user-0" };
        QTest::newRow("the account itself") << kAccount << QStringList();
    }

    void chatMarkers()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, markers);
        QVERIFY(store->writeContact(makeContact("user", name)));
        // Writing again makes the markers again without doubling them.
        QVERIFY(store->writeContact(makeContact("user", name)));
        // The markers hold row ids, which differ between runs, so both ends are joined back to
        // their names. Sorting by receiver puts users/user-0 first.
        QCOMPARE(rows("SELECT receiver.name, sender.name FROM chatmarker "
                      "JOIN roster AS receiver ON receiver.id = chatmarker.receiver_id "
                      "JOIN roster AS sender ON sender.id = chatmarker.sender_id ORDER BY 1"),
            markers);
    }

    void failedChatMarkersRollBack()
    {
        // A second store on the same registry and database, so that the replaced marker function
        // does not stay behind in the store the other tests use.
        RosterStore other;
        other.setRegistry(&f->registry);
        other.setDatabase(f->storeService->store());
        // Stands in for marker creation that fails. The user's row must then disappear too, since
        // a user and its markers are written in one transaction.
        other.setMarkerInitializer([](const QString&, const QString&) { return false; });
        QTest::ignoreMessage(QtWarningMsg, "Initializing chat markers failed for user \"users/user-1\"");
        QTest::ignoreMessage(QtWarningMsg, "Transaction Failed: 1 / 0 usage/success Count. Rolling back.");
        QVERIFY(!other.writeUser(makeContact("user", "users/user-1").objectCast<data::RosterUser>()));
        QCOMPARE(names(), QStringList { kAccount });
    }

    // Without a given expiry, a team gets one between 72 hours (included) and 120 hours (excluded)
    // from the moment of writing. A given expiry is stored unchanged.
    void teamExpiry()
    {
        // Taken before the first write, while the upper bound reads the clock after each write.
        // The bounds therefore hold however long the writes take.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        auto team = makeContact("team", "queues/queue-1").objectCast<data::TeamEntry>();
        QList<qint64> drawn;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(store->writeTeam(team, QDateTime()));
            const QDateTime expiry = store->cacheExpirationForUser("queues/queue-1");
            QVERIFY(expiry >= before.addSecs(72 * 3600));
            QVERIFY(expiry < QDateTime::currentDateTimeUtc().addSecs(120 * 3600));
            drawn << expiry.toMSecsSinceEpoch();
        }
        // The second write updates the same row and must draw a new expiry instead of keeping the
        // first one.
        QVERIFY(drawn[0] != drawn[1]);

        const QDateTime given = QDateTime::fromMSecsSinceEpoch(1900000000000LL, Qt::UTC);
        QVERIFY(store->writeTeam(team, given));
        QCOMPARE(store->cacheExpirationForUser("queues/queue-1"), given);
    }

    void expiryAccessors()
    {
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(1900000000000LL, Qt::UTC);
        QVERIFY(store->writeExpires(kAccount, when));
        QDateTime out;
        QVERIFY(store->userExists(kAccount, &out));
        QCOMPARE(out, when);

        // A value that no code would produce by chance. It shows that userExists() leaves the
        // output alone when there is no such entry.
        const QDateTime untouched = QDateTime::fromSecsSinceEpoch(5, Qt::UTC);
        out = untouched;
        QVERIFY(!store->userExists("users/user-99", &out));
        QCOMPARE(out, untouched);
        // For an unknown name the missing expiry is a null time, not a time in the past.
        QVERIFY(store->cacheExpirationForUser("users/user-99").isNull());
        QVERIFY(store->itemExists(kAccount));
        QVERIFY(!store->itemExists("users/user-99"));
    }

    // A batch is stored whole or not at all, and memory follows what was stored: an entry that the
    // sync no longer lists is hidden in the table and in the in-memory roster only when the sync committed.
    void batches_data()
    {
        QTest::addColumn<QString>("batch"); // contacts | initial | initial-in-failing-outer
        QTest::addColumn<QStringList>("contacts"); // "-" is a user without name
        QTest::addColumn<bool>("trigger"); // a trigger makes the insert of users/user-bad fail
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<QStringList>("expectedHidden");

        // The account plus the two users that addStoredUsers() puts in. A failed batch has to
        // leave exactly these names.
        const QStringList before { "users/user-0", "users/user-7", "users/user-8" };
        QTest::newRow("contacts stored")
            << "contacts" << QStringList { "users/user-1", "users/user-2" } << false << true
            << QStringList(before) + QStringList { "users/user-1", "users/user-2" } << QStringList();
        QTest::newRow("contacts, user without name")
            << "contacts" << QStringList { "users/user-1", "-", "users/user-2" } << false << false << before
            << QStringList();
        QTest::newRow("contacts, statement fails mid-batch")
            << "contacts" << QStringList { "users/user-1", "users/user-bad", "users/user-2" } << true << false
            << before << QStringList();
        // users/user-1 is new and is added, users/user-7 is listed and stays visible, and
        // users/user-8 is not listed and gets hidden. The account is not listed either, yet it is
        // not hidden.
        QTest::newRow("sync stored") << "initial" << QStringList { "users/user-1", "users/user-7" } << false
                                     << true << QStringList(before) + QStringList { "users/user-1" }
                                     << QStringList { "users/user-8" };
        QTest::newRow("sync with empty list hides all")
            << "initial" << QStringList() << false << true << before
            << QStringList { "users/user-7", "users/user-8" };
        QTest::newRow("sync, user without name")
            << "initial" << QStringList { "users/user-1", "-" } << false << false << before << QStringList();
        QTest::newRow("sync, statement fails mid-batch")
            << "initial" << QStringList { "users/user-bad", "users/user-1" } << true << false << before
            << QStringList();
        // The inner sync reports success and the outer transaction fails afterwards. Hiding
        // entries in memory as soon as the inner part ends would leave the roster ahead of the
        // table.
        QTest::newRow("sync stored, outer part fails")
            << "initial-in-failing-outer" << QStringList { "users/user-1" } << false << false << before
            << QStringList();
        QTest::newRow("hiding rule alone") << "hide" << QStringList { "users/user-7" } << false << true
                                           << before << QStringList { "users/user-8" };
    }

    void batches()
    {
        QFETCH(QString, batch);
        QFETCH(QStringList, contacts);
        QFETCH(bool, trigger);
        QFETCH(bool, ok);
        QFETCH(QStringList, expectedNames);
        QFETCH(QStringList, expectedHidden);

        addStoredUsers({ "users/user-7", "users/user-8" });
        // Makes users/user-8 a group member, so that hiding the user can be seen to remove the
        // membership as well.
        QVERIFY(f->exec("INSERT INTO groupparticipant (name, participant_id, group_id) VALUES "
                        "('groups/group-1/participants/user-8', (SELECT id FROM roster WHERE name = "
                        "'users/user-8'), 1)"));
        // RAISE(ABORT) undoes just the failing statement. Entries inserted earlier in the batch
        // stay until the store rolls back, which is what the data rows with users/user-bad check.
        // The trigger is temporary and exists for this connection alone.
        if (trigger)
            QVERIFY(f->exec(
                "CREATE TEMP TRIGGER fail_insert BEFORE INSERT ON roster WHEN NEW.name = 'users/user-bad' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        if (!ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Transaction Failed"));
        if (contacts.contains("-"))
            QTest::ignoreMessage(QtWarningMsg, "Can't write user without name");

        bool result = false;
        if (batch == "contacts") {
            result = store->writeContacts(users(contacts));
        } else if (batch == "initial") {
            result = store->writeInitialContacts(users(contacts), {});
        } else if (batch == "hide") {
            result = store->markAllNonExistingAsHidden(users(contacts));
        } else {
            // The sync itself succeeds, but the caller's outer part fails later.
            bool inner = false;
            result = store->withTransaction([&] {
                inner = store->writeInitialContacts(users(contacts), {});
                return false;
            });
            // Makes sure the failure comes from the outer part; otherwise the row would merely
            // repeat a failing sync.
            QVERIFY(inner);
        }

        QCOMPARE(result, ok);
        // The expected names are the old ones with the new ones appended, as in user-7, user-8,
        // user-1, whereas the table is read in sorted order.
        expectedNames.sort();
        QCOMPARE(names(), expectedNames);
        QCOMPARE(hiddenNames(), expectedHidden);
        // The same list is expected in the table and in memory, so a rollback that reached just
        // one of them is noticed.
        QCOMPARE(hiddenInMemory(), expectedHidden);
        const int memberships = f->scalar("SELECT COUNT(*) FROM groupparticipant").toInt();
        // The one membership belongs to users/user-8 and goes when that user is hidden. In the
        // batches that fail it must still be there after the rollback.
        QCOMPARE(memberships, expectedHidden.contains("users/user-8") ? 0 : 1);
    }

    // The second argument names the entries to write again. users/user-7 is stored and not named,
    // so it keeps 'u'; users/user-8 is named and becomes login-8; users/user-1 is not named but
    // new, and is stored as login-1.
    void initialSyncRewritesOnlyNamedOrNew()
    {
        addStoredUsers({ "users/user-7", "users/user-8" });
        const auto contacts = users({ "users/user-7", "users/user-8", "users/user-1" });
        QVERIFY(store->writeInitialContacts(contacts, { "users/user-8" }));
        QCOMPARE(rows("SELECT name, username FROM roster WHERE name <> 'users/user-0' ORDER BY name"),
            QStringList({ "users/user-1|login-1", "users/user-7|u", "users/user-8|login-8" }));
    }

    // The hiding rule reports what it stored: a hidden mark or a membership removal that fails
    // fails the whole rule, and the in-memory roster stays as it was.
    void hidingReportsFailedWrites_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("operation");
        QTest::newRow("membership removal") << "groupparticipant"
                                            << "DELETE";
        QTest::newRow("hidden mark") << "roster"
                                     << "UPDATE";
    }

    void hidingReportsFailedWrites()
    {
        QFETCH(QString, table);
        QFETCH(QString, operation);
        addStoredUsers({ "users/user-7", "users/user-8" });
        QVERIFY(f->exec("INSERT INTO groupparticipant (name, participant_id, group_id) VALUES "
                        "('groups/group-1/participants/user-8', (SELECT id FROM roster WHERE name = "
                        "'users/user-8'), 1)"));
        testsupport::FaultInjector faults(f->dbPath());
        // The rule both removes the membership of users/user-8 and marks the user hidden. Each
        // data row lets one of the two writes fail, and the other must not remain.
        QVERIFY(faults.failOn(table, operation));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("SQL Query failed. Code: 1811 .*"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Transaction Failed"));
        // Listing users/user-7 leaves users/user-8 as the one entry to hide, so the rule really
        // has to carry out both writes.
        QVERIFY(!store->markAllNonExistingAsHidden(users({ "users/user-7" })));
        QCOMPARE(hiddenNames(), QStringList());
        QCOMPARE(hiddenInMemory(), QStringList());
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM groupparticipant").toInt(), 1);
    }

    void guestRefreshesOpenGroupConversation_data()
    {
        QTest::addColumn<QString>("memberName");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("guest is a member of the open group") << "guests/guest-1" << 1;
        QTest::newRow("guest is not a member") << "guests/guest-2" << 0;
    }

    // Writing a guest refreshes the open conversation if that guest is among its group's members.
    // The group is not stored in the table, so the members have to come from the group object
    // itself.
    void guestRefreshesOpenGroupConversation()
    {
        QFETCH(QString, memberName);
        QFETCH(int, refreshes);
        data::Conversation* conversation = f->account()->conversation();
        auto group = data::Group::newShared("groups/group-1", nullptr);
        group->participants()->initParticipants({ QSharedPointer<data::GroupParticipant>::create(
            makeContact("guest", memberName), memberName, "groups/group-1") });
        conversation->setActiveParticipant(group.data());
        // The spy starts after the group was opened, so a refresh caused by opening it is not
        // counted.
        QSignalSpy spy(conversation, &data::Conversation::messagesRefreshed);
        // The written guest is the same in both rows and just the member differs, so the second
        // row has an open group that must not react.
        QVERIFY(store->writeGuest(makeContact("guest", "guests/guest-1").objectCast<data::Guest>()));
        // The conversation was given a bare pointer to a group that dies with this function, and
        // the conversation outlives it, so it must be released before returning.
        conversation->setActiveParticipant(nullptr);
        QCOMPARE(spy.size(), refreshes);
    }

    void unreadCountersFollowConversation()
    {
        data::Conversation* conversation = f->account()->conversation();
        // The counters are set before the entries are in the roster, so the user has to pick up
        // its 3 when it is added. The guest stays at 0 although a counter of 4 exists for its
        // name.
        conversation->setUnreadCounters({ { "users/user-1", 3 }, { "guests/guest-1", 4 } });
        auto user = data::RosterUser::newShared("users/user-1");
        auto guest = data::Guest::newShared("guests/guest-1");
        roster()->addItem(user);
        roster()->addItem(guest);
        QCOMPARE(user->unreadMessages(), 3);
        QCOMPARE(guest->unreadMessages(), 0);
        conversation->setUnreadCounters({ { "users/user-1", 5 } });
        QCOMPARE(user->unreadMessages(), 5);
        // init() does not touch the conversation, so the counters are emptied here; otherwise a
        // later test that adds users/user-1 would start with 5 unread messages.
        conversation->setUnreadCounters({});
    }

    // ---- Reading

    void lastActivity_data()
    {
        QTest::addColumn<QString>("name");
        // Milliseconds since the epoch. An entry without activity is expected with the time 0 and
        // not with a null time.
        QTest::addColumn<qint64>("expected");
        QTest::newRow("user: received message") << "users/user-1" << qint64(2000);
        QTest::newRow("user: call beats messages") << "users/user-2" << qint64(3000);
        QTest::newRow("user: nothing") << "users/user-3" << qint64(0);
        QTest::newRow("group: messages into it") << "groups/group-1" << qint64(5000);
        QTest::newRow("group: nothing") << "groups/group-2" << qint64(0);
        QTest::newRow("extension switch: switch log")
            << "extensionswitches/extensionswitch-1" << qint64(9000);
        QTest::newRow("doorbell: calls from it") << "doorbells/doorbell-1" << qint64(7000);
    }

    void lastActivity()
    {
        QFETCH(QString, name);
        QFETCH(qint64, expected);
        const char* entries[][2] = { { "users/user-1", "0" }, { "users/user-2", "0" },
            { "users/user-3", "0" }, { "groups/group-1", "1" }, { "groups/group-2", "1" },
            { "extensionswitches/extensionswitch-1", "6" }, { "doorbells/doorbell-1", "7" } };
        for (const auto& entry : entries)
            QVERIFY(f->exec(QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', 'u', %2)")
                                .arg(QLatin1String(entry[0]), QLatin1String(entry[1]))));
        auto id = [this](const QString& name) {
            return f->scalar(QStringLiteral("SELECT id FROM roster WHERE name = '%1'").arg(name)).toString();
        };
        // Adds a message with its time in milliseconds. The names are turned into row ids, so both
        // ends must already be in the roster table.
        auto message = [&](const QString& event, const QString& from, const QString& to, int time) {
            return f->exec(
                QStringLiteral("INSERT INTO chatmessage (event_id, sender_id, receiver_id, content, tmstmp) "
                               "VALUES ('%1', %2, %3, 'x', %4)")
                    .arg(event, id(from), id(to))
                    .arg(time));
        };
        QVERIFY(message("e1", "users/user-1", "users/user-2", 1000));
        QVERIFY(message("e2", "users/user-1", "groups/group-1", 5000)); // into a group: not the sender's
        QVERIFY(message("e3", "users/user-2", "users/user-1", 2000));
        // Journal times are in seconds: 3 becomes 3000 and beats the messages of users/user-2, the
        // latest of which is at 2000. The 99 for the extension switch would be 99000 and must not
        // count, since a switch takes its time from the switch log.
        QVERIFY(f->exec("INSERT INTO journal (name, source, time) VALUES ('j1', 'doorbells/doorbell-1', 7), "
                        "('j2', 'users/user-2', 3), ('j3', 'extensionswitches/extensionswitch-1', 99)"));
        // The entry s2 points at the doorbell with a later time than its call. The doorbell must
        // still show 7000, because the switch log counts for extension switches and not for
        // doorbells.
        QVERIFY(f->exec(
            "INSERT INTO extensionswitch (name, updated, target) VALUES "
            "('s1', 9000, 'extensionswitches/extensionswitch-1'), ('s2', 99999, 'doorbells/doorbell-1')"));
        const QDateTime expectedTime = QDateTime::fromMSecsSinceEpoch(expected, Qt::UTC);

        const auto activities = store->selectLastActivities();
        // One result for each entry inserted above, including those without activity; the account
        // is left out.
        QCOMPARE(activities.size(), 7);
        QCOMPARE(activities.value(name), expectedTime);

        const auto items = store->selectAllRosterItems();
        auto found = std::find_if(
            items.cbegin(), items.cend(), [&](const auto& item) { return item->name() == name; });
        QVERIFY(found != items.cend());
        QCOMPARE((*found)->lastActivity(), expectedTime);

        // A user object is used whatever the kind of the entry, since the time is looked up by
        // name.
        auto item = data::RosterUser::newShared(name);
        auto missing = data::RosterUser::newShared("users/user-99");
        // Given a time beforehand to show that an entry missing from the table keeps what it had
        // instead of being reset.
        missing->setLastActivity(QDateTime::fromSecsSinceEpoch(1, Qt::UTC));
        store->updateLastActivities({ item, missing });
        QCOMPARE(item->lastActivity(), expectedTime);
        QCOMPARE(missing->lastActivity(), QDateTime::fromSecsSinceEpoch(1, Qt::UTC));
    }

    void readsKnownKindsOnly()
    {
        // SQLite keeps the text 'abc' in the type column. Converted to a number without a check it
        // would become 0, the type of a user, so the reader has to tell the two apart.
        QVERIFY(f->exec("INSERT INTO roster (name, username, type) VALUES ('a/unused-1', 'u', 2), "
                        "('a/unknown-1', 'u', 99), ('a/text-1', 'u', 'abc'), ('users/user-1', 'u', 0)"));
        const auto items = store->selectAllRosterItems();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->name(), "users/user-1");
    }

    void readBackIdentity_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        // For users and teams the address is put together from the stored username and the
        // instance name of the account. For groups and guests the reader sets none, so it stays
        // empty.
        QTest::addColumn<QString>("bareJid");
        QTest::newRow("user") << "user"
                              << "users/user-1"
                              << "login-1@pbx.example.org";
        QTest::newRow("team") << "team"
                              << "queues/queue-2"
                              << "login-2@pbx.example.org";
        QTest::newRow("group keeps its own") << "group"
                                             << "groups/group-3"
                                             << "";
        QTest::newRow("guest keeps its own") << "guest"
                                             << "guests/guest-4"
                                             << "";
    }

    void readBackIdentity()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, bareJid);
        QVERIFY(store->writeContact(makeContact(kind, name)));
        const auto items = store->selectAllRosterItems();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->bareJid(), bareJid);
    }

    void phonebookEntryReadBack()
    {
        QVERIFY(store->writeContact(makeContact("phonebook", "phonebooks/entry-42")));
        const auto items = store->selectAllRosterItems();
        QCOMPARE(items.size(), 1);
        auto entry = items.first().objectCast<data::PhonebookEntry>();
        QVERIFY(entry);
        // The id follows from the name, "phonebooks/entry-42" giving 42, and not from the "1" the
        // entry was built with. The read-only flag and the source are back at their defaults for
        // the same reason: the table does not carry them.
        QCOMPARE(entry->id(), "42");
        QVERIFY(!entry->isReadOnly());
        QCOMPARE(entry->sourceName(), QString());
    }

    void fillItem()
    {
        QVERIFY(f->exec("UPDATE roster SET display_name = 'Me Myself' WHERE name = 'users/user-0'"));
        data::Account* account = f->account();
        QSignalSpy filled(account, &data::Contact::updatedFromDBRecord);
        // The account's row is no roster entry, yet the account reads it, also when the store gets ready.
        QVERIFY(store->selectAllRosterItems().isEmpty());
        QVERIFY(!store->selectLastActivities().contains(kAccount));
        // The store is already ready, so the state is moved away first to make the next call a
        // real change. A single signal afterwards means that the account was filled once for the
        // two changes.
        account->setStoreState(data::Account::StoreInitial);
        account->setStoreState(data::Account::StoreReady);
        QCOMPARE(account->fullName(), "Me Myself");
        QCOMPARE(filled.size(), 1);

        QVERIFY(f->exec("UPDATE roster SET display_name = 'Changed' WHERE name = 'users/user-0'"));
        QVERIFY(store->fillItem(f->registry.accountShared().staticCast<data::RosterItem>()));
        QCOMPARE(account->fullName(), "Changed");
        // Filling takes over the stored fields and leaves the name, by which the row was found, as
        // it was.
        QCOMPARE(account->name(), kAccount);

        auto missing = data::RosterUser::newShared("users/user-99");
        QVERIFY(!store->fillItem(missing));

        // An item without a name (the account before sign-in) is not filled from another entry's row.
        QVERIFY(store->writeContact(makeContact("user", "users/user-1")));
        auto unnamed = data::RosterUser::newShared(QString());
        QVERIFY(!store->fillItem(unnamed));
        store->updateLastActivities({ unnamed });
        QVERIFY(unnamed->name().isEmpty());
        QVERIFY(unnamed->lastActivity().isNull());

        // The query comes back prepared but not yet run, so the caller has to call exec() and then
        // next() before reading a value.
        QSqlQuery query = store->selectItemByName(kAccount);
        QVERIFY(query.exec() && query.next());
        QCOMPARE(query.value("display_name").toString(), "Changed");
    }
};

// Runs the tests with a core application and no GUI, so no display is needed. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestRosterStore)
#include "tst_rosterstore.moc"
