// The PBX's remote control of the softphone and the softphone's traffic with the PBX, over the real
// protocol against the simulator on 127.0.0.70 (pbx70.quvera.test), with the engine on a fake SIP
// stack: every command is answered under its own id, truthfully; the user's call model follows a
// dial and a conference, and registerless an answer picks the PBX's call up; the server's Register
// event reaches the engine; a call-quality report goes out once its call-journal entry arrives.
#include "../service/connection/ConnectionFixture.h"
#include "FakeSipStack.h"
#include "areas/PhoneArea.h"
#include "call.pb.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "engine/RemoteControl.h"
#include "engine/ZkSoftphone.h"
#include "event.pb.h"
#include "service/call/PhonecallService.h"
#include "support/DeviceFixture.h"
#include "util/phone/NumberCanonicalizer.h"

#include <QStandardPaths>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using pbxsim::PhoneArea;
using qv::SipCallState;
using Command = PhoneArea::Command;

Q_DECLARE_METATYPE(PhoneArea::Command)

namespace {

constexpr int hostNumber = 70;
const QString deviceId = QStringLiteral("17");
const QString deviceName = QStringLiteral("Softphone");

} // namespace

class TestRemoteControl : public QObject
{
    Q_OBJECT

    // The stack outlives the engine that drives it.
    qv::test::FakeSipStack stack;
    std::unique_ptr<ConnectionFixture> f;
    qv::ZkSoftphone* phone = nullptr;
    qv::RemoteControl* remote = nullptr;
    service::PhonecallService* phonecalls = nullptr;

    QList<PhonecallPtr> listed() const { return f->account()->calls()->allCalls(); }

    // A call of the user's list as the PBX reported it: its id, and its channel on the device.
    PhonecallPtr listCall(int id, const QString& device, const QString& channel)
    {
        const PhonecallPtr call
            = phonecalls->createTemporaryPhonecall(QStringLiteral("300"), device, false, {}, false, false);
        // The user's device of that name, or another one's phone.
        data::DevicePtr onDevice = f->account()->devices()->at(device);
        if (!onDevice) {
            DeviceFixture::Spec other = DeviceFixture::desk(0, device);
            other.capabilities.clear();
            onDevice = DeviceFixture::device(other);
        }
        call->setPreferredDevice(onDevice);
        call->addNewChannel(device, channel);
        call->setPhonecallId(id);
        call->initializeId(id);
        phonecalls->addCallToList(call);
        return call;
    }

    PhoneArea* area() const { return f->sim->area<PhoneArea>(); }

    // Sends the command and waits for the client's answer.
    PhoneArea::Answer roundTrip(const pbxsim::SimulatorArea::ServerMessage& command)
    {
        const quint64 id = area()->send(command);
        if (!QTest::qWaitFor([&] { return area()->hasAnswer(id); }, 10000))
            return { id, false, QStringLiteral("no answer") };
        return area()->answerTo(id);
    }

    // A call of the softphone in the state: "ringing" (incoming, not answered), "talking" or
    // "held"; its id on the stack.
    int call(const QString& sipCallId, const QString& state)
    {
        const int id = stack.injectIncomingCall(QStringLiteral("sip:200@pbx70.quvera.test"), sipCallId);
        if (state == QLatin1String("ringing")) {
            stack.injectCallState(id, SipCallState::Ringing, 180);
        } else {
            stack.injectCallState(id, SipCallState::Busy, 200, true);
            if (state == QLatin1String("held"))
                phone->toggleHold(sipCallId);
        }
        return id;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        f = std::make_unique<ConnectionFixture>(hostNumber);
        QVERIFY(f->startSimulator());
        phone = f->add(new qv::ZkSoftphone(&stack), 95);
        phone->setDataDirectory(f->dir.filePath(QStringLiteral("sip")));
        // The user's devices arrive with the session: a desk phone and the softphone with its SIP
        // credentials, neither of them selected.
        qv::proto::api::CreateSessionResponse session = ConnectionFixture::deskSession({});
        qv::proto::legacy::Phonedevice* softphone = session.mutable_user_info()
                                                        ->mutable_locationlist()
                                                        ->mutable_locations(0)
                                                        ->add_deviceentries()
                                                        ->mutable_phonedevice();
        softphone->set_id(deviceId.toInt());
        softphone->set_name(deviceName.toStdString());
        softphone->set_type(data::Device::IntegratedSoftphoneType);
        softphone->set_peeruser("peer17");
        softphone->set_peerpass("secret");
        f->sim->setSessionResponse(session);
        remote = f->add(new qv::RemoteControl, 100);
        phonecalls = f->add(new service::PhonecallService, 100);
        remote->setDtmfInterval(60);
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        // Without credentials the machine waits for the user.
        QTRY_COMPARE(f->state(), QStringLiteral("FailurePermanent"));
        f->setLoginDetails();
        emit f->machine->enterConnectingState();
        // The stack is asked to start with the first synchronisation and reports itself running.
        QTRY_VERIFY_WITH_TIMEOUT(stack.commands().contains(QStringLiteral("start")), 20000);
        stack.injectStackState(qv::SipStackState::Running);
        QTRY_VERIFY_WITH_TIMEOUT(f->state() == QLatin1String("FastForward"), 20000);
        QTRY_VERIFY(phone->hasSipAccount());
        QCOMPARE(phone->getConfig().deviceId, deviceId);
    }

    void cleanupTestCase() { f.reset(); }

    void cleanup()
    {
        for (const int id : phone->allCallIds())
            stack.injectCallState(id, SipCallState::Disconnected, 200);
        phone->setAcceptEnabled(true);
        for (const PhonecallPtr& call : listed())
            call->markFinished(false);
        QTRY_VERIFY(listed().isEmpty());
        f->account()->environment()->setLocalFeatureFlags({});
        f->account()->environment()->setIsRdpMode(false);
        stack.takeCommands();
        area()->clearRecord();
    }

    // Each command is carried out only for this softphone, and its answer says what happened.
    void answers_data()
    {
        QTest::addColumn<Command>("kind");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("success");
        // What the stack is asked to do, "%1" and "%2" standing for the ids of the first two calls.
        QTest::addColumn<QStringList>("stackCommands");

        const QStringList none;
        QTest::newRow("hold by device id")
            << Command::Hold << deviceId << "a"
            << "" << QStringList { "talking" } << true << QStringList { "hold %1" };
        QTest::newRow("hold by device name")
            << Command::Hold << deviceName << "a"
            << "" << QStringList { "talking" } << true << QStringList { "hold %1" };
        QTest::newRow("resume a held call")
            << Command::Hold << deviceId << "a"
            << "" << QStringList { "held" } << true << QStringList { "resume %1" };
        QTest::newRow("device differing in case") << Command::Hold << "softphone"
                                                  << "a"
                                                  << "" << QStringList { "talking" } << false << none;
        QTest::newRow("another device") << Command::Hold << "18"
                                        << "a"
                                        << "" << QStringList { "talking" } << false << none;
        QTest::newRow("no device") << Command::Hold << ""
                                   << "a"
                                   << "" << QStringList { "talking" } << false << none;
        QTest::newRow("hold of an unknown call") << Command::Hold << deviceId << "zz"
                                                 << "" << QStringList { "talking" } << false << none;
        QTest::newRow("offhook of a ringing call")
            << Command::Offhook << deviceId << "a"
            << "" << QStringList { "ringing" } << true << QStringList { "answer %1" };
        QTest::newRow("offhook of an unknown call") << Command::Offhook << deviceId << "zz"
                                                    << "" << QStringList { "ringing" } << false << none;
        QTest::newRow("offhook of a talking call") << Command::Offhook << deviceId << "a"
                                                   << "" << QStringList { "talking" } << false << none;
        QTest::newRow("dtmf to an unknown call") << Command::Dtmf << deviceId << "zz"
                                                 << "1" << QStringList { "talking" } << false << none;
        QTest::newRow("dtmf to a ringing call") << Command::Dtmf << deviceId << "a"
                                                << "1" << QStringList { "ringing" } << false << none;
        QTest::newRow("text that is no dtmf") << Command::Dtmf << deviceId << "a"
                                              << "1;X" << QStringList { "talking" } << false << none;
        QTest::newRow("no digits") << Command::Dtmf << deviceId << "a"
                                   << "" << QStringList { "talking" } << true << none;
        QTest::newRow("attended transfer") << Command::Transfer << deviceId << ""
                                           << "" << QStringList { "held", "talking" } << true
                                           << QStringList { "hold %2", "transferAttended %2 %1" };
        QTest::newRow("transfer to a target") << Command::Transfer << deviceId << ""
                                              << "300" << QStringList { "held", "talking" } << false << none;
        QTest::newRow("transfer of one call") << Command::Transfer << deviceId << ""
                                              << "" << QStringList { "talking" } << false << none;
        QTest::newRow("conference") << Command::Conference << deviceId << ""
                                    << "" << QStringList { "held", "talking" } << true
                                    << QStringList { "resume %1", "createConference %1 %2" };
        QTest::newRow("conference of one call") << Command::Conference << deviceId << ""
                                                << "" << QStringList { "talking" } << false << none;
        QTest::newRow("conference for another device")
            << Command::Conference << "18"
            << ""
            << "" << QStringList { "held", "talking" } << false << none;
        QTest::newRow("dial for another device") << Command::Dial << "18"
                                                 << ""
                                                 << "200" << QStringList() << false << none;
    }

    void answers()
    {
        QFETCH(Command, kind);
        QFETCH(QString, device);
        QFETCH(QString, channel);
        QFETCH(QString, argument);
        QFETCH(QStringList, calls);
        QFETCH(bool, success);
        QFETCH(QStringList, stackCommands);

        QList<int> ids;
        const QStringList names { QStringLiteral("a"), QStringLiteral("b") };
        for (int i = 0; i < calls.size(); ++i)
            ids.append(call(names.at(i), calls.at(i)));
        stack.takeCommands();

        const PhoneArea::Answer answer = roundTrip(PhoneArea::command(kind, device, channel, argument));
        QCOMPARE(answer.success, success);
        QStringList expected;
        for (QString line : stackCommands)
            expected.append(line.replace(QStringLiteral("%1"), QString::number(ids.value(0)))
                                .replace(QStringLiteral("%2"), QString::number(ids.value(1))));
        QCOMPARE(stack.takeCommands(), expected);
        // One answer for one command: a later command, refused and harmless, has the next one.
        const PhoneArea::Answer marker
            = roundTrip(PhoneArea::command(Command::Hold, deviceId, QStringLiteral("zz"), QString()));
        QVERIFY(!marker.success);
        QCOMPARE(area()->answers().size(), 2);
        QCOMPARE(stack.takeCommands(), QStringList());
    }

    // A dial starts a call to the target on the softphone.
    void dial()
    {
        const PhoneArea::Answer answer = roundTrip(PhoneArea::command(Command::Dial, deviceName, {}, "200"));
        QVERIFY(answer.success);
        const QStringList commands = stack.takeCommands();
        QCOMPARE(commands.size(), 1);
        QVERIFY2(
            commands.first().startsWith(QStringLiteral("dial ")) && commands.first().contains("sip:200@"),
            qPrintable(commands.first()));
    }

    // A dial shows its call in the user's list at once: one temporary outbound call that rings
    // until the PBX reports it, also when a second dial follows; a dial that the softphone refuses
    // leaves no call behind.
    void dialShowsItsCall()
    {
        PhoneArea::Answer answer = roundTrip(PhoneArea::command(Command::Dial, deviceId, {}, "200"));
        QVERIFY(answer.success);
        QCOMPARE(listed().size(), 1);
        const PhonecallPtr call = listed().first();
        QVERIFY(call->isTemporaryCall());
        QVERIFY(call->outbound());
        QCOMPARE(call->participantNumber(), QStringLiteral("200"));
        QCOMPARE(call->state(), Phonecall::Ringing);

        // The first call talks by now; the softphone holds it for the second.
        const QStringList dials = stack.takeCommands().filter(QStringLiteral("dial "));
        QCOMPARE(dials.size(), 1);
        stack.injectCallState(
            dials.first().section(QLatin1Char(' '), 1, 1).toInt(), SipCallState::Busy, 200, true);
        answer = roundTrip(PhoneArea::command(Command::Dial, deviceId, {}, "201"));
        QVERIFY(answer.success);
        QCOMPARE(listed(), QList<PhonecallPtr> { call });
        QCOMPARE(stack.takeCommands().filter(QStringLiteral("dial ")).size(), 1);

        call->markFinished(false);
        QTRY_VERIFY(listed().isEmpty());
        f->account()->environment()->setIsRdpMode(true);
        answer = roundTrip(PhoneArea::command(Command::Dial, deviceId, {}, "202"));
        QVERIFY(!answer.success);
        QVERIFY(listed().isEmpty());
        QCOMPARE(stack.takeCommands(), QStringList());
    }

    // A conference marks every call of the user as in conference, also one on another device.
    void conferenceMarksEveryCall()
    {
        call(QStringLiteral("a"), QStringLiteral("held"));
        call(QStringLiteral("b"), QStringLiteral("talking"));
        const PhonecallPtr first = listCall(5001, deviceName, QStringLiteral("ch-1"));
        const PhonecallPtr second = listCall(5002, deviceName, QStringLiteral("ch-2"));
        const PhonecallPtr desk = listCall(5003, QStringLiteral("Desk"), QStringLiteral("ch-3"));
        QSignalSpy changed(phonecalls, &service::PhonecallService::conferenceChanged);

        const PhoneArea::Answer answer = roundTrip(PhoneArea::command(Command::Conference, deviceId));
        QVERIFY(answer.success);
        for (const PhonecallPtr& call : { first, second, desk })
            QVERIFY(call->inConference());
        QCOMPARE(changed.count(), 1);
        // The first two calls of the list, in its order.
        QCOMPARE(changed.first().at(0).value<PhonecallPtr>(), listed().at(0));
        QCOMPARE(changed.first().at(1).value<PhonecallPtr>(), listed().at(1));
    }

    // Registerless, an answer picks the PBX's call up by its id, found through its channel on the
    // call's device; a channel of no listed call is refused.
    void registerlessOffhook_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("success");
        QTest::newRow("listed call") << "ch-7" << true;
        QTest::newRow("no such call") << "ch-8" << false;
    }

    void registerlessOffhook()
    {
        QFETCH(QString, channel);
        QFETCH(bool, success);
        f->account()->environment()->setLocalFeatureFlags({ QStringLiteral("ZK-12566_registerless") });
        listCall(5007, deviceName, QStringLiteral("ch-7"));
        stack.takeCommands();

        const PhoneArea::Answer answer = roundTrip(PhoneArea::command(Command::Offhook, deviceId, channel));
        QCOMPARE(answer.success, success);
        const QStringList commands = stack.takeCommands();
        if (!success) {
            QCOMPARE(commands, QStringList());
            return;
        }
        QCOMPARE(commands.size(), 1);
        // The service code and the call's id, '#' escaped, and the channel in its own header.
        const QString uri
            = QStringLiteral("sip:***%235007@") + f->account()->environment()->loginDetailsInstanceName();
        QVERIFY2(commands.first().endsWith(uri + QStringLiteral(" [P-OFFHOOK-CHANNEL: ch-7]")),
            qPrintable(commands.first()));
    }

    // The digits go out one by one, paced, and one answer follows the last of them; a call that
    // ends in between ends the command with a failure.
    void dtmfDigitsArePaced()
    {
        const int a = call(QStringLiteral("a"), QStringLiteral("talking"));
        stack.takeCommands();
        const PhoneArea::Answer answer = roundTrip(PhoneArea::command(Command::Dtmf, deviceId, "a", "12#"));
        QVERIFY(answer.success);
        QCOMPARE(stack.takeCommands(),
            (QStringList { QStringLiteral("sendDtmf %1 1").arg(a), QStringLiteral("sendDtmf %1 2").arg(a),
                QStringLiteral("sendDtmf %1 #").arg(a) }));

        // A long pause, so that the call surely ends before the second digit.
        remote->setDtmfInterval(3000);
        const quint64 id = area()->send(PhoneArea::command(Command::Dtmf, deviceId, "a", "4567"));
        QTRY_VERIFY(stack.commands().contains(QStringLiteral("sendDtmf %1 4").arg(a)));
        stack.injectCallState(a, SipCallState::Disconnected, 200);
        QTRY_VERIFY_WITH_TIMEOUT(area()->hasAnswer(id), 10000);
        remote->setDtmfInterval(60);
        QVERIFY(!area()->answerTo(id).success);
        QCOMPARE(stack.takeCommands().filter(QStringLiteral("sendDtmf")).size(), 1);
    }

    // While calls may not be accepted an answer is refused with the reason, and the view is told.
    void offhookWhileAcceptIsDisabled()
    {
        call(QStringLiteral("a"), QStringLiteral("ringing"));
        stack.takeCommands();
        phone->setAcceptEnabled(false);
        QSignalSpy failed(remote, &qv::RemoteControl::offhookFailed);
        const PhoneArea::Answer answer = roundTrip(PhoneArea::command(Command::Offhook, deviceId, "a"));
        QVERIFY(!answer.success);
        QCOMPARE(answer.message, QStringLiteral("Accepting calls is currently not possible"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(stack.takeCommands(), QStringList());
    }

    // The server's Register event tells which installation holds the softphone's registration.
    void registerEventFromTheServer()
    {
        QSignalSpy states(phone, &qv::ZkSoftphone::registerStateChanged);
        qv::proto::message::ServerMessage event;
        event.mutable_register_()->set_peername("peer17");
        event.mutable_register_()->set_useragent("someone@else/1234");
        f->sim->push(event);
        QTRY_COMPARE(states.count(), 1);
        QCOMPARE(states.last().at(1).toBool(), false);
        event.mutable_register_()->set_useragent(phone->createSipUserAgent().toStdString());
        f->sim->push(event);
        QTRY_COMPARE(states.count(), 2);
        QCOMPARE(states.last().at(1).toBool(), true);
    }

    // A quality report waits for the journal entry of its call and goes out with the entry's
    // record; one of another call stays pending.
    void qualityReportFollowsItsJournalEntry()
    {
        const QString number = QStringLiteral("+49301234567");
        qv::CallQualityReport report;
        report.participantNumber = util::canonicalizeNumber(number);
        report.inbound = true;
        report.codec = QStringLiteral("opus");
        report.rx.packets = 500;
        qv::CallQualityReport other = report;
        other.participantNumber = util::canonicalizeNumber(QStringLiteral("+49301111111"));
        phone->onCallQualityReportCreated(other);
        phone->onCallQualityReportCreated(report);

        // An entry of the other direction matches nothing.
        qv::proto::event::Event outbound;
        auto* entry = outbound.mutable_payload()->mutable_call_journalentry();
        entry->set_inbound(false);
        entry->set_number(number.toStdString());
        entry->set_record("record-out");
        f->sim->pushEvent(outbound);
        qv::proto::event::Event inbound = outbound;
        inbound.mutable_payload()->mutable_call_journalentry()->set_inbound(true);
        inbound.mutable_payload()->mutable_call_journalentry()->set_record("record-in");
        f->sim->pushEvent(inbound);

        QTRY_COMPARE(area()->qualityReports().size(), 1);
        const qv::proto::call::SendCallQualityStatsRequest sent = area()->qualityReports().first();
        QCOMPARE(sent.record(), std::string("record-in"));
        QCOMPARE(sent.codec(), std::string("opus"));
        QCOMPARE(sent.rx().packets(), quint64(500));
        QCOMPARE(phone->pendingReports().size(), 1);
        QCOMPARE(phone->pendingReports().first().participantNumber, other.participantNumber);
    }
};

QTEST_MAIN(TestRemoteControl)
#include "tst_remotecontrol.moc"
