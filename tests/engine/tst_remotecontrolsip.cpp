// The PBX's remote control of the softphone on the real SIP stack: the simulator and kamailio
// share the test host pbx103.quvera.test (127.0.0.103, ports 443 and 5061), the far end 2001 rings
// on a new call. A remote-controlled dial shows its call in the user's list and reaches the far
// end; registerless, a remote-controlled answer picks the PBX's call up by calling its service
// code with the call's channel in its own header.
#include "../service/call/CallSession.h"

#include "SipFarEnd.h"
#include "SipRegistrar.h"
#include "areas/PhoneArea.h"
#include "data/call/PhonecallList.h"
#include "engine/RemoteControl.h"
#include "engine/ZkSoftphone.h"
#include "service/call/PhonecallService.h"

#include <QStandardPaths>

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
        f->add(new qv::RemoteControl, 100);
        f->add(new service::PhonecallService, 100);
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
        QVERIFY(registrar.waitForLine(QRegularExpression(QStringLiteral("^REQUEST method=INVITE from=1001 to=2001 ")))
                    .hasMatch());
        QVERIFY(alice.waitFor(QStringLiteral("^call \\d+ IncomingReceived .*dir=in")).hasMatch());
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

        const PhoneArea::Answer answer = roundTrip(PhoneArea::command(Command::Offhook, softphoneId, channel));
        QVERIFY2(answer.success, qPrintable(answer.message));
        const QRegularExpressionMatch invite = registrar.waitForLine(
            QRegularExpression(QStringLiteral("^REQUEST method=INVITE from=1001 .* offhook=\\[([^\\]]*)\\]")));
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
