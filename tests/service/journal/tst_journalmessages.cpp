// The history's messages mode against the simulator on 127.0.0.191: the account's list shows the
// WhatsApp conversations of the WhatsApp store instead of the calls, a read mark of a conversation
// goes out by its name and its echo lands in the whatsapp table, notes on a conversation land in its
// content, and "mark all read" marks the unread WhatsApp entries.
#include "JournalEvents.h"
#include "areas/JournalArea.h"
#include "data/sqlmodel/SqlJournal.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "service/journal/JournalService.h"
#include "service/journal/NoteService.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/WhatsappStore.h"
#include "support/ServiceStack.h"
#include "support/Sqlite3.h"
#include "ui/journal/JournalController.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using data::Account;
using pbxsim::JournalArea;
using service::JournalService;

namespace {

constexpr int hostNumber = 191;
const QString kAccount = QStringLiteral("users/user-7");
// The team that all the WhatsApp conversations here belong to; together with a number it
// identifies one conversation.
const QString kTeam = QStringLiteral("queues/queue-4");

qv::proto::event::Event call(const QString& displayName, const QString& record)
{
    qv::proto::event::Event event
        = journaltest::journalCall(QStringLiteral("trunks/trunk-1"), kAccount, record);
    journaltest::entryOf(event)->set_display_name(displayName.toStdString());
    return event;
}

// Builds a WhatsApp entry as the store takes it, the text wrapped as msg in a JSON body. Entries
// with the same number form one conversation, since source and target are the same team for all;
// time, in seconds, decides which of them is the newest.
data::WhatsappEntryPtr message(
    const QString& name, qint64 time, const QString& number, const QString& displayName, const QString& text)
{
    auto entry = data::WhatsappEntry::newShared();
    entry->setName(name);
    entry->setSource(kTeam + "/whatsapp");
    entry->setTarget(kTeam);
    entry->setTime(QDateTime::fromSecsSinceEpoch(time));
    entry->setNumber(number);
    entry->setDisplayName(displayName);
    entry->setWamid("wamid." + name);
    entry->setBody(QString::fromUtf8(QJsonDocument(QJsonObject { { "msg", text } }).toJson()));
    return entry;
}

} // namespace

// The tests share one database and run in the order of their declaration, so rows written by one
// are there for the next. Each either copes with such rows or puts back what it changed: the read
// mark is taken off again and the search filter is emptied.
class TestJournalMessages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    ui::JournalController* controller = nullptr;
    // Extra references to services of the registry, dropped in cleanup before the stack goes.
    QSharedPointer<JournalService> journal;
    QSharedPointer<service::store::WhatsappStore> whatsapp;

    JournalArea* area() const { return f->sim->area<JournalArea>(); }
    data::ui::SqlJournal* list() const { return f->account()->journal(); }

    // Reads the client's database file directly, a string per row with the columns joined by "|".
    // A failure is only logged and has to show in the comparison.
    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->account()->environment()->clientDbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

    // Names of the rows in the order of the list. A row without an item adds an empty string
    // instead of being skipped, so it makes a comparison fail rather than go unnoticed.
    QStringList listedNames() const
    {
        QStringList names;
        for (int row = 0; row < list()->rowCount(); ++row) {
            const auto proxy = list()
                                   ->data(list()->index(row, 0), data::ui::SqlJournal::JournalEntryRole)
                                   .value<data::JournalEntryQmlProxy>();
            names << (proxy.item() ? proxy.item()->name() : QString());
        }
        return names;
    }

private Q_SLOTS:
    // The controller needs the registry of the finished stack, but is initialised only from within
    // startSignedOut, by the callback. The database is filled after signing in.
    void initTestCase()
    {
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { new service::store::JournalStore, 100 },
                { new service::store::WhatsappStore, 100 }, { new service::store::NoteStore, 100 },
                { new JournalService, 99 }, { new service::NoteService, 100 } });
        controller = new ui::JournalController(&f->registry);
        controller->setRegistry(&f->registry);
        journal = f->registry.get<JournalService>();
        whatsapp = f->registry.get<service::store::WhatsappStore>();
        QVERIFY(f->startSignedOut(kAccount, [this] { controller->initController(); }));
        area()->setUserName(kAccount);
        // With an interval of 0 the timer fires on the next pass of the event loop, so the tests
        // need not sit out the delay of a refresh.
        list()->invalidationTimer()->setInterval(0);
        QVERIFY(f->signIn());
        // The only call in the journal table. Tests that read the table without a condition expect
        // exactly this one row, so the call must be stored before they start.
        f->sim->pushEvent(call("A call", "pcrs/c1/1"));
        QTRY_COMPARE(db("SELECT count(*) FROM journal;"), QStringList({ "1" }));
        // Two conversations, one with two messages; the newest item of each is listed.
        QVERIFY(whatsapp->writeWhatsappEntries(
            { message("events/event-901", 1000, "+4930111", "Anna Berg", "Hello"),
                message("events/event-902", 1010, "+4930111", QString(), "Are you there?"),
                message("events/event-903", 1005, "+4989222", "Bob Stone", "Invoice please") }));
    }

    void cleanupTestCase()
    {
        journal.reset();
        whatsapp.reset();
        f.reset();
    }

    // Runs before each test and each data row. Clearing the simulator's record lets the tests
    // count requests from zero. The wait for event-903 needs an empty search filter, which a test
    // that sets one must therefore restore.
    void init()
    {
        area()->clearRecord();
        controller->setJournalMode(JournalService::Messages);
        QTRY_VERIFY(listedNames().contains("events/event-903"));
    }

    void modesSwitchWhatTheListShows()
    {
        // Newest first: event-902 at 1010 stands for the conversation with +4930111 and hides
        // event-901 at 1000, then comes event-903 at 1005.
        QTRY_COMPARE(listedNames(), QStringList({ "events/event-902", "events/event-903" }));
        // Watches the model through all the switches below and fails the test if its signals and
        // its rows disagree.
        QAbstractItemModelTester tester(list(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy modes(controller, &ui::JournalController::journalModeChanged);
        // Taken as a shared pointer, so the entry stays valid when the list replaces its rows.
        const auto entry = list()
                               ->data(list()->index(0, 0), data::ui::SqlJournal::JournalEntryRole)
                               .value<data::JournalEntryQmlProxy>()
                               .shared();
        QCOMPARE(entry->sourceType(), data::JournalEntry::SourceType::Whatsapp);
        QCOMPARE(entry->whatsappMessage(), QString("Are you there?"));
        // The newest message, event-902, was written without a display name; the name comes from
        // event-901 of the same conversation.
        QCOMPARE(entry->displayName(), QString("Anna Berg"));
        // Counts messages, not conversations: three entries although the list has two rows.
        QTRY_COMPARE(controller->unreadMessages(), 3);

        controller->setJournalMode(JournalService::Calls);
        QCOMPARE(modes.size(), 1);
        // The pushed call; none of the WhatsApp entries may remain in this mode.
        QTRY_COMPARE(listedNames(), QStringList({ "events/event-1" }));
        // The same mode again changes nothing.
        controller->setJournalMode(JournalService::Calls);
        QCOMPARE(modes.size(), 1);

        // Rows written later show after the refresh that their writer asks for.
        controller->setJournalMode(JournalService::Messages);
        // Writing straight to the store does not go through the journal service, so the refresh
        // has to be requested by hand.
        QVERIFY(
            whatsapp->writeWhatsappEntries({ message("events/event-904", 1020, "+4940333", "Carl", "New") }));
        journal->refreshJournal(false);
        // The new number opens a third conversation, and its time of 1020 puts it on top. The
        // unread count goes from 3 to 4.
        QTRY_COMPARE(listedNames().size(), 3);
        QCOMPARE(listedNames().first(), QString("events/event-904"));
        QTRY_COMPARE(controller->unreadMessages(), 4);
    }

    // The list shows a conversation by its newest item, so the older entry that a pane may have
    // been opened on is no row of it; the conversation (its number with its team) stays listed.
    // The same number with another team, a number without a conversation and a search that
    // leaves the conversation out are not listed.
    void conversationListedBehindItsNewestItem_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("search");
        // The rows to wait for after the search is set; left empty where there is no search.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("listed");
        QTest::newRow("its team") << "+4930111" << kTeam << QString() << QStringList() << true;
        // A longer target below the team still means the team's conversation.
        QTest::newRow("its team's WhatsApp target")
            << "+4930111" << kTeam + "/whatsapp/tel-4930111" << QString() << QStringList() << true;
        QTest::newRow("another team") << "+4930111"
                                      << "queues/queue-5" << QString() << QStringList() << false;
        QTest::newRow("another number") << "+4930999" << kTeam << QString() << QStringList() << false;
        QTest::newRow("found by its name")
            << "+4930111" << kTeam << "Anna" << QStringList({ "events/event-902" }) << true;
        // "Stone" matches only Bob Stone, so the conversation with +4930111 is not listed although
        // it is still in the table.
        QTest::newRow("left out by the search")
            << "+4930111" << kTeam << "Stone" << QStringList({ "events/event-903" }) << false;
    }

    void conversationListedBehindItsNewestItem()
    {
        QFETCH(QString, number);
        QFETCH(QString, target);
        QFETCH(QString, search);
        QFETCH(QStringList, rows);
        QFETCH(bool, listed);
        list()->setFilter(search);
        // The filter takes effect later, so the answers below would be those of the former list
        // without this wait.
        if (!rows.isEmpty())
            QTRY_COMPARE(listedNames(), rows);
        // With nothing left to fetch the loaded rows are the whole list, and a missing row is a
        // definite no.
        QVERIFY(!list()->canFetchMore());
        // Holds for each data row: event-901 is hidden by the newer event-902 or left out by the
        // search, while its conversation may well be listed.
        QVERIFY(!list()->mayList("events/event-901"));
        QCOMPARE(list()->mayListConversation(number, target), listed);
        // Restores the full list for the next init. Both conversations are awaited, since
        // event-903 alone is also what a search for "Stone" shows.
        list()->setFilter(QString());
        QTRY_VERIFY(listedNames().contains("events/event-902") && listedNames().contains("events/event-903"));
    }

    void readMarkGoesOutByNameAndItsEchoIsStored()
    {
        // Selecting an unread entry is enough to mark it read.
        controller->selectEntry("events/event-903");
        QTRY_COMPARE(area()->annotations().size(), 1);
        // The annotation's record field carries the event's name here, as a WhatsApp entry has no
        // call record to go by.
        QCOMPARE(QString::fromStdString(area()->annotations().first().record()), QString("events/event-903"));
        QCOMPARE(area()->annotations().first().handled_type(), qv::proto::call::JournalAnnotation::HANDLED);
        QTRY_VERIFY(
            db("SELECT handled FROM whatsapp WHERE name = 'events/event-903';").value(0).toLongLong() > 0);
        // The mark must not reach the journal table, whose single row, the call, stays unread.
        QCOMPARE(db("SELECT handled FROM journal;"), QStringList({ "0" }));

        // Unread again through the same road.
        journal->onToggleHandled("events/event-903", false);
        // The simulator keeps adding to its list, so the second request is the last one. This also
        // leaves event-903 unread for the tests after this one.
        QTRY_COMPARE(area()->annotations().size(), 2);
        QCOMPARE(area()->annotations().last().handled_type(), qv::proto::call::JournalAnnotation::UNREAD);
        QTRY_COMPARE(
            db("SELECT handled FROM whatsapp WHERE name = 'events/event-903';"), QStringList({ "0" }));
    }

    void noteEchoLandsInTheContent()
    {
        journal->sendJournalNote("events/event-902", "call back <b>today</b>", 2);
        QTRY_COMPARE(area()->notes().size(), 1);
        // The note is added beside the message in the same content: msg is unchanged, the note's
        // markup is kept as it was typed, and the 2 passed to sendJournalNote ends up as
        // last_symbol.
        QTRY_COMPARE(
            db("SELECT json_extract(content, '$.msg'), json_extract(content, '$.notes[0].message'), "
               "json_extract(content, '$.notes[0].author'), json_extract(content, '$.last_symbol') FROM "
               "whatsapp WHERE name = 'events/event-902';"),
            QStringList({ "Are you there?|call back <b>today</b>|users/user-7|2" }));
        // A call's notes belong in the journal's annotations; this one must not turn up there.
        QCOMPARE(db("SELECT count(*) FROM journal WHERE annotations LIKE '%today%';"), QStringList({ "0" }));
        // The list shows the note as the conversation's newest item.
        QTRY_COMPARE(list()
                         ->data(list()->index(0, 0), data::ui::SqlJournal::JournalEntryRole)
                         .value<data::JournalEntryQmlProxy>()
                         .item()
                         ->whatsappMessage(),
            QString("call back <b>today</b>"));
    }

    void markAllReadMarksTheWhatsappEntries()
    {
        // Read before marking, since the marks change the rows. Ordered by name to match the
        // sorted list below.
        const QStringList unread = db("SELECT name FROM whatsapp WHERE handled <= 0 ORDER BY name;");
        // At least the three entries from the setup; event-904 joins them only if the mode test
        // ran before.
        QVERIFY(unread.size() >= 3);
        controller->markAllHandled();
        // One annotation per entry and not per conversation, so event-901, which the list does not
        // show, is marked too.
        QTRY_COMPARE(area()->annotations().size(), unread.size());
        QStringList sent;
        for (const auto& annotation : area()->annotations())
            sent << QString::fromStdString(annotation.record());
        // The order in which the marks are sent is of no concern, only that each unread entry is
        // named once.
        sent.sort();
        QCOMPARE(sent, unread);
        // The table changes when the echoes arrive, after the requests counted above, hence
        // another wait.
        QTRY_COMPARE(db("SELECT count(*) FROM whatsapp WHERE handled <= 0;"), QStringList({ "0" }));
        QTRY_COMPARE(controller->unreadMessages(), 0);
        // The call stays unread: the list in view was the conversations.
        QCOMPARE(db("SELECT handled FROM journal;"), QStringList({ "0" }));
    }
};

QTEST_MAIN(TestJournalMessages)
#include "tst_journalmessages.moc"
