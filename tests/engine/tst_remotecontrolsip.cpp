// The PBX's remote control of the softphone on the real SIP stack: the simulator and kamailio
// share the test host pbx103.quvera.test (127.0.0.103, ports 443 and 5061), the far end 2001 rings
// on a new call. A remote-controlled dial shows its call in the user's list and reaches the far
// end; registerless, a remote-controlled answer picks the PBX's call up by calling its service
// code with the call's channel in its own header. The simulator shows the far end's calls to the
// softphone as the PBX's calls ringing on the softphone's channel (the SIP Call-ID) and reports
// nothing of their SIP legs: a leg that fails there is the softphone's to notice.
#include "../service/call/CallSession.h"
#include "SipFarEnd.h"
#include "SipRegistrar.h"
#include "areas/PhoneArea.h"
#include "data/call/PhonecallList.h"
#include "engine/RemoteControl.h"
#include "engine/ZkSoftphone.h"
#include "service/call/PhonecallService.h"
#include "service/toast/ToastService.h"

#include <QSignalSpy>
#include <QStandardPaths>

#include <csignal>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using pbxsim::CallArea;
using pbxsim::PhoneArea;
using qv::test::SipFarEnd;
using qv::test::SipRegistrar;
using Command = PhoneArea::Command;

namespace {

constexpr int hostNumber = 103;
const QString softphoneId = QStringLiteral("12");

} // namespace

class TestRemoteControlSip : public QObject
{
    Q_OBJECT

    SipRegistrar registrar { hostNumber };
    SipFarEnd alice;
    std::unique_ptr<ConnectionFixture> f;
    qv::ZkSoftphone* phone = nullptr;
    qv::RemoteControl* remote = nullptr;
    service::PhonecallService* phonecalls = nullptr;
    int connection = -1;

    PhoneArea* area() const { return f->sim->area<PhoneArea>(); }
    QList<PhonecallPtr> listed() const { return f->account()->calls()->allCalls(); }

    PhoneArea::Answer roundTrip(const pbxsim::SimulatorArea::ServerMessage& command)
    {
        const quint64 id = area()->send(command);
        if (!QTest::qWaitFor([&] { return area()->hasAnswer(id); }, 15000))
            return { id, false, QStringLiteral("no answer") };
        return area()->answerTo(id);
    }

    // Alice calls the softphone, and the PBX's call from "Erin Evans" rings on the softphone's
    // channel, the SIP call's Call-ID; alice's number of the call (empty when it did not ring).
    QString ringFromAlice(QString* sipCallId)
    {
        alice.send(QStringLiteral("call ") + registrar.userUri(QStringLiteral("1001")));
        const QRegularExpressionMatch ringing
            = alice.waitFor(QStringLiteral("^call (\\d+) OutgoingRinging .*callid=(\\S+)"));
        if (!ringing.hasMatch())
            return {};
        *sipCallId = ringing.captured(2);
        CallArea::Call call;
        call.sourceName = QStringLiteral("Erin Evans");
        call.sourceNumber = QStringLiteral("555");
        call.channels.append({ calltest::softphone, *sipCallId, QString() });
        f->sim->area<CallArea>()->ringIn(connection, call);
        const bool shown
            = QTest::qWaitFor([this] { return listed().size() == 1 && phone->countCalls() == 1; }, 10000);
        return shown ? ringing.captured(1) : QString();
    }

    // The texts of the warning toasts so far.
    static QStringList toastTexts(const QSignalSpy& toasts)
    {
        QStringList texts;
        for (const QList<QVariant>& toast : toasts)
            texts.append(toast.at(1).toString());
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(registrar.start(), qPrintable(registrar.errorString()));
        QVERIFY(alice.start(registrar, QStringLiteral("2001"), QStringLiteral("ring")));
        f = std::make_unique<ConnectionFixture>(hostNumber);
        QVERIFY(f->startSimulator());
        // The login's instance names the SIP domain: the registrar's host.
        f->sim->setInstanceName(registrar.hostName());
        phone = f->add(new qv::ZkSoftphone, 95);
        phone->setDataDirectory(f->dir.filePath(QStringLiteral("sip")));
        phone->setUseFiles(true);
        remote = f->add(new qv::RemoteControl, 100);
        phonecalls = f->add(new service::PhonecallService, 100);
        // The softphone device carries the registrar's SIP credentials for the user 1001.
        qv::proto::api::CreateSessionResponse session = calltest::session(QStringLiteral("alice"), true);
        qv::proto::legacy::Phonedevice* softphone = session.mutable_user_info()
                                                        ->mutable_locationlist()
                                                        ->mutable_locations(0)
                                                        ->mutable_deviceentries(1)
                                                        ->mutable_phonedevice();
        QCOMPARE(QString::fromStdString(softphone->name()), calltest::softphone);
        softphone->set_peeruser("1001");
        softphone->set_peerpass(registrar.password().toStdString());
        connection = calltest::comeOnline(*f, session);
        QVERIFY(connection >= 0);
        f->account()->devices()->selectDevice(calltest::softphone);
        // What the softphone controller does when the user selects the softphone.
        phone->registerSoftphone(true);
        QTRY_VERIFY_WITH_TIMEOUT(phone->isRegistered(), 15000);
    }

    void cleanupTestCase()
    {
        phone->stop();
        f.reset();
        alice.stop();
        registrar.stop();
    }

    void init()
    {
        registrar.lines().skipAll();
        alice.lines().skipAll();
        area()->clearRecord();
    }

    void cleanup()
    {
        for (const int id : phone->allCallIds()) {
            if (const qv::ZkCallPtr call = phone->findCall(id))
                call->hangup();
        }
        QTRY_COMPARE_WITH_TIMEOUT(phone->countCalls(), 0, 10000);
        for (const PhonecallPtr& call : listed())
            call->markFinished(false);
        QTRY_VERIFY(listed().isEmpty());
        f->account()->environment()->setLocalFeatureFlags({});
        f->sim->area<CallArea>()->reset();
    }

    // The dial rings at the far end, and the user's list shows the call ringing on the softphone
    // until the PBX reports it.
    void dialReachesTheFarEnd()
    {
        const PhoneArea::Answer answer
            = roundTrip(PhoneArea::command(Command::Dial, softphoneId, {}, QStringLiteral("2001")));
        QVERIFY2(answer.success, qPrintable(answer.message));
        QCOMPARE(listed().size(), 1);
        const PhonecallPtr call = listed().first();
        QVERIFY(call->isTemporaryCall());
        QCOMPARE(call->participantNumber(), QStringLiteral("2001"));
        QCOMPARE(call->state(), Phonecall::Ringing);
        QCOMPARE(call->deviceName(), calltest::softphone);
        QVERIFY(
            registrar
                .waitForLine(QRegularExpression(QStringLiteral("^REQUEST method=INVITE from=1001 to=2001 ")))
                .hasMatch());
        QVERIFY(alice.waitFor(QStringLiteral("^call \\d+ IncomingReceived .*dir=in")).hasMatch());
    }

    // A remote-controlled dial whose SIP call fails before the PBX reported the call: its call
    // leaves the list at once, a toast says why (the engine's own for a busy or unknown number),
    // and the user's next dial goes out.
    void failedDialEndsItsCall_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("farEndCue");
        QTest::addColumn<QString>("toast");
        QTest::newRow("not registered") << "4711"
                                        << ""
                                        << "Destination not found";
        QTest::newRow("busy") << "2001"
                              << "decline 486"
                              << "Line is busy";
        QTest::newRow("declined") << "2001"
                                  << "decline 603"
                                  << "The call to 2001 failed (603 Decline)";
    }

    void failedDialEndsItsCall()
    {
        QFETCH(QString, target);
        QFETCH(QString, farEndCue);
        QFETCH(QString, toast);
        QSignalSpy toasts(f->registry.get<service::ToastService>().data(), &service::ToastService::warning);
        QSignalSpy shown(f->account()->calls(), &data::call::PhonecallList::newPhonecall);
        const PhoneArea::Answer answer
            = roundTrip(PhoneArea::command(Command::Dial, softphoneId, {}, target));
        QVERIFY2(answer.success, qPrintable(answer.message));
        // The list gained the dial's call with the dial; a number the registrar does not know may
        // have ended it already, before the PBX's answer came back.
        QCOMPARE(shown.size(), 1);
        const PhonecallPtr call = shown.first().first().value<PhonecallPtr>();
        QVERIFY(call);
        QVERIFY(call->isTemporaryCall());
        QCOMPARE(call->participantNumber(), target);
        QCOMPARE(call->deviceName(), calltest::softphone);
        if (!farEndCue.isEmpty()) {
            // The far end rings until it declines: the call is still listed.
            QCOMPARE(listed(), QList<PhonecallPtr> { call });
            const QRegularExpressionMatch incoming
                = alice.waitFor(QStringLiteral("^call (\\d+) IncomingReceived"));
            QVERIFY(incoming.hasMatch());
            alice.send(farEndCue + QLatin1Char(' ') + incoming.captured(1));
        }
        QTRY_VERIFY_WITH_TIMEOUT(call->isFinished(), 10000);
        QTRY_VERIFY(listed().isEmpty());
        QCOMPARE(toastTexts(toasts), QStringList { toast });

        // The next dial goes out: the PBX reports its call, which then ends.
        phonecalls->dial(QStringLiteral("2002"));
        QTRY_VERIFY_WITH_TIMEOUT(listed().size() == 1 && !listed().first()->isTemporaryCall(), 10000);
        const PhonecallPtr next = listed().first();
        QCOMPARE(next->participantNumber(), QStringLiteral("2002"));
        Q_EMIT next->doHangup();
        QTRY_VERIFY_WITH_TIMEOUT(listed().isEmpty(), 10000);
    }

    // The far end's SIP call ends while the PBX's call still rings on the softphone and the PBX
    // says nothing of it: left alone, the call ends after the time the PBX had to end it itself;
    // answered, the softphone that no longer has the SIP call fails the answer and ends the call at
    // once. A toast says why either way.
    void callOfALostLegEnds_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("left alone") << false
                                    << "The call from Erin Evans was lost on the softphone before it was "
                                       "answered (Incoming call cancelled)";
        QTest::newRow("answered") << true
                                  << "The call from Erin Evans could not be answered: the softphone no "
                                     "longer has it";
    }

    void callOfALostLegEnds()
    {
        QFETCH(bool, answer);
        QFETCH(QString, toast);
        // Answered, the call ends with the answer: the grace time does not come into it.
        remote->setLegEndGrace(answer ? 60000 : 200);
        QSignalSpy toasts(f->registry.get<service::ToastService>().data(), &service::ToastService::warning);
        QString sipCallId;
        const QString number = ringFromAlice(&sipCallId);
        QVERIFY(!number.isEmpty());
        const PhonecallPtr call = listed().first();
        QCOMPARE(call->state(), Phonecall::Ringing);

        // Alice gives up: the softphone's SIP call ends with her CANCEL.
        alice.send(QStringLiteral("hangup ") + number);
        QTRY_COMPARE_WITH_TIMEOUT(phone->countCalls(), 0, 10000);
        if (answer) {
            const quint64 offhook
                = area()->send(PhoneArea::command(Command::Offhook, softphoneId, sipCallId));
            QTRY_VERIFY_WITH_TIMEOUT(area()->hasAnswer(offhook), 10000);
            QVERIFY(!area()->answerTo(offhook).success);
            QVERIFY(call->isFinished());
        }
        QTRY_VERIFY_WITH_TIMEOUT(call->isFinished(), 5000);
        QTRY_VERIFY(listed().isEmpty());
        QCOMPARE(toastTexts(toasts), QStringList { toast });
    }

    // The far end goes away while its call rings (its process is killed: no CANCEL), and the PBX's
    // answer reaches the softphone, whose 200 OK nobody acknowledges: the SIP call gives up after
    // half a minute, and the PBX's call, which still rings, ends with a toast.
    void answerThatNeverConnectsEndsTheCall()
    {
        remote->setLegEndGrace(200);
        QSignalSpy toasts(f->registry.get<service::ToastService>().data(), &service::ToastService::warning);
        QString sipCallId;
        QVERIFY(!ringFromAlice(&sipCallId).isEmpty());
        const PhonecallPtr call = listed().first();
        const qint64 pid = alice.pid();
        QCOMPARE(::kill(pid, SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 10000);

        const PhoneArea::Answer answer
            = roundTrip(PhoneArea::command(Command::Offhook, softphoneId, sipCallId));
        QVERIFY(answer.success);
        QTRY_COMPARE_WITH_TIMEOUT(phone->countCalls(), 0, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(call->isFinished(), 5000);
        QCOMPARE(toastTexts(toasts).size(), 1);
        QVERIFY2(toastTexts(toasts).first().startsWith(
                     QLatin1String("The call from Erin Evans could not be answered on the softphone (")),
            qPrintable(toastTexts(toasts).first()));
        QVERIFY(alice.start(registrar, QStringLiteral("2001"), QStringLiteral("ring")));
    }

    // Registerless, the answer to a call that rings on the softphone at the PBX is a call to the
    // PBX's pick-up code for that call, carrying the channel.
    void registerlessOffhookCallsThePbx()
    {
        f->account()->environment()->setLocalFeatureFlags({ QStringLiteral("ZK-12566_registerless") });
        const quint64 id = f->sim->area<CallArea>()->ringIn(
            connection, { calltest::softphone }, QStringLiteral("Bob"), QStringLiteral("555"));
        QTRY_COMPARE(listed().size(), 1);
        const QString channel = listed().first()->channelForPreferredDevice();
        QVERIFY(!channel.isEmpty());

        const PhoneArea::Answer answer
            = roundTrip(PhoneArea::command(Command::Offhook, softphoneId, channel));
        QVERIFY2(answer.success, qPrintable(answer.message));
        const QRegularExpressionMatch invite = registrar.waitForLine(QRegularExpression(
            QStringLiteral("^REQUEST method=INVITE from=1001 .* offhook=\\[([^\\]]*)\\]")));
        QVERIFY(invite.hasMatch());
        QCOMPARE(invite.captured(1), channel);
        const QString number = QString::number(id);
        QVERIFY2(invite.captured(0).contains(QStringLiteral("ruri=***%23") + number)
                || invite.captured(0).contains(QStringLiteral("ruri=***#") + number),
            qPrintable(invite.captured(0)));
    }
};

QTEST_MAIN(TestRemoteControlSip)
#include "tst_remotecontrolsip.moc"
