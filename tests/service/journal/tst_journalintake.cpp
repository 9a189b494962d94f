// What the journal service makes of live events, against the simulator on 127.0.0.152: the texts,
// results, authors and kinds of transcriptions; which live calls are announced by the user's state
// in the call's team; whose last activity a call updates.
#include "CallJournal.h"
#include "JournalEvents.h"
#include "areas/CallArea.h"
#include "cmd/queue/QueueMemberState.h"
#include "data/chat/Conversation.h"
#include "data/queue/TeamEntry.h"
#include "data/queue/TeamPresence.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/sqlmodel/SqlJournal.h"
#include "service/journal/JournalService.h"
#include "service/store/JournalStore.h"
#include "support/ServiceStack.h"
#include "support/Sqlite3.h"

#include <QSignalSpy>

using data::Account;

namespace {

constexpr int hostNumber = 152;
// The signed-in user. Calls with this target count as the user's own, while those with a queue as
// target belong to a team.
const QString kAccount = QStringLiteral("users/user-7");

// Builds a transcription event for a call that is already stored: record ties it to that call,
// target decides the author. The outcome arrives as an int because the data table's column is an
// int, and is cast back to the enum here.
qv::proto::event::Event transcription(
    const QString& record, const QString& target, int outcome, const QString& text, int segment)
{
    qv::proto::event::Event event;
    event.set_source("users/user-7");
    event.set_target(target.toStdString());
    event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
    auto* payload = event.mutable_payload()->mutable_call_transcriptionrecord();
    payload->set_record(record.toStdString());
    payload->set_transcription_outcome(qv::proto::call::TranscriptionRecord::Outcome(outcome));
    payload->set_transcription(text.toStdString());
    payload->set_segment_index(segment);
    return event;
}

} // namespace

// All tests share one signed-in stack and one client database, so rows pile up from test to test.
// Each test therefore works on a record name of its own and limits its queries to it, instead of
// counting the whole table.
class TestJournalIntake : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    // Holds a reference to the service that the registry hands out, so cleanup lets go of it
    // before the stack is torn down.
    QSharedPointer<service::JournalService> journal;
    // Borrowed from the registry's shared pointer and not owned here; usable only while the stack
    // in f exists.
    service::store::JournalStore* store = nullptr;
    // Number of calls pushed so far, over all tests and data rows; it is never set back, which
    // keeps the record names unique.
    int m_calls = 0;
    // Built on the simulator that f owns, so it has to go before f does.
    std::unique_ptr<pbxsim::CallJournal> m_callJournal;

    // Runs a statement on the client's own database file, beside the running services, so the
    // tests see what was really written. Each row comes back as one string with its columns joined
    // by "|". A failing statement only logs a warning; the comparison that follows in the test has
    // to catch it.
    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->account()->environment()->clientDbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

    // Pushes a call and waits until it is stored; returns its record.
    QString pushCall(const QString& source, const QString& target, const QString& voicemailId = QString(),
        const QString& recordId = QString())
    {
        // Counted up before use: the first call gets pcrs/intake-1/1, the second pcrs/intake-2/1.
        const QString record = QStringLiteral("pcrs/intake-%1/1").arg(++m_calls);
        qv::proto::event::Event event = journaltest::journalCall(source, target, record);
        journaltest::entryOf(event)->set_voicemailid(voicemailId.toStdString());
        journaltest::entryOf(event)->set_recordid(recordId.toStdString());
        // The event takes the whole way through the connection and the services, so the entry
        // appears only while the event loop runs. The wait below keeps it running for up to five
        // seconds. A timeout is reported as an empty string, since QVERIFY returns without a value
        // and cannot stand in a function that returns one; callers check the result.
        f->sim->pushEvent(event);
        if (!QTest::qWaitFor([&] { return bool(store->findJournalEntryByRecord(record)); }, 5000))
            return QString();
        return record;
    }

    // Puts a team into the roster with the user in the given state there. Logged in and paused are
    // derived from the state: Available gives true and false, Paused gives true and true, Offline
    // gives false and false. Not being a member cannot be told with these two flags, so it goes
    // through the other setState overload with a default-constructed command state.
    void addTeam(const QString& name, int state)
    {
        auto team = data::TeamEntry::newShared(name);
        if (state == data::TeamPresence::AgentNotMember) {
            team->presencePtr()->setState(qv::cmd::queue::QueueMemberState());
        } else {
            qv::proto::team::QueueMemberState member;
            member.set_loggedin(state != data::TeamPresence::AgentOffline);
            member.set_paused(state == data::TeamPresence::AgentPaused);
            team->presencePtr()->setState(member);
        }
        // Proves that the flags led to the state the test rows rely on. On a mismatch QCOMPARE
        // leaves this function, and the team is not added.
        QCOMPARE(int(team->presencePtr()->agentState()), state);
        f->account()->roster()->addItem(team);
    }

private Q_SLOTS:
    // The order matters: the simulator must run before the call journal can attach to it, and its
    // session response must be set before signIn asks for a session. The teams are added last, to
    // the roster of the signed-in account.
    void initTestCase()
    {
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services {
                { new service::store::JournalStore, 100 }, { new service::JournalService, 99 } });
        journal = f->registry.get<service::JournalService>();
        store = f->registry.get<service::store::JournalStore>().data();
        QVERIFY(f->startSimulator());
        m_callJournal = std::make_unique<pbxsim::CallJournal>(f->sim.get());
        qv::proto::api::CreateSessionResponse session;
        session.mutable_user_info()->set_name("Alice Example");
        session.mutable_user_info()->mutable_identity()->set_userid(7);
        f->sim->setSessionResponse(session);
        QVERIFY(f->startSignedOut(kAccount));
        QVERIFY(f->signIn());
        // One team for each state. queues/queue-9 is left out on purpose, because a test row needs
        // a team that the roster does not know.
        addTeam(QStringLiteral("queues/queue-1"), data::TeamPresence::AgentAvailable);
        addTeam(QStringLiteral("queues/queue-2"), data::TeamPresence::AgentPaused);
        addTeam(QStringLiteral("queues/queue-3"), data::TeamPresence::AgentOffline);
        addTeam(QStringLiteral("queues/queue-4"), data::TeamPresence::AgentNotMember);
    }

    // Releases in reverse order of dependence: first what points into the simulator, then the
    // extra reference to the service, and the stack itself last.
    void cleanupTestCase()
    {
        m_callJournal.reset();
        journal.reset();
        f.reset();
    }

    // The entry's media decide the kind; the outcome and text the stored text and result; the
    // target the author.
    void transcriptions_data()
    {
        QTest::addColumn<QString>("voicemailId");
        QTest::addColumn<QString>("recordId");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        // The expected row just as db() returns it: author, text, result and type, in the order of
        // the query's columns.
        QTest::addColumn<QString>("stored");
        using T = qv::proto::call::TranscriptionRecord;
        // The last number follows the media of the call: 2 for a recording, 1 for a voicemail, 0
        // for neither. The one before it is the result, 4 for a completed transcription with text.
        QTest::newRow("recording, completed")
            << ""
            << "rec-1" << kAccount << int(T::OUTCOME_COMPLETED) << "Hello there"
            << "quvera/system|Hello there|4|2";
        // With both media the voicemail wins, so the type is 1 and not 2. A completed
        // transcription without text gets a fixed text and result 1 instead of 4.
        QTest::newRow("voicemail and recording, completed empty")
            << "vm-1"
            << "rec-2" << kAccount << int(T::OUTCOME_COMPLETED) << ""
            << "quvera/system|Transcription is empty|1|1";
        // On failure the text that was sent along, "partial", is dropped for a fixed one.
        QTest::newRow("no media, failed") << ""
                                          << "" << kAccount << int(T::OUTCOME_ERROR) << "partial"
                                          << "quvera/system|Transcription failed|3|0";
        QTest::newRow("unknown outcome fails") << "vm-2"
                                               << "" << kAccount << int(T::OUTCOME_UNKNOWN) << ""
                                               << "quvera/system|Transcription failed|3|1";
        // The author is the aiagents part of the target, without the user in front of it.
        QTest::newRow("an AI agent's")
            << ""
            << "rec-3"
            << "users/user-7/aiagents/aiagent-2" << int(T::OUTCOME_COMPLETED) << "Summary"
            << "aiagents/aiagent-2|Summary|4|2";
        // The agent's name alone is not enough: without an aiagents segment in the target the
        // author stays the system.
        QTest::newRow("an agent named elsewhere in the target is not an author")
            << ""
            << "rec-4"
            << "users/aiagent-2" << int(T::OUTCOME_COMPLETED) << "x"
            << "quvera/system|x|4|2";
    }

    void transcriptions()
    {
        QFETCH(QString, voicemailId);
        QFETCH(QString, recordId);
        QFETCH(QString, target);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        const QString record = pushCall(QStringLiteral("trunks/trunk-1"), kAccount, voicemailId, recordId);
        QVERIFY(!record.isEmpty());
        // Created once the call is stored and before the transcription goes out, so the list's
        // resets up to this point are not counted.
        QSignalSpy reset(f->account()->journal(), &data::ui::SqlJournal::resetQuery);
        f->sim->pushEvent(transcription(record, target, outcome, text, 0));
        // json_each yields a row for each transcription record of the entry, and none as long as
        // there are no annotations. Comparing with a list of one string thus also checks that
        // exactly one record was added.
        const QString sql = QStringLiteral(
            "SELECT json_extract(value, '$.author'), json_extract(value, '$.transcription'), "
            "json_extract(value, '$.transcriptionResult'), json_extract(value, '$.type') FROM journal, "
            "json_each(journal.annotations, '$.transcriptionRecords') WHERE record = '%1';")
                                .arg(record);
        QTRY_COMPARE(db(sql), QStringList { stored });
        QTRY_VERIFY(reset.size() > 0);
    }

    // A live call of a team is announced unless the user is logged out of the team or not in it.
    void liveCallsAnnouncedByTeamState_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("announced");
        QTest::newRow("own call") << kAccount << true;
        QTest::newRow("team, available") << "queues/queue-1" << true;
        QTest::newRow("team, paused") << "queues/queue-2" << true;
        QTest::newRow("team, logged out") << "queues/queue-3" << false;
        QTest::newRow("team, not a member") << "queues/queue-4" << false;
        // Only a known state of logged out or not a member holds a call back; a team without a
        // roster entry is announced.
        QTest::newRow("team not in the roster") << "queues/queue-9" << true;
    }

    void liveCallsAnnouncedByTeamState()
    {
        QFETCH(QString, target);
        QFETCH(bool, announced);
        // Both spies must exist before the call is pushed, as the signals come while pushCall
        // waits.
        QSignalSpy added(journal.data(), &service::JournalService::entryAdded);
        QSignalSpy refreshed(f->account()->conversation(), &data::Conversation::messagesRefreshed);
        const QString record = pushCall(QStringLiteral("trunks/trunk-1"), target);
        QVERIFY(!record.isEmpty());
        // Compared without a further wait: once pushCall returns, the entry is stored and the
        // announcement has to be decided. For queues/queue-3 the record is found while the count
        // stays 0, so the call is kept but not announced.
        QCOMPARE(added.size(), announced ? 1 : 0);
        if (announced)
            QCOMPARE(added.first().at(0).value<data::JournalEntryPtr>()->record(), record);
        // Expected for every row: a call that is not announced refreshes the conversation as well.
        QVERIFY(refreshed.size() >= 1);
    }

    // The caller of the user's own live call was active at the call's time; a team's call leaves
    // the caller's last activity alone.
    void lastActivityOfTheCaller_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("updated");
        // Each row has a caller of its own, so the activity set by the first cannot show up in the
        // second.
        QTest::newRow("own call") << "users/user-20" << kAccount << true;
        QTest::newRow("team's call") << "users/user-21"
                                     << "queues/queue-1" << false;
    }

    void lastActivityOfTheCaller()
    {
        QFETCH(QString, caller);
        QFETCH(QString, target);
        QFETCH(bool, updated);
        // The caller is made known in both places, the client's roster table and the roster in
        // memory.
        db(QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', '%1', 0);").arg(caller));
        auto user = data::RosterUser::newShared(caller);
        f->account()->roster()->addItem(user);
        // A new user has no last activity, so a valid one later can only stem from the call.
        QVERIFY(!user->lastActivity().isValid());
        const QString record = pushCall(caller, target);
        QVERIFY(!record.isEmpty());
        if (updated) {
            QTRY_VERIFY(user->lastActivity().isValid());
            // Must be the time of the call itself, not the moment at which the client handled it.
            QCOMPARE(user->lastActivity().toSecsSinceEpoch(),
                store->findJournalEntryByRecord(record)->time().toSecsSinceEpoch());
        } else {
            QVERIFY(!user->lastActivity().isValid());
        }
    }

    // A call of the user's that ends reaches the history as the PBX writes it: answered when it
    // was connected, missed when it only rang, not answered when the far end never took it; a
    // call with two ringing devices is one entry.
    void endedCallsReachTheHistory_data()
    {
        QTest::addColumn<bool>("outbound");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("type");
        using Type = data::JournalEntry::JournalType;
        QTest::newRow("answered") << false << QStringList { "desk" } << true << int(Type::Inbound);
        QTest::newRow("missed on two devices")
            << false << QStringList { "desk", "softphone" } << false << int(Type::InboundFailed);
        QTest::newRow("dialled and connected")
            << true << QStringList { "desk" } << true << int(Type::Outbound);
        QTest::newRow("dialled, never answered")
            << true << QStringList { "desk" } << false << int(Type::OutboundFailed);
    }

    void endedCallsReachTheHistory()
    {
        QFETCH(bool, outbound);
        QFETCH(QStringList, devices);
        QFETCH(bool, connected);
        QFETCH(int, type);
        auto* calls = f->sim->area<pbxsim::CallArea>();
        // The newest connection, the one the signed-in client uses.
        const int connection = f->sim->connections().constLast();
        pbxsim::CallArea::Call call;
        call.outbound = outbound;
        // Source and target swap with the direction, so Erin Evans is the far end in all rows and
        // the checks below need no case for it.
        call.sourceName = outbound ? QStringLiteral("Alice Example") : QStringLiteral("Erin Evans");
        call.sourceNumber = outbound ? QStringLiteral("107") : QStringLiteral("0049891234567");
        call.targetName = outbound ? QStringLiteral("Erin Evans") : QStringLiteral("Alice Example");
        call.targetNumber = outbound ? QStringLiteral("0049891234567") : QStringLiteral("107");
        call.labels = { QStringLiteral("Hotline") };
        for (const QString& device : std::as_const(devices))
            call.channels.append({ device, QString(), QString() });
        // Rings all the devices as channels of a single call and returns the id under which the
        // call is answered, hung up and later recorded.
        const quint64 id = calls->ringIn(connection, call);
        if (connected)
            calls->answerFarEnd(connection, id);
        // Derived from the call's id: call 12 would be recorded as pcrs/chain-12/1.
        const QString record = QStringLiteral("pcrs/chain-%1/1").arg(id);
        // While the call is ringing or connected there is no entry yet; only the hangup brings it.
        QVERIFY(!store->findJournalEntryByRecord(record));
        calls->hangupFarEnd(connection, id);
        QVERIFY(QTest::qWaitFor([&] { return bool(store->findJournalEntryByRecord(record)); }, 5000));
        const auto entry = store->findJournalEntryByRecord(record);
        QCOMPARE(int(entry->type()), type);
        // The far end's number in both directions: the source's for an inbound call, the target's
        // for an outbound one.
        QCOMPARE(entry->number(), QStringLiteral("0049891234567"));
        QCOMPARE(entry->displayName(), QStringLiteral("Erin Evans"));
        QVERIFY(qAbs(entry->time().secsTo(QDateTime::currentDateTime())) < 60);
        // Counted in the table, because finding the entry by its record would not reveal a second
        // row for the second device.
        QCOMPARE(db(QStringLiteral("SELECT count(*) FROM journal WHERE record = '%1';").arg(record)),
            QStringList { "1" });
    }
};

QTEST_MAIN(TestJournalIntake)
#include "tst_journalintake.moc"
