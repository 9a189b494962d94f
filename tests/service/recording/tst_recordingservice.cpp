// Call recording against the simulator: the PBX's record events set each rule's state on the live
// call, the user's start and stop go out for the call's channel where the rule allows it, and the
// records of a past call fill their list model.
#include "../call/CallSession.h"
#include "areas/CallArea.h"
#include "areas/RecordingArea.h"
#include "cmd/monitor/InitTransfer.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "data/recording/Record.h"
#include "data/recording/RecordEvent.h"
#include "data/recording/Recordings.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/call/PhonecallService.h"
#include "service/recording/RecordingService.h"

#include <QAbstractItemModelTester>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using data::recording::RecordEvent;
using pbxsim::CallArea;
using pbxsim::RecordingArea;
using ClientMessage = qv::proto::message::ClientMessage;

namespace {

using calltest::desk;

// Builds one record as the simulated PBX lists it. Only a record with an audio file carries a
// format and a size; recordsOfACall() expects an empty format and size 0 for the other kind.
qv::proto::legacy::Record record(const QString& rule, const QString& file, quint64 duration, bool withAudio)
{
    qv::proto::legacy::Record result;
    result.set_ruleid(rule.toStdString());
    result.set_file(file.toStdString());
    result.set_type("both");
    result.set_duration(duration);
    if (withAudio) {
        qv::proto::legacy::AudioFile* audio = result.add_audiofiles();
        audio->set_format("wav");
        audio->set_size(48000);
    }
    return result;
}

} // namespace

// One simulator session serves all tests, and the call list and the request logs of the areas are
// shared between them. Expected counts such as "exactly one start" therefore hold only because
// cleanup() resets that state after each test and each data row.
class TestRecordingService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::RecordingService* m_service = nullptr;
    CallArea* m_calls = nullptr;
    RecordingArea* m_recordings = nullptr;
    data::call::PhonecallList* m_list = nullptr;
    // Set by comeOnline() in initTestCase(), which has to yield 0 or more; -1 stands for no
    // connection yet.
    int m_connection = -1;

    // A connected call with Bob, a colleague of the roster whose user name is "bob".
    PhonecallPtr callWithBob()
    {
        const quint64 id = m_calls->ringIn(
            m_connection, { desk }, QStringLiteral("Bob Colleague"), QStringLiteral("102"), true);
        PhonecallPtr call;
        // On failure QTRY_VERIFY executes a plain return, which doesn't compile in a function with
        // a result. The lambda gives it a void function to leave, so a failure is recorded but
        // execution goes on below, hence the null check.
        [&] { QTRY_VERIFY((call = m_list->findPhonecall(int(id)))); }();
        if (!call)
            return {};
        Q_EMIT call->doAccept();
        // If the call never becomes busy, the failure is recorded and the call is still returned;
        // a caller's QVERIFY(call) only catches a call that never showed up.
        [&] { QTRY_VERIFY(call->isBusy()); }();
        return call;
    }

    // Counts the requests of one kind that the simulator has logged. It doesn't wait, so use it
    // with QTRY_COMPARE for a request that has to come, or after roundTrip() for one that must
    // not.
    int sent(ClientMessage::MsgCase command) const { return int(m_recordings->requests(command).size()); }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(102);
        f->add(new service::PhonecallService, 100);
        m_service = f->add(new service::RecordingService, 100);
        QVERIFY(f->startSimulator());
        // The areas belong to the running simulator, so they are looked up after startSimulator()
        // has succeeded.
        m_calls = f->sim->area<CallArea>();
        m_recordings = f->sim->area<RecordingArea>();
        QVERIFY(m_calls && m_recordings);
        m_list = f->account()->calls();
        m_connection = calltest::comeOnline(*f, calltest::session(QStringLiteral("alice"), false));
        QVERIFY(m_connection >= 0);
        QVERIFY(!f->account()->username().isEmpty());
        // The events with which the simulator answers a start or stop have to name this account's
        // user. An event naming someone else leaves the own side unchanged, and recording() would
        // never turn true.
        m_recordings->setIdentity(f->account()->username());

        // Gives the participant of callWithBob() a user name. Number 102 ties the caller to this
        // entry, and an event for "bob" can then be matched to the other side of the call.
        auto bob = QSharedPointer<data::RosterUser>::create(QStringLiteral("users/user-2"));
        bob->setFullName(QStringLiteral("Bob Colleague"));
        bob->setPhoneNumber(QStringLiteral("102"));
        bob->setUsername(QStringLiteral("bob"));
        f->account()->roster()->addItem(bob);
    }

    void cleanup()
    {
        m_list->clear();
        m_calls->reset();
        m_recordings->reset();
        // Set again after reset(), so that every test starts with the account's identity whatever
        // the reset does to it.
        m_recordings->setIdentity(f->account()->username());
    }

    // The user's start goes out for the call's channel, the PBX's event starts the rule, a second
    // start sends nothing; the stop goes out and its event stops the rule.
    void startAndStopThroughThePbx()
    {
        const PhonecallPtr call = callWithBob();
        QVERIFY(call);
        // A call without any record event can't be recorded: the permission arrives with the first
        // event of a rule.
        QVERIFY(!call->canRecord());
        // A "stop" event announces rule 3 with its permission while nothing is being recorded, so
        // canRecord() changes and recording() doesn't.
        m_recordings->pushRecordEvent(m_connection, quint64(call->id()), QStringLiteral("stop"), 3,
            QStringLiteral("allow"), f->account()->username());
        QTRY_VERIFY(call->canRecord());
        QVERIFY(!call->recording());

        // Uses the same rule id and permission as the event above, so the simulator's answers
        // concern the rule the call already knows.
        m_recordings->setRule(3, QStringLiteral("allow"));
        call->doStartRecord();
        QTRY_VERIFY(call->recording());
        QCOMPARE(sent(ClientMessage::kStart), 1);
        QCOMPARE(
            QString::fromStdString(m_recordings->requests(ClientMessage::kStart).first().start().channel()),
            call->channelForCurrentDevice());

        // Has to come before the call that logs the warning. It also makes the warning mandatory:
        // the test fails if the message never appears.
        QTest::ignoreMessage(QtWarningMsg, "Can't start recording because it's already started");
        call->doStartRecord();
        // A count that must stay at 1 can't be waited for, as the comparison would pass at once.
        // The round trip gives a wrongly sent second request time to reach the simulator first.
        QVERIFY(f->roundTrip());
        QCOMPARE(sent(ClientMessage::kStart), 1);

        call->doStopRecord();
        QTRY_VERIFY(!call->recording());
        QCOMPARE(sent(ClientMessage::kStop), 1);
        QTest::ignoreMessage(QtWarningMsg, "Can't stop recording because it's already stopped");
        call->doStopRecord();
        QVERIFY(f->roundTrip());
        QCOMPARE(sent(ClientMessage::kStop), 1);
    }

    // Whose side an event names and what the first event of a rule permits.
    void recordEvents_data()
    {
        QTest::addColumn<QString>("permission");
        QTest::addColumn<QString>("identity"); // "me", "bob" or anyone else
        QTest::addColumn<QString>("type");
        // Both states are those after the first event, each starting from Stopped. The permission
        // is checked apart from them, since it doesn't decide whether an event changes a state.
        QTest::addColumn<int>("ownState");
        QTest::addColumn<int>("participantState");
        QTest::addColumn<int>("expectedPermission");
        QTest::newRow("own side starts")
            << "allow"
            << "me"
            << "start" << int(RecordEvent::Started) << int(RecordEvent::Stopped) << int(RecordEvent::Allow);
        QTest::newRow("other side starts")
            << "auto"
            << "bob"
            << "start" << int(RecordEvent::Stopped) << int(RecordEvent::Started) << int(RecordEvent::Auto);
        QTest::newRow("a stranger changes neither")
            << "deny"
            << "carol"
            << "start" << int(RecordEvent::Stopped) << int(RecordEvent::Stopped) << int(RecordEvent::Deny);
        // "Start" isn't "start": neither side changes, yet the event still creates the rule with
        // its permission and signals a change.
        QTest::newRow("letter case counts")
            << "allow"
            << "me"
            << "Start" << int(RecordEvent::Stopped) << int(RecordEvent::Stopped) << int(RecordEvent::Allow);
        // The own side still becomes Started here. A permission that isn't recognised falls back
        // to Deny, which only blocks the user's requests and not the PBX's events.
        QTest::newRow("an unknown permission denies")
            << "sometimes"
            << "me"
            << "start" << int(RecordEvent::Started) << int(RecordEvent::Stopped) << int(RecordEvent::Deny);
    }

    void recordEvents()
    {
        QFETCH(QString, permission);
        QFETCH(QString, identity);
        QFETCH(QString, type);
        QFETCH(int, ownState);
        QFETCH(int, participantState);
        QFETCH(int, expectedPermission);
        const PhonecallPtr call = callWithBob();
        QVERIFY(call);
        // The signal is expected once per event, even in the rows where neither state changes, so
        // it can serve as the sign that the event has been handled.
        QSignalSpy changed(call.data(), &Phonecall::recordStateChanged);
        m_recordings->pushRecordEvent(m_connection, quint64(call->id()), type, 5, permission,
            identity == QLatin1String("me") ? f->account()->username() : identity);
        QTRY_COMPARE(changed.count(), 1);
        RecordEvent* event = call->findRecordEventById(5);
        QVERIFY(event);
        QCOMPARE(event->eventState(), ownState);
        QCOMPARE(event->participantState(), participantState);
        QCOMPARE(event->eventPermission(), expectedPermission);

        // Only an allowing rule takes the user's requests; a later event keeps the first permission.
        m_recordings->pushRecordEvent(m_connection, quint64(call->id()), QStringLiteral("stop"), 5,
            expectedPermission == RecordEvent::Allow ? QStringLiteral("deny") : QStringLiteral("allow"),
            f->account()->username());
        QTRY_COMPARE(changed.count(), 2);
        // The same object has to be updated rather than replaced, so that a pointer obtained after
        // the first event still refers to the rule.
        QCOMPARE(call->findRecordEventById(5), event);
        QCOMPARE(event->eventPermission(), expectedPermission);
        Q_EMIT event->doStart();
        // For the rows expecting 0 this passes immediately; the round trip and the second
        // comparison are what prove that nothing was sent. For the Allow row they prove that no
        // second start follows.
        QTRY_COMPARE(sent(ClientMessage::kStart), expectedPermission == RecordEvent::Allow ? 1 : 0);
        QVERIFY(f->roundTrip());
        QCOMPARE(sent(ClientMessage::kStart), expectedPermission == RecordEvent::Allow ? 1 : 0);
    }

    void eventOfAnUnknownCall()
    {
        // The pattern ends after "record-", leaving the rest of the event's id open. Call 4242 was
        // never rung in, so the event must be dropped with this warning.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("Can't find phonecall for recordEvent \"record-"));
        m_recordings->pushRecordEvent(m_connection, 4242, QStringLiteral("start"), 1, QStringLiteral("allow"),
            f->account()->username());
        // The next event is through once a call shows.
        QVERIFY(callWithBob());
    }

    // The records of a past call: one row per record in the PBX's order, each offered as it is
    // made; a later empty answer empties the list.
    void recordsOfACall()
    {
        // A record id with a placeholder of its own stays as it is in the names.
        const QString recordId = QStringLiteral("rec%2-42");
        m_recordings->setRecords(recordId,
            { record(QStringLiteral("7"), QStringLiteral("a.wav"), 61, true),
                record(QStringLiteral("8"), QStringLiteral("b.wav"), 5, false) });
        data::recording::Recordings model(recordId, nullptr);
        // Checks the model's signals and indexes on every change, so a row inserted or removed
        // without proper notification fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy added(&model, &data::recording::Recordings::recordAdded);
        m_service->updateRecordings(&model);
        QTRY_COMPARE(model.rowCount(), 2);
        QCOMPARE(added.count(), 2);
        QCOMPARE(m_recordings->requests(ClientMessage::kFindRecord).size(), 1);
        QCOMPARE(QString::fromStdString(
                     m_recordings->requests(ClientMessage::kFindRecord).first().findrecord().recordid()),
            recordId);

        auto* first = model.data(model.index(0), data::recording::Recordings::RecordRole)
                          .value<data::recording::Record*>();
        QVERIFY(first);
        QCOMPARE(first->ruleId(), QStringLiteral("7"));
        QCOMPARE(first->format(), QStringLiteral("wav"));
        QCOMPARE(first->size(), 48000L);
        QCOMPARE(first->duration(), 61);
        // The parts are record id, rule, file and format, joined by underscores. Filling
        // placeholders one after another would break this: once the id is in, its own "%2" would
        // be replaced by the rule as well, giving "rec7-42".
        QCOMPARE(first->description(), QStringLiteral("monitor_rec%2-42_7_a.wav_wav"));
        // The file name joins id, rule and file without separators and then adds the format:
        // "rec%2-42", "7", "a.wav" and ".wav".
        QCOMPARE(first->fileName(), QStringLiteral("rec%2-427a.wav.wav"));
        const auto transfer = first->initTransferCmd(true).dynamicCast<qv::cmd::monitor::InitTransfer>();
        QVERIFY(transfer);
        QCOMPARE(transfer->description(), QStringLiteral("monitor_rec%2-42_7_a.wav_wav@player"));
        // Record 8 has no audio file and an empty format, yet its name ends in "_wav"; the lookup
        // needs that full name and finds nothing without the ending.
        QCOMPARE(model.findRecord(QStringLiteral("monitor_rec%2-42_8_b.wav_wav")), model.records().at(1));
        QVERIFY(!model.findRecord(QStringLiteral("monitor_rec%2-42_8_b.wav")));
        auto* second = model.records().at(1);
        QVERIFY(second->format().isEmpty());
        QCOMPARE(second->size(), 0L);

        m_recordings->setRecords(recordId, {});
        // Created after the first answer, so it sees only the second update, which has to remove
        // the old rows without inserting new ones.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        m_service->updateRecordings(&model);
        QTRY_COMPARE(model.rowCount(), 0);
        QCOMPARE(inserted.count(), 0);
    }
};

// Runs with a QCoreApplication, so nothing here may depend on a GUI. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRecordingService)
#include "tst_recordingservice.moc"
