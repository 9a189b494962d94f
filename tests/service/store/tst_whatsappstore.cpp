// The WhatsApp store on a migrated temporary database: entries written through the store, notes
// written into their content, the conversation, the conversation list of the history with its
// filters and search, and the entries made from its rows.
#include "data/queue/TeamEntry.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/sqlmodel/SqlJournal.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "service/store/JournalStore.h"
#include "service/store/WhatsappStore.h"
#include "support/Sqlite3.h"
#include "support/StoreFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>

using data::WhatsappEntry;
using service::store::JournalStore;
using service::store::WhatsappStore;

namespace {

const QString kAccount = QStringLiteral("users/user-0");
const QString kTeam7 = QStringLiteral("queues/queue-7");
const QString kTeam8 = QStringLiteral("queues/queue-8");
const QString kAgent = QStringLiteral("queues/queue-7/agents/agent-3");

struct Row
{
    int number;
    qint64 time;
    QString source;
    QString target;
    QString phone;
    QString displayName;
    QString content;
    int handled = -1;
};

QString ev(int number)
{
    return QStringLiteral("events/event-%1").arg(number);
}

data::WhatsappEntryPtr entryOf(const Row& row)
{
    auto entry = WhatsappEntry::newShared();
    entry->setName(ev(row.number));
    entry->setSource(row.source);
    entry->setTarget(row.target);
    entry->setTime(QDateTime::fromSecsSinceEpoch(row.time));
    entry->setTimeNanos(row.number);
    entry->setNumber(row.phone);
    entry->setDisplayName(row.displayName);
    entry->setWamid(QStringLiteral("wamid.%1").arg(row.number));
    entry->setBody(row.content);
    entry->setHandled(row.handled);
    return entry;
}

QString msg(const char* text)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject { { "msg", QString::fromUtf8(text) } }).toJson());
}

// Anna writes to team 7 (and later to team 8), Bob and Carl to team 7; an agent answers Anna, and a
// message to Carl was not delivered.
const QList<Row> kRows = {
    { 1, 1000, kTeam7 + "/whatsapp", kTeam7, "+4930111", "Anna Berg", msg("Hello, I need an invoice") },
    { 2, 1010, kAgent, kTeam7 + "/whatsapp", "+4930111", "", msg("Sure, it is on its way"), 0 },
    { 3, 1020, kTeam7 + "/whatsapp", kTeam7, "+4930111", "Anna B.",
        R"({"file": {"objectName": "assets/asset-1", "displayName": "scan.pdf", "fileSize": "2048",
            "preview": "", "description": "the scan"}})" },
    { 4, 1005, kTeam7 + "/whatsapp", kTeam7, "+4989222", "Bob Stone", msg("Status of my order?") },
    { 5, 1030, kTeam8 + "/whatsapp", kTeam8, "+4930111", "Anna Berg", msg("Other team here"), 1700000001 },
    { 6, 1015, kAgent, kTeam7 + "/whatsapp", "+4940333", "",
        R"({"msg": "Message undelivered", "isErrorMsg": 1})", 1700000002 },
};

} // namespace

class TestWhatsappStore : public QObject
{
    Q_OBJECT

private:
    StoreFixture* f = nullptr;
    JournalStore* journal = nullptr;
    WhatsappStore* store = nullptr;

    static QStringList names(QSqlQuery query)
    {
        QStringList result;
        while (query.next())
            result << query.value(QStringLiteral("name")).toString().mid(13);
        return result;
    }

    QStringList db(const char* sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->dbPath(), QString::fromUtf8(sql), &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

    data::JournalAnnotationPtr note(int event, const QString& text,
        data::JournalAnnotation::NoteSymbol symbol, qint64 msecs, const QSharedPointer<data::Contact>& author)
    {
        auto annotation = data::JournalAnnotation::newShared(author);
        annotation->setText(text);
        annotation->setEventId(ev(event));
        annotation->setSymbol(symbol);
        annotation->setTime(QDateTime::fromMSecsSinceEpoch(msecs));
        return annotation;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        journal = new JournalStore;
        store = new WhatsappStore;
        f->registry.add(journal);
        f->registry.add(store);
        f->account()->setName(kAccount);
        f->start();
        f->account()->roster()->addItem(data::TeamEntry::newShared(kTeam7));
        f->account()->roster()->addItem(data::RosterUser::newShared(QStringLiteral("users/user-5")));
    }

    void cleanupTestCase() { delete f; }

    void init()
    {
        QVERIFY(f->exec(QStringLiteral("DELETE FROM whatsapp")));
        journal->setSelectedPredicate(QString());
        f->account()->journal()->resetFilter();
        QList<data::WhatsappEntryPtr> entries;
        for (const Row& row : kRows)
            entries << entryOf(row);
        QVERIFY(store->writeWhatsappEntries(entries));
        // A colleague's note on Anna's first message, newer than everything else.
        QVERIFY(store->updateNotesByEventId(ev(1),
            { note(101, "call back tomorrow", data::JournalAnnotation::Clock, 1040500,
                data::RosterUser::newShared(QStringLiteral("users/user-5"))) }));
    }

    // The indexes the conversation queries need are there once the store has opened the file, on
    // the table whatsapp, and a second pass over them (the next start) leaves them as they are.
    void indexExistsAfterOpening_data()
    {
        QTest::addColumn<QString>("index");
        QTest::newRow("a number's rows, newest first") << "Idx_whatsapp_number";
        QTest::newRow("the newest row of each conversation") << "Idx_whatsapp_conversation";
        QTest::newRow("the rows with notes") << "Idx_whatsapp_notes";
    }

    void indexExistsAfterOpening()
    {
        QFETCH(QString, index);
        const QByteArray sql
            = QString("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = '%1';")
                  .arg(index)
                  .toUtf8();
        QCOMPARE(db(sql.constData()), QStringList({ "whatsapp" }));
        // A statement that fails is logged as a warning.
        QTest::failOnWarning(QRegularExpression(".*"));
        store->createIndexes();
        QCOMPARE(db(sql.constData()), QStringList({ "whatsapp" }));
    }

    void writtenRowsAreInTheFile()
    {
        // The empty display name is stored as NULL; the conversation shows the newest name sent.
        QCOMPARE(
            db("SELECT name, source, target, time, timeNanos, ifnull(displayName, 'NULL'), number, handled, "
               "wamid FROM whatsapp WHERE name IN ('events/event-1', 'events/event-2') ORDER BY name;"),
            QStringList({ "events/event-1|queues/queue-7/whatsapp|queues/queue-7|1000|1|Anna "
                          "Berg|+4930111|-1|"
                          "wamid.1",
                "events/event-2|queues/queue-7/agents/agent-3|queues/queue-7/whatsapp|1010|2|NULL|+4930111|0|"
                "wamid.2" }));
        const data::WhatsappEntryPtr found = store->findWhatsappEntryByName(ev(2));
        QVERIFY(found);
        QCOMPARE(found->displayName(), QString("Anna Berg"));
        QCOMPARE(found->handled(), 0);
        QVERIFY(!store->findWhatsappEntryByName(ev(99)));

        // A name stored already keeps its row; an entry without number is skipped; both count as
        // written.
        Row again = kRows.first();
        again.content = msg("changed");
        again.handled = 5;
        Row noNumber { 7, 1100, kTeam7 + "/whatsapp", kTeam7, "", "Nobody", msg("x") };
        QVERIFY(store->writeWhatsappEntries({ entryOf(again), entryOf(noNumber) }));
        QCOMPARE(
            db("SELECT handled, json_extract(content, '$.msg'), json_extract(content, '$.notes[0].message') "
               "FROM whatsapp WHERE name = 'events/event-1';"),
            QStringList({ "-1|Hello, I need an invoice|call back tomorrow" }));
        QCOMPARE(db("SELECT count(*) FROM whatsapp;"), QStringList({ "6" }));
        QVERIFY(store->writeWhatsappEntries({}));

        // What the batch inserted is learnt once its transaction ended: neither the stored name
        // nor the refused entry, and nothing of a batch that rolled back.
        QStringList inserted;
        bool committed = false;
        const auto learn = [&](bool done, const QList<data::WhatsappEntryPtr>& entries) {
            committed = done;
            inserted.clear();
            for (const data::WhatsappEntryPtr& entry : entries)
                inserted << entry->name();
        };
        Row fresh { 8, 1200, kTeam7 + "/whatsapp", kTeam7, "+4940999", "Dora", msg("new") };
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("WhatsApp entry not stored.*events/event-7"));
        QVERIFY(store->writeWhatsappEntries({ entryOf(again), entryOf(noNumber), entryOf(fresh) }, learn));
        QVERIFY(committed);
        QCOMPARE(inserted, QStringList({ ev(8) }));
        QVERIFY(
            f->exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON whatsapp WHEN NEW.name = 'events/event-10' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        Row refused { 10, 1300, kTeam7 + "/whatsapp", kTeam7, "+4940999", "Dora", msg("no") };
        Row before { 9, 1290, kTeam7 + "/whatsapp", kTeam7, "+4940999", "Dora", msg("yes") };
        QVERIFY(!store->writeWhatsappEntries({ entryOf(before), entryOf(refused) }, learn));
        QVERIFY(f->exec("DROP TRIGGER refuse"));
        QVERIFY(!committed);
        QCOMPARE(db("SELECT count(*) FROM whatsapp WHERE name = 'events/event-9';"), QStringList({ "0" }));
    }

    // A file sent with a description is one item of its conversation, not two: the list names the
    // conversation once, newest first, with the description as its text.
    void fileWithDescriptionListedOnce()
    {
        const QString file = R"({"msg": "the contract", "file": {"objectName": "assets/asset-2", )"
                             R"("displayName": "contract.pdf", "fileSize": "100", "preview": "", )"
                             R"("description": "the contract"}})";
        QVERIFY(store->writeWhatsappEntries(
            { entryOf({ 30, 3000, kTeam8 + "/whatsapp", kTeam8, "+4977777", "Eve", msg("hi") }),
                entryOf({ 31, 3010, kTeam8 + "/whatsapp", kTeam8, "+4977777", "Eve", file }) }));
        AbstractFilterOptions options;
        options.showAll = options.showIncoming = true;
        options.teamName = kTeam8;
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList({ "31", "5" }));
        options.filter = QStringLiteral("Eve");
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList({ "31" }));
    }

    // Items of one conversation with equal times, two rows and a note on the older one written at
    // the same millisecond: still one line, the later event's.
    void equalTimesListedOnce()
    {
        QVERIFY(store->writeWhatsappEntries(
            { entryOf({ 40, 4000, kTeam8 + "/whatsapp", kTeam8, "+4966666", "Fay", msg("first") }),
                entryOf({ 41, 4000, kTeam8 + "/whatsapp", kTeam8, "+4966666", "Fay", msg("second") }) }));
        QVERIFY(store->updateNotesByEventId(ev(40),
            { note(140, "same time", data::JournalAnnotation::Note, 4000000,
                data::RosterUser::newShared(QStringLiteral("users/user-5"))) }));
        AbstractFilterOptions options;
        options.showAll = options.showIncoming = true;
        options.teamName = kTeam8;
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList({ "41", "5" }));
        options.teamName.clear();
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList({ "41", "1", "5", "6", "4" }));
    }

    // The list follows rows that go away or change: without its newest row a conversation shows
    // the one before, and a row whose message is emptied no longer counts as its newest.
    void listFollowsDeletedAndChangedRows()
    {
        QVERIFY(store->writeWhatsappEntries(
            { entryOf({ 50, 5000, kTeam8 + "/whatsapp", kTeam8, "+4955555", "Gus", msg("older") }),
                entryOf({ 51, 5010, kTeam8 + "/whatsapp", kTeam8, "+4955555", "Gus", msg("newer") }),
                entryOf({ 52, 5020, kTeam8 + "/whatsapp", kTeam8, "+4955555", "Gus", msg("newest") }) }));
        AbstractFilterOptions options;
        options.showAll = options.showIncoming = true;
        options.teamName = kTeam8;
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList({ "52", "5" }));
        QVERIFY(f->exec(QStringLiteral("DELETE FROM whatsapp WHERE name = '%1'").arg(ev(52))));
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList({ "51", "5" }));
        QVERIFY(f->exec(
            QStringLiteral(R"(UPDATE whatsapp SET content = '{"msg": ""}' WHERE name = '%1')").arg(ev(51))));
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList({ "50", "5" }));
    }

    // A search finds a row by its message and notes as they are now: a changed message is found by its
    // new words only, a note once it is written, a deleted row no more; and every word has to be in the
    // message or in one note, not some words in each.
    void searchFollowsChangedRows()
    {
        QVERIFY(store->writeWhatsappEntries(
            { entryOf({ 60, 6000, kTeam8 + "/whatsapp", kTeam8, "+4977777", "Hal", msg("apricot") }) }));
        AbstractFilterOptions options;
        options.showAll = options.showIncoming = true;
        options.filter = QStringLiteral("apricot");
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList({ "60" }));
        QVERIFY(
            f->exec(QStringLiteral(R"(UPDATE whatsapp SET content = '{"msg": "banana"}' WHERE name = '%1')")
                        .arg(ev(60))));
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList());
        options.filter = QStringLiteral("banana");
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList({ "60" }));
        options.filter = QStringLiteral("cherry pie");
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList());
        QVERIFY(store->updateNotesByEventId(ev(60),
            { note(160, "cherry pie", data::JournalAnnotation::Note, 6000500,
                data::RosterUser::newShared(QStringLiteral("users/user-5"))) }));
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList({ "60" }));
        options.filter = QStringLiteral("banana cherry");
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList());
        QVERIFY(f->exec(QStringLiteral("DELETE FROM whatsapp WHERE name = '%1'").arg(ev(60))));
        options.filter = QStringLiteral("banana");
        QCOMPARE(names(store->selectQueryWithFilter(options)), QStringList());
        QCOMPARE(
            db("SELECT count(*) FROM whatsapp_text WHERE name = 'events/event-60';"), QStringList({ "0" }));
    }

    void failedInsertFailsTheBatch()
    {
        QVERIFY(
            f->exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON whatsapp WHEN NEW.name = 'events/event-21' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        const bool written = store->writeWhatsappEntries(
            { entryOf({ 20, 2000, kTeam7 + "/whatsapp", kTeam7, "+491", "A", msg("a") }),
                entryOf({ 21, 2001, kTeam7 + "/whatsapp", kTeam7, "+491", "A", msg("b") }) });
        QVERIFY(f->exec("DROP TRIGGER refuse"));
        QVERIFY(!written);
        QCOMPARE(db("SELECT count(*) FROM whatsapp WHERE name = 'events/event-20';"), QStringList({ "0" }));
    }

    void handledUpdates()
    {
        QVERIFY(store->updateHandledByEventId(ev(1), 1700000500));
        QVERIFY(store->updateHandledByEventId(ev(5), -1));
        QCOMPARE(
            db("SELECT handled FROM whatsapp WHERE name IN ('events/event-1', 'events/event-5') ORDER BY "
               "name;"),
            QStringList({ "1700000500", "-1" }));
        QVERIFY(store->updateHandledByEventId(ev(99), 1));
        QVERIFY(!store->updateHandledByEventId(QString(), 1));
    }

    void localFileOfADownload()
    {
        QVERIFY(store->addLocalFileToFileJson(ev(3), "/home/u/Downloads/scan.pdf"));
        QCOMPARE(db("SELECT json_extract(content, '$.file.localFile'), json_extract(content, "
                    "'$.file.displayName') "
                    "FROM whatsapp WHERE name = 'events/event-3';"),
            QStringList({ "/home/u/Downloads/scan.pdf|scan.pdf" }));
        // A message without attachment gets a file object holding only the path.
        QVERIFY(store->addLocalFileToFileJson(ev(4), "/tmp/x"));
        QCOMPARE(
            db("SELECT json(json_extract(content, '$.file')), json_extract(content, '$.msg') FROM whatsapp "
               "WHERE name = 'events/event-4';"),
            QStringList({ R"({"localFile":"/tmp/x"}|Status of my order?)" }));
        QVERIFY(!store->addLocalFileToFileJson(ev(99), "/tmp/x"));
        QVERIFY(!store->addLocalFileToFileJson(ev(3), QString()));
        QVERIFY(f->exec("UPDATE whatsapp SET content = 'not json' WHERE name = 'events/event-5'"));
        QVERIFY(!store->addLocalFileToFileJson(ev(5), "/tmp/x"));
    }

    // Notes land next to the message members; the conversation reads them back as rows of their
    // own, with the annotations that carry a symbol.
    void notesInContentAndTheConversation()
    {
        QCOMPARE(
            db("SELECT json_extract(content, '$.msg'), json_extract(content, '$.last_symbol'), "
               "json_extract(content, '$.notes[0].author'), json_extract(content, '$.notes[0].timestamp'), "
               "json_extract(content, '$.notes[0].eventId') FROM whatsapp WHERE name = 'events/event-1';"),
            QStringList({ "Hello, I need an invoice|3|users/user-5|1040500|events/event-101" }));
        // A note without symbol leaves the last symbol; an empty list writes nothing.
        QVERIFY(store->updateNotesByEventId(ev(1),
            { note(102, "second", data::JournalAnnotation::None, 1041000, f->account()->sharedFromThis()) }));
        QVERIFY(store->updateNotesByEventId(ev(1), {}));
        QCOMPARE(
            db("SELECT json_array_length(content, '$.notes'), json_extract(content, '$.last_symbol') FROM "
               "whatsapp WHERE name = 'events/event-1';"),
            QStringList({ "2|3" }));
        QVERIFY(
            store->updateNotesByEventId(ev(99), { note(103, "x", data::JournalAnnotation::Note, 1, {}) }));
        QVERIFY(f->exec("UPDATE whatsapp SET content = 'not json' WHERE name = 'events/event-5'"));
        QVERIFY(
            !store->updateNotesByEventId(ev(5), { note(104, "x", data::JournalAnnotation::Note, 1, {}) }));
        QVERIFY(f->exec(
            "UPDATE whatsapp SET content = '{\"msg\": \"Other team here\"}' WHERE name = 'events/event-5'"));

        // Annotations: one with a symbol is shown, one without is not; the newest is the last handling.
        QVERIFY(f->exec(R"(UPDATE whatsapp SET content = json_set(content, '$.annotations', json('[
            {"author": "users/user-5", "message": "marked read", "symbol": 0, "timestamp": 1011000, "eventId": "events/event-201"},
            {"author": "users/user-5", "message": "flagged", "symbol": 2, "timestamp": 1012250, "eventId": "events/event-202"}]'))
            WHERE name = 'events/event-2')"));
        QSqlQuery conversation = store->selectAllByNumber("+4930111", kTeam7);
        QVERIFY2(conversation.isActive(), qPrintable(store->lastQueryError().text()));
        QStringList rows;
        QList<data::WhatsappEntryPtr> entries;
        while (conversation.next()) {
            entries << WhatsappEntry::fromRecord(conversation.record(), f->account());
            rows << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(conversation.value("name").toString().mid(13),
                            conversation.value("time").toString(), conversation.value("timeNanos").toString(),
                            conversation.value("type").toString(), conversation.value("message").toString());
        }
        QCOMPARE(rows,
            QStringList({ "1|1000|1|0|Hello, I need an invoice", "2|1010|2|0|Sure, it is on its way",
                "202|1012|250000000|2|flagged", "3|1020|3|0|", "101|1040|500000000|1|call back tomorrow",
                "102|1041|0|1|second" }));
        QCOMPARE(entries.at(1)->lastHandled(), QString("flagged"));
        QCOMPARE(entries.at(1)->symbol(), data::JournalAnnotation::Whatsapp);
        QCOMPARE(entries.at(4)->type(), WhatsappEntry::Note);
        QCOMPARE(entries.at(4)->symbol(), data::JournalAnnotation::Clock);
        QVERIFY(entries.at(4)->sender());
        QCOMPARE(entries.at(4)->sender()->name(), QString("users/user-5"));
        QCOMPARE(entries.at(5)->sender(), f->account()->sharedFromThis().staticCast<data::Contact>());
        QCOMPARE(entries.at(3)->fileDisplayName(), QString("scan.pdf"));
        QVERIFY(entries.at(3)->hasFile());
        QVERIFY(entries.at(0)->team());
        QCOMPARE(entries.at(0)->team()->name(), kTeam7);

        // Without team the rows of the number whatever their team; an error entry has type 3 and Meta
        // as sender.
        QCOMPARE(names(store->selectAllByNumber("+4930111", QString())).size(), 7);
        QSqlQuery carl = store->selectAllByNumber("+4940333", kTeam7);
        QVERIFY(carl.next());
        const data::WhatsappEntryPtr error = WhatsappEntry::fromRecord(carl.record(), f->account());
        QCOMPARE(error->type(), WhatsappEntry::Error);
        QCOMPARE(error->sender()->name(), QString("meta/system"));
    }

    void newestMessageAndTime()
    {
        QCOMPARE(store->latestMessageByNumber("+4930111", kTeam7), QString("Sure, it is on its way"));
        QCOMPARE(store->latestMessageByNumber("+4930111", kTeam8), QString("Other team here"));
        QCOMPARE(store->latestMessageByNumber("+4930111", QString()), QString());
        QCOMPARE(store->latestTimestamp("+4930111", kTeam7), 1020);
        QCOMPARE(store->latestTimestamp("+4999", kTeam7), -1);
    }

    void valuesAreBoundNotWritten()
    {
        const QString odd = QStringLiteral("queues/queue-7' OR '1'='1");
        QSqlQuery conversation = store->selectAllByNumber("+4930111", odd);
        QVERIFY(conversation.isActive());
        QVERIFY(names(std::move(conversation)).isEmpty());
        QCOMPARE(store->latestMessageByNumber("+4930111", odd), QString());
        AbstractFilterOptions options;
        options.showAll = true;
        options.teamName = odd;
        options.filter = QStringLiteral("it's");
        QSqlQuery list = store->selectQueryWithFilter(options);
        QVERIFY(list.isActive());
        QVERIFY(names(std::move(list)).isEmpty());
    }

    void conversationList_data()
    {
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("incoming");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("newest of each conversation") << ""
                                                     << ""
                                                     << "" << true << QStringList { "1", "5", "6", "4" };
        QTest::newRow("team 7") << "" << kTeam7 << "" << true << QStringList { "1", "6", "4" };
        QTest::newRow("team 8") << "" << kTeam8 << "" << true << QStringList { "5" };
        QTest::newRow("team without messages") << ""
                                               << "queues/queue-9"
                                               << "" << true << QStringList {};
        QTest::newRow("unread") << "type:unread"
                                << ""
                                << "" << true << QStringList { "1", "4" };
        QTest::newRow("note symbol") << "type:clock"
                                     << ""
                                     << "" << true << QStringList { "1" };
        QTest::newRow("quick filter whatsapp") << "type:whatsapp"
                                               << ""
                                               << "" << true << QStringList { "1", "5", "6", "4" };
        QTest::newRow("outgoing only") << ""
                                       << ""
                                       << "" << false << QStringList { "6" };
        QTest::newRow("display name") << ""
                                      << ""
                                      << "bob" << true << QStringList { "4" };
        QTest::newRow("newest display name of any team") << ""
                                                         << ""
                                                         << "anna berg" << true << QStringList { "1", "5" };
        QTest::newRow("message words") << ""
                                       << ""
                                       << "order status" << true << QStringList { "4" };
        QTest::newRow("message") << ""
                                 << ""
                                 << "invoice" << true << QStringList { "1" };
        QTest::newRow("note") << ""
                              << ""
                              << "tomorrow" << true << QStringList { "1" };
        QTest::newRow("number with separators") << ""
                                                << ""
                                                << "4989-222" << true << QStringList { "4" };
        QTest::newRow("number as the client shows it") << ""
                                                       << ""
                                                       << "+49 89 222" << true << QStringList { "4" };
        QTest::newRow("number with its trunk zero") << ""
                                                    << ""
                                                    << "+49 (0)89 222" << true << QStringList { "4" };
        QTest::newRow("number with its international prefix")
            << ""
            << ""
            << "0049 30 111" << true << QStringList { "1", "5" };
        QTest::newRow("search stays in the team") << "" << kTeam8 << "invoice" << true << QStringList {};
        QTest::newRow("separators alone") << ""
                                          << ""
                                          << "-- /" << true << QStringList { "1", "5", "6", "4" };
        QTest::newRow("quote is data") << ""
                                       << ""
                                       << "o'brien" << true << QStringList {};
    }

    void conversationList()
    {
        QFETCH(QString, predicate);
        QFETCH(QString, team);
        QFETCH(QString, filter);
        QFETCH(bool, incoming);
        QFETCH(QStringList, expected);
        journal->setSelectedPredicate(predicate);
        AbstractFilterOptions options;
        options.showAll = incoming;
        options.showIncoming = incoming;
        options.showOutgoing = options.showMissed = options.showAccepted = true;
        options.showInternal = options.showExternal = options.showSystemCalls = true;
        options.teamName = team;
        options.filter = filter;
        QSqlQuery query = store->selectQueryWithFilter(options);
        QVERIFY2(query.isActive(), qPrintable(store->lastQueryError().text()));
        QCOMPARE(names(std::move(query)), expected);
    }

    // The list's rows become journal entries with the WhatsApp text of their newest item.
    void listRowsAsJournalEntries()
    {
        AbstractFilterOptions options;
        options.showAll = true;
        QSqlQuery query = store->selectQueryWithFilter(options);
        QStringList texts;
        while (query.next()) {
            const data::JournalEntryPtr entry = data::JournalEntry::fromRecord(query.record(), f->account());
            QCOMPARE(entry->sourceType(), data::JournalEntry::SourceType::Whatsapp);
            texts << entry->whatsappMessage() + "|" + entry->displayName();
        }
        QCOMPARE(texts,
            QStringList({ "call back tomorrow|Anna Berg", "Other team here|Anna Berg", "Message undelivered|",
                "Status of my order?|Bob Stone" }));
        // An attachment as the newest item reads as a file.
        QVERIFY(f->exec(
            "UPDATE whatsapp SET content = json_remove(content, '$.notes') WHERE name = 'events/event-1'"));
        options.teamName = kTeam7;
        query = store->selectQueryWithFilter(options);
        QVERIFY(query.next());
        QCOMPARE(data::JournalEntry::fromRecord(query.record(), f->account())->whatsappMessage(),
            QString("Sent a file"));
    }

    void unhandledEntries()
    {
        // In no particular order: each of them is marked.
        const auto unhandled = [this](const QString& number, const QString& team) {
            QStringList names = store->findAllUnhandled(number, team);
            names.sort();
            return names;
        };
        QCOMPARE(unhandled(QString(), QString()), QStringList({ ev(1), ev(2), ev(3), ev(4) }));
        QCOMPARE(unhandled("+4930111", kTeam7), QStringList({ ev(1), ev(2), ev(3) }));
        QCOMPARE(unhandled("+4930111", kTeam8), QStringList());
        // Under the filter of the account's list: outgoing only leaves the agent's message.
        f->account()->journal()->setDirectionIndex(1);
        QCOMPARE(unhandled(QString(), QString()), QStringList({ ev(2) }));
        f->account()->journal()->resetFilter();
        journal->setSelectedPredicate("type:clock");
        QCOMPARE(unhandled(QString(), QString()), QStringList({ ev(1) }));
    }

    // A team's unread conversations count the messages to the team itself under the team list's
    // filter; the team's name is matched as it stands.
    void unreadMessagesOfATeam_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<bool>("showIncoming");
        QTest::addColumn<int>("expected");

        QTest::newRow("messages to the team") << kTeam7 << true << 3;
        QTest::newRow("read messages of another team") << kTeam8 << true << 0;
        QTest::newRow("outgoing only") << kTeam7 << false << 0;
        QTest::newRow("a wildcard is no wildcard") << QStringLiteral("queues/queue-_") << true << 0;
        QTest::newRow("a percent sign is no pattern") << QStringLiteral("queues/queue-%") << true << 0;
    }

    void unreadMessagesOfATeam()
    {
        QFETCH(QString, team);
        QFETCH(bool, showIncoming);
        QFETCH(int, expected);
        AbstractFilterOptions options;
        options.teamName = team;
        options.showAll = showIncoming;
        options.showIncoming = showIncoming;
        options.showOutgoing = options.showMissed = options.showAccepted = options.showInternal = true;
        options.showExternal = options.showSystemCalls = options.showAllTeamCalls = true;
        QCOMPARE(journal->unreadMessagesForTeamWithFilter(options), expected);
    }

    // Entries made from rows: the derived properties and the notifying setters.
    void entryFromRecord_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("outbound");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QString>("previewStart");
        QTest::addColumn<QString>("team");

        QTest::newRow("from the customer")
            << kTeam7 + "/whatsapp" << kTeam7 << "" << false << false << "" << kTeam7;
        QTest::newRow("colleague's, team by conversation target")
            << "users/user-5" << kTeam7 + "/whatsapp/tel-4930111"
            << "" << true << false << "" << kTeam7;
        QTest::newRow("file card") << kAgent << kTeam7 + "/whatsapp"
                                   << R"({"displayName": "a.pdf", "preview": "", "fileSize": "10"})" << true
                                   << true << "" << kTeam7;
        QTest::newRow("image") << kAgent << "users/user-3"
                               << R"({"displayName": "a.jpg", "preview": "AAAA"})" << true << false
                               << "data:image/jpeg;base64,AAAA"
                               << "";
    }

    void entryFromRecord()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, file);
        QFETCH(bool, outbound);
        QFETCH(bool, hasFile);
        QFETCH(QString, previewStart);
        QFETCH(QString, team);
        QSqlRecord record;
        for (const char* column : { "name", "source", "target", "file" })
            record.append(QSqlField(QLatin1String(column), QMetaType(QMetaType::QString)));
        record.setValue("name", ev(1));
        record.setValue("source", source);
        record.setValue("target", target);
        record.setValue("file", file.isEmpty() ? QVariant() : QVariant(file));
        const data::WhatsappEntryPtr entry = WhatsappEntry::fromRecord(record, f->account());
        QVERIFY(entry);
        QCOMPARE(entry->outbound(), outbound);
        QCOMPARE(entry->hasFile(), hasFile);
        QCOMPARE(entry->preview(), previewStart);
        QCOMPARE(entry->team() ? entry->team()->name() : QString(), team);
        QVERIFY(!entry->fileIsAvailableOffline());
        QVERIFY(!WhatsappEntry::fromRecord(QSqlRecord(), f->account()));
    }

    void settersNotifyChangesOnly()
    {
        const data::WhatsappEntryPtr entry = WhatsappEntry::newShared();
        QCOMPARE(entry->handled(), -1);
        QSignalSpy handled(entry.data(), &WhatsappEntry::handledChanged);
        QSignalSpy name(entry.data(), &WhatsappEntry::displayNameChanged);
        QSignalSpy local(entry.data(), &WhatsappEntry::localFileChanged);
        QSignalSpy offline(entry.data(), &WhatsappEntry::fileIsAvailableOfflineChanged);
        entry->setHandled(-1);
        entry->setDisplayName(QStringLiteral(""));
        QCOMPARE(handled.size(), 0);
        QCOMPARE(name.size(), 0);
        QVERIFY(entry->displayName().isNull());
        entry->setLocalFile("/tmp/a");
        entry->setLocalFile("/tmp/a");
        QCOMPARE(local.size(), 1);
        QCOMPARE(offline.size(), 1);
        QVERIFY(entry->fileIsAvailableOffline());
    }
};

QTEST_MAIN(TestWhatsappStore)
#include "tst_whatsappstore.moc"
