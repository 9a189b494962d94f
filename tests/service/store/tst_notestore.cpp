// The note store on a migrated temporary database (checked through sqlite3): notes and system
// annotations appended to journal rows and WhatsApp content, and the read marks of "everything up
// to this event".
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/WhatsappStore.h"
#include "support/Sqlite3.h"
#include "support/StoreFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

using data::JournalAnnotation;
using service::store::JournalStore;
using service::store::NoteStore;
using service::store::WhatsappStore;

namespace {

// Doubles as the account's own name and as the target of the stored calls.
const QString kAccount = QStringLiteral("users/user-0");
// The default author of the notes. initTestCase() adds this user to the roster with a full name,
// which the text of the read mark depends on.
const QString kColleague = QStringLiteral("users/user-5");

// One row for the journal table. A handled of 0 means unread; a positive value is the Unix time in
// seconds at which the call was read. Writers that look rows up by record skip the ones with
// annotatable false.
struct Call
{
    int number;
    QString record;
    bool annotatable = true;
    int handled = 0;
};

// Takes 64 bits so that largeEventNumbersCompareAsNumbers() can go beyond the 32-bit range. The
// prefix has 13 characters, which is why the queries below read the number with substr(name, 14).
QString ev(qint64 number)
{
    return QStringLiteral("events/event-%1").arg(number);
}

// Calls 5, 7, 9 and 10 unread, 6 read, 8 not annotatable; 5 and 10 share one record.
const QList<Call> kCalls = {
    { 5, "pcrs/a/1" },
    { 6, "pcrs/b/1", true, 1600000000 },
    { 7, "pcrs/c/1" },
    { 8, "pcrs/d/1", false },
    { 9, "pcrs/e/1" },
    { 10, "pcrs/a/1" },
};

// One row for the whatsapp table. Messages with the same phone form one conversation, which gets a
// single read mark between them; handled works as in Call.
struct Message
{
    int number;
    QString phone;
    int handled = 0;
};

// Anna wrote 2 and 3, Bob 4 (already read) and 12; Carl 11.
const QList<Message> kMessages = {
    { 2, "+4930111" },
    { 3, "+4930111" },
    { 4, "+4989222", 1600000000 },
    { 11, "+4940333" },
    { 12, "+4989222" },
};

using Symbols = QList<int>;

} // namespace

// All tests share one database and one set of stores, created in initTestCase() and deleted in
// cleanupTestCase(). Independence comes from init(), which rewrites both tables, so a test may
// change rows freely but must undo anything else it leaves in the database, such as a trigger.
class TestNoteStore : public QObject
{
    Q_OBJECT

private:
    StoreFixture* f = nullptr;
    // Also handed to the fixture's registry in initTestCase(); this class does not delete it
    // itself.
    NoteStore* store = nullptr;

    // Reads the database by its path instead of asking the store under test. Each output line
    // becomes one string, with columns joined by "|" and NULL shown as nothing, so
    // "events/event-6|1600000000|" ends in a NULL. A failed query only warns here; the comparison
    // in the caller then has to catch it.
    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->dbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

    // Builds one note per symbol, with everything else derived from its index: { 3, 1, 0 } gives
    // "note 0" to "note 2" with events 100 to 102. Tests can therefore tell from a stored text
    // which note of the list it was.
    QList<data::JournalAnnotationPtr> notes(const Symbols& symbols, const QString& author = kColleague)
    {
        QList<data::JournalAnnotationPtr> result;
        for (int i = 0; i < symbols.size(); ++i) {
            auto note
                = JournalAnnotation::newShared(f->account()->roster()->findItemOrDefault(author, QString()));
            note->setText(QStringLiteral("note %1").arg(i));
            note->setEventId(ev(100 + i));
            note->setSymbol(JournalAnnotation::NoteSymbol(symbols.at(i)));
            // One millisecond apart, so a timestamp identifies its note and a store that cut times
            // to seconds would be noticed.
            note->setTime(QDateTime::fromMSecsSinceEpoch(qint64(1700000000000) + i));
            result << note;
        }
        return result;
    }

    // Joins the lines again because a stored document may be spread over several. A missing row, a
    // NULL column or text that is not a JSON object all come out as an empty object. The name goes
    // into the SQL unescaped and must not contain a quote.
    QJsonObject annotationsOf(const QString& name)
    {
        const QStringList text
            = db(QStringLiteral("SELECT annotations FROM journal WHERE name = '%1';").arg(name));
        return QJsonDocument::fromJson(text.join('\n').toUtf8()).object();
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        // Both entry stores are needed besides the note store: init() fills the two tables through
        // them.
        f->registry.add(new JournalStore);
        f->registry.add(new WhatsappStore);
        store = new NoteStore;
        f->registry.add(store);
        f->account()->setName(kAccount);
        f->start();
        auto colleague = data::RosterUser::newShared(kColleague);
        // The read mark quotes this name: "Eve Fox marked this entry as read".
        colleague->setFullName(QStringLiteral("Eve Fox"));
        f->account()->roster()->addItem(colleague);
    }

    void cleanupTestCase() { delete f; }

    // Qt Test runs this before each test function and again before each of its data rows, so no
    // row sees the writes of an earlier one.
    void init()
    {
        QVERIFY(f->exec(QStringLiteral("DELETE FROM journal")));
        QVERIFY(f->exec(QStringLiteral("DELETE FROM whatsapp")));
        QList<data::JournalEntryPtr> calls;
        for (const Call& call : kCalls) {
            auto entry = data::JournalEntry::newShared();
            entry->setName(ev(call.number));
            entry->setSource(QStringLiteral("trunks/trunk-1"));
            entry->setTarget(kAccount);
            entry->setRecord(call.record);
            entry->setAnnotatable(call.annotatable);
            entry->setHandled(call.handled);
            // Times rise with the event number, here and for the messages below, so order by time
            // and order by number agree.
            entry->setTimestamp(1700000000 + call.number);
            calls << entry;
        }
        QVERIFY(f->registry.get<JournalStore>()->writeJournalEntries(calls));
        QList<data::WhatsappEntryPtr> messages;
        for (const Message& message : kMessages) {
            auto entry = data::WhatsappEntry::newShared();
            entry->setName(ev(message.number));
            entry->setSource(QStringLiteral("queues/queue-4/whatsapp"));
            entry->setTarget(QStringLiteral("queues/queue-4"));
            entry->setTime(QDateTime::fromSecsSinceEpoch(1700000000 + message.number));
            entry->setNumber(message.phone);
            entry->setWamid(QStringLiteral("wamid.%1").arg(message.number));
            // The content column starts as a JSON object with a "msg" member. Tests read it back
            // to prove that notes and marks are merged into the document and do not replace it.
            entry->setBody(QString::fromUtf8(QJsonDocument(QJsonObject { { "msg", "hello" } }).toJson()));
            entry->setHandled(message.handled);
            messages << entry;
        }
        QVERIFY(f->registry.get<WhatsappStore>()->writeWhatsappEntries(messages));
    }

    // "last_symbol" follows the last note of a list when it has a symbol.
    void notesOnACall_data()
    {
        QTest::addColumn<Symbols>("symbols");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<int>("lastSymbol");
        // The last symbol is 0, so "last_symbol" must be absent although earlier notes have
        // symbols; -1 is the default the test reads for a missing member.
        QTest::newRow("clock, note, none") << Symbols { 3, 1, 0 } << QStringList { "notes" } << -1;
        // The member names are in alphabetical order because QJsonObject::keys() returns them
        // sorted.
        QTest::newRow("none, note, clock")
            << Symbols { 0, 1, 3 } << QStringList { "last_symbol", "notes" } << 3;
        QTest::newRow("one check mark") << Symbols { 5 } << QStringList { "last_symbol", "notes" } << 5;
    }

    void notesOnACall()
    {
        QFETCH(Symbols, symbols);
        QFETCH(QStringList, members);
        QFETCH(int, lastSymbol);
        // Starts with the opposite of the expected value, so the check after the call proves that
        // the store set the flag.
        bool isWhatsapp = true;
        QVERIFY(store->updateNotesByEventId(ev(7), notes(symbols), isWhatsapp));
        QVERIFY(!isWhatsapp);
        const QJsonObject root = annotationsOf(ev(7));
        QCOMPARE(root.keys(), members);
        QCOMPARE(root.value("last_symbol").toInt(-1), lastSymbol);
        QCOMPARE(root.value("notes").toArray().size(), symbols.size());
        // Compares the whole object, so a missing or additional member fails too. For { 3, 1, 0 }
        // the last note is "note 2" with event 102, timestamp 1700000000002 and symbol 0: a zero
        // symbol is still stored in the note itself, just not in "last_symbol".
        QCOMPARE(root.value("notes").toArray().last().toObject(),
            QJsonObject({ { "author", kColleague },
                { "message", QStringLiteral("note %1").arg(symbols.size() - 1) },
                { "eventId", ev(100 + symbols.size() - 1) },
                { "timestamp", qint64(1700000000000 + symbols.size() - 1) }, { "symbol", symbols.last() } }));
    }

    void notesKeepWhatOthersWrote()
    {
        bool isWhatsapp = true;
        QVERIFY(f->exec(
            R"(UPDATE journal SET annotations = '{"last_symbol": 2, "transcriptionRecords": [{"record": "pcrs/c/1"}], "notes": [{"message": "old"}]}' WHERE name = 'events/event-7')"));
        // A note with symbol 0 must not clear the stored "last_symbol" of 2, and it goes behind
        // the old note, at index 1.
        QVERIFY(store->updateNotesByEventId(ev(7), notes({ 0 }), isWhatsapp));
        QCOMPARE(
            db("SELECT json_extract(annotations, '$.last_symbol'), json_extract(annotations, "
               "'$.transcriptionRecords[0].record'), json_extract(annotations, '$.notes[0].message'), "
               "json_extract(annotations, '$.notes[1].message') FROM journal WHERE name = 'events/event-7';"),
            QStringList({ "2|pcrs/c/1|old|note 0" }));

        // An empty list writes nothing and leaves the flag as it was.
        QVERIFY(store->updateNotesByEventId(ev(7), {}, isWhatsapp));
        QVERIFY(!isWhatsapp);
        isWhatsapp = true;
        // Event 2 is a WhatsApp message. Having nothing to append counts as success for either
        // kind of row.
        QVERIFY(store->updateNotesByEventId(ev(2), {}, isWhatsapp));
        QVERIFY(isWhatsapp);
    }

    void notesOnAConversationStayNextToTheMessage()
    {
        bool isWhatsapp = false;
        QVERIFY(store->updateNotesByEventId(ev(2), notes({ 4 }), isWhatsapp));
        QVERIFY(isWhatsapp);
        // The message, its notes and the last symbol share the one content document.
        QCOMPARE(db("SELECT json_extract(content, '$.msg'), json_extract(content, '$.notes[0].message'), "
                    "json_extract(content, '$.last_symbol') FROM whatsapp WHERE name = 'events/event-2';"),
            QStringList({ "hello|note 0|4" }));
        // The note must not land in the journal as well.
        QCOMPARE(db("SELECT count(*) FROM journal WHERE annotations LIKE '%note 0%';"), QStringList({ "0" }));
    }

    // Rows that share a record each keep their own document.
    void notesByRecordReachEveryRowOfIt()
    {
        // Only row 10 starts with a note. If one merged document were written to both rows, "on
        // ten" would show up in row 5 too.
        QVERIFY(f->exec(
            R"(UPDATE journal SET annotations = '{"notes": [{"message": "on ten"}]}' WHERE name = 'events/event-10')"));
        bool isWhatsapp = true;
        // The key may be a record as well as an event name.
        QVERIFY(store->updateNotesByEventId("pcrs/a/1", notes({ 1 }), isWhatsapp));
        QVERIFY(!isWhatsapp);
        // Row 10 ends with two notes, row 5 with one. Ordering by name is textual, so "event-10"
        // comes before "event-5".
        QCOMPARE(db("SELECT name, json_array_length(annotations, '$.notes'), json_extract(annotations, "
                    "'$.notes[0].message') FROM journal WHERE record = 'pcrs/a/1' ORDER BY name;"),
            QStringList({ "events/event-10|2|on ten", "events/event-5|1|note 0" }));
    }

    void notesThatFindNoPlace_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // Number 99 is in neither table, so both ways of writing have to report failure.
        QTest::newRow("no such entry") << ev(99) << QString();
    }

    void notesThatFindNoPlace()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        if (!stored.isEmpty())
            QVERIFY(f->exec(
                QStringLiteral("UPDATE journal SET annotations = '%1' WHERE name = '%2'").arg(stored, key)));
        bool isWhatsapp = false;
        QVERIFY(!store->updateNotesByEventId(key, notes({ 1 }), isWhatsapp));
        QVERIFY(!store->updateAnnotationsBySelector(key, notes({ 1 }), isWhatsapp));
        // A single symbol produces just "note 0", so this text would reveal a write that happened
        // despite the failure result.
        QCOMPARE(db("SELECT count(*) FROM journal WHERE annotations LIKE '%note 0%';"), QStringList({ "0" }));
        if (!stored.isEmpty())
            QCOMPARE(db(QStringLiteral("SELECT annotations FROM journal WHERE name = '%1';").arg(key)),
                QStringList({ stored }));
    }

    // A record reaches only its annotatable rows, a name its row whatever it is.
    void annotationsBySelector_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QStringList>("reached");
        QTest::addColumn<bool>("isWhatsapp");
        // Listed in text order, 10 before 5, to match the ORDER BY name of the check.
        QTest::newRow("record") << "pcrs/a/1" << QStringList { ev(10), ev(5) } << false;
        // This record belongs to call 8 alone, which is not annotatable, so nothing is reached and
        // the call returns false.
        QTest::newRow("record of a row not annotatable") << "pcrs/d/1" << QStringList {} << false;
        QTest::newRow("name not annotatable") << ev(8) << QStringList { ev(8) } << false;
        // Event 3 is the second message of its conversation. The annotation stays on the row that
        // was named and does not move to the first one.
        QTest::newRow("conversation") << ev(3) << QStringList { ev(3) } << true;
    }

    void annotationsBySelector()
    {
        QFETCH(QString, selector);
        QFETCH(QStringList, reached);
        QFETCH(bool, isWhatsapp);
        // Gives row 10 an annotation of its own, to show that new ones are appended.
        QVERIFY(f->exec(
            R"(UPDATE journal SET annotations = '{"annotations": [{"message": "own"}]}' WHERE name = 'events/event-10')"));
        // Preset to the wrong value, so only a write by the store can make the later comparison
        // pass.
        bool flag = !isWhatsapp;
        QCOMPARE(store->updateAnnotationsBySelector(selector, notes({ 0, 2 }), flag), !reached.isEmpty());
        // With no row reached the return value is all that is checked; the flag has no expected
        // value then.
        if (reached.isEmpty())
            return;
        QCOMPARE(flag, isWhatsapp);
        // Searches both tables for the second of the two notes, so a row reached by mistake in the
        // other table would also show up.
        QCOMPARE(db("SELECT name FROM journal WHERE annotations LIKE '%note 1%' UNION ALL SELECT name FROM "
                    "whatsapp WHERE content LIKE '%note 1%' ORDER BY name;"),
            reached);
        // The symbols were { 0, 2 }, so the last one, 2, becomes "last_symbol" beside the
        // untouched message.
        if (isWhatsapp) {
            QCOMPARE(db(QStringLiteral("SELECT json_extract(content, '$.msg'), json_extract(content, "
                                       "'$.last_symbol') FROM whatsapp WHERE name = '%1';")
                             .arg(selector)),
                QStringList({ "hello|2" }));
        } else if (reached.contains(ev(10))) {
            // Three entries: "own" followed by the two new ones.
            QCOMPARE(db("SELECT json_extract(annotations, '$.annotations[0].message'), "
                        "json_array_length(annotations, "
                        "'$.annotations') FROM journal WHERE name = 'events/event-10';"),
                QStringList({ "own|3" }));
        }
    }

    // Everything up to event 8 read at one time: calls 5 and 7 with a mark (10 lies after the limit
    // though "10" < "8" as text), 6 was read, 8 is not annotatable; Anna's conversation gets one
    // mark on its first row, Bob's read row stays as it was.
    void everythingUpToAnEventBecomesRead()
    {
        // The 123 milliseconds separate two precisions: the handled column stores whole seconds,
        // 1750000000, while the annotation keeps 1750000000123.
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(1750000000123);
        QVERIFY(store->updateAllUnhandledBeforeEventId(kColleague, ev(8), time));
        // The last column is empty where a row has no annotations, as for call 6, which keeps its
        // old time and gets no mark. The CAST sorts by number, since text order would put 10
        // first.
        QCOMPARE(
            db("SELECT name, handled, json_array_length(annotations, '$.annotations') FROM journal ORDER BY "
               "CAST(substr(name, 14) AS INT);"),
            QStringList(
                { "events/event-5|1750000000|1", "events/event-6|1600000000|", "events/event-7|1750000000|1",
                    "events/event-8|0|", "events/event-9|0|", "events/event-10|0|" }));
        // The mark's eventId is the limit, event 8, and not the event of the row that carries it.
        QCOMPARE(annotationsOf(ev(7)).value("annotations").toArray().first().toObject(),
            QJsonObject({ { "author", kColleague }, { "message", "Eve Fox marked this entry as read" },
                { "eventId", ev(8) }, { "timestamp", qint64(1750000000123) }, { "symbol", 0 } }));
        // The mark has symbol 0, so it leaves "last_symbol" out, as notes do.
        QCOMPARE(annotationsOf(ev(7)).contains("last_symbol"), false);
        // Message 3 becomes read without a mark because message 2 already carries the one for
        // their conversation. Messages 11 and 12 lie after the limit.
        QCOMPARE(db("SELECT name, handled, json_array_length(content, '$.annotations'), "
                    "json_extract(content, '$.msg') "
                    "FROM whatsapp ORDER BY CAST(substr(name, 14) AS INT);"),
            QStringList({ "events/event-2|1750000000|1|hello", "events/event-3|1750000000||hello",
                "events/event-4|1600000000||hello", "events/event-11|0||hello",
                "events/event-12|0||hello" }));
    }

    void authorOfTheReadMark_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("message");
        QTest::newRow("colleague") << kColleague << "Eve Fox marked this entry as read";
        // Without a roster entry the text falls back to "Someone", yet the given author is still
        // stored in the annotation.
        QTest::newRow("unknown user") << "users/user-99"
                                      << "Someone marked this entry as read";
    }

    void authorOfTheReadMark()
    {
        QFETCH(QString, author);
        QFETCH(QString, message);
        // Event 12 is the highest number in either table, so every unread row lies within the
        // limit.
        QVERIFY(store->updateAllUnhandledBeforeEventId(author, ev(12), QDateTime::currentDateTime()));
        // DISTINCT folds the marks of calls 5, 7, 9 and 10 into one line, which proves they are
        // identical. Call 6 is left out because it was read before and has no mark; it would add a
        // line of NULLs.
        QCOMPARE(
            db("SELECT DISTINCT json_extract(annotations, '$.annotations[0].message'), "
               "json_extract(annotations, "
               "'$.annotations[0].author') FROM journal WHERE annotatable = 1 AND name != 'events/event-6';"),
            QStringList({ message + "|" + author }));
        // Bob's conversation gets its mark on its first unread row.
        QCOMPARE(db("SELECT name FROM whatsapp WHERE json_extract(content, '$.annotations[0].message') IS "
                    "NOT NULL "
                    "ORDER BY CAST(substr(name, 14) AS INT);"),
            QStringList({ ev(2), ev(11), ev(12) }));
    }

    // A stored document that is no JSON object counts as empty: the note, annotation or read mark
    // replaces it, instead of failing every later write to the row.
    void unreadableDocumentsAreRewritten_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        // Selects the store method to call: "note", "annotation", or anything else for the read
        // mark.
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // Valid JSON but not an object, unlike "broken" below, which does not parse at all. Both
        // must be treated alike.
        QTest::newRow("array, note") << "journal" << ev(9) << "[1, 2]"
                                     << "note"
                                     << "$.notes[0].message"
                                     << "note 0";
        QTest::newRow("text, annotation") << "journal" << ev(7) << "broken"
                                          << "annotation"
                                          << "$.annotations[0].message"
                                          << "note 0";
        // The read mark rows need an unread event up to the limit of 8, or the store would not
        // touch them; call 5 qualifies.
        QTest::newRow("string, read mark") << "journal" << ev(5) << "\"read\""
                                           << "read mark"
                                           << "$.annotations[0].message"
                                           << "Eve Fox marked this entry as read";
        QTest::newRow("conversation, note") << "whatsapp" << ev(3) << "plain text"
                                            << "note"
                                            << "$.notes[0].message"
                                            << "note 0";
        // Event 2 is the first unread message of its conversation, the row on which the mark is
        // placed.
        QTest::newRow("conversation, read mark") << "whatsapp" << ev(2) << "null"
                                                 << "read mark"
                                                 << "$.annotations[0].message"
                                                 << "Eve Fox marked this entry as read";
    }

    void unreadableDocumentsAreRewritten()
    {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(QString, write);
        QFETCH(QString, path);
        QFETCH(QString, message);
        // The two tables keep their JSON document in differently named columns.
        const QString column = table == "journal" ? QStringLiteral("annotations") : QStringLiteral("content");
        // The stored text is put between single quotes unescaped, so a new data row must not
        // contain one.
        QVERIFY(f->exec(
            QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE name = '%4'").arg(table, column, stored, name)));
        bool isWhatsapp = false;
        if (write == "note")
            QVERIFY(store->updateNotesByEventId(name, notes({ 1 }), isWhatsapp));
        else if (write == "annotation")
            QVERIFY(store->updateAnnotationsBySelector(name, notes({ 1 }), isWhatsapp));
        else
            QVERIFY(store->updateAllUnhandledBeforeEventId(
                kColleague, ev(8), QDateTime::fromSecsSinceEpoch(1750000000)));
        // SQLite's JSON functions raise an error on malformed text, so a document left as it was
        // fails here too, either through that error or through a type other than "object".
        QCOMPARE(db(QStringLiteral("SELECT json_type(%1), json_extract(%1, '%2') FROM %3 WHERE name = '%4';")
                         .arg(column, path, table, name)),
            QStringList({ "object|" + message }));
    }

    void invalidLimitsChangeNothing_data()
    {
        QTest::addColumn<QString>("eventId");
        QTest::newRow("empty") << QString();
        // The usual prefix with no digits behind it.
        QTest::newRow("no number") << "events/event-";
        // Well formed, but 0 is not accepted as an event number.
        QTest::newRow("zero") << ev(0);
    }

    void invalidLimitsChangeNothing()
    {
        QFETCH(QString, eventId);
        QVERIFY(!store->updateAllUnhandledBeforeEventId(kColleague, eventId, QDateTime::currentDateTime()));
        // The two rows are call 6 and message 4, which init() stores as already read.
        QCOMPARE(
            db("SELECT (SELECT count(*) FROM journal WHERE handled > 0) + (SELECT count(*) FROM whatsapp "
               "WHERE handled > 0);"),
            QStringList({ "2" }));
    }

    void largeEventNumbersCompareAsNumbers()
    {
        // Puts one call just beyond a limit that does not fit into 32 bits. Compared as text, "7"
        // would be greater than "5000000000" and call 7 would wrongly stay unread.
        QVERIFY(f->exec("UPDATE journal SET name = 'events/event-5000000001' WHERE name = 'events/event-9'"));
        QVERIFY(
            store->updateAllUnhandledBeforeEventId(kColleague, ev(5000000000), QDateTime::currentDateTime()));
        // Calls 5, 7 and 10 are now read, and call 8 is filtered out as not annotatable, which
        // leaves the renamed one.
        QCOMPARE(db("SELECT name FROM journal WHERE handled <= 0 AND annotatable = 1;"),
            QStringList({ "events/event-5000000001" }));
    }

    // A failing journal pass undoes the WhatsApp pass of the same call.
    void failureStoresNothing()
    {
        // A temporary trigger exists only on the connection that creates it, so this works because
        // the store writes through the one used by exec(). ABORT undoes just the refused
        // statement; earlier updates vanish only if the store rolls back its transaction.
        QVERIFY(
            f->exec("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON journal WHEN NEW.name = 'events/event-7' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        // Kept in a variable and checked after the DROP, because a failing QVERIFY returns at once
        // and would leave the trigger in place for later tests.
        const bool written
            = store->updateAllUnhandledBeforeEventId(kColleague, ev(8), QDateTime::currentDateTime());
        QVERIFY(f->exec("DROP TRIGGER refuse"));
        QVERIFY(!written);
        // Again just call 6 and message 4: neither the messages up to the limit nor call 5 may
        // have stayed read.
        QCOMPARE(
            db("SELECT (SELECT count(*) FROM journal WHERE handled > 0) + (SELECT count(*) FROM whatsapp "
               "WHERE handled > 0);"),
            QStringList({ "2" }));
        // Looks at the documents separately, since a mark could remain even where handled was
        // reset.
        QCOMPARE(
            db("SELECT count(*) FROM whatsapp WHERE content LIKE '%annotations%';"), QStringList({ "0" }));
    }
};

// Generates main() and runs the private slots as tests. The class is defined in a source file, so
// its moc output has to be included below.
QTEST_MAIN(TestNoteStore)
#include "tst_notestore.moc"
