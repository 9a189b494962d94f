/*
 * Runs the chat message store against a real SQLite file and checks the outcome both through the
 * store's own queries and with plain SQL. One fixture, with its registry, services and in-memory
 * roster, is built once and shared by the tests, while init() empties the tables and inserts the
 * same roster and marker rows before each run. A test puts items in through item() and write(),
 * moves read positions through the store's setters or setMarker(), and then compares counters,
 * lists or raw rows. Contacts exist twice, as objects in the roster and as rows in the roster
 * table, and both sides must carry the same names.
 */
#include "data/chat/ChatMessage.h"
#include "data/chat/Group.h"
#include "data/chat/SQLMessageListModel.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/RosterStore.h"
#include "support/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QThread>

using data::ChatMessage;
using service::store::ChatMessageStore;

namespace {

const QString kAccount = QStringLiteral("users/user-0");
// Some tests spell out the last part of these names by hand in participant paths such as
// "groups/group-1/participants/user-1", so a change to kBob or kCarol has to be made there too.
const QString kBob = QStringLiteral("users/user-1");
const QString kCarol = QStringLiteral("users/user-2");
const QString kGroup = QStringLiteral("groups/group-1");
// Event numbers past 2^32: every comparison has to stay 64-bit.
constexpr qint64 kBig = 5000000000LL;

// The 64-bit parameter keeps large numbers whole: ev(kBig + 3) gives "events/event-5000000003".
QString ev(qint64 number)
{
    return QStringLiteral("events/event-%1").arg(number);
}

} // namespace

// The chat store on a migrated temporary database: an account, two users and a group in the roster,
// markers between them, and items written through the store itself.
class TestChatMessageStore : public QObject
{
    Q_OBJECT

private:
    StoreFixture* f = nullptr;
    // Both stores are handed to the fixture's registry in initTestCase(); cleanupTestCase()
    // deletes only the fixture.
    ChatMessageStore* store = nullptr;
    service::store::RosterStore* rosterStore = nullptr;

    // The account is matched by name first and returned as itself. sharedFromThis() relies on the
    // registry already holding the account in a shared pointer.
    QSharedPointer<data::Contact> contact(const QString& name)
    {
        if (name == kAccount)
            return f->account()->sharedFromThis();
        return f->account()->roster()->findItem(name);
    }

    // Builds the item in memory only; nothing reaches the database before writeMessages(). Items
    // made with the default time share one timestamp, so a test that depends on which is newer has
    // to pass its own msecs.
    data::ChatMessagePtr item(const QString& eventId, const QString& sender, const QString& receiver,
        const QString& body, ChatMessage::Type type = ChatMessage::Message, qint64 msecs = 1000)
    {
        auto message = data::ChatMessagePtr::create();
        message->setEventId(eventId);
        message->setSender(contact(sender));
        message->setReceiver(contact(receiver));
        message->setBody(body);
        message->setType(type);
        message->setTime(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
        return message;
    }

    // Each call is a writeMessages() batch of one. A failing QVERIFY leaves only this helper: the
    // failure is recorded, but the calling test goes on with its next line.
    void write(const QString& eventId, const QString& sender, const QString& receiver, const QString& body,
        ChatMessage::Type type = ChatMessage::Message, qint64 msecs = 1000)
    {
        QVERIFY(store->writeMessages({ item(eventId, sender, receiver, body, type, msecs) }));
    }

    // Rows come in id order, not in time order, with the type as its stored number: a plain text
    // ends in "|0", a file in "|3".
    QStringList messages() { return f->rows("SELECT event_id, content, type FROM chatmessage ORDER BY id"); }

    // Writes a marker column directly, which lets a test choose an offline position; the store's
    // own setter for that takes no event id. The receiver comes before the sender here, the
    // reverse of the store's setters. An UPDATE that matches no row still succeeds, so a pair
    // without a marker row would go unnoticed.
    void setMarker(
        const QString& column, const QString& receiver, const QString& sender, const QString& value)
    {
        QVERIFY(f->exec(
            QStringLiteral("UPDATE chatmarker SET %1 = '%2' WHERE receiver_id = (SELECT id FROM roster "
                           "WHERE name = '%3') AND sender_id = (SELECT id FROM roster WHERE name = '%4')")
                .arg(column, value, receiver, sender)));
    }

private Q_SLOTS:
    // The two stores are added before start(), because start() configures and initialises the
    // services the registry holds. The roster objects made here stay for the whole run; their
    // table rows are written anew by init().
    void initTestCase()
    {
        f = new StoreFixture;
        rosterStore = new service::store::RosterStore;
        f->registry.add(rosterStore);
        store = new ChatMessageStore;
        f->registry.add(store);
        f->account()->setName(kAccount);
        f->account()->setFullName(QStringLiteral("Alice"));
        f->start();
        for (const QString& name : { kBob, kCarol }) {
            auto user = data::RosterUser::newShared(name);
            user->setFullName(name == kBob ? QStringLiteral("Bob") : QStringLiteral("Carol"));
            f->account()->roster()->addItem(user);
        }
        auto group = data::Group::newShared(kGroup, f->account());
        group->setFullName(QStringLiteral("Team"));
        f->account()->roster()->addItem(group);
    }

    void cleanupTestCase() { delete f; }

    // QtTest calls this before each test function and again before each data row, so the five rows
    // of unreadCounters() do not see each other's items. The tables that hold roster ids are
    // emptied together with the roster, as markers left over could point at ids that are gone or
    // belong to another contact.
    void init()
    {
        for (const char* table : { "chatmessage", "chatmarker", "emojireaction", "roster", "journal" })
            QVERIFY(f->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
        // These rows have to exist before the initChatMarkers() calls below, since a marker row
        // refers to its two contacts by roster id. Type 0 is used for users and 1 for the group.
        for (const QString& name : { kAccount, kBob, kCarol })
            QVERIFY(f->exec(
                QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', 'u', 0)").arg(name)));
        QVERIFY(f->exec(
            QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', 'g', 1)").arg(kGroup)));
        // The three calls give four rows: two for the pair, one each for the account and Bob in
        // the group. Carol is left without markers on purpose of the tests:
        // groupCountersFollowTheAccountsOwnPosition() needs a sender who has none.
        QVERIFY(rosterStore->initChatMarkers(kAccount, kBob));
        QVERIFY(rosterStore->initChatMarkers(kAccount, kGroup));
        QVERIFY(rosterStore->initChatMarkers(kBob, kGroup));
    }

    void indexesAreCreatedOnceAndAgain()
    {
        QVERIFY(f->scalar(
                     "SELECT COUNT(*) FROM sqlite_master WHERE name = 'Idx_chatmessage_type_receiver_sender'")
                    .toInt()
            == 1);
        // Counts all indexes of the database, including those SQLite makes itself for unique
        // columns, so the number means something only when compared before and after.
        const QString count = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'");
        const int before = f->scalar(count).toInt();
        store->createIndexes(); // IF NOT EXISTS: a second opening of the store changes nothing
        QCOMPARE(f->scalar(count).toInt(), before);
    }

    // Sorting by receiver and then sender puts the group first, because "groups/" sorts before
    // "users/". Carol's absence from the list is checked as well.
    void markersOfPairsAndGroups()
    {
        // Two rows for a pair of users, one (receiver group, sender member) per group member.
        QCOMPARE(f->rows("SELECT r.name, s.name FROM chatmarker c JOIN roster r ON r.id = c.receiver_id "
                         "JOIN roster s ON s.id = c.sender_id ORDER BY 1, 2"),
            QStringList({ kGroup + "|" + kAccount, kGroup + "|" + kBob, kAccount + "|" + kBob,
                kBob + "|" + kAccount }));
    }

    void writeMessagesDuplicatesAndSkips()
    {
        write(ev(1), kBob, kAccount, "first");
        write(ev(1), kBob, kAccount, "second delivery"); // a repeated text replaces the row
        // The skipped items do not fail the batch or end it: the call returns true, and ev(4),
        // which stands after both of them, is stored.
        QVERIFY(store->writeMessages({ item(ev(2), kBob, kAccount, QString()), // empty body: skipped
            item(ev(3), QStringLiteral("users/user-77"), kAccount, "stranger"), // no roster row: skipped
            item(ev(4), kBob, kAccount, "kept") }));
        QCOMPARE(messages(), QStringList({ ev(1) + "|second delivery|0", ev(4) + "|kept|0" }));
        // A text event with an empty body still removes the stored row of that name.
        QVERIFY(store->writeMessages({ item(ev(4), kBob, kAccount, QString()) }));
        QCOMPARE(messages(), QStringList({ ev(1) + "|second delivery|0" }));
    }

    // A file event that arrives again must not lose a preview already stored, and the server's
    // event for a finished upload must not leave the same file in the conversation twice.
    void fileAssetReplacesPreviewlessCopyAndUploadRow()
    {
        const QString plain = R"({"displayName": "a.pdf"})";
        const QString withPreview
            = R"({"displayName": "a.pdf", "preview": "AAAA", "previewFileType": "jpg"})";
        // The items share sender, receiver and file name, so what tells the uploads apart is their
        // event id and time.
        auto asset = [&](const QString& id, const QString& content, qint64 ms) {
            auto m = item(id, kAccount, kBob, content, ChatMessage::FileAsset, ms);
            m->setFileName("a.pdf");
            return m;
        };
        QVERIFY(store->writeMessages({ asset(ev(5), plain, 1000) }));
        QVERIFY(store->writeMessages({ asset(ev(5), withPreview, 1000) }));
        QVERIFY(store->writeMessages({ asset(ev(5), plain, 1000) })); // the preview stays
        QCOMPARE(messages(), QStringList({ ev(5) + "|" + withPreview + "|3" }));

        // Two uploads of this client under temporary names, finished: the server's event replaces
        // the newer.
        for (const auto& [id, ms] :
            { std::pair { "tmp/message-a", 2000 }, std::pair { "tmp/message-b", 3000 } }) {
            // Plays an upload from start to end: stored as an offline file, then updated to a
            // normal file while still under its temporary name. That is the state in which the
            // server's event finds it.
            auto upload = asset(id, plain, ms);
            upload->setType(ChatMessage::OfflineFileAsset);
            QVERIFY(store->writeMessages({ upload }));
            upload->setType(ChatMessage::FileAsset);
            QVERIFY(store->updateChatMessage(upload));
        }
        // Both uploads fit ev(6) by name and conversation. The one at 3000 ms is replaced and the
        // one at 2000 ms stays, so one event uses up one upload.
        QVERIFY(store->writeMessages({ asset(ev(6), plain, 4000) }));
        QCOMPARE(f->rows("SELECT event_id FROM chatmessage ORDER BY id"),
            QStringList({ ev(5), "tmp/message-a", ev(6) }));
    }

    void sendResponseRenamesOrDropsTheOfflineRow()
    {
        auto first = item("tmp/message-1", kAccount, kBob, "hello", ChatMessage::OfflineMessage);
        auto second = item("tmp/message-2", kAccount, kBob, "again", ChatMessage::OfflineMessage, 2000);
        QVERIFY(store->writeMessages({ first, second }));
        // The rename also turns the offline type into that of a plain text: "tmp/message-1"
        // becomes "events/event-10" and its row ends in "|0" in the comparison below.
        QVERIFY(store->updateOfflineMessageOnSendMessageResponse(first, ev(10)));
        // The server's own event of the second came before the answer: the temporary row goes.
        write(ev(11), kAccount, kBob, "again", ChatMessage::Message, 2500);
        // ev(11) is already stored, so renaming would give two rows of one name. Dropping the
        // temporary row counts as success.
        QVERIFY(store->updateOfflineMessageOnSendMessageResponse(second, ev(11)));
        QCOMPARE(messages(), QStringList({ ev(10) + "|hello|0", ev(11) + "|again|0" }));
        // Only offline texts are renamed.
        QVERIFY(!store->updateOfflineMessageOnSendMessageResponse(item(ev(10), kAccount, kBob, "x"), ev(12)));
    }

    // An empty string means that the marker is left unset. The items are Bob's texts kBig + 1 to
    // kBig + 3, so a position at kBig + 1 leaves two unread, and of the seen and offline seen
    // positions the farther one decides.
    void unreadCounters_data()
    {
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("offlineSeen");
        QTest::addColumn<QString>("displayed");
        QTest::addColumn<int>("unread");
        QTest::newRow("nothing read") << QString() << QString() << QString() << 3;
        QTest::newRow("seen at the first") << ev(kBig + 1) << QString() << QString() << 2;
        QTest::newRow("offline seen beyond") << ev(kBig + 1) << ev(kBig + 3) << QString() << 0;
        QTest::newRow("displayed does not count") << QString() << QString() << ev(kBig + 3) << 3;
        // 32-bit truncation would read kBig + 2 as a small number below every item.
        QTest::newRow("seen past 2^32") << ev(kBig + 2) << QString() << QString() << 1;
    }

    void unreadCounters()
    {
        QFETCH(QString, seen);
        QFETCH(QString, offlineSeen);
        QFETCH(QString, displayed);
        QFETCH(int, unread);
        for (int i = 1; i <= 3; ++i)
            write(ev(kBig + i), kBob, kAccount, QStringLiteral("text %1").arg(i), ChatMessage::Message,
                1000 * i);
        // The account's own text has the highest number of all and still must not add to the
        // unread count.
        write(ev(kBig + 4), kAccount, kBob, "own text");
        write("tmp/message-x", kBob, kAccount, "{}",
            ChatMessage::ParticipantAdded); // not a text: never counted
        if (!seen.isEmpty())
            QVERIFY(store->setConversationSeenEventId(kBob, kAccount, seen));
        if (!offlineSeen.isEmpty())
            setMarker("offline_seen_event_id", kAccount, kBob, offlineSeen);
        if (!displayed.isEmpty())
            QVERIFY(store->setConversationDisplayedEventId(kBob, kAccount, displayed));
        const QHash<QString, QVariant> counters = store->findUnreadCounters();
        // The default of 0 lets the row with nothing unread pass whether or not the hash has an
        // entry for Bob.
        QCOMPARE(counters.value(kBob, 0).toInt(), unread);
        // Equals Bob's counter because no other conversation has items in this test.
        QCOMPARE(store->unreadCount(), unread);
        // The seen positions also settle what still waits to be displayed: seen at kBig + 1 leaves
        // two here as well. The reverse does not hold, so with displayed at kBig + 3 nothing waits
        // while three stay unread.
        QCOMPARE(store->findMessagesNotDisplayed().size(), displayed.isEmpty() ? unread : 0);
    }

    // In a group, the marker that counts is the one with the account as sender and the group as
    // receiver. Of the three items ev(21) is the account's own, which gives 2 unread, and 1 once
    // ev(20) is seen.
    void groupCountersFollowTheAccountsOwnPosition()
    {
        write(ev(20), kBob, kGroup, "hi all");
        write(ev(21), kAccount, kGroup, "hi bob");
        write(ev(22), kBob, kGroup, "news");
        QCOMPARE(store->findUnreadCounters(), (QHash<QString, QVariant> { { kGroup, 2 } }));
        QVERIFY(store->setConversationSeenEventId(kAccount, kGroup, ev(20)));
        QCOMPARE(store->findUnreadCounters(), (QHash<QString, QVariant> { { kGroup, 1 } }));
        // The same on the reading thread (the database as committed), handed back on this one.
        QObject receiver;
        QHash<QString, QVariant> read;
        // The callback is delivered through the event loop, which QTRY_COMPARE keeps running while
        // it waits. Should the thread check fail, it leaves the lambda before read is set, so the
        // comparison after it fails too.
        store->readUnreadCounters(&receiver, [&](const QHash<QString, QVariant>& counters) {
            QVERIFY(QThread::currentThread() == receiver.thread());
            read = counters;
        });
        QTRY_COMPARE(read, (QHash<QString, QVariant> { { kGroup, 1 } }));
        // The answer is the bare number, "22", not the full event name; a pair with no items gives
        // an empty string.
        QCOMPARE(store->latestChatEventId(kAccount, kGroup), QStringLiteral("22"));
        QVERIFY(store->latestChatEventId(kCarol, kAccount).isEmpty());
        // A pair without marker rows counts nothing.
        write(ev(23), kCarol, kAccount, "no markers");
        QVERIFY(!store->findUnreadCounters().contains(kCarol));
    }

    // The notice after a catch-up: each conversation's newest message not displayed yet and the
    // count of all of them, as every such message gives them; read at once and on the reading
    // thread (the database as committed).
    void newestNotDisplayedPerConversation()
    {
        write(ev(40), kBob, kAccount, "older", ChatMessage::Message, 1000);
        write(ev(41), kBob, kAccount, "newer", ChatMessage::Message, 3000);
        write(ev(42), kBob, kGroup, "hi all", ChatMessage::Message, 2000);
        write(ev(43), kBob, kGroup, "news", ChatMessage::Message, 4000);
        // The newest item of Bob's conversation is the account's own. It must neither take the
        // place of "newer" nor raise the total of four.
        write(ev(44), kAccount, kBob, "own text", ChatMessage::Message, 5000);
        const auto summary = [](const QList<data::ChatMessagePtr>& newest, int total) {
            QStringList bodies;
            for (const data::ChatMessagePtr& message : newest)
                bodies.append(message->participantName() + QLatin1Char('=') + message->body());
            // Sorted so that the order in which the conversations come back does not matter. An
            // empty list with a total of 0 becomes "/0".
            bodies.sort();
            return bodies.join(QLatin1Char(',')) + QLatin1Char('/') + QString::number(total);
        };
        const QString expected = kGroup + QStringLiteral("=news,") + kBob + QStringLiteral("=newer/4");
        QCOMPARE(store->findMessagesNotDisplayed().size(), 4);
        // Found by their ids (a live text): those named that wait; the own text and an unknown id
        // are none of them.
        const auto bodies = [](const QList<data::ChatMessagePtr>& messages) {
            QStringList texts;
            for (const data::ChatMessagePtr& message : messages)
                texts.append(message->body());
            texts.sort();
            return texts;
        };
        // ev(41) and ev(42) wait as well but are not named, so they must stay out of the result.
        QCOMPARE(bodies(store->findMessagesNotDisplayed(QStringList { ev(40), ev(43), ev(44), ev(99) })),
            QStringList({ "news", "older" }));
        // The count is an out-parameter: read once the call has returned (an argument beside the
        // call may be evaluated before it).
        int total = -1;
        const QList<data::ChatMessagePtr> newest = store->findNewestNotDisplayed(total);
        QCOMPARE(summary(newest, total), expected);

        QString read;
        QObject receiver;
        store->readNewestNotDisplayed(&receiver, [&](const QList<data::ChatMessagePtr>& newest, int count) {
            QVERIFY(QThread::currentThread() == receiver.thread());
            read = summary(newest, count);
        });
        QTRY_COMPARE(read, expected);

        // Displayed up to the newest: nothing waits, at once and on the thread.
        QVERIFY(store->setConversationDisplayedEventId(kBob, kAccount, ev(41)));
        // For the group the account is the sender of the marker, while for the pair it is Bob.
        // Each position covers the older item too: ev(41) settles ev(40), and ev(43) settles
        // ev(42).
        QVERIFY(store->setConversationDisplayedEventId(kAccount, kGroup, ev(43)));
        // Still 4 from the first call; reset so that the 0 expected next has to be set by the call
        // itself.
        total = -1;
        const QList<data::ChatMessagePtr> none = store->findNewestNotDisplayed(total);
        QCOMPARE(summary(none, total), QStringLiteral("/0"));
        QVERIFY(store->findMessagesNotDisplayed(QStringList { ev(40), ev(43) }).isEmpty());
        read.clear();
        store->readNewestNotDisplayed(&receiver,
            [&](const QList<data::ChatMessagePtr>& newest, int count) { read = summary(newest, count); });
        QTRY_COMPARE(read, QStringLiteral("/0"));
    }

    // The conversations' newest items read over the roster in parts are those of one read over all
    // of it, whatever the part size.
    void latestMessagesInParts_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one row a part") << 1;
        QTest::newRow("two rows a part") << 2;
        QTest::newRow("all in one part") << 100;
    }

    void latestMessagesInParts()
    {
        QFETCH(int, rows);
        write(ev(50), kBob, kAccount, "to me", ChatMessage::Message, 1000);
        write(ev(51), kAccount, kBob, "from me", ChatMessage::Message, 2000);
        write(ev(52), kCarol, kAccount, "carol", ChatMessage::Message, 3000);
        write(ev(53), kBob, kGroup, "group", ChatMessage::Message, 500);
        const auto ids = [](QList<data::ChatMessagePtr> messages) {
            QStringList list;
            for (const data::ChatMessagePtr& message : messages)
                list.append(message->eventId());
            list.sort();
            return list;
        };
        const QStringList whole = ids(store->findLatestMessages());
        // One item for each conversation: ev(51) stands for Bob's although the account sent it, as
        // it is newer than ev(50), and the group's ev(53) is kept although it is the oldest of
        // all.
        QCOMPARE(whole, QStringList({ ev(51), ev(52), ev(53) }));
        QList<data::ChatMessagePtr> parts;
        qint64 after = 0;
        int reads = 0;
        // The value of last is the cursor for the next call: 0 starts the reading and a returned 0
        // ends it. Starting it at -1 shows a call that leaves it unset, and the check that it
        // grows guards against reading a part again. The cap on reads ends the loop if 0 never
        // comes.
        do {
            qint64 last = -1;
            parts.append(store->findLatestMessagesPart(after, rows, last));
            QVERIFY(last == 0 || last > after);
            after = last;
        } while (after != 0 && ++reads < 100);
        // A list is compared, not a set, so a conversation returned by two parts would show up as
        // a duplicate.
        QCOMPARE(ids(parts), whole);
    }

    // Cut to 32 bits, 5000000001 would become 705032705, and the seen position would no longer lie
    // between the items as it should.
    void firstUnreadUsesSixtyFourBitNumbers()
    {
        write(ev(kBig + 1), kBob, kAccount, "old", ChatMessage::Message, 1000);
        write(ev(kBig + 2), kBob, kAccount, R"({"displayName": "f.txt"})", ChatMessage::FileAsset, 2000);
        write(ev(kBig + 3), kBob, kAccount, "new", ChatMessage::Message, 3000);
        QVERIFY(store->setConversationSeenEventId(kBob, kAccount, ev(kBig + 1)));
        const data::ChatMessagePtr first = store->findFirstUnreadMessageFor(kBob, kAccount);
        QVERIFY(first);
        QCOMPARE(first->eventId(), ev(kBig + 3)); // the file is skipped
        QCOMPARE(first->body(), QStringLiteral("new"));
    }

    void offlineReadConversations()
    {
        write(ev(30), kBob, kAccount, "read offline");
        // True here although ev(30) is unread: the answer turns on an offline reading that is
        // still to be reported, not on the counter. It becomes false once the offline position is
        // set.
        QVERIFY(store->isSeenMessagesEventAlreadySentForConversationWith(kBob));
        // Takes no event id. The counter of 0 checked below shows that the position reached
        // ev(30), the newest item of the conversation.
        QVERIFY(store->setConversationOfflineSeenEventId(kBob, kAccount));
        QCOMPARE(store->findOfflineReadConversations(), QStringList { kBob });
        QVERIFY(!store->isSeenMessagesEventAlreadySentForConversationWith(kBob));
        QCOMPARE(store->findUnreadCounters().value(kBob, 0).toInt(), 0);
        // Once the seen position has caught up with the offline one, the conversation leaves the
        // list.
        QVERIFY(store->setConversationSeenEventId(kBob, kAccount, ev(30)));
        QVERIFY(store->findOfflineReadConversations().isEmpty());
    }

    void pushNoticeRaisesDisplayedOfStandbyPartnersOnly()
    {
        // This state is all that sets Bob's row apart from the other user rows, so it decides
        // whose markers the one-argument setter below may raise.
        QVERIFY(f->exec(QStringLiteral("UPDATE roster SET client_state = 1 WHERE name = '%1'").arg(kBob)));
        QVERIFY(store->setConversationDisplayedEventId(ev(kBig)));
        QVERIFY(store->setConversationDisplayedEventId(ev(40))); // never backwards
        // Picks up any marker that was raised, so a change to the account's or the group's rows
        // would appear as an extra line. The second call returned true without lowering the first
        // value.
        QCOMPARE(
            f->rows(
                "SELECT r.name, c.displayed_event_id FROM chatmarker c JOIN roster r ON r.id = c.receiver_id "
                "WHERE c.displayed_event_id IS NOT NULL"),
            QStringList { kBob + "|" + ev(kBig) });
    }

    // The limit is inclusive and goes by event number: purging at 50 removes ev(50) and keeps
    // ev(51). Rows under temporary names stay, even those whose body refers to the purged event.
    void purgeKeepsWhatWaitsToBeSent()
    {
        write(ev(50), kBob, kAccount, "old");
        write(ev(51), kBob, kAccount, "newer");
        write("tmp/message-q", kAccount, kBob, "queued", ChatMessage::OfflineMessage);
        write("tmp/message-d", kAccount, kBob, R"({"event_id": "events/event-50"})",
            ChatMessage::OfflineDeleteMessage);
        write("tmp/message-r", kAccount, kBob, R"({"event_id": "events/event-50", "reaction": "x"})",
            ChatMessage::OfflineEmojiReaction);
        QVERIFY(store->writeEmojiReaction(ev(50), "tmp/message-r", kAccount, "x"));
        QVERIFY(store->writeEmojiReaction(ev(51), "tmp/message-s", kAccount, "y"));
        QVERIFY(store->purgeMessages(50));
        QCOMPARE(f->rows("SELECT event_id FROM chatmessage ORDER BY id"),
            QStringList({ ev(51), "tmp/message-q", "tmp/message-d", "tmp/message-r" }));
        // A reaction row goes with the message it belongs to, even though the queued
        // "tmp/message-r" item that would send it is kept.
        QCOMPARE(f->rows("SELECT receiving_event_id FROM emojireaction"), QStringList { ev(51) });
    }

    void reactionsOfServerAndClient()
    {
        write(ev(60), kBob, kGroup, "react to me");
        // Builds the event as the server would send it, always aimed at ev(60); the remove flag
        // decides between adding a reaction and taking it back.
        auto reaction = [](const QString& name, const QString& source, const QString& emoji, bool remove) {
            qv::proto::event::Event event;
            event.set_name(name.toStdString());
            event.set_source(source.toStdString());
            auto* r = event.mutable_payload()->mutable_chat_reaction();
            r->set_name(ev(60).toStdString());
            r->set_reaction(emoji.toStdString());
            r->set_remove(remove);
            return event;
        };
        QVERIFY(store->writeEmojiReactions({ reaction(ev(61), kGroup + "/participants/user-1", "A", false),
            reaction(ev(62), "users/user-99", "B", false), reaction(ev(63), kAccount, "C", false) }));
        // The participant path is resolved to Bob's own roster row. A sender not in the roster
        // does not cost the reaction: "B" is stored with no sender id, which the query shows as an
        // empty column.
        QCOMPARE(f->rows("SELECT e.reaction, COALESCE(r.name, e.sender_id) FROM emojireaction e "
                         "LEFT JOIN roster r ON r.id = e.sender_id ORDER BY e.event_id"),
            QStringList({ "A|" + kBob, "B|", "C|" + kAccount }));
        // Takes back the account's "C". Removing Carol's "Z", which was never stored, is no error.
        QVERIFY(store->writeEmojiReactions(
            { reaction(ev(64), kAccount, "C", true), reaction(ev(65), kCarol, "Z", true) }));
        const data::ChatMessagePtr message = store->findMessageByName(ev(60));
        QVERIFY(message);
        QCOMPARE(message->reactionsList().size(), 2);
        QCOMPARE(message->reactionsString(), QStringLiteral("AB"));
        QCOMPARE(message->reactionsList().first().sender(), contact(kBob));
    }

    // Messages and journal calls come out of one query, newest first. The call's time of 2 is in
    // seconds, so it falls between the texts at 1000 and 3000 ms and becomes row 1.
    void conversationQueriesInTheListModel()
    {
        write(ev(70), kBob, kAccount, "hello", ChatMessage::Message, 1000);
        write(ev(71), kAccount, kBob, "hi", ChatMessage::Message, 3000);
        write(ev(72), kCarol, kAccount, "other chat", ChatMessage::Message, 4000);
        write(ev(73), kCarol, kGroup, "group text", ChatMessage::Message, 5000);
        QVERIFY(f->exec(
            QStringLiteral("INSERT INTO journal (name, source, target, time, inbound, connected, result) "
                           "VALUES ('pcrs/x/1', '%1', '%2', 2, 1, 42, 2)")
                .arg(kBob, kAccount)));
        // This is the partner's position on the account's own texts; it is what turns the marker
        // of "hi" into Acknowledged.
        QVERIFY(store->setConversationSeenEventId(kAccount, kBob, ev(71)));

        data::ui::SQLMessageListModel model(f->account());
        // The model lives on the stack, so it must have no QObject parent that could delete it.
        model.setParent(nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setQuery(store->selectQuery(kAccount, kBob));
        QCOMPARE(model.rowCount(), 3);
        // The role hands out a raw pointer and the caller takes it over, so each call has to yield
        // a message of its own. The unique_ptr deletes it.
        auto at = [&](int row) {
            return std::unique_ptr<ChatMessage>(
                model.data(model.index(row, 0), data::ui::SQLMessageListModel::ChatMessageRole)
                    .value<ChatMessage*>());
        };
        auto newest = at(0);
        QCOMPARE(newest->body(), QStringLiteral("hi"));
        QVERIFY(newest->outbound());
        QCOMPARE(newest->marker(), ChatMessage::Acknowledged);
        auto call = at(1);
        QCOMPARE(call->type(), ChatMessage::JournalEntry);
        QCOMPARE(call->callDuration(), QStringLiteral("42"));
        QVERIFY(call->isMissedCall());
        QCOMPARE(at(2)->marker(), ChatMessage::Received);
        QCOMPARE(
            model.data(model.index(2, 0), data::ui::SQLMessageListModel::TimestampRole).toLongLong(), 1000);
        QVERIFY(!model.data(model.index(3, 0), data::ui::SQLMessageListModel::ChatMessageRole).isValid());

        // The same model is given another query; at() reads whatever the model holds at that
        // moment, so row 0 is now the group's text.
        model.setQuery(store->selectGroupQuery(kGroup));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(at(0)->title(), QStringLiteral("Carol@Team"));
    }

    void searchAndCount()
    {
        write(ev(80), kBob, kAccount, "Lunch at NOON?");
        write(ev(81), kAccount, kBob, "noon is fine");
        write(ev(82), kBob, kAccount, R"({"displayName": "noon-plan.pdf"})", ChatMessage::FileAsset);
        write(ev(83), kBob, kAccount, R"({"displayName": "noon.jpg", "preview": "AA"})",
            ChatMessage::FileAsset);
        // The word occurs in all four items in one letter case or another, and three are expected,
        // so one of them is filtered out.
        QCOMPARE(store->countForQuery("noon"), 3);
        QSqlQuery query = store->findMessages("noon", 2);
        // Counted by stepping through, since Qt's SQLite driver does not report the size of a
        // result. The limit of 2 holds although three items match.
        int rows = 0;
        while (query.next())
            ++rows;
        QCOMPARE(rows, 2);
        QCOMPARE(store->countForQuery("nothing like it"), 0);
    }

    // The three items are written in the order 9000, 5000, 7000 ms, so an answer by row order
    // would differ from one by time. The queue spans conversations: after the reaction to Bob is
    // gone, the group's text is next.
    void offlineQueueOrderAndTimestamps()
    {
        // A conversation without items gives the epoch, not an invalid date; an empty queue gives
        // a null pointer.
        QCOMPARE(
            store->lastConversationTimestamp(kAccount, kBob), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
        QVERIFY(!store->findOldestOfflineMessage());
        write("tmp/message-late", kAccount, kBob, "late", ChatMessage::OfflineMessage, 9000);
        write("tmp/message-react", kAccount, kBob, R"({"event_id": "x"})", ChatMessage::OfflineEmojiReaction,
            5000);
        write("tmp/message-early", kAccount, kGroup, "early", ChatMessage::OfflineMessage, 7000);
        QCOMPARE(store->findOldestOfflineMessage()->eventId(), QStringLiteral("tmp/message-react"));
        QVERIFY(store->deleteChatMessage("tmp/message-react"));
        QCOMPARE(store->findOldestOfflineMessage()->eventId(), QStringLiteral("tmp/message-early"));
        QCOMPARE(store->lastConversationTimestamp(kAccount, kBob).toMSecsSinceEpoch(), 9000);
        QCOMPARE(store->lastConversationTimestamp(kAccount, kGroup).toMSecsSinceEpoch(), 7000);
        QVERIFY(store->offlineMessagesAvailable());
    }

    void participantMetaEventsAndDownloadPath()
    {
        qv::proto::event::Event event;
        event.set_name(ev(90).toStdString());
        event.set_source((kGroup + "/participants/user-2").toStdString());
        event.set_target(kGroup.toStdString());
        event.mutable_update_time()->set_seconds(100);
        // Calling the mutable accessor is enough to mark the field as present, although nothing is
        // filled in.
        event.mutable_payload()->mutable_chat_participantadded();
        // The same event twice in one batch must leave a single row. Its sender comes from the
        // participant path, and 100 seconds are stored as 100000 ms.
        store->onChatEvents({ event, event });
        QCOMPARE(f->rows("SELECT s.name, r.name, m.tmstmp, m.type FROM chatmessage m JOIN roster s ON s.id = "
                         "m.sender_id JOIN roster r ON r.id = m.receiver_id"),
            QStringList { kCarol + "|" + kGroup + "|100000|1" });
        const data::ChatMessagePtr joined = store->findMessageByName(ev(90));
        QCOMPARE(joined->body(), QStringLiteral("Participant Carol joined"));

        write(ev(91), kBob, kAccount, R"({"displayName": "f.txt"})", ChatMessage::FileAsset);
        QSignalSpy spy(store, &ChatMessageStore::downloadPathUpdated);
        // The path comes first and the event name second; both are strings, so swapping them would
        // still compile.
        store->updateDownloadPath("/tmp/f.txt", ev(91));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(store->findMessageByName(ev(91))->localFile(), QStringLiteral("/tmp/f.txt"));
    }
};

// Runs with a QCoreApplication and no GUI, which still provides the event loop for the waits on
// the reading thread. The moc file is included below because the Q_OBJECT class is declared in
// this source file.
QTEST_GUILESS_MAIN(TestChatMessageStore)
#include "tst_chatmessagestore.moc"
