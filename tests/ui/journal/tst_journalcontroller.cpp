// The journal controller against the simulator on 127.0.0.162: opening an entry of a recorded call
// fetches its records, announces each for the file service, and keeps them when the entry is read
// again from the store; the team list gets its statement from the controller, with the team's name
// as a bound value, keeps a filter per team and counts the team's unread calls.
#include "../../service/journal/JournalEvents.h"
#include "areas/RecordingArea.h"
#include "data/queue/TeamEntry.h"
#include "data/recording/Record.h"
#include "data/recording/Recordings.h"
#include "data/roster/RosterList.h"
#include "data/sqlmodel/TeamSqlJournal.h"
#include "service/journal/JournalService.h"
#include "service/recording/RecordingService.h"
#include "service/store/JournalStore.h"
#include "support/ServiceStack.h"
#include "ui/journal/JournalController.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlRecord>

using data::Account;
using pbxsim::RecordingArea;
using Msg = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 162;
constexpr int onlineTimeoutMs = 20000;
const QString kAccount = QStringLiteral("users/user-7");

qv::proto::event::Event call(const QString& source, const QString& target, const QString& record,
    const QString& recordId = QString(), bool annotatable = true)
{
    qv::proto::event::Event event
        = journaltest::journalCall(source, target, record, qv::proto::call::RESULT_NOANSWER);
    journaltest::entryOf(event)->set_recordid(recordId.toStdString());
    journaltest::entryOf(event)->set_annotatable(annotatable);
    return event;
}

qv::proto::legacy::Record record(const QString& rule, const QString& file, quint64 seconds)
{
    return journaltest::recordedFile(rule, file, seconds, 16000);
}

// The records of the list's rows, sorted: rows of the same second have no fixed order.
QStringList records(const QSqlQueryModel* model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->record(row).value(QStringLiteral("record")).toString();
    result.sort();
    return result;
}

} // namespace

class TestJournalController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    ui::JournalController* controller = nullptr;
    service::store::JournalStore* store = nullptr;
    QMetaObject::Connection m_refetch;

    RecordingArea* area() const { return f->sim->area<RecordingArea>(); }
    data::ui::TeamSqlJournal* teamList() const { return controller->currentTeamJournal(); }

    QString nameOf(const QString& record) const
    {
        const data::JournalEntryPtr entry = store->findJournalEntryByRecord(record);
        return entry ? entry->name() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        store = new service::store::JournalStore;
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { store, 100 }, { new service::JournalService, 99 },
                { new service::RecordingService, 100 } });
        // The controller without the views' engine: set up by hand once the services run.
        controller = new ui::JournalController(&f->registry);
        controller->setRegistry(&f->registry);
        QVERIFY(f->startSignedOut(kAccount, [this] { controller->initController(); }));
        f->account()->roster()->addItem(data::TeamEntry::newShared(QStringLiteral("queues/queue-7")));
        area()->setRecords(QStringLiteral("rec-1"),
            { record(QStringLiteral("3"), QStringLiteral("a"), 61),
                record(QStringLiteral("4"), QStringLiteral("b"), 5) });
        // As the details view does: what needs the PBX is asked for again once the connection is
        // back (a slow machine may miss a keep-alive and reconnect).
        m_refetch = connect(f->account(), &Account::connectionStateChanged, controller, [this] {
            if (f->account()->connectionStateValue() == Account::ConnectionFastForward)
                controller->updateSelectedEntry();
        });
        QVERIFY(f->signIn());
        f->sim->pushEvent(call("trunks/trunk-1", kAccount, "pcrs/r1/1", "rec-1"));
        f->sim->pushEvent(call("trunks/trunk-1", kAccount, "pcrs/r2/1"));
        f->sim->pushEvent(call("trunks/trunk-1", "queues/queue-7", "pcrs/t1/1"));
        f->sim->pushEvent(call("trunks/trunk-1", "queues/queue-7/agents/agent-2", "pcrs/t2/1"));
        f->sim->pushEvent(call("trunks/trunk-1", "queues/queue-8", "pcrs/t3/1"));
        f->sim->pushEvent(call("trunks/trunk-1", "queues/queue-77", "pcrs/t4/1"));
        QTRY_VERIFY(store->findJournalEntryByRecord("pcrs/t4/1"));
    }

    void cleanupTestCase()
    {
        disconnect(m_refetch);
        f.reset();
    }

    void init()
    {
        QTRY_COMPARE_WITH_TIMEOUT(f->state(), QStringLiteral("FastForward"), onlineTimeoutMs);
        area()->clearRecord();
    }

    // The records arrive with the details, each announced once, and stay with the entry when the
    // store's row is read again (opening it marks it read, which refreshes the lists).
    void recordsOfARecordedCall()
    {
        service::JournalService* journal = f->registry.get<service::JournalService>().data();
        QSignalSpy announced(journal, &service::JournalService::newRecord);
        controller->selectEntry(nameOf("pcrs/r1/1"));
        QVERIFY(controller->selectedEntry());
        data::recording::Recordings* recordings = controller->selectedEntry()->recordings();
        QVERIFY(recordings);
        QAbstractItemModelTester tester(recordings, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE_WITH_TIMEOUT(recordings->rowCount(), 2, onlineTimeoutMs);
        // Each answer announces its records (a reconnect asks again).
        QVERIFY(announced.size() >= 2);
        const qsizetype last = announced.size() - 2;
        QCOMPARE(announced.at(last).at(0).value<data::recording::Record*>(), recordings->records().at(0));
        QCOMPARE(announced.at(last + 1).at(0).value<data::recording::Record*>(), recordings->records().at(1));
        QCOMPARE(recordings->records().at(0)->duration(), 61);
        QCOMPARE(area()->requests(Msg::kFindRecord).size(), 1);
        QCOMPARE(
            QString::fromStdString(area()->requests(Msg::kFindRecord).constFirst().findrecord().recordid()),
            QStringLiteral("rec-1"));

        // Read again from the store when the lists refresh: a new entry, the same records.
        const QPointer<data::JournalEntry> opened = controller->selectedEntry().data();
        const qsizetype before = announced.size();
        journal->refreshJournal(false);
        QVERIFY(controller->selectedEntry().data() != opened.data());
        QCOMPARE(controller->selectedEntry()->recordings(), recordings);
        QCOMPARE(recordings->rowCount(), 2);
        QCOMPARE(announced.size(), before);
    }

    void noRecordsWithoutARecordId()
    {
        controller->selectEntry(nameOf("pcrs/r2/1"));
        QVERIFY(controller->selectedEntry());
        QVERIFY(!controller->selectedEntry()->recordings());
        // A recorded call opened after it: its request is the only one that arrives.
        controller->selectEntry(nameOf("pcrs/r1/1"));
        QTRY_VERIFY_WITH_TIMEOUT(!area()->requests(Msg::kFindRecord).isEmpty(), onlineTimeoutMs);
        for (const Msg& request : area()->requests(Msg::kFindRecord))
            QCOMPARE(QString::fromStdString(request.findrecord().recordid()), QStringLiteral("rec-1"));
    }

    void teamListStatement_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the team and its agents, no other team")
            << "queues/queue-7" << QStringList { "pcrs/t1/1", "pcrs/t2/1" };
        QTest::newRow("another team") << "queues/queue-8" << QStringList { "pcrs/t3/1" };
        QTest::newRow("a quote in the name is data") << "queues/queue-7' OR '1'='1" << QStringList {};
        QTest::newRow("a LIKE pattern is no pattern") << "queues/queue-%" << QStringList {};
    }

    void teamListStatement()
    {
        QFETCH(QString, team);
        QFETCH(QStringList, expected);
        QSignalSpy reset(teamList(), &QAbstractItemModel::modelReset);
        controller->showTeamJournal(team);
        QCOMPARE(teamList()->teamName(), team);
        QVERIFY(reset.size() >= 2);
        QVERIFY(!teamList()->lastError().isValid());
        QCOMPARE(records(teamList()), expected);
    }

    // The team's filter is stored under its name and comes back when the team is shown again;
    // a team without a stored filter shows everything.
    void filterPerTeam()
    {
        controller->showTeamJournal(QStringLiteral("queues/queue-7"));
        teamList()->setOutcomeIndex(0);
        const QString key = QStringLiteral("journal~queues/queue-7~filterOptions");
        const auto settings = f->registry.get<service::SettingsStore>();
        QTRY_COMPARE(settings->getValueAsJson(key).value(QStringLiteral("showMissed")), QJsonValue(false));
        QTRY_COMPARE(records(teamList()), QStringList());

        controller->showTeamJournal(QStringLiteral("queues/queue-8"));
        QCOMPARE(teamList()->outcomeIndex(), 2);
        QCOMPARE(records(teamList()), QStringList { "pcrs/t3/1" });

        controller->showTeamJournal(QStringLiteral("queues/queue-7"));
        QCOMPARE(teamList()->outcomeIndex(), 0);
        teamList()->setOutcomeIndex(2);
        QTRY_COMPARE(records(teamList()), (QStringList { "pcrs/t1/1", "pcrs/t2/1" }));
    }

    // The team's roster item counts the team's unread calls (the call to the team itself).
    void unreadCallsOfTheTeam()
    {
        const QSharedPointer<data::RosterItem> team = f->account()->roster()->findItem("queues/queue-7");
        QVERIFY(team);
        controller->showTeamJournal(QStringLiteral("queues/queue-7"));
        QTRY_COMPARE(team->unreadCalls(), 1);
        controller->toggleHandled(nameOf("pcrs/t1/1"), true);
        QTRY_COMPARE(team->unreadCalls(), 0);
    }
};

QTEST_MAIN(TestJournalController)
#include "tst_journalcontroller.moc"
