// The phone-call service against the simulator's call model: the channel events of the user's
// devices build the call list, and the client's call control goes out as legacy commands whose
// answers and events the simulator plays back.
#include "CallSession.h"
#include "areas/CallArea.h"
#include "areas/RecordingArea.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Group.h"
#include "data/device/DeviceList.h"
#include "data/journal/PhonecallChain.h"
#include "data/label/LabelListModel.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/pickup/PickupList.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/Doorbell.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "platform/ipc/IpcClient.h"
#include "service/call/PhonecallService.h"
#include "service/call/PickupService.h"
#include "service/ipc/IpcService.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QScopeGuard>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using pbxsim::CallArea;
using ClientMessage = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 100;
using calltest::desk;
using calltest::softphone;

} // namespace

class TestPhonecallService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::PhonecallService* m_service = nullptr;
    service::PickupService* m_pickup = nullptr;
    CallArea* m_area = nullptr;
    data::call::PhonecallList* m_calls = nullptr;
    QList<QPair<QString, QString>> m_toasts; // text and tag of every warning
    int m_connection = -1;

    PhonecallPtr onlyCall() const
    {
        return m_calls->callsCount() == 1 ? m_calls->allCalls().first() : PhonecallPtr();
    }

    QList<CallArea::Request> sent(ClientMessage::MsgCase command) const { return m_area->requests(command); }

    // An inbound call that rings on the devices and shows as one row.
    PhonecallPtr ringIn(const QStringList& devices = { desk })
    {
        const quint64 id = m_area->ringIn(
            m_connection, devices, QStringLiteral("Bob Baker"), QStringLiteral("0301234567"));
        PhonecallPtr call;
        [&] { QTRY_VERIFY((call = m_calls->findPhonecall(qint64(id)))); }();
        if (call)
            [&] { QTRY_COMPARE(call->channels().size(), devices.size()); }();
        return QTest::currentTestFailed() ? PhonecallPtr() : call;
    }

    // An inbound call on the desk phone, answered.
    PhonecallPtr busyCall()
    {
        const PhonecallPtr call = ringIn();
        if (!call)
            return {};
        Q_EMIT call->doAccept();
        [&] { QTRY_COMPARE(call->state(), Phonecall::Busy); }();
        return QTest::currentTestFailed() ? PhonecallPtr() : call;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        m_service = f->add(new service::PhonecallService, 100);
        m_service->setSetupTimeout(1500);
        f->add(new service::IpcService, 100)->setPollInterval(20);
        m_pickup = f->add(new service::PickupService, 100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<CallArea>();
        QVERIFY(m_area);
        m_calls = f->account()->calls();
        connect(f->registry.get<service::ToastService>().data(), &service::ToastService::warning, this,
            [this](const QLoggingCategory&, const QString& message, const QString& tag) {
                m_toasts.append({ message, tag });
            });
        m_connection = calltest::comeOnline(*f, calltest::session(QStringLiteral("Alice Example"), true));
        QVERIFY(m_connection >= 0);
    }

    void init() { m_toasts.clear(); }

    void cleanup()
    {
        m_calls->clear();
        m_area->reset();
    }

    // A dial records target, prefix and device, shows one ringing row at once, and the PBX's
    // events take that row over.
    void dialShowsOneRowThatTheEventsTakeOver()
    {
        QAbstractItemModelTester tester(m_calls, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(m_calls, &QAbstractItemModel::rowsInserted);
        m_service->dial(QStringLiteral("0301234567"));
        QCOMPARE(m_calls->callsCount(), 1);
        const PhonecallPtr call = onlyCall();
        QVERIFY(call->isTemporaryCall());
        QCOMPARE(call->state(), Phonecall::Ringing);

        QTRY_COMPARE(sent(ClientMessage::kDial).size(), 1);
        const ClientMessage dialMessage = sent(ClientMessage::kDial).first().message;
        const auto& dial = dialMessage.dial();
        QCOMPARE(QString::fromStdString(dial.target()), QStringLiteral("0301234567"));
        QCOMPARE(QString::fromStdString(dial.device()), QStringLiteral("11"));
        QVERIFY(dial.prefix().empty());

        QTRY_VERIFY(!call->isTemporaryCall());
        QCOMPARE(onlyCall(), call);
        QCOMPARE(inserted.count(), 1);
        QVERIFY(call->outbound());
        QCOMPARE(call->preferredDevice()->name(), desk);

        m_area->answerFarEnd(m_connection, quint64(call->id()));
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QVERIFY(call->busySince().isValid());

        Q_EMIT call->doHangup();
        QTRY_COMPARE(m_calls->callsCount(), 0);
        QCOMPARE(QString::fromStdString(sent(ClientMessage::kHangup).first().message.hangup().phonecall()),
            QString::number(call->id()));
        QVERIFY(m_toasts.isEmpty());
    }

    void refusedDials_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty number") << ""
                                      << "Can't dial empty number";
        QTest::newRow("own number") << "101"
                                    << "Can not dial own phone number";
        QTest::newRow("own number written differently") << " 101"
                                                        << "";
    }

    void refusedDials()
    {
        QFETCH(QString, number);
        QFETCH(QString, toast);
        m_service->dial(number);
        if (toast.isEmpty()) {
            QTRY_COMPARE(sent(ClientMessage::kDial).size(), 1);
            // The call's events are through before the next test.
            QTRY_VERIFY(onlyCall() && !onlyCall()->isTemporaryCall());
            return;
        }
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().first, toast);
        QCOMPARE(m_calls->callsCount(), 0);
        QVERIFY(f->roundTrip());
        QVERIFY(sent(ClientMessage::kDial).isEmpty());
    }

    void secondDialWhileOneIsUnderway()
    {
        m_area->setOutcome(ClientMessage::kDial, CallArea::Outcome::SuccessWithoutEvents);
        m_service->dial(QStringLiteral("0301234567"));
        QTest::ignoreMessage(QtWarningMsg, "A dial is already in progress");
        m_service->dial(QStringLiteral("0307654321"));
        QCOMPARE(m_calls->callsCount(), 1);
        QVERIFY(m_toasts.isEmpty());
    }

    // A refused dial ends its own temporary call with one toast (the set-up time-out that follows
    // adds none), and the next dial goes out.
    void failedDialEndsItsCallWithOneToast()
    {
        m_area->setOutcome(ClientMessage::kDial, CallArea::Outcome::Failure, QStringLiteral(" Line Busy "));
        m_service->dial(QStringLiteral("0301234567"));
        QTRY_COMPARE(m_calls->callsCount(), 0);
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().first, QStringLiteral("Dial failed. Reason:  Line Busy "));
        QCOMPARE(m_toasts.first().second, QStringLiteral("line busy"));
        QTest::qWait(2000); // past the set-up time-out
        QCOMPARE(m_toasts.size(), 1);

        m_area->setOutcome(ClientMessage::kDial, CallArea::Outcome::Success);
        m_service->dial(QStringLiteral("0301234567"));
        QTRY_VERIFY(onlyCall() && !onlyCall()->isTemporaryCall());
    }

    void unansweredDialTimesOut()
    {
        m_area->setOutcome(ClientMessage::kDial, CallArea::Outcome::SuccessWithoutEvents);
        QSignalSpy failed(m_service, &service::PhonecallService::establishCallFailed);
        m_service->dial(QStringLiteral("0301234567"));
        QTRY_COMPARE_WITH_TIMEOUT(m_calls->callsCount(), 0, 5000);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(m_toasts,
            (QList<QPair<QString, QString>> { { QStringLiteral("Failed to establish call"), QString() } }));
    }

    // An inbound call ringing on two devices is one row with two channels; the answer goes to the
    // desk phone's channel and the other device stops ringing.
    void answerOnOneOfTwoDevices()
    {
        const PhonecallPtr call = ringIn({ softphone, desk });
        QVERIFY(call);
        QVERIFY(!call->outbound());
        QCOMPARE(call->participant()->fullName(), QStringLiteral("Bob Baker"));
        QCOMPARE(call->participantNumber(), QStringLiteral("0301234567"));
        QSignalSpy offhook(m_service, &service::PhonecallService::willSendOffhook);
        Q_EMIT call->doAccept();
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(offhook.count(), 1);
        const ClientMessage sentOffhookMessage = sent(ClientMessage::kOffhook).first().message;
        const auto& sentOffhook = sentOffhookMessage.offhook();
        QCOMPARE(QString::fromStdString(sentOffhook.device()), QStringLiteral("11"));
        QCOMPARE(QString::fromStdString(sentOffhook.channel()), call->channelForPreferredDevice());
        QTRY_COMPARE(call->channels().size(), 1);
        QCOMPARE(m_calls->callsCount(), 1);
    }

    void refusedAnswerShowsTheReason()
    {
        m_area->setOutcome(
            ClientMessage::kOffhook, CallArea::Outcome::Failure, QStringLiteral("Device unreachable"));
        const PhonecallPtr call = ringIn();
        QVERIFY(call);
        Q_EMIT call->doAccept();
        QTRY_COMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().first, QStringLiteral("Offhook failed. Reason: Device unreachable"));
        QCOMPARE(call->state(), Phonecall::Ringing);
    }

    // The labels that the PBX's events carry reach the call: the first event's with the call, and
    // each later event replaces them; the call owns its labels and drops the ones replaced.
    void labelsFromChannelEvents()
    {
        CallArea::Call ringing;
        ringing.sourceName = QStringLiteral("Bob Baker");
        ringing.sourceNumber = QStringLiteral("0301234567");
        ringing.labels = QStringList { QStringLiteral("VIP"), QStringLiteral("Billing") };
        ringing.channels.append({ desk, QString(), QString() });
        const quint64 id = m_area->ringIn(m_connection, ringing);
        PhonecallPtr call;
        QTRY_VERIFY((call = m_calls->findPhonecall(int(id))));
        QPointer<data::LabelListModel> first = call->labelsPtr();
        QVERIFY(first);
        QCOMPARE(first->parent(), call.data());
        QCOMPARE(
            first->toStringList(), (QStringList { QStringLiteral("Billing: "), QStringLiteral("VIP: ") }));

        QSignalSpy changed(call.data(), &Phonecall::labelsChanged);
        m_area->labelCall(m_connection, id, { QStringLiteral("Support") });
        QVERIFY(changed.wait());
        QCOMPARE(call->labelsPtr()->count(), 1);
        QCOMPARE(call->labelsPtr()->labels().first()->displayName(), QStringLiteral("Support"));
        QVERIFY(first.isNull());
        QCOMPARE(call->state(), Phonecall::Ringing);

        // The labels stay with the call through the answer; an event without labels clears them.
        Q_EMIT call->doAccept();
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(call->labelsPtr()->count(), 1);
        m_area->labelCall(m_connection, id, {});
        QTRY_COMPARE(call->labelsPtr()->count(), 0);
    }

    // A call through a team queue shows the team's picture; a call forwarded by a colleague names
    // the colleague.
    void callsThroughATeamOrAColleague()
    {
        const auto team = data::TeamEntry::newShared(QStringLiteral("queues/queue-8"));
        team->setFullName(QStringLiteral("Support"));
        team->setAvatar(QByteArrayLiteral("team picture"));
        auto carol = QSharedPointer<data::RosterUser>::create(QStringLiteral("users/user-9"));
        carol->setFullName(QStringLiteral("Carol Colleague"));
        f->account()->roster()->addItem(team);
        f->account()->roster()->addItem(carol);

        const auto ringThrough = [this](const QString& fromResource) {
            CallArea::Call call;
            call.sourceName = QStringLiteral("Bob Baker");
            call.sourceNumber = QStringLiteral("0301234567");
            call.fromResource = fromResource;
            call.channels.append({ desk, QString(), QString() });
            const quint64 id = m_area->ringIn(m_connection, call);
            PhonecallPtr found;
            // A null result fails the caller's check.
            if (!QTest::qWaitFor([&] { return !(found = m_calls->findPhonecall(int(id))).isNull(); }, 10000))
                return PhonecallPtr();
            return found;
        };
        const PhonecallPtr queued = ringThrough(team->name());
        QVERIFY(queued);
        QVERIFY(queued->isTeamCall());
        QVERIFY(!team->avatarId().isEmpty());
        QCOMPARE(queued->callerAvatarId(), team->avatarId());
        QCOMPARE(queued->fromContact(), team.staticCast<data::Contact>());
        QCOMPARE(queued->fromFullName(), QString());

        const PhonecallPtr forwarded = ringThrough(carol->name());
        QVERIFY(forwarded);
        QVERIFY(forwarded->isForwarded());
        QVERIFY(forwarded->callerAvatarId().isEmpty());
        QCOMPARE(forwarded->fromFullName(), QStringLiteral("Carol Colleague"));
        for (const QString& name : { team->name(), carol->name() })
            f->account()->roster()->removeItem(name);
    }

    // Two holds before any event send one hold; after the PBX's hold and unhold a new hold goes out.
    void holdIsSentOncePerChange()
    {
        const PhonecallPtr call = busyCall();
        QVERIFY(call);
        m_area->setEventsBeforeAnswer(false);
        Q_EMIT call->doHold();
        Q_EMIT call->doHold();
        QTRY_COMPARE(call->state(), Phonecall::Hold);
        QCOMPARE(sent(ClientMessage::kHold).size(), 1);
        QCOMPARE(QString::fromStdString(sent(ClientMessage::kHold).first().message.hold().channel()),
            call->channelForCurrentDevice());

        Q_EMIT call->doUnhold();
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        Q_EMIT call->doHold();
        QTRY_COMPARE(call->state(), Phonecall::Hold);
        QCOMPARE(sent(ClientMessage::kHold).size(), 3);
    }

    // A hold that the PBX refuses brings no hold event: the next press sends the hold again, and
    // presses while it is on its way still send nothing.
    void refusedHoldCanBePressedAgain()
    {
        const PhonecallPtr call = busyCall();
        QVERIFY(call);
        m_area->setOutcome(ClientMessage::kHold, CallArea::Outcome::Failure, QStringLiteral("refused"));
        Q_EMIT call->doHold();
        QTRY_COMPARE(sent(ClientMessage::kHold).size(), 1);
        m_area->setOutcome(ClientMessage::kHold, CallArea::Outcome::Success);
        QTRY_VERIFY(call->state() == Phonecall::Hold || (Q_EMIT call->doHold(), false));
        QCOMPARE(sent(ClientMessage::kHold).size(), 2);
    }

    // A hold on its way when the connection drops brings no event: once the client is back, the
    // next press sends the hold again.
    void holdOnItsWayWhenTheConnectionDrops()
    {
        const PhonecallPtr call = busyCall();
        QVERIFY(call);
        m_area->setOutcome(ClientMessage::kHold, CallArea::Outcome::NoReply);
        Q_EMIT call->doHold();
        QTRY_COMPARE(sent(ClientMessage::kHold).size(), 1);
        const int before = m_connection;
        f->sim->closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(
            f->sim->connections().value(0, before) != before && f->state() == QLatin1String("FastForward"),
            20000);
        m_connection = f->sim->connections().first();
        QCOMPARE(call->state(), Phonecall::Busy);
        Q_EMIT call->doHold();
        QTRY_COMPARE(sent(ClientMessage::kHold).size(), 2);
    }

    // A hang-up that the PBX confirms without a hangup event ends the call about 2.5 s later.
    void hangupWithoutEventIsCleanedUp()
    {
        const PhonecallPtr call = busyCall();
        QVERIFY(call);
        m_area->setOutcome(ClientMessage::kHangup, CallArea::Outcome::SuccessWithoutEvents);
        QElapsedTimer elapsed;
        elapsed.start();
        Q_EMIT call->doHangup();
        QTRY_COMPARE(sent(ClientMessage::kHangup).size(), 1);
        QTest::qWait(1500);
        QCOMPARE(m_calls->callsCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_calls->callsCount(), 0, 6000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(elapsed.elapsed() >= 2350, qPrintable(QString::number(elapsed.elapsed())));
    }

    // A dial hung up before the PBX reported it: the clean-up after the PBX's confirmation of that
    // hang-up leaves the next dial alone.
    void hangupOfAnUnreportedDialSparesTheNextDial()
    {
        m_service->setHangupCleanupDelay(300);
        const PhonecallPtr marker = busyCall();
        QVERIFY(marker);
        m_area->setOutcome(ClientMessage::kDial, CallArea::Outcome::SuccessWithoutEvents);
        m_area->setOutcome(ClientMessage::kHangup, CallArea::Outcome::SuccessWithoutEvents);
        m_service->dial(QStringLiteral("0301234567"));
        const PhonecallPtr first = m_calls->findPhonecall(-1);
        QVERIFY(first);
        Q_EMIT first->doHangup();
        QVERIFY(first->isFinished());
        QTRY_COMPARE(sent(ClientMessage::kHangup).size(), 1);

        m_service->dial(QStringLiteral("0307654321"));
        const PhonecallPtr second = m_calls->findPhonecall(-1);
        QVERIFY(second);
        QVERIFY(second != first);
        // The marker's hang-up, confirmed after the first one, is cleaned up after it.
        Q_EMIT marker->doHangup();
        QTRY_VERIFY(marker->isFinished());
        QVERIFY(!second->isFinished());
        QCOMPARE(m_calls->findPhonecall(-1), second);
        m_service->setHangupCleanupDelay(2500);
    }

    // Call ids beyond 32 bits name their call in every request and lookup.
    void callControlKeepsTheWholeCallId_data()
    {
        QTest::addColumn<quint64>("id");
        QTest::newRow("small") << quint64(5001);
        QTest::newRow("32nd bit set") << quint64(0x80001389);
        QTest::newRow("beyond 32 bits") << quint64(0x100001389);
    }

    void callControlKeepsTheWholeCallId()
    {
        QFETCH(quint64, id);
        m_area->setNextCallId(id);
        // The calls of later tests count on from small ids again.
        const auto restore = qScopeGuard([this] { m_area->setNextCallId(9001); });
        const PhonecallPtr call = busyCall();
        QVERIFY(call);
        QCOMPARE(quint64(call->id()), id);
        QCOMPARE(quint64(call->phonecallId()), id);
        QCOMPARE(m_calls->findPhonecall(qint64(id)), call);

        Q_EMIT call->doTransfer(QStringLiteral("0309999"));
        QTRY_COMPARE(m_calls->callsCount(), 0);
        QCOMPARE(quint64(sent(ClientMessage::kTransfer).first().message.transfer().phonecall()), id);

        const PhonecallPtr next = busyCall();
        QVERIFY(next);
        Q_EMIT next->doHangup();
        QTRY_COMPARE(m_calls->callsCount(), 0);
        QCOMPARE(QString::fromStdString(sent(ClientMessage::kHangup).first().message.hangup().phonecall()),
            QString::number(id + 1));
    }

    void transferAndDtmf()
    {
        const PhonecallPtr call = busyCall();
        QVERIFY(call);
        Q_EMIT call->doSendDtmf(QStringLiteral("12#"));
        QTRY_COMPARE(sent(ClientMessage::kDtmf).size(), 1);
        const ClientMessage dtmfMessage = sent(ClientMessage::kDtmf).first().message;
        const auto& dtmf = dtmfMessage.dtmf();
        QCOMPARE(QString::fromStdString(dtmf.digits()), QStringLiteral("12#"));
        QCOMPARE(QString::fromStdString(dtmf.channel()), call->channelForCurrentDevice());

        Q_EMIT call->doTransfer(QStringLiteral("0309999"));
        QTRY_COMPARE(m_calls->callsCount(), 0);
        const ClientMessage transferMessage = sent(ClientMessage::kTransfer).first().message;
        const auto& transfer = transferMessage.transfer();
        QCOMPARE(transfer.phonecall(), call->id());
        QCOMPARE(QString::fromStdString(transfer.target()), QStringLiteral("0309999"));
        QVERIFY(!transfer.both());
    }

    // Moving a connected call to the user's own number: the list holds it, the transfer names the
    // user's number, and the same call then rings on the other device, where the user picks it up.
    // The call never ends on the way.
    void switchDeviceMovesTheCallToTheOtherDevice()
    {
        const PhonecallPtr call = busyCall();
        QVERIFY(call);
        QCOMPARE(f->account()->phoneNumber(), QStringLiteral("101"));
        QSignalSpy finished(call.data(), &Phonecall::finished);

        m_calls->switchDevice(f->account()->phoneNumber());
        QTRY_COMPARE(sent(ClientMessage::kTransfer).size(), 1);
        QCOMPARE(sent(ClientMessage::kHold).size(), 1);
        const ClientMessage transferMessage = sent(ClientMessage::kTransfer).first().message;
        QCOMPARE(transferMessage.transfer().phonecall(), call->id());
        QCOMPARE(QString::fromStdString(transferMessage.transfer().target()), QStringLiteral("101"));

        QTRY_COMPARE(call->state(), Phonecall::Ringing);
        QTRY_COMPARE(call->channels().size(), 1);
        QCOMPARE(call->channels().first().device, softphone);
        QCOMPARE(m_calls->callsCount(), 1);
        const CallArea::Call model = m_area->call(m_connection, quint64(call->id()));
        QCOMPARE(model.channels.size(), 1);
        QCOMPARE(model.channels.first().device, softphone);

        // The user picks up at the softphone: its ringing channel becomes busy.
        m_area->answerFarEnd(m_connection, quint64(call->id()));
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(call->channels().first().device, softphone);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(m_calls->callsCount(), 1);
    }

    // Checks of state and capability send nothing.
    void controlChecks()
    {
        const PhonecallPtr call = ringIn();
        QVERIFY(call);
        QTest::ignoreMessage(QtCriticalMsg, "Can't hold call which is not in busy state");
        Q_EMIT call->doHold();
        QTest::ignoreMessage(QtCriticalMsg, "Can't send DTMF for call which is not on BUSY state");
        Q_EMIT call->doSendDtmf(QStringLiteral("1"));
        QTest::ignoreMessage(QtCriticalMsg, "Can't create conference for call which is not on BUSY state");
        Q_EMIT call->doConference();
        QVERIFY(f->roundTrip());
        QVERIFY(sent(ClientMessage::kHold).isEmpty());
        QVERIFY(sent(ClientMessage::kDtmf).isEmpty());
        QVERIFY(sent(ClientMessage::kConference).isEmpty());
    }

    // A busy call and a held call on one device join a conference.
    void conferenceOfTwoCalls()
    {
        const PhonecallPtr first = busyCall();
        QVERIFY(first);
        Q_EMIT first->doHold();
        QTRY_COMPARE(first->state(), Phonecall::Hold);
        const PhonecallPtr second = ringIn();
        QVERIFY(second);
        Q_EMIT second->doAccept();
        QTRY_COMPARE(second->state(), Phonecall::Busy);
        QVERIFY(m_calls->isConferencePossible());
        Q_EMIT second->doConference();
        QTRY_VERIFY(first->inConference() && second->inConference());
        QCOMPARE(sent(ClientMessage::kConference).size(), 1);

        QSignalSpy closed(m_service, &service::PhonecallService::conferenceClosed);
        Q_EMIT second->doHangup();
        QTRY_COMPARE(m_calls->callsCount(), 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!first->inConference());
    }

    // A second start with "--exec dial,<number>" dials from the selected device.
    void dialOfASecondStart()
    {
        QVERIFY(service::IpcClient::dial(QStringLiteral("*104")));
        QTRY_COMPARE(sent(ClientMessage::kDial).size(), 1);
        const ClientMessage dialMessage = sent(ClientMessage::kDial).first().message;
        const auto& dial = dialMessage.dial();
        QCOMPARE(QString::fromStdString(dial.target()), QStringLiteral("*104"));
        QCOMPARE(QString::fromStdString(dial.device()), QStringLiteral("11"));
        QTRY_VERIFY(onlyCall() && !onlyCall()->isTemporaryCall());
    }

    // A colleague's ringing call becomes a pickup entry; the user's pickup goes out for the selected
    // device, shows a picked call that the PBX's events take over, and a confirmed pickup is no
    // failed request.
    void pickupOfAColleaguesCall()
    {
        auto bob = QSharedPointer<data::RosterUser>::create(QStringLiteral("users/user-2"));
        bob->setFullName(QStringLiteral("Bob Baker"));
        bob->setPhoneNumber(QStringLiteral("102"));
        f->account()->roster()->addItem(bob);
        data::pickup::PickupList* pickups = f->account()->pickups();
        QAbstractItemModelTester tester(pickups, QAbstractItemModelTester::FailureReportingMode::QtTest);

        qv::proto::message::ServerMessage ringing;
        auto* event = ringing.mutable_pickupevent();
        event->set_eventtype("ringing");
        event->set_eventid("pickup-1");
        event->set_sourcename("Customer");
        event->set_sourcenumber("0301234567");
        event->set_target("102");
        for (const char* name : { "VIP", "Billing" })
            event->mutable_labellist()->add_labels()->set_displayname(name);
        f->sim->push(ringing, m_connection);
        QTRY_COMPARE(pickups->rowCount(), 1);
        const data::pickup::PickupEntryPtr entry = pickups->entries().first();
        QCOMPARE(entry->target(), bob);
        QCOMPARE(entry->source()->fullName(), QStringLiteral("Customer"));
        // The call's labels, owned by the entry.
        QVERIFY(entry->labelsPtr());
        QCOMPARE(entry->labelsPtr()->rowCount(), 2);
        QCOMPARE(entry->labelsPtr()->parent(), entry.data());

        QSignalSpy abandoned(f->connection, &service::ConnectionService::requestAbandoned);
        m_pickup->pickupCall(bob);
        QCOMPARE(m_calls->callsCount(), 1);
        QVERIFY(onlyCall()->isPickedCall());
        QTRY_COMPARE(sent(ClientMessage::kPickup).size(), 1);
        const ClientMessage pickupMessage = sent(ClientMessage::kPickup).first().message;
        const auto& pickup = pickupMessage.pickup();
        QCOMPARE(QString::fromStdString(pickup.target()), QStringLiteral("102"));
        QCOMPARE(QString::fromStdString(pickup.device()), QStringLiteral("11"));
        QTRY_VERIFY(onlyCall() && !onlyCall()->isTemporaryCall() && onlyCall()->isBusy());
        QVERIFY(onlyCall()->isPickedCall());
        QCOMPARE(abandoned.count(), 0);
        QVERIFY(m_toasts.isEmpty());

        // A second pickup during a call is refused; the entry goes with its "gone" event.
        m_pickup->pickupCall(bob);
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().second, QStringLiteral("NoPickupDuringActiveCall"));
        event->set_eventtype("gone");
        f->sim->push(ringing, m_connection);
        QTRY_COMPARE(pickups->rowCount(), 0);
    }

    // A colleague is dialled while reachable (available, or offline with a redirection); a phone
    // state that the roster does not know yet counts as offline.
    void dialOfARosterUser_data()
    {
        QTest::addColumn<int>("state"); // -1: not known yet
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("toast");
        QTest::newRow("available") << int(data::PhoneState::Available) << ""
                                   << "103"
                                   << "";
        QTest::newRow("offline with redirection") << int(data::PhoneState::Offline) << "0309"
                                                  << "103"
                                                  << "";
        QTest::newRow("offline") << int(data::PhoneState::Offline) << ""
                                 << "103"
                                 << "Dial failed, user is not available.";
        QTest::newRow("busy") << int(data::PhoneState::Busy) << ""
                              << "103"
                              << "Dial failed, user is not available.";
        QTest::newRow("phone state not known yet") << -1 << ""
                                                   << "103"
                                                   << "Dial failed, user is not available.";
        QTest::newRow("available without number")
            << int(data::PhoneState::Available) << ""
            << ""
            << "Dial failed, user doesn't have a valid phone number configured.";
    }

    void dialOfARosterUser()
    {
        QFETCH(int, state);
        QFETCH(QString, redirection);
        QFETCH(QString, number);
        QFETCH(QString, toast);
        // A new entry each time: a removed entry stays in the roster, hidden.
        static int nextUser = 30;
        auto carl = QSharedPointer<data::RosterUser>::create(QStringLiteral("users/user-%1").arg(nextUser++));
        carl->setFullName(QStringLiteral("Carl Colleague"));
        carl->setPhoneNumber(number);
        if (state >= 0) {
            const auto phoneState = data::PhoneState::newShared();
            phoneState->setType(data::PhoneState::PhoneStateTypeEnum(state));
            phoneState->setRedirection(redirection);
            carl->setPhoneState(phoneState);
        }
        f->account()->roster()->addItem(carl);
        Q_EMIT carl->doDial();
        if (toast.isEmpty()) {
            QTRY_COMPARE(sent(ClientMessage::kDial).size(), 1);
            QCOMPARE(
                QString::fromStdString(sent(ClientMessage::kDial).first().message.dial().target()), number);
            QTRY_VERIFY(onlyCall() && !onlyCall()->isTemporaryCall());
            QCOMPARE(onlyCall()->participant(), carl);
        } else {
            QCOMPARE(m_toasts.size(), 1);
            QCOMPARE(m_toasts.first().first, toast);
            QVERIFY(f->roundTrip());
            QVERIFY(sent(ClientMessage::kDial).isEmpty());
            QCOMPARE(m_calls->callsCount(), 0);
        }
        f->account()->roster()->removeItem(carl->name());
    }

    // A group is dialled through the group-extension setting; a team and a doorbell by their number.
    void dialOfOtherRosterEntries()
    {
        const auto group = data::Group::newShared(QStringLiteral("groups/group-5"), f->account());
        const auto team = data::TeamEntry::newShared(QStringLiteral("queues/queue-7"));
        team->setPhoneNumber(QStringLiteral("0307000"));
        const auto door = data::Doorbell::newShared(QStringLiteral("doorbells/doorbell-2"));
        door->setPhoneNumber(QStringLiteral("199"));
        for (const QSharedPointer<data::RosterItem>& item : { group.staticCast<data::RosterItem>(),
                 team.staticCast<data::RosterItem>(), door.staticCast<data::RosterItem>() })
            f->account()->roster()->addItem(item);

        Q_EMIT group->doDial();
        QTRY_COMPARE(sent(ClientMessage::kDial).size(), 1);
        const ClientMessage groupDial = sent(ClientMessage::kDial).first().message;
        QCOMPARE(QString::fromStdString(groupDial.dial().viasetting()),
            QStringLiteral("sys.asterisk.dialplan.global.group.extension"));
        QCOMPARE(QString::fromStdString(groupDial.dial().target()), QStringLiteral("5"));
        QTRY_VERIFY(onlyCall() && !onlyCall()->isTemporaryCall());

        for (const QSharedPointer<data::RosterItem>& item :
            { team.staticCast<data::RosterItem>(), door.staticCast<data::RosterItem>() }) {
            m_calls->clear();
            m_area->reset();
            Q_EMIT item->doDial();
            QTRY_COMPARE(sent(ClientMessage::kDial).size(), 1);
            QCOMPARE(QString::fromStdString(sent(ClientMessage::kDial).first().message.dial().target()),
                item->phoneNumber());
            QVERIFY(sent(ClientMessage::kDial).first().message.dial().viasetting().empty());
            QTRY_VERIFY(onlyCall() && !onlyCall()->isTemporaryCall());
        }
        QVERIFY(m_toasts.isEmpty());
        for (const QString& name : { group->name(), team->name(), door->name() })
            f->account()->roster()->removeItem(name);
    }

    // Dialling a colleague whose number the roster does not know yet: the first number that arrives
    // is dialled, once; no number within the wait, or no such colleague, is one failed dial.
    void dialOnceTheNumberIsKnown()
    {
        m_service->setPhoneNumberWait(400);
        auto dora = QSharedPointer<data::RosterUser>::create(QStringLiteral("users/user-4"));
        f->account()->roster()->addItem(dora);
        m_service->fetchVCardAndDial(dora->name());
        dora->setPhoneNumber(QStringLiteral("104"));
        QTRY_COMPARE(sent(ClientMessage::kDial).size(), 1);
        QCOMPARE(QString::fromStdString(sent(ClientMessage::kDial).first().message.dial().target()),
            QStringLiteral("104"));
        QTRY_VERIFY(onlyCall() && !onlyCall()->isTemporaryCall());
        dora->setPhoneNumber(QStringLiteral("105"));
        QVERIFY(f->roundTrip());
        QCOMPARE(sent(ClientMessage::kDial).size(), 1);
        QVERIFY(m_toasts.isEmpty());

        m_calls->clear();
        m_service->fetchVCardAndDial(dora->name());
        QTRY_COMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().first, QStringLiteral("Dial failed."));
        dora->setPhoneNumber(QStringLiteral("106"));
        QVERIFY(f->roundTrip());
        QCOMPARE(sent(ClientMessage::kDial).size(), 1);

        QTest::ignoreMessage(QtCriticalMsg, "Can't find user with bareJid \"users/user-99\"");
        m_service->fetchVCardAndDial(QStringLiteral("users/user-99"));
        QCOMPARE(m_toasts.size(), 2);
        f->account()->roster()->removeItem(dora->name());
        m_service->setPhoneNumberWait(5000);
    }

    // A call's chain asks the PBX for the records of its chain and shows them, the call's own
    // record found by the call's id; a chain without id asks nothing.
    void callChainFetchesItsRecords()
    {
        const PhonecallPtr call = ringIn();
        QVERIFY(call);
        data::PhonecallChain* chain = call->callChain();
        QCOMPARE(chain->id(), QStringLiteral("chain-%1").arg(call->id()));
        QCOMPARE(chain->recordId(), call->id());
        const QString user = f->account()->username();
        QVERIFY(!user.isEmpty());
        QList<qv::proto::legacy::PhonecallRecord> records;
        for (const qint64 id : { qint64(1), call->id() }) {
            qv::proto::legacy::PhonecallRecord record;
            record.set_id(qint32(id));
            record.set_srcusername(id == 1 ? "bob" : user.toStdString());
            record.set_srclocationname("office");
            record.set_dstlocationname("home");
            records.append(record);
        }
        auto* recordings = f->sim->area<pbxsim::RecordingArea>();
        recordings->setChain(chain->id(), records);
        QAbstractItemModelTester tester(chain, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy mine(chain, &data::PhonecallChain::myPhonecallRecordChanged);
        Q_EMIT chain->doFetchChain();
        QVERIFY(mine.wait());
        QCOMPARE(chain->rowCount(), 2);
        QCOMPARE(chain->myPhonecallRecord()->id(), call->id());
        QCOMPARE(chain->myPhonecallRecord()->location(), QStringLiteral("office"));
        QCOMPARE(chain->data(chain->index(0), data::PhonecallChain::PhonecallRecordRole)
                     .value<data::PhonecallRecord*>()
                     ->location(),
            QStringLiteral("home"));

        const qsizetype asked = recordings->requests(ClientMessage::kFindChain).size();
        data::PhonecallChain unnamed;
        m_service->fetchChain(&unnamed);
        m_service->fetchChain(nullptr);
        QVERIFY(f->roundTrip());
        QCOMPARE(recordings->requests(ClientMessage::kFindChain).size(), asked);
    }

    // The phonebook entry named with a dial from the selected device becomes the other party of
    // the call that the PBX reports; a refused dial keeps it from a later call. The phonebook's
    // entry made from a call shows on the call.
    void dialWithAPhonebookEntry()
    {
        const data::PhonebookEntryPtr entry
            = data::PhonebookEntry::newShared(QStringLiteral("5"), true, QString());
        entry->setFullName(QStringLiteral("Erin Example"));
        const data::DevicePtr device = f->account()->devices()->selectedDevice();
        QVERIFY(device);
        // Refused: no number.
        Q_EMIT device->doDial(QString(), QString(), data::PhonebookEntryQmlProxy(entry));
        QCOMPARE(m_calls->callsCount(), 0);
        Q_EMIT device->doDial(QStringLiteral("0309999"), QString(), data::PhonebookEntryQmlProxy());
        QTRY_VERIFY(onlyCall() && !onlyCall()->isTemporaryCall());
        QVERIFY(onlyCall()->participant().data() != entry.data());
        m_calls->clear();

        Q_EMIT device->doDial(QStringLiteral("0308888"), QString(), data::PhonebookEntryQmlProxy(entry));
        QTRY_VERIFY(onlyCall() && !onlyCall()->isTemporaryCall());
        const PhonecallPtr call = onlyCall();
        QVERIFY(call->participant().data() == entry.data());

        QSignalSpy changed(call.data(), &Phonecall::phonebookEntryChanged);
        m_service->updatePhonebookEntryOfPhonecall(call, entry);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(call->phonebookEntryProxy().shared(), entry);
        m_service->updatePhonebookEntryOfPhonecall({}, entry);
    }

    void eventsThatChangeNothing()
    {
        CallArea::Call call;
        call.id = 777;
        call.sourceNumber = QStringLiteral("0301234567");
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression("Unable to process Channel Event with unknown device"));
        m_area->pushEvent(m_connection, call,
            { QStringLiteral("elsewhere"), QStringLiteral("c1"), QString() }, QStringLiteral("ringing"));
        m_area->pushEvent(
            m_connection, call, { QString(), QStringLiteral("c1"), QString() }, QStringLiteral("postcall"));
        // A hangup of an unknown call while no dial is underway.
        m_area->pushEvent(
            m_connection, call, { desk, QStringLiteral("c1"), QString() }, QStringLiteral("hangup"));
        // The events are applied in order: a later call shows once the earlier events are through.
        const PhonecallPtr later = ringIn();
        QVERIFY(later);
        QCOMPARE(m_calls->callsCount(), 1);
        QCOMPARE(m_calls->allCalls().first(), later);
    }
};

QTEST_GUILESS_MAIN(TestPhonecallService)
#include "tst_phonecallservice.moc"
