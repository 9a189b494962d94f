/*
 * Runs the journal store against a migrated SQLite file and checks which rows its lists, searches,
 * counters, updates and purges touch. Before each test and each data row, init() empties the
 * journal and roster tables and writes kRows through the store, so an expected list is a list of
 * row numbers, newest first. Lists come from filter options plus a predicate kept in the store;
 * searches take a text alone. The last tests put the account's journal model on top: it asks for a
 * query by signal and the test answers with the one the store builds. Fixture, store and model
 * live through the whole run, so what a test changes in them has to be put back.
 */
#include "data/journal/JournalAnnotationListModel.h"
#include "data/journal/JournalEntry.h"
#include "data/label/LabelListModel.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/sqlmodel/JournalFilterModel.h"
#include "data/sqlmodel/SqlJournal.h"
#include "service/store/JournalStore.h"
#include "support/Sqlite3.h"
#include "support/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlRecord>

using data::JournalEntry;
using service::store::JournalStore;

namespace {

// Stands for the own user: initTestCase() gives this name to the fixture's account, and the rows
// use it as source or target.
const QString kAccount = QStringLiteral("users/user-0");
// Prefix of the team's agents and voicemail boxes as well, so a row whose target is
// queues/queue-7/agents/agent-3 also counts as the team's.
const QString kTeam = QStringLiteral("queues/queue-7");

// The rows are written as positional lists, so a field inserted or moved here silently shifts the
// values in kRows and in the tests. New fields belong at the end, with a default.
struct Row
{
    // Gives the entry both its name and its time: row 3 is events/event-3 at 1700000003. A higher
    // number is therefore a newer entry, which the expected orders rely on.
    int number;
    QString source;
    QString target;
    QString displayName;
    QString phone;
    // 1 in the rows the tests expect as accepted, 2 in rows 1 and 4, the two expected as missed.
    int result = 1;
    bool inbound = true;
    // 0 means unread; rows 2 and 3 carry a time in seconds here and are missing from the unread
    // lists and counts.
    int handled = 0;
    // False in row 8 alone. That row is unhandled, yet it is not counted as unread and does not
    // take an update by record.
    bool annotatable = true;
    QString record = QString();
    // Set to 4 in row 6 alone, the row expected to go when faxes are switched off.
    int via = 0;
    // Set to 1 in row 7 alone, the entry whose target is a voicemail box.
    int resultDetails = 0;
    bool cce = false;
};

// The prefix is 13 characters long, and numbers() and the model tests cut exactly that many. A
// changed prefix needs a changed cut.
QString ev(int number)
{
    return QStringLiteral("events/event-%1").arg(number);
}

// Builds the entry with the setters, so that a row passes through the store's own writing code.
// For the target users/user-0/voicemails/voicemail-1 the voicemail id becomes voicemail-1, the
// part after the last slash.
data::JournalEntryPtr entryOf(const Row& row)
{
    auto entry = JournalEntry::newShared();
    entry->setName(ev(row.number));
    entry->setSource(row.source);
    entry->setTarget(row.target);
    entry->setDisplayName(row.displayName);
    entry->setNumber(row.phone);
    entry->setResult(row.result);
    entry->setInbound(row.inbound);
    entry->setHandled(row.handled);
    entry->setAnnotatable(row.annotatable);
    entry->setRecord(row.record);
    entry->setVia(row.via);
    entry->setResultDetails(row.resultDetails);
    entry->setCallCompletedElsewhere(row.cce);
    // The voicemail box's entry carries its message.
    if (row.target.contains(QLatin1String("/voicemails/")))
        entry->setVoicemailId(row.target.section(QLatin1Char('/'), -1));
    // Seconds, one apart per row number, so no two rows of kRows share a time and the order by
    // time is unambiguous.
    entry->setTimestamp(1700000000 + row.number);
    return entry;
}

// A small history: calls of the user and of a team, a system call, a fax, a voicemail, internal
// and external, read and unread.
const QList<Row> kRows = {
    { 1, "trunks/trunk-1", kAccount, "Anna Berg", "+4930111", 2 },
    { 2, kAccount, "trunks/trunk-1", "Carl Dahl", "+4930222", 1, false, 1700000100 },
    { 3, "users/user-5", kAccount, "Eve Fox", "", 1, true, 1700000200 },
    { 4, "trunks/trunk-1", kTeam, "Gil Hart", "+4989333", 2 },
    { 5, "extensions/unknown", kAccount, "", "", 1 },
    { 6, "trunks/trunk-1", kAccount, "Fax Ltd", "+4940444", 1, true, 0, true, QString(), 4 },
    { 7, "trunks/trunk-1", kAccount + "/voicemails/voicemail-1", "Ida Jung", "+4940555", 1, true, 0, true,
        QString(), 0, 1 },
    { 8, "trunks/trunk-1", kTeam + "/agents/agent-3", "Kai Lenz", "+4940666", 1, true, 0, false },
};

} // namespace

// The journal store on a migrated temporary database, filled through the store itself.
class TestJournalStore : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase(). init() restores the tables and the predicate; anything else
    // a test sets, such as the day limit or a connection to the account's model, the test undoes
    // itself.
    StoreFixture* f = nullptr;
    JournalStore* store = nullptr;

    // Reads the query to its end, in the order of its rows. An inactive query yields an empty list
    // just as one without rows does, so tests that expect nothing check isActive() first where the
    // difference matters.
    QStringList names(QSqlQuery query)
    {
        QStringList result;
        while (query.next())
            result << query.value(QStringLiteral("name")).toString();
        return result;
    }

    // Shortens names for comparison: events/event-31 becomes 31.
    QStringList numbers(const QStringList& names)
    {
        QStringList result;
        for (const QString& name : names)
            result << name.mid(13);
        return result;
    }

    // Options that hold no entry back by its kind, so that a text, a team or the store's predicate
    // set on top decides the result.
    AbstractFilterOptions all()
    {
        AbstractFilterOptions options;
        options.showAll = true;
        return options;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        store = new JournalStore;
        f->registry.add(store);
        f->account()->setName(kAccount);
        f->start();
    }

    void cleanupTestCase() { delete f; }

    // Runs before each data row too. Clearing the roster table matters beyond the roster tests: a
    // team row left by teamNameOfAnEntry() would give row 8 a team name that
    // listModelOverTheStore() expects to be empty.
    void init()
    {
        QVERIFY(f->exec(QStringLiteral("DELETE FROM journal")));
        QVERIFY(f->exec(QStringLiteral("DELETE FROM roster")));
        // The predicate is kept in the store, not in the options, so one set by an earlier test
        // would go on narrowing the lists of the next.
        store->setSelectedPredicate(QString());
        QList<data::JournalEntryPtr> entries;
        for (const Row& row : kRows)
            entries << entryOf(row);
        // Goes through the batch write, so a failure there stops each test here, before its own
        // checks.
        QVERIFY(store->writeJournalEntries(entries));
    }

    void indexesExistAfterOpening()
    {
        // Looks the indexes up by name in SQLite's schema table, so renaming one in a migration
        // fails here.
        for (const char* index : { "Idx_journal_time", "Idx_journal_record", "Idx_journal_unread" })
            QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'")
                                   .arg(QLatin1String(index)))
                         .toInt(),
                1);
    }

    // Reads back with the sqlite3 program instead of the store's connection, so uncommitted rows
    // would not be seen. The labels column is a JSON object keyed by display name: the label
    // Priority with the text "high" is found at $.Priority.val.
    void writtenRowsAreInTheFile()
    {
        auto entry = entryOf({ 20, "trunks/trunk-1", kAccount, "Otto", "+4930999" });
        entry->labelList()->addLabel(data::Label::newShared("labels/label-3", "Priority", "high", 1, true));
        QVERIFY(store->writeJournalEntry(entry));
        // The same name again changes nothing and still counts as written.
        auto again = entryOf({ 20, "x", "y", "Changed", "" });
        // The call reports success, but the row read below still says Otto: the first write of a
        // name wins.
        QVERIFY(store->writeJournalEntry(again));
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->dbPath(),
            "SELECT name, source, displayName, number, json_extract(labels, '$.Priority.val'), "
            "json_extract(labels, '$.Priority.v') FROM journal WHERE name = 'events/event-20';",
            &ok);
        QVERIFY(ok);
        QCOMPARE(rows, QStringList({ "events/event-20|trunks/trunk-1|Otto|+4930999|high|1" }));
        // An entry without labels gets an empty object and not NULL, which gives later label
        // updates an object to work on.
        QCOMPARE(
            f->scalar("SELECT labels FROM journal WHERE name = 'events/event-1'").toString(), QString("{}"));
    }

    // A temporary trigger refuses the second of three inserts. ABORT undoes just the failing
    // statement, so event-30, inserted before it, is gone only if the store rolls back the whole
    // batch.
    void failedWriteFailsTheBatch()
    {
        // A temporary trigger acts only on the connection that created it, so this relies on
        // f->exec() using the store's connection.
        QVERIFY(
            f->exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON journal WHEN NEW.name = 'events/event-31' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        QList<data::JournalEntryPtr> batch { entryOf({ 30, "a", kAccount, "A", "" }),
            entryOf({ 31, "b", kAccount, "B", "" }), entryOf({ 32, "c", kAccount, "C", "" }) };
        // The result is kept and checked after the trigger is dropped. QVERIFY leaves the function
        // when it fails, and the trigger would otherwise stay for the tests that follow.
        const bool written = store->writeJournalEntries(batch);
        QVERIFY(f->exec("DROP TRIGGER refuse"));
        QVERIFY(!written);
        QCOMPARE(
            f->scalar("SELECT count(*) FROM journal WHERE name IN ('events/event-30', 'events/event-32')")
                .toInt(),
            0);
        // An entry without name is skipped; the rest of the batch is stored.
        batch = { entryOf({ 33, "a", kAccount, "A", "" }), JournalEntry::newShared() };
        QVERIFY(store->writeJournalEntries(batch));
        QCOMPARE(f->scalar("SELECT count(*) FROM journal WHERE name = 'events/event-33'").toInt(), 1);
    }

    // Events 1 and 8 share a record but differ in annotatable: the update by record changes event
    // 1 to 1700009999 and leaves event 8 at 0, while the update by name then sets event 8 to 5.
    void handledUpdates()
    {
        QVERIFY(f->exec(
            "UPDATE journal SET record = 'pcrs/c1/1' WHERE name IN ('events/event-1', 'events/event-8')"));
        QVERIFY(store->updateHandledByRecord("pcrs/c1/1", 1700009999));
        // Only annotatable rows take the record's update; by name any row.
        QCOMPARE(f->rows("SELECT name, handled FROM journal WHERE record = 'pcrs/c1/1' ORDER BY name"),
            QStringList({ "events/event-1|1700009999", "events/event-8|0" }));
        QVERIFY(store->updateHandledByEventId(ev(8), 5));
        QCOMPARE(f->scalar("SELECT handled FROM journal WHERE name = 'events/event-8'").toInt(), 5);
        // An empty record counts as a failed call. The entries of kRows have no record, so it must
        // not be taken as a value to match them by.
        QVERIFY(!store->updateHandledByRecord(QString(), 1));
    }

    // Columns are the store's predicate, the typed text, the switches turned off and the row
    // numbers expected, newest first. "*" stands for showAll.
    void filteredList_data()
    {
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("expected");

        // flags: letters of the switches that are OFF (i incoming, o outgoing, m missed, a accepted,
        // I internal, E external, c completed elsewhere, v voicemails, t transferred, s system, f fax).
        QTest::newRow("everything") << ""
                                    << ""
                                    << "*" << QStringList { "8", "7", "6", "5", "4", "3", "2", "1" };
        // Drops row 5, whose source is extensions/unknown, row 6, the fax, and row 7, the
        // voicemail.
        QTest::newRow("no system calls, faxes, voicemails")
            << ""
            << ""
            << "sfv" << QStringList { "8", "4", "3", "2", "1" };
        QTest::newRow("missed only") << ""
                                     << ""
                                     << "a" << QStringList { "4", "1" };
        QTest::newRow("outgoing only") << ""
                                       << ""
                                       << "i" << QStringList { "2" };
        // Rows 3 and 5 are the two with a trunk neither as source nor as target.
        QTest::newRow("internal only") << ""
                                       << ""
                                       << "E" << QStringList { "5", "3" };
        QTest::newRow("external only") << ""
                                       << ""
                                       << "I" << QStringList { "8", "7", "6", "4", "2", "1" };
        // With both kinds off the pair sets no limit, instead of leaving an empty list.
        QTest::newRow("both kinds off shows both")
            << ""
            << ""
            << "IE" << QStringList { "8", "7", "6", "5", "4", "3", "2", "1" };
        // The predicate replaces the switches: with six of them off, the unhandled rows are still
        // listed. Rows 2 and 3 are missing as handled, row 8 as not annotatable.
        QTest::newRow("quick filter unread wins over switches")
            << "type:unread"
            << ""
            << "iomaIE" << QStringList { "7", "6", "5", "4", "1" };
        QTest::newRow("quick filter whatsapp: no calls") << "type:whatsapp"
                                                         << ""
                                                         << "" << QStringList {};
        QTest::newRow("quick filter voicemail") << "type:voicemail"
                                                << ""
                                                << "*" << QStringList { "7" };
        QTest::newRow("name token") << ""
                                    << "berg"
                                    << "*" << QStringList { "1" };
        // The text is split into "anna" and "b", and an entry has to match both; Anna Berg does.
        QTest::newRow("two tokens in one name") << ""
                                                << "anna b"
                                                << "*" << QStringList { "1" };
        QTest::newRow("number with separators") << ""
                                                << "4989-333"
                                                << "*" << QStringList { "4" };
        // "dahl" has no digits. Were it compared as an empty number, it would also bring in rows 3
        // and 5, whose number is empty.
        QTest::newRow("a name does not list entries without number") << ""
                                                                     << "dahl"
                                                                     << "*" << QStringList { "2" };
        // "--" leaves no token, so the text sets no limit and the result equals that of the
        // switches alone. The search in search_data() treats the same text the other way and finds
        // nothing.
        QTest::newRow("separators alone list everything") << ""
                                                          << "--"
                                                          << "sfv" << QStringList { "8", "4", "3", "2", "1" };
        // The statement has to stay valid with a quote in the text; that no row matches is the
        // correct result.
        QTest::newRow("quote in the text is data") << ""
                                                   << "o'brien"
                                                   << "*" << QStringList {};
    }

    void filteredList()
    {
        QFETCH(QString, predicate);
        QFETCH(QString, filter);
        QFETCH(QString, flags);
        QFETCH(QStringList, expected);
        // Set in the store before the query is built, because the options have no field for it
        // here.
        store->setSelectedPredicate(predicate);
        AbstractFilterOptions options;
        options.filter = filter;
        options.showAll = flags == QLatin1String("*");
        // The letters are compared with case: 'i' is incoming, 'I' internal. "*" contains none of
        // them, so it leaves each switch on besides showAll.
        options.showIncoming = !flags.contains('i');
        options.showOutgoing = !flags.contains('o');
        options.showMissed = !flags.contains('m');
        options.showAccepted = !flags.contains('a');
        options.showInternal = !flags.contains('I');
        options.showExternal = !flags.contains('E');
        options.showCompletedElsewhere = !flags.contains('c');
        options.showVoicemails = !flags.contains('v');
        options.showTransfered = !flags.contains('t');
        options.showSystemCalls = !flags.contains('s');
        options.showFaxes = !flags.contains('f');
        // No letter covers this switch. It stays on for each data row, and rows 4 and 8, the
        // team's calls, are expected in the lists.
        options.showAllTeamCalls = true;
        QSqlQuery query = store->selectQueryWithFilter(options);
        // An inactive query would read as an empty list and pass the data rows that expect none,
        // so it is caught here with the store's error text.
        QVERIFY2(query.isActive(), qPrintable(store->lastQueryError().text()));
        QCOMPARE(numbers(names(std::move(query))), expected);
    }

    // Uses a team name with a quote and a condition in it, first as an excluded team and then as
    // the selected one. Pasted into the SQL text, its '1'='1' part would hold for each row; as a
    // value it just names a team that has no calls.
    void teamsAreBoundNotWritten()
    {
        // A team name with a quote must neither break the statement nor change what it does.
        const QString odd = QStringLiteral("queues/queue-9') OR ('1'='1");
        AbstractFilterOptions options;
        options.showIncoming = options.showOutgoing = options.showMissed = options.showAccepted = true;
        options.showInternal = options.showExternal = options.showSystemCalls = true;
        options.excludedTeams = { kTeam, odd };
        QSqlQuery query = store->selectQueryWithFilter(options);
        QVERIFY(query.isActive());
        // Excluding the team removes row 4, sent to the queue itself, and row 8, sent to one of
        // its agents.
        QCOMPARE(numbers(names(std::move(query))), QStringList({ "7", "6", "5", "3", "2", "1" }));

        AbstractFilterOptions team = options;
        // Cleared so that the team selected next is not excluded at the same time.
        team.excludedTeams.clear();
        team.teamName = kTeam;
        QCOMPARE(numbers(names(store->selectQueryWithFilter(team))), QStringList({ "8", "4" }));
        team.teamName = odd;
        QSqlQuery none = store->selectQueryWithFilter(team);
        // Tells an empty result from a statement that failed, since names() returns an empty list
        // for both.
        QVERIFY(none.isActive());
        QVERIFY(names(std::move(none)).isEmpty());
    }

    // The team of an entry: a team's agents and voicemail box belong to the team; the user's own
    // voicemail box names no team, though the user's row is in the roster too.
    void teamNameOfAnEntry_data()
    {
        // The targets below a team or a user differ only in their prefix, so the cases show that
        // the name is looked up by the part before /agents/ or /voicemails/, and that only a
        // team's name counts.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("team");
        QTest::newRow("team's agent") << kTeam + "/agents/agent-3"
                                      << "Hotline";
        QTest::newRow("team's voicemail") << kTeam + "/voicemails/voicemail-4"
                                          << "Hotline";
        QTest::newRow("the team") << kTeam << "Hotline";
        QTest::newRow("own voicemail") << kAccount + "/voicemails/voicemail-2"
                                       << "";
        QTest::newRow("the user") << kAccount << "";
    }

    void teamNameOfAnEntry()
    {
        QFETCH(QString, target);
        QFETCH(QString, team);
        // The queue is stored with type 3 and the user with type 1. Both have a display name, so
        // "Own User" would show up as a team name if the type were ignored.
        QVERIFY(f->exec(QStringLiteral("INSERT INTO roster (name, username, display_name, type) VALUES "
                                       "('%1', 'queue-7', 'Hotline', 3), ('%2', 'user-0', 'Own User', 1)")
                            .arg(kTeam, kAccount)));
        QVERIFY(
            store->writeJournalEntries({ entryOf({ 20, "trunks/trunk-1", target, "Max Ott", "+4940777" }) }));
        const data::JournalEntryPtr entry = store->findJournalEntryByName(ev(20));
        QVERIFY(entry);
        QCOMPARE(entry->teamName(), team);
    }

    // Texts for the client's search, which takes neither switches nor predicate. A text without
    // any token finds nothing here, whereas the list then shows its entries unfiltered.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("name") << "fox" << QStringList { "3" };
        QTest::newRow("number") << "89 333" << QStringList { "4" };
        QTest::newRow("name matches no empty number") << "kai" << QStringList { "8" };
        QTest::newRow("separators alone") << "-- / ." << QStringList {};
        QTest::newRow("empty") << "" << QStringList {};
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(numbers(names(store->findJournalEntries(text, 50))), expected);
    }

    // A number as the user types it finds the calls whose number the PBX sent in another form: both
    // are compared in their canonical forms, the national ones (of the own country, Germany here)
    // with the country's prefix, in the list's search as in the search of the whole client.
    void numberFoundInAnyOfItsForms_data()
    {
        // National input is turned into the international form before comparing: 0151 becomes
        // +49151, which is in +4915112345678 but not in +436641512345. The bare digits 151 are in
        // both, hence 31 and 30.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("as shown") << "+49 151 12345678" << QStringList { "30" };
        QTest::newRow("as stored") << "+4915112345678" << QStringList { "30" };
        QTest::newRow("international prefix") << "004915112345678" << QStringList { "30" };
        QTest::newRow("national") << "015112345678" << QStringList { "30" };
        QTest::newRow("national with separators") << "0151 / 123 456 78" << QStringList { "30" };
        QTest::newRow("partial digits") << "12345678" << QStringList { "30" };
        QTest::newRow("partial national") << "0151" << QStringList { "30" };
        QTest::newRow("digits of two numbers") << "151" << QStringList { "31", "30" };
        QTest::newRow("another country") << "+43 664 1512345" << QStringList { "31" };
        QTest::newRow("another country's prefix") << "0043664" << QStringList { "31" };
        // Here the stored side is the national one: 0301234567 is compared as +49301234567.
        QTest::newRow("stored national, typed international") << "+49 30 1234567" << QStringList { "32" };
        QTest::newRow("stored national, typed national") << "030 1234567" << QStringList { "32" };
        // The text is compared as one number. Taken as separate tokens, 49, 151 and 9 would each
        // be found in +4915112345678 and event 30 would be listed.
        QTest::newRow("no such number") << "+49 151 9" << QStringList {};
    }

    void numberFoundInAnyOfItsForms()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // The expected results of the national forms hold only with Germany as the system's
        // territory. Checking it first makes a different locale show as such and not as missing
        // search results.
        QCOMPARE(QLocale::system().territory(), QLocale::Germany);
        QVERIFY(
            store->writeJournalEntries({ entryOf({ 30, "trunks/trunk-1", kAccount, "", "+4915112345678" }),
                entryOf({ 31, "trunks/trunk-1", kAccount, "", "+436641512345" }),
                entryOf({ 32, "trunks/trunk-1", kAccount, "", "0301234567" }) }));
        // The same text goes through the list's statement and through the search, which must
        // agree; the three entries are added to kRows, whose numbers match none of the texts.
        AbstractFilterOptions options = all();
        options.filter = text;
        QSqlQuery list = store->selectQueryWithFilter(options);
        QVERIFY2(list.isActive(), qPrintable(store->lastQueryError().text()));
        QCOMPARE(numbers(names(std::move(list))), expected);
        QCOMPARE(numbers(names(store->findJournalEntries(text, 50))), expected);
    }

    // Splits at blanks, dots, dashes, slashes and brackets and drops empty parts, so "--" gives no
    // token at all. The leading zero of 089 is kept, and a tab stays inside its token.
    void searchTokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("separators") << "a.b-c" << QStringList { "a", "b", "c" };
        QTest::newRow("number") << "(089) 12/34" << QStringList { "089", "12", "34" };
        QTest::newRow("only separators") << "--" << QStringList {};
        QTest::newRow("tab is no separator") << "a\tb" << QStringList { "a\tb" };
    }

    void searchTokens()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tokens);
        QCOMPARE(JournalStore::searchTokens(text), tokens);
    }

    // Places the words outside names and numbers: a note on row 3, a label on row 2 and a
    // transcription on row 6. Both search paths then have to look into these columns as well.
    void notesLabelsAndTranscriptionsAreSearched()
    {
        auto note = data::JournalAnnotation::newShared(f->account()->sharedFromThis());
        note->setText(QStringLiteral("call back about the invoice"));
        // The note has an event id of its own; the entry it belongs to is the one named in
        // appendNotes().
        note->setEventId(ev(100));
        note->setSymbol(data::JournalAnnotation::Clock);
        QVERIFY(store->appendNotes(ev(3), { note }, false));
        QVERIFY(store->updateLabelsByEventId(
            ev(2), { data::Label::newShared("labels/label-1", "Topic", "billing", 1, true) }));
        // The transcription is attached by record, and the rows of kRows have none, so row 6 is
        // given one first.
        QVERIFY(f->exec("UPDATE journal SET record = 'pcrs/c9/1' WHERE name = 'events/event-6'"));
        QVERIFY(store->updateTranscriptionByRecord(
            "pcrs/c9/1", "quvera/system", "the invoice is overdue", 4, 0, 1000, 2));

        QCOMPARE(numbers(names(store->findJournalEntries("invoice", 50))), QStringList({ "6", "3" }));
        QCOMPARE(numbers(names(store->findJournalEntries("billing", 50))), QStringList({ "2" }));
        AbstractFilterOptions options = all();
        // Both words have to match the same entry: row 3's note has "back" and "invoice", row 6's
        // transcription just "invoice".
        options.filter = QStringLiteral("back invoice");
        QCOMPARE(numbers(names(store->selectQueryWithFilter(options))), QStringList({ "3" }));
        // Finds row 3 through the Clock symbol its note was given above.
        store->setSelectedPredicate(QStringLiteral("type:clock"));
        QCOMPARE(numbers(names(store->selectQueryWithFilter(all()))), QStringList({ "3" }));
    }

    // Label names become keys in a JSON object and are addressed by path, where quotes, dots and
    // brackets have a meaning of their own. Each of these names must be stored, replaced and
    // removed as plain text.
    void labelsBySetAndRemoveWhateverTheirNames()
    {
        const QStringList odd { "it's", "a.b", "say \"hi\"", "$[0]", "x') OR 1=1 --" };
        QList<data::LabelPtr> labels;
        for (const QString& name : odd)
            labels << data::Label::newShared(QString(), name, "v", 1, true);
        QVERIFY(store->updateLabelsByEventId(ev(1), labels));
        auto entry = store->findJournalEntryByEventId(ev(1));
        QVERIFY(entry);
        QStringList stored;
        for (const auto& label : entry->labelList()->labels())
            stored << label->displayName();
        // Both lists are sorted, so the test asks for the same names but not for an order of the
        // labels.
        stored.sort();
        QStringList sorted = odd;
        sorted.sort();
        QCOMPARE(stored, sorted);

        // Setting one again replaces it alone; removal takes each of them away again.
        QVERIFY(store->updateLabelsByEventId(
            ev(1), { data::Label::newShared(QString(), "a.b", "new", 1, true) }));
        // The quotes in the path matter: $.a.b would mean member b of an object a, while $."a.b"
        // is the label named a.b.
        QCOMPARE(
            f->scalar(
                 "SELECT json_extract(labels, '$.\"a.b\".val') FROM journal WHERE name = 'events/event-1'")
                .toString(),
            QString("new"));
        QVERIFY(store->removeLabelsByEventId(ev(1), odd));
        QCOMPARE(f->scalar("SELECT json(labels) FROM journal WHERE name = 'events/event-1'").toString(),
            QString("{}"));
        // Removing a label the entry does not have counts as done, not as a failure.
        QVERIFY(store->removeLabelsByEventId(ev(1), { "missing" }));
    }

    // The chain id is what stands between pcrs/ and the last slash of the record, and it may
    // contain a slash itself. "ab" must find pcrs/ab/2 but not pcrs/ab/cd/1, which begins the same
    // way, and "b" must not match the end of ab or xab.
    void chainIdIsComparedExactly()
    {
        QVERIFY(f->exec("UPDATE journal SET record = 'pcrs/ab/cd/1' WHERE name = 'events/event-1'"));
        QVERIFY(f->exec("UPDATE journal SET record = 'pcrs/ab/2' WHERE name = 'events/event-2'"));
        QVERIFY(f->exec("UPDATE journal SET record = 'pcrs/xab/3' WHERE name = 'events/event-3'"));
        const auto ab = store->findJournalEntryByChainId("ab");
        QVERIFY(ab);
        QCOMPARE(ab->name(), ev(2));
        QCOMPARE(store->findJournalEntryByChainId("ab/cd")->name(), ev(1));
        QVERIFY(!store->findJournalEntryByChainId("b"));
        QVERIFY(!store->findJournalEntryByChainId(QString()));
    }

    // A note is found for editing by its own event id, ev(200), and not by that of its entry,
    // ev(4). The symbol of the latest note is also kept at the top of the annotations as
    // last_symbol, here 2 for ExclamationMark.
    void notesAndTheirEdit()
    {
        auto note = data::JournalAnnotation::newShared(f->account()->sharedFromThis());
        note->setText(QStringLiteral("<b>first</b>"));
        note->setEventId(ev(200));
        note->setSymbol(data::JournalAnnotation::ExclamationMark);
        QVERIFY(store->appendNotes(ev(4), { note }, false));
        QCOMPARE(f->scalar("SELECT json_extract(annotations, '$.last_symbol') FROM journal WHERE name = "
                           "'events/event-4'")
                     .toInt(),
            2);
        // Replaces the text and the symbol together; 5 is read back below as CheckMark.
        QVERIFY(store->updateNoteText(ev(200), "second", 5));
        // An edit of an unknown note fails, unlike appending to an unknown entry at the end of
        // this test, which reports success.
        QVERIFY(!store->updateNoteText(ev(201), "x", 1));
        const auto entry = store->findJournalEntryByName(ev(4));
        QVERIFY(entry);
        QCOMPARE(entry->lastNoteText(), QString("second"));
        QCOMPARE(entry->lastSymbol(), data::JournalAnnotation::CheckMark);
        // A name no row has: nothing to attach to, nothing fails.
        QVERIFY(store->appendNotes(ev(999), { note }, false));
    }

    // Rows 1, 4, 5, 6 and 7 are unread, which makes 5; rows 2 and 3 are handled and row 8 is not
    // annotatable.
    void countersAndUnhandled()
    {
        AbstractFilterOptions options = all();
        QCOMPARE(store->allUnreadJournalEntries(), 5);
        QCOMPARE(store->unreadCalls(options), 5);
        QCOMPARE(store->unreadJournalEntries(options), 5);
        options.showAll = false;
        options.showIncoming = options.showOutgoing = options.showAccepted = options.showInternal = true;
        options.showExternal = options.showSystemCalls = true;
        options.showMissed = false;
        // Without missed calls rows 1 and 4 go, leaving 5, 6 and 7.
        QCOMPARE(store->unreadCalls(options), 3);
        options.showMissed = true;
        options.excludedTeams = { kTeam };
        // Missed calls count again, but row 4 belongs to the excluded team: 1, 5, 6 and 7 remain.
        // The list of unhandled entries must agree with the count.
        QCOMPARE(store->unreadCalls(options), 4);
        QCOMPARE(store->findAllUnhandled(options).size(), 4);
        AbstractFilterOptions team = all();
        team.teamName = kTeam;
        // Of the team's rows 4 and 8, just row 4 is annotatable and so counts as unread.
        QCOMPARE(store->unreadCallsForTeamWithFilter(team), 1);
    }

    // First by number: the newest four of the eight rows stay. Then by age: with a limit of 30
    // days, row 6 is moved to 31 days ago and row 5 keeps its time from kRows, so both go, while
    // rows 7 and 8 are set to now and stay.
    void purges()
    {
        QVERIFY(store->purgeMessages(4));
        QCOMPARE(
            f->rows("SELECT name FROM journal ORDER BY time"), QStringList({ ev(5), ev(6), ev(7), ev(8) }));
        store->setLimitDays(30);
        QVERIFY(f->exec(
            "UPDATE journal SET time = strftime('%s', 'now') - 31 * 86400 WHERE name = 'events/event-6'"));
        QVERIFY(f->exec("UPDATE journal SET time = strftime('%s', 'now') WHERE name IN ('events/event-7', "
                        "'events/event-8')"));
        store->purgeOlderThanLimit();
        // The store is shared, so the limit is taken back before the comparison, which would leave
        // the function if it failed.
        store->setLimitDays(0);
        QCOMPARE(f->rows("SELECT name FROM journal ORDER BY name"), QStringList({ ev(7), ev(8) }));
    }

    // Row 2 is the one outgoing call, so its number is the last one dialled. Row 8 is the one
    // entry given a record.
    void lastNumberAndRecord()
    {
        QCOMPARE(store->lastOutgoingNumber(), QString("+4930222"));
        QVERIFY(f->exec("UPDATE journal SET record = 'pcrs/z/1' WHERE name = 'events/event-8'"));
        QCOMPARE(store->lastRecord(), QString("pcrs/z/1"));
    }

    // The model does not query by itself: it emits resetQuery, and the connected lambda hands it a
    // statement built from its current options. Without that connection a changed filter would not
    // reach the rows.
    void listModelOverTheStore()
    {
        data::ui::SqlJournal* model = f->account()->journal();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        connect(model, &data::ui::SqlJournal::resetQuery, this,
            [this, model] { model->setQuery(store->selectQueryWithFilter(model->filterOptions())); });
        // Filter changes are gathered by this timer. With an interval of 0 the reset comes as soon
        // as the event loop runs, which is why the test still waits for the signal after
        // setFilter().
        model->invalidationTimer()->setInterval(0);
        model->reset(false);
        QCOMPARE(model->count(), 8);
        const auto entry = model->data(model->index(0, 0), data::ui::SqlJournal::JournalEntryRole)
                               .value<data::JournalEntryQmlProxy>();
        QVERIFY(entry.item());
        QCOMPARE(entry.item()->name(), ev(8));
        // Row 8 goes to a team's agent, but the roster table is empty, so no team name is found.
        QCOMPARE(entry.item()->teamName(), QString());
        // An index past the rows gives an empty proxy.
        QVERIFY(!model->data(model->index(99, 0), data::ui::SqlJournal::JournalEntryRole)
                     .value<data::JournalEntryQmlProxy>()
                     .item());
        QSignalSpy reset(model, &data::ui::SqlJournal::resetQuery);
        model->setFilter(QStringLiteral("gil"));
        QVERIFY(reset.wait());
        QCOMPARE(model->count(), 1);
        model->setFilter(QString());
        QVERIFY(reset.wait());
        QCOMPARE(model->count(), 8);
        // The model belongs to the account and outlives the test. A connection left behind would
        // answer the next test's signals a second time.
        disconnect(model, &data::ui::SqlJournal::resetQuery, this, nullptr);
    }

    // The account's list switched as its view switches it (an empty property: the team's switch
    // off), through the statement the store builds from it.
    void listSwitches_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("expected");

        // The view's choices arrive as indexes: for the outcome 0 is accepted and 1 missed, for
        // the direction 0 incoming and 1 outgoing, for the type 0 internal and 1 external.
        QTest::newRow("missed") << QByteArray("outcomeIndex") << QVariant(1) << QStringList { "4", "1" };
        QTest::newRow("accepted") << QByteArray("outcomeIndex") << QVariant(0)
                                  << QStringList { "8", "7", "6", "5", "3", "2" };
        QTest::newRow("outgoing") << QByteArray("directionIndex") << QVariant(1) << QStringList { "2" };
        QTest::newRow("incoming") << QByteArray("directionIndex") << QVariant(0)
                                  << QStringList { "8", "7", "6", "5", "4", "3", "1" };
        QTest::newRow("internal") << QByteArray("typeIndex") << QVariant(0) << QStringList { "5", "3" };
        QTest::newRow("external") << QByteArray("typeIndex") << QVariant(1)
                                  << QStringList { "8", "7", "6", "4", "2", "1" };
        QTest::newRow("no system calls") << QByteArray("showSystemCalls") << QVariant(false)
                                         << QStringList { "8", "7", "6", "4", "3", "2", "1" };
        QTest::newRow("no WhatsApp: every call") << QByteArray("showWhatsAppMessages") << QVariant(false)
                                                 << QStringList { "8", "7", "6", "5", "4", "3", "2", "1" };
        // Row 7, the voicemail, is expected to remain in the list with this property off.
        QTest::newRow("voicemails stay") << QByteArray("showVoicemails") << QVariant(false)
                                         << QStringList { "8", "7", "6", "5", "4", "3", "2", "1" };
        // The empty property makes listSwitches() switch the team off through updateTeamEntry(),
        // which takes away rows 4 and 8.
        QTest::newRow("the team's calls hidden")
            << QByteArray() << QVariant() << QStringList { "7", "6", "5", "3", "2", "1" };
    }

    void listSwitches()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QStringList, expected);
        data::ui::SqlJournal* model = f->account()->journal();
        // The account's roster in memory lasts from one data row to the next, as init() clears
        // just the table. The team is therefore added once, when the filter model is still empty.
        if (model->journalFilterModel()->rowCount() == 0)
            f->account()->roster()->addItem(data::TeamEntry::newShared(kTeam));
        connect(model, &data::ui::SqlJournal::resetQuery, this,
            [this, model] { model->setQuery(store->selectQueryWithFilter(model->filterOptions())); });
        model->invalidationTimer()->setInterval(0);
        // Reads the names from the model's records, not from the database, so it shows what a view
        // would list at that moment.
        const auto rows = [model] {
            QStringList result;
            for (int row = 0; row < model->rowCount(); ++row)
                result << model->record(row).value(QStringLiteral("name")).toString().mid(13);
            return result;
        };
        model->reset(false);
        // Starts from the full list, so that a switch left over from the previous data row shows
        // here and not as a wrong result further down.
        QCOMPARE(rows().size(), kRows.size());
        // setProperty() returns false for a name the class does not declare, so a misspelt or
        // renamed property fails at once.
        if (property.isEmpty())
            model->updateTeamEntry(kTeam, false);
        else
            QVERIFY(model->setProperty(property, value));
        // The new query is set from the event loop after the timer has fired, so the comparison is
        // repeated until it holds or times out.
        QTRY_COMPARE(rows(), expected);
        // The switches live in the account's model and would carry over to the next data row. The
        // reset has to come before the disconnect, since the lambda is what loads the full list
        // again.
        model->resetFilter();
        QTRY_COMPARE(rows().size(), kRows.size());
        disconnect(model, &data::ui::SqlJournal::resetQuery, this, nullptr);
    }
};

QTEST_MAIN(TestJournalStore)
#include "tst_journalstore.moc"
