// The softphone engine's logic against a fake SIP stack: the stack and the account following the
// signed-in user, registration, incoming calls and call waiting, call control, the tones and toasts
// of the call-state tracking, mute, and the call-quality reports waiting for their journal entry.
#include "FakeSipStack.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Group.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "engine/ZkSoftphone.h"
#include "engine/ZkTonePlayer.h"
#include "event.pb.h"
#include "message.pb.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "support/DeviceFixture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using qv::SipCallState;
using qv::ZkCall;
using qv::ZkCallPtr;
using qv::ZkSoftphone;
using qv::test::FakeSipStack;

// Drives a ZkSoftphone on a FakeSipStack, which records the engine's commands as text and lets a
// test inject what a real stack would report. A test changes the account, the devices or the PBX
// call list, or injects an event, and then compares the recorded commands, the signals and the
// engine's call list. The Engine helper builds a new registry, toast service and phone for each
// use, so calls and accounts do not pass from one test to the next. takeCommands() empties the
// record and commands() leaves it as it is, so a test drains the commands of its setup before the
// step it measures. Some reactions come at once and others through the event queue; the latter are
// awaited with QTRY macros or a queued marker.
Q_DECLARE_METATYPE(SipCallState)

namespace {

// Serves as the login's instance name and as the host in the URI of incoming calls. The server
// address and the expected command texts spell the same host out as a literal, so a change here
// has to be made there too.
const QString instance = QStringLiteral("pbx7.quvera.test");

// One engine in a registry with a signed-in account, on a fake stack.
class Engine
{
public:
    // ownStack: the engine makes its stack itself (SipStackFactory) instead of using the fake.
    explicit Engine(bool ownStack = false)
    {
        toasts = new service::ToastService;
        registry.add(toasts);
        toasts->setRegistry(&registry);
        // With a null pointer the engine makes its own stack. The member fake is then not
        // connected to the phone, so events injected into it would reach nothing.
        phone = new ZkSoftphone(ownStack ? nullptr : &stack);
        registry.add(phone);
        phone->setRegistry(&registry);
        phone->setDataDirectory(directory.path());
        // 50 ms lets the tests see a repeated registration quickly;
        // failedRegistrationIsTriedAgain() also measures its 200 ms of silence against this value.
        phone->setRegistrationRetryInterval(50);
        user()->environment()->setLoginDetailsInstanceName(instance);
        user()->environment()->setCurrentServerAddress(QStringLiteral("pbx7.quvera.test"));
        // init() comes last, when the registry, the data directory, the retry interval and the
        // host names are all in place for the engine.
        phone->init();
    }

    // The raw pointer carries no ownership, so it must not be used after this Engine is gone.
    data::Account* user() const { return registry.accountShared().data(); }

    // The user's devices: a desk phone and the softphone with these SIP credentials; the softphone
    // is the selected device when selected, else the desk phone.
    void setSoftphone(bool selected, const QString& peerUser = QStringLiteral("peer17"),
        const QString& peerPassword = QStringLiteral("secret"))
    {
        DeviceFixture::setDevices(user(),
            { DeviceFixture::desk(11, QStringLiteral("Desk")),
                DeviceFixture::softphone(17, QStringLiteral("Softphone"), peerUser, peerPassword) });
        user()->devices()->selectDevice(selected ? QStringLiteral("Softphone") : QStringLiteral("Desk"));
    }

    // The stack comes up (the store became ready) and the account is created (the connection
    // synchronises); the softphone is the selected device when selected.
    void bringUp(bool selected = false)
    {
        // The store becomes ready before there is a device, and without a softphone device the
        // engine sends no "start"; the injected Running alone makes the stack usable.
        // ConnectionSyncing comes last because entering it creates the account at once from the
        // device set just before. A device that arrives after it is followed later, through the
        // event queue.
        user()->setStoreState(data::Account::StoreReady);
        stack.injectStackState(qv::SipStackState::Running);
        setSoftphone(selected);
        user()->setConnectionState(data::Account::ConnectionSyncing);
        // Drops the setup's "setAccount" and, when the softphone is selected, its "setRegistration
        // on", so that the caller's first comparison sees its own commands.
        stack.takeCommands();
    }

    // The engine has already decided when this returns: its "ring" or "decline" is in the record.
    // The returned id is the one that commands and injected states use, while sipCallId is what
    // findCall(), accept() and hangup() look for.
    int incoming(const QString& sipCallId)
    {
        const int id = stack.injectIncomingCall(QStringLiteral("sip:200@") + instance, sipCallId);
        return id;
    }

    // A call in the user's call list on the PBX (any of the user's devices); a group call when
    // group is set.
    data::call::PhonecallPtr pbxCall(data::call::Phonecall::PhoneStateType state, bool group = false)
    {
        // Static, so the ids go on rising over all Engine objects of the process: the first call
        // gets 500, the next 501. The id of a call therefore depends on which tests ran before,
        // and no test may rely on its value.
        static qint64 nextId = 500;
        const auto call = data::call::PhonecallPtr::create();
        call->initializeId(nextId++);
        call->setState(state);
        if (group)
            call->setParticipant(data::Group::newShared(QStringLiteral("groups/group-1"), user()));
        // The call is added last, so that the list and its listeners see it with its state and its
        // participant already set.
        user()->calls()->addNewCall(call);
        return call;
    }

    // An established call (Busy): incoming, rung and answered.
    int connected(const QString& sipCallId)
    {
        // While call waiting is off, the engine answers a second call with "decline", but the Busy
        // injected next makes it an established call all the same. Tests that need two or three
        // calls without call waiting count on this. The "ring" or "decline" stays in the record
        // until the caller drains it.
        const int id = incoming(sipCallId);
        stack.injectCallState(id, SipCallState::Busy, 200, true);
        return id;
    }

    // The order of these members matters, since they are destroyed from the last to the first: the
    // registry goes before the fake stack whose address the phone was given, and the directory
    // with the phone's files goes last.
    QTemporaryDir directory;
    FakeSipStack stack;
    service::Registry registry;
    service::ToastService* toasts = nullptr;
    ZkSoftphone* phone = nullptr;
};

} // namespace

// Qt Test runs initTestCase() once before the others and calls a test that has a matching _data()
// slot once for each of its rows. The tests make their own Engine objects and can run alone or in
// another order.
class TestZkSoftphone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void stackFollowsTheAccount();
    void stackOnlyWithASoftphoneDevice_data();
    void stackOnlyWithASoftphoneDevice();
    void missingStackModuleMakesTheSoftphoneUnavailable();
    void failedStartIsRetriedAndNeverReady();
    void connectionLossKeepsCallsAndComesBack();
    void accountAndRegistration();
    void failedRegistrationIsTriedAgain();
    void registerEventOfThisOrAnotherInstallation();
    void accountFollowsTheSoftphoneDevice_data();
    void accountFollowsTheSoftphoneDevice();

    void incomingCallRules_data();
    void incomingCallRules();
    void acceptOnlyARingingIncomingCall();
    void callIdLookup_data();
    void callIdLookup();
    void registerlessPickup();

    void dialHoldsTheOthersAndEscapesTheDestination();
    void dialRefusals();
    void holdTransferDtmfConference();
    void muteIsKeptPerCall();

    void tonesAndToasts_data();
    void tonesAndToasts();
    void refusedCallGivesTheRingbackBack();
    void callWaitingTone();
    void transferredCallEndsOnce();
    void cleanupHangsUpCallsThePbxForgot();
    void cleanupSparesCallsThePbxStillLists();

    void qualityReportsWaitForTheirJournalEntry();
    void qualityReportsExpire();
    void qualityReportFromTheServersEvents();
};

void TestZkSoftphone::initTestCase()
{
    // Moves the standard paths to Qt's test locations, so a run does not touch the files and
    // settings of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
}

void TestZkSoftphone::stackFollowsTheAccount()
{
    Engine engine;
    QSignalSpy ready(engine.phone, &ZkSoftphone::pjSipReady);
    QSignalSpy shutdown(engine.phone, &ZkSoftphone::pjSipShutdown);

    // The softphone device has to be there before the store becomes ready, or no "start" would
    // follow. It need not be the selected device: here the desk phone is.
    engine.setSoftphone(false);
    engine.user()->setStoreState(data::Account::StoreReady);
    QCOMPARE(engine.stack.takeCommands(), QStringList { "start" });
    const qv::SipStackConfig config = engine.stack.lastStackConfig();
    // The user agent is the host followed by a slash and 32 characters, "@pbx7.quvera.test/" and
    // then the part that section() cuts out. registerEventOfThisOrAnotherInstallation() shows the
    // use of the whole text: it tells this client's registration from another's.
    QVERIFY(config.userAgent.startsWith(QStringLiteral("@") + instance + QStringLiteral("/")));
    QCOMPARE(config.userAgent.section('/', 1).size(), 32);
    QVERIFY(!config.messageLogging);
    QCOMPARE(ready.count(), 0);
    // A second trigger while the stack starts does not start it again.
    emit engine.user()->environment()->featureFlagsChanged();
    QCOMPARE(engine.stack.takeCommands(), QStringList());

    engine.stack.injectStackState(qv::SipStackState::Running);
    QCOMPARE(ready.count(), 1);
    // The tone player exists while the stack runs and is null again after the sign-out below, so a
    // pointer to it must not be kept across a stop.
    QVERIFY(engine.phone->tonePlayer());

    // Sign-out: an orderly stop.
    emit engine.user()->clearData();
    QCOMPARE(shutdown.count(), 1);
    QCOMPARE(engine.stack.takeCommands(), QStringList { "stop orderly" });
    QVERIFY(!engine.phone->hasSipAccount());
    QVERIFY(!engine.phone->isStackReady());
    QVERIFY(!engine.phone->tonePlayer());
    // A second sign-out finds the stack already stopped and must not announce the shutdown again,
    // so the count stays at 1.
    emit engine.user()->clearData();
    QCOMPARE(shutdown.count(), 1);
}

void TestZkSoftphone::stackOnlyWithASoftphoneDevice_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<bool>("started");
    QTest::newRow("no devices") << "" << false;
    // "desk" still sets both devices and merely selects the desk phone. The stack starts because a
    // softphone device exists, whichever device is selected; the empty text above is the case in
    // which the list is never set.
    QTest::newRow("softphone not selected") << "desk" << true;
    QTest::newRow("softphone selected") << "softphone" << true;
}

// The stack (and with it the SIP library) starts only for a user with a softphone device; a
// softphone device that arrives later starts it then.
void TestZkSoftphone::stackOnlyWithASoftphoneDevice()
{
    QFETCH(QString, devices);
    QFETCH(bool, started);
    Engine engine;
    if (!devices.isEmpty())
        engine.setSoftphone(devices == QLatin1String("softphone"));
    engine.user()->setStoreState(data::Account::StoreReady);
    engine.user()->setConnectionState(data::Account::ConnectionSyncing);
    // The engine looks at changed devices through the event queue. The marker is posted to the
    // same object after those events and so runs after them. Once it has run, an empty record
    // really means "not started" and not "not looked at yet".
    bool followed = false;
    QMetaObject::invokeMethod(
        engine.phone, [&followed] { followed = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(followed);
    QCOMPARE(engine.stack.takeCommands(), started ? QStringList { "start" } : QStringList());
    if (started)
        return;

    engine.setSoftphone(true);
    // commands() and not takeCommands(), because QTRY_COMPARE evaluates its expression repeatedly
    // and taking would empty the record on a try.
    QTRY_COMPARE(engine.stack.commands(), QStringList { "start" });
    engine.stack.takeCommands();
    engine.stack.injectStackState(qv::SipStackState::Running);
    // The connection was already synchronising before the stack ran, so Running alone now brings
    // the account, with no further change of the connection state. The softphone is the selected
    // device, hence the registration as well.
    QCOMPARE(engine.stack.takeCommands(),
        (QStringList { "setAccount sip:peer17@pbx7.quvera.test", "setRegistration on" }));
}

// Without its module there is no stack: one critical line, and the softphone stays unavailable
// through every later trigger.
void TestZkSoftphone::missingStackModuleMakesTheSoftphoneUnavailable()
{
    // The variable belongs to the whole process, so its value is kept here and put back at the
    // end. It has to be changed before the store becomes ready, the step at which the engine tries
    // to load the module.
    const QByteArray previous = qgetenv("QV_SIPSTACK_MODULE");
    qputenv("QV_SIPSTACK_MODULE", QByteArrayLiteral("/nonexistent/libquvera-sipstack-linphone.so"));
    Engine engine(true);
    engine.setSoftphone(true);
    // ignoreMessage() takes up one matching message and fails the test if none comes, so it has to
    // stand before the step that logs it.
    QTest::ignoreMessage(QtCriticalMsg,
        QRegularExpression(QStringLiteral(
            "^The SIP stack module could not be loaded, the softphone is unavailable: .*nonexistent")));
    engine.user()->setStoreState(data::Account::StoreReady);
    QVERIFY(!engine.phone->isAvailable());
    QVERIFY(!engine.phone->sipStack());
    engine.user()->setConnectionState(data::Account::ConnectionSyncing);
    bool followed = false;
    QMetaObject::invokeMethod(
        engine.phone, [&followed] { followed = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(followed);
    QVERIFY(!engine.phone->hasSipAccount());
    QVERIFY(engine.phone->dial(QStringLiteral("200")).isNull());
    qputenv("QV_SIPSTACK_MODULE", previous);
}

void TestZkSoftphone::failedStartIsRetriedAndNeverReady()
{
    Engine engine;
    QSignalSpy ready(engine.phone, &ZkSoftphone::pjSipReady);
    // There is no device yet, so this sends no "start"; the failure is injected directly and
    // leaves the engine with a stack that is not ready.
    engine.user()->setStoreState(data::Account::StoreReady);
    engine.stack.injectStackState(qv::SipStackState::Failed, QStringLiteral("no transport"));
    QCOMPARE(ready.count(), 0);
    QVERIFY(!engine.phone->isStackReady());

    // The connection synchronises: the stack is started again and the account follows once it
    // runs.
    engine.setSoftphone(false);
    QSignalSpy initialised(engine.phone, &ZkSoftphone::sipAccountInitialized);
    engine.stack.takeCommands();
    engine.user()->setConnectionState(data::Account::ConnectionSyncing);
    QCOMPARE(engine.stack.takeCommands(), QStringList { "start" });
    QCOMPARE(initialised.count(), 0);
    engine.stack.injectStackState(qv::SipStackState::Running);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(initialised.count(), 1);
    // The desk phone is selected, so the account is created but "setRegistration on" does not
    // follow it.
    QCOMPARE(engine.stack.takeCommands(), QStringList { "setAccount sip:peer17@pbx7.quvera.test" });
}

void TestZkSoftphone::connectionLossKeepsCallsAndComesBack()
{
    Engine engine;
    engine.bringUp();
    engine.connected(QStringLiteral("a"));
    engine.stack.takeCommands();
    QSignalSpy shutdown(engine.phone, &ZkSoftphone::pjSipShutdown);

    engine.user()->setConnectionState(data::Account::ConnectionLoss);
    // Silent: no hang-up, no un-REGISTER, only the silent stop.
    QCOMPARE(engine.stack.takeCommands(), QStringList { "stop silent" });
    QCOMPARE(shutdown.count(), 1);
    // The engine's own list is emptied although no end of the call was reported by the stack and
    // no "hangup" was sent.
    QCOMPARE(engine.phone->countCalls(), 0);

    QSignalSpy initialised(engine.phone, &ZkSoftphone::sipAccountInitialized);
    engine.user()->setConnectionState(data::Account::ConnectionSyncing);
    QCOMPARE(engine.stack.takeCommands(), QStringList { "start" });
    engine.stack.injectStackState(qv::SipStackState::Running);
    QCOMPARE(engine.stack.takeCommands(), QStringList { "setAccount sip:peer17@pbx7.quvera.test" });
    QCOMPARE(initialised.count(), 1);

    // A failed connection only ends the account, hanging its calls up.
    const int id = engine.connected(QStringLiteral("b"));
    engine.stack.takeCommands();
    engine.user()->setConnectionState(data::Account::ConnectionFailed);
    // The order is part of the check: the hang-up goes out while the account still exists, and the
    // account is removed after it. The stack itself keeps running, unlike after the loss of the
    // connection above.
    QCOMPARE(
        engine.stack.takeCommands(), (QStringList { QStringLiteral("hangup %1").arg(id), "removeAccount" }));
    QVERIFY(engine.phone->isStackReady());
}

void TestZkSoftphone::accountAndRegistration()
{
    Engine engine;
    QSignalSpy states(engine.phone, &ZkSoftphone::registerStateChanged);
    engine.user()->setStoreState(data::Account::StoreReady);
    engine.stack.injectStackState(qv::SipStackState::Running);
    engine.stack.takeCommands();

    // No device, no peer information: no account.
    engine.user()->setConnectionState(data::Account::ConnectionSyncing);
    QVERIFY(!engine.phone->hasSipAccount());
    // A softphone device with an empty peer user and password counts as no credentials: the
    // connection goes through FastForward, so that Syncing is entered anew with the device in
    // place, and there is still no account.
    engine.setSoftphone(true, QString(), QString());
    engine.user()->setConnectionState(data::Account::ConnectionFastForward);
    engine.user()->setConnectionState(data::Account::ConnectionSyncing);
    QVERIFY(!engine.phone->hasSipAccount());
    QCOMPARE(engine.stack.takeCommands(), QStringList());

    engine.setSoftphone(true);
    engine.user()->setConnectionState(data::Account::ConnectionFastForward);
    engine.user()->setConnectionState(data::Account::ConnectionSyncing);
    QCOMPARE(engine.stack.takeCommands(),
        (QStringList { "setAccount sip:peer17@pbx7.quvera.test", "setRegistration on" }));
    const qv::SipAccountConfig account = engine.stack.lastAccountConfig();
    // The registrar's URI names no transport; TLS comes from the outbound proxy. The contact
    // parameter is "p-xs=", 5 characters, followed by 32 more, 37 in all. registerEnabled stays
    // false because registration is started by its own command, "setRegistration on", and not by
    // creating the account.
    QCOMPARE(account.registrar, QStringLiteral("sip:pbx7.quvera.test"));
    QCOMPARE(account.outboundProxy, QStringLiteral("sip:pbx7.quvera.test;transport=tls"));
    QVERIFY(account.contactUriParameters.startsWith(QStringLiteral("p-xs=")));
    QCOMPARE(account.contactUriParameters.size(), 5 + 32);
    QCOMPARE(account.authUser, QStringLiteral("peer17"));
    QCOMPARE(account.expires, 300);
    QVERIFY(!account.registerEnabled);
    QCOMPARE(engine.phone->getConfig(),
        (qv::ZkSoftphoneConfig { QStringLiteral("Softphone"), QStringLiteral("17") }));

    // While the REGISTER is under way a second request is refused.
    QVERIFY(!engine.phone->registerSoftphone(true));
    engine.stack.injectRegistration({ qv::SipRegistrationState::Progress, 0, {}, 0 });
    // Progress changes nothing that listeners need to know, so the signal waits for the final
    // answer.
    QCOMPARE(states.count(), 0);
    engine.stack.injectRegistration({ qv::SipRegistrationState::Registered, 200, QStringLiteral("OK"), 0 });
    QCOMPARE(states.count(), 1);
    // The first argument says whether the softphone is registered. The second follows
    // thisClientRegistered(), as the register events further down show, and stays true when this
    // client clears its own registration.
    QCOMPARE(states.last(), (QVariantList { true, true, false }));
    QVERIFY(engine.phone->isRegistered());
    QVERIFY(!engine.phone->registerSoftphone(true));

    QVERIFY(engine.phone->registerSoftphone(false));
    QCOMPARE(engine.stack.takeCommands(), QStringList { "setRegistration off" });
    engine.stack.injectRegistration({ qv::SipRegistrationState::Cleared, 200, QStringLiteral("OK"), 0 });
    QCOMPARE(states.last(), (QVariantList { false, true, false }));
    // Nothing is registered any more, so a second request to unregister is refused, just as a
    // second request to register was.
    QVERIFY(!engine.phone->registerSoftphone(false));

    // Registerless and RDP: no registration at all.
    engine.user()->environment()->setFeatureFlags({ QStringLiteral("ZK-12566_registerless") });
    QVERIFY(!engine.phone->registerSoftphone(true));
    // The flags are cleared before RDP mode is set, so that each of the two conditions is shown to
    // refuse the registration by itself.
    engine.user()->environment()->setFeatureFlags({});
    engine.user()->environment()->setIsRdpMode(true);
    QVERIFY(!engine.phone->registerSoftphone(true));
    QCOMPARE(engine.stack.takeCommands(), QStringList());
}

void TestZkSoftphone::accountFollowsTheSoftphoneDevice_data()
{
    QTest::addColumn<QString>("peerUser");
    QTest::addColumn<QString>("peerPassword");
    QTest::addColumn<QStringList>("commands");
    // Changed credentials are not patched into the running account: it is removed, created again
    // and registered again, in this order. The row "new user" expects the same three steps with
    // the other URI.
    const QStringList again { "removeAccount", "setAccount sip:peer17@pbx7.quvera.test",
        "setRegistration on" };
    QTest::newRow("same credentials") << "peer17"
                                      << "secret" << QStringList();
    // The stored copy of the locations carries no credentials: the device keeps its own.
    QTest::newRow("no credentials") << ""
                                    << "" << QStringList();
    QTest::newRow("new password") << "peer17"
                                  << "n3w" << again;
    QTest::newRow("new user") << "peer18"
                              << "secret"
                              << QStringList { "removeAccount", "setAccount sip:peer18@pbx7.quvera.test",
                                     "setRegistration on" };
}

// The devices arrive after the connection is up: the account follows the softphone device at once,
// registers when it is the selected device, and is created again, with the new credentials, when
// the server sends other ones.
void TestZkSoftphone::accountFollowsTheSoftphoneDevice()
{
    QFETCH(QString, peerUser);
    QFETCH(QString, peerPassword);
    QFETCH(QStringList, commands);
    Engine engine;
    engine.user()->setStoreState(data::Account::StoreReady);
    engine.stack.injectStackState(qv::SipStackState::Running);
    engine.user()->setConnectionState(data::Account::ConnectionSyncing);
    engine.stack.takeCommands();
    QVERIFY(!engine.phone->hasSipAccount());

    engine.setSoftphone(true);
    QTRY_VERIFY(engine.phone->hasSipAccount());
    QCOMPARE(engine.stack.takeCommands(),
        (QStringList { "setAccount sip:peer17@pbx7.quvera.test", "setRegistration on" }));
    engine.stack.injectRegistration({ qv::SipRegistrationState::Registered, 200, QStringLiteral("OK"), 0 });
    QTRY_VERIFY(engine.phone->isRegistered());

    engine.setSoftphone(true, peerUser, peerPassword);
    // The engine follows the devices through the event queue: a marker queued behind them.
    bool followed = false;
    QMetaObject::invokeMethod(
        engine.phone, [&followed] { followed = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(followed);
    QCOMPARE(engine.stack.takeCommands(), commands);
    // The recorded command names the account's URI but not its password. For the row "new
    // password" the command text is thus the same as with the old one, and the configuration has
    // to be looked at to see that "n3w" arrived.
    if (!commands.isEmpty())
        QCOMPARE(engine.stack.lastAccountConfig().password, peerPassword);
    QVERIFY(engine.phone->hasSipAccount());
}

void TestZkSoftphone::failedRegistrationIsTriedAgain()
{
    Engine engine;
    // The softphone is selected, so a registration is already under way when the failure is
    // injected.
    engine.bringUp(true);
    QSignalSpy states(engine.phone, &ZkSoftphone::registerStateChanged);
    engine.stack.injectRegistration({ qv::SipRegistrationState::Failed, 503, QStringLiteral("Overload"), 0 });
    QCOMPARE(states.last(), (QVariantList { false, true, false }));
    QTRY_COMPARE(engine.stack.commands(), QStringList { "refreshRegistration" });
    engine.stack.takeCommands();
    engine.stack.injectRegistration({ qv::SipRegistrationState::Registered, 200, QStringLiteral("OK"), 0 });
    QVERIFY(engine.phone->isRegistered());

    // A server's Retry-After longer than the interval is waited for.
    engine.stack.injectRegistration(
        { qv::SipRegistrationState::Failed, 503, QStringLiteral("Overload"), 120 });
    // 200 ms are four of the 50 ms intervals. A retry that ignored the server's 120 would have
    // shown up in the record by then.
    QTest::qWait(200);
    QCOMPARE(engine.stack.commands(), QStringList());
}

void TestZkSoftphone::registerEventOfThisOrAnotherInstallation()
{
    Engine engine;
    engine.bringUp();
    QSignalSpy states(engine.phone, &ZkSoftphone::registerStateChanged);
    // An event for another peer, or one without a peer, is not about this softphone and must not
    // raise the signal.
    engine.phone->onRegisterEvent(QStringLiteral("peer99"), QStringLiteral("other"));
    engine.phone->onRegisterEvent(QString(), QStringLiteral("other"));
    QCOMPARE(states.count(), 0);

    // The peer is ours but the user agent is not, so another installation has taken the
    // registration. With this engine's own user agent, below, the second argument turns to true.
    // The first stays false both times, since no answer to a REGISTER was injected here.
    engine.phone->onRegisterEvent(QStringLiteral("peer17"), QStringLiteral("someone@else/1234"));
    QCOMPARE(states.last(), (QVariantList { false, false, false }));
    QVERIFY(!engine.phone->thisClientRegistered());
    engine.phone->onRegisterEvent(QStringLiteral("peer17"), engine.phone->createSipUserAgent());
    QCOMPARE(states.last(), (QVariantList { false, true, false }));
    QVERIFY(engine.phone->thisClientRegistered());
}

void TestZkSoftphone::incomingCallRules_data()
{
    QTest::addColumn<int>("existingCalls");
    QTest::addColumn<bool>("callWaiting");
    // What the user's call list on the PBX shows besides: a busy call and an inbound call that
    // waits, or a group call.
    QTest::addColumn<bool>("pbxWaitingCall");
    QTest::addColumn<bool>("pbxGroupCall");
    QTest::addColumn<QString>("answer");

    // The rows add up to this rule: without call waiting, a call rings when it is the first one
    // and is declined with 603 otherwise. With call waiting, a second call rings, and a third one
    // rings too unless a call already waits on the PBX. With one existing call a waiting call does
    // no harm, with two it leads to the decline.
    QTest::newRow("first call rings") << 0 << false << false << false << "ring %1";
    QTest::newRow("first call, call waiting on") << 0 << true << false << false << "ring %1";
    QTest::newRow("second call without call waiting") << 1 << false << false << false << "decline %1 603";
    QTest::newRow("second call with call waiting") << 1 << true << false << false << "ring %1";
    QTest::newRow("third call without call waiting") << 2 << false << false << false << "decline %1 603";
    QTest::newRow("third call with call waiting, none waits") << 2 << true << false << false << "ring %1";
    QTest::newRow("third call while a call waits") << 2 << true << true << false << "decline %1 603";
    QTest::newRow("second call while a call waits") << 1 << true << true << false << "ring %1";
    // With call waiting on, a group call on the PBX refuses even the first SIP call. With it off,
    // the group call is not taken into account and a first call rings.
    QTest::newRow("first call beside a group call") << 0 << true << false << true << "decline %1 603";
    QTest::newRow("second call beside a group call") << 1 << true << false << true << "decline %1 603";
    QTest::newRow("group call without call waiting") << 0 << false << false << true << "ring %1";
}

void TestZkSoftphone::incomingCallRules()
{
    QFETCH(int, existingCalls);
    QFETCH(bool, callWaiting);
    QFETCH(bool, pbxWaitingCall);
    QFETCH(bool, pbxGroupCall);
    QFETCH(QString, answer);

    Engine engine;
    engine.bringUp();
    engine.user()->calls()->setCallWaitingEnabled(callWaiting);
    // waitingCall() is checked so that the row is sure to test what it says: the busy call
    // together with the ringing inbound one is what the list counts as a waiting call.
    if (pbxWaitingCall) {
        engine.pbxCall(data::call::Phonecall::Busy);
        engine.pbxCall(data::call::Phonecall::Ringing);
        QVERIFY(engine.user()->calls()->waitingCall());
    }
    if (pbxGroupCall)
        engine.pbxCall(data::call::Phonecall::Busy, true);
    for (int i = 0; i < existingCalls; ++i)
        engine.connected(QStringLiteral("existing%1").arg(i));
    engine.stack.takeCommands();

    QSignalSpy newCalls(engine.phone, &ZkSoftphone::newCall);
    QSignalSpy counts(engine.phone, &ZkSoftphone::callsCountChanged);
    const int id = engine.incoming(QStringLiteral("new"));
    // The engine's decision is one command for this call: with id 3, "ring %1" becomes "ring 3"
    // and "decline %1 603" becomes "decline 3 603".
    QCOMPARE(engine.stack.takeCommands(), QStringList { answer.arg(id) });
    QCOMPARE(newCalls.count(), answer.startsWith("ring") ? 1 : 0);
    QCOMPARE(counts.count(), 1);
    // A declined call is counted as well until the stack reports its end, although newCall was not
    // emitted for it. With two existing calls the count goes from 2 to 3 and, after the
    // Disconnected below, back to 2.
    QCOMPARE(engine.phone->countCalls(), existingCalls + 1);

    // The refused call leaves the list when its end is reported.
    engine.stack.injectCallState(id, SipCallState::Disconnected, 603);
    QCOMPARE(counts.count(), 2);
    QCOMPARE(engine.phone->countCalls(), existingCalls);
}

void TestZkSoftphone::acceptOnlyARingingIncomingCall()
{
    Engine engine;
    engine.bringUp();
    const int ringing = engine.incoming(QStringLiteral("r"));
    engine.stack.injectCallState(ringing, SipCallState::Ringing, 180);
    engine.stack.takeCommands();

    // An empty Call-ID names the only call.
    QVERIFY(engine.phone->accept(QString()));
    QCOMPARE(engine.stack.takeCommands(), QStringList { QStringLiteral("answer %1").arg(ringing) });
    engine.stack.injectCallState(ringing, SipCallState::Busy, 200, true);
    QVERIFY(!engine.phone->accept(QStringLiteral("r")));
    QVERIFY(!engine.phone->accept(QStringLiteral("unknown")));

    // An outgoing call that rings is not answered here.
    const ZkCallPtr outgoing = engine.phone->dial(QStringLiteral("300"));
    QVERIFY(outgoing);
    engine.stack.injectCallState(outgoing->id(), SipCallState::Ringing, 180);
    QVERIFY(!engine.phone->accept(outgoing));
    // Filtered, because dialling has left its own commands in the record, such as the hold of the
    // established call and the dial itself.
    QCOMPARE(engine.stack.takeCommands().filter("answer"), QStringList());
}

void TestZkSoftphone::callIdLookup_data()
{
    // Established incoming calls with these Call-IDs, then, when dialling, an outgoing call whose
    // Call-ID has not arrived yet.
    QTest::addColumn<QStringList>("incomingIds");
    QTest::addColumn<bool>("dialling");
    QTest::addColumn<QString>("searched");
    // The index of the call found (the outgoing call comes last), or -1.
    QTest::addColumn<int>("found");

    QTest::newRow("empty id, the only call") << QStringList { "a" } << false << "" << 0;
    // An empty Call-ID means "the only call" and is not compared with the calls' own ids. It
    // therefore finds a lone dialled call, but beside an established call it finds nothing, even
    // though the dialled call's own Call-ID is empty too.
    QTest::newRow("empty id, the only call still without id") << QStringList() << true << "" << 0;
    QTest::newRow("empty id, two calls") << QStringList { "a", "b" } << false << "" << -1;
    QTest::newRow("empty id beside a call without id") << QStringList { "a" } << true << "" << -1;
    QTest::newRow("id beside a call without id") << QStringList { "a" } << true << "a" << 0;
    QTest::newRow("second id") << QStringList { "a", "b" } << false << "b" << 1;
    QTest::newRow("unknown id") << QStringList { "a" } << true << "x" << -1;
    QTest::newRow("ids are case-sensitive") << QStringList { "a" } << false << "A" << -1;
}

void TestZkSoftphone::callIdLookup()
{
    QFETCH(QStringList, incomingIds);
    QFETCH(bool, dialling);
    QFETCH(QString, searched);
    QFETCH(int, found);

    Engine engine;
    engine.bringUp();
    // With call waiting on, the second incoming call of a row is rung like the first and not
    // declined.
    engine.user()->calls()->setCallWaitingEnabled(true);
    QList<ZkCallPtr> calls;
    for (const QString& id : std::as_const(incomingIds)) {
        engine.connected(id);
        calls << engine.phone->findCall(id);
    }
    if (dialling) {
        calls << engine.phone->dial(QStringLiteral("300"));
        QVERIFY(calls.last());
        QCOMPARE(calls.last()->sipCallId(), QString());
    }
    engine.stack.takeCommands();

    QCOMPARE(engine.phone->findCall(searched), found < 0 ? ZkCallPtr() : calls.at(found));
    // What the commands by Call-ID reach.
    QCOMPARE(engine.phone->hangup(searched), found >= 0);
    QCOMPARE(engine.stack.takeCommands(),
        found < 0 ? QStringList() : QStringList { QStringLiteral("hangup %1").arg(calls.at(found)->id()) });
}

void TestZkSoftphone::registerlessPickup()
{
    Engine engine;
    engine.bringUp();
    // Registered mode: the pick-up form is refused.
    QVERIFY(!engine.phone->accept(QStringLiteral("SIP/peer-1"), 4711));
    QCOMPARE(engine.stack.takeCommands(), QStringList());

    engine.user()->environment()->setFeatureFlags({ QStringLiteral("ZK-12566_registerless") });
    QVERIFY(engine.phone->accept(QStringLiteral("SIP/peer-1"), 4711));
    const QStringList commands = engine.stack.takeCommands();
    QCOMPARE(commands.size(), 1);
    // The dialled user is "***#" followed by the number 4711, with the "#" escaped as %23. The
    // text must not be passed through arg(), which would take %23 for a place marker. endsWith()
    // leaves out the start of the command with the call's id.
    QVERIFY2(commands.first().endsWith(
                 QStringLiteral(" sip:***%234711@pbx7.quvera.test [P-OFFHOOK-CHANNEL: SIP/peer-1]")),
        qPrintable(commands.first()));
    QVERIFY(!engine.phone->accept(QStringLiteral("x")));

    // A resume before the account exists waits for it, once.
    Engine later;
    // This engine has no registerless flag: a scheduled resume works without it. The stack runs
    // but there is no account yet, so the request has to be remembered until ConnectionSyncing
    // creates one.
    later.user()->setStoreState(data::Account::StoreReady);
    later.stack.injectStackState(qv::SipStackState::Running);
    later.phone->scheduleResumeCall(QStringLiteral("SIP/peer-2"), 12);
    later.stack.takeCommands();
    later.setSoftphone(false);
    later.user()->setConnectionState(data::Account::ConnectionSyncing);
    QTRY_COMPARE(later.stack.commands().filter("***%2312@").size(), 1);
    // Runs the account's set-up again to show that the remembered request was used up the first
    // time. The method is named by a string, so the compiler does not notice when it is renamed.
    QMetaObject::invokeMethod(later.phone, "initSipAccount");
    QCoreApplication::processEvents();
    QCOMPARE(later.stack.commands().filter("***%2312@").size(), 1);
}

void TestZkSoftphone::dialHoldsTheOthersAndEscapesTheDestination()
{
    Engine engine;
    engine.bringUp();
    const int first = engine.connected(QStringLiteral("a"));
    engine.stack.takeCommands();
    QSignalSpy newCalls(engine.phone, &ZkSoftphone::newCall);

    const ZkCallPtr call = engine.phone->dial(QStringLiteral("123;transport=udp?X=1"),
        { { QStringLiteral("X-First"), QStringLiteral("1") },
            { QStringLiteral("X-Second"), QStringLiteral("2") } });
    QVERIFY(call);
    QCOMPARE(newCalls.count(), 1);
    const QStringList commands = engine.stack.takeCommands();
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands.at(0), QStringLiteral("hold %1").arg(first));
    // ";" becomes %3B and "?" becomes %3F, so dialled text cannot add a transport or a header to
    // the URI; "=" stays. arg() replaces the lowest-numbered marker alone, so %1 takes the id and
    // the escapes survive. A second arg() on this text would destroy them.
    QCOMPARE(commands.at(1),
        QStringLiteral("dial %1 sip:123%3Btransport=udp%3FX=1@pbx7.quvera.test [X-First: 1, X-Second: 2]")
            .arg(call->id()));
    // The call counts as held as soon as the command is given; no report of the stack was
    // injected.
    QCOMPARE(engine.phone->findCall(QStringLiteral("a"))->getCallState(), ZkCall::OnHold);
}

void TestZkSoftphone::dialRefusals()
{
    Engine engine;
    // Before the account exists.
    QVERIFY(!engine.phone->dial(QStringLiteral("123")));
    engine.bringUp();

    // A header value with a line break: the stack dials nothing, and so the engine reports no call.
    QSignalSpy counts(engine.phone, &ZkSoftphone::callsCountChanged);
    QVERIFY(!engine.phone->dial(
        QStringLiteral("123"), { { QStringLiteral("X-A"), QStringLiteral("1\r\nX-B: 2") } }));
    // A refused dial must leave no trace: the count signal is not emitted and the list stays
    // empty.
    QCOMPARE(counts.count(), 0);
    QCOMPARE(engine.phone->countCalls(), 0);

    // A ringing incoming call: no dial, nothing held.
    engine.incoming(QStringLiteral("r"));
    engine.stack.takeCommands();
    QVERIFY(!engine.phone->dial(QStringLiteral("123")));
    QCOMPARE(engine.stack.takeCommands(), QStringList());

    Engine rdp;
    rdp.bringUp();
    rdp.user()->environment()->setIsRdpMode(true);
    QVERIFY(!rdp.phone->dial(QStringLiteral("123")));
}

void TestZkSoftphone::holdTransferDtmfConference()
{
    Engine engine;
    engine.bringUp();
    const int a = engine.connected(QStringLiteral("a"));
    const int b = engine.connected(QStringLiteral("b"));
    engine.stack.takeCommands();

    // Hold a; resume it: b is held first.
    QVERIFY(engine.phone->toggleHold(QStringLiteral("a")));
    // The held call takes no digits. Below, "1;X" is refused as a whole because of its invalid
    // characters, so not even the 1 is sent, and the unknown Call-ID is refused too. The record
    // then shows just the hold and the one valid "12#".
    QVERIFY(!engine.phone->dtmf(QStringLiteral("a"), QStringLiteral("1")));
    QVERIFY(engine.phone->dtmf(QStringLiteral("b"), QStringLiteral("12#")));
    QVERIFY(!engine.phone->dtmf(QStringLiteral("b"), QStringLiteral("1;X")));
    QVERIFY(!engine.phone->dtmf(QStringLiteral("nobody"), QStringLiteral("1")));
    QCOMPARE(engine.stack.takeCommands(),
        (QStringList { QStringLiteral("hold %1").arg(a), QStringLiteral("sendDtmf %1 12#").arg(b) }));
    QVERIFY(engine.phone->toggleHold(QStringLiteral("a")));
    QCOMPARE(engine.stack.takeCommands(),
        (QStringList { QStringLiteral("hold %1").arg(b), QStringLiteral("resume %1").arg(a) }));

    // Transfer: b held, a talking: a's far end is asked to replace b.
    QVERIFY(!engine.phone->transfer(QStringLiteral("b")));
    QVERIFY(engine.phone->transfer(QString()));
    QCOMPARE(engine.stack.takeCommands(),
        (QStringList {
            QStringLiteral("hold %1").arg(a), QStringLiteral("transferAttended %1 %2").arg(a).arg(b) }));

    // Three calls: no transfer.
    engine.incoming(QStringLiteral("c"));
    QVERIFY(!engine.phone->transfer(QString()));

    // Conference: refused with two talking calls; with one held it resumes that one and joins both.
    Engine conference;
    conference.bringUp();
    const int c = conference.connected(QStringLiteral("c"));
    const int d = conference.connected(QStringLiteral("d"));
    QVERIFY(!conference.phone->createConference());
    // Holding d gives the one talking and one held call that a conference needs. The resume of d
    // has to come before the join, and the resumed call is named first.
    QVERIFY(conference.phone->toggleHold(QStringLiteral("d")));
    conference.stack.takeCommands();
    QVERIFY(conference.phone->createConference());
    QCOMPARE(conference.stack.takeCommands(),
        (QStringList {
            QStringLiteral("resume %1").arg(d), QStringLiteral("createConference %1 %2").arg(d).arg(c) }));
}

void TestZkSoftphone::muteIsKeptPerCall()
{
    Engine engine;
    engine.bringUp();
    const int a = engine.connected(QStringLiteral("a"));
    const int b = engine.connected(QStringLiteral("b"));
    engine.phone->toggleHold(QStringLiteral("a"));
    engine.stack.takeCommands();

    // The held call is muted too: it comes back muted.
    engine.phone->mute(true);
    QCOMPARE(engine.stack.takeCommands(),
        (QStringList { QStringLiteral("setMuted %1 on").arg(a), QStringLiteral("setMuted %1 on").arg(b) }));
    engine.phone->toggleHold(QStringLiteral("a"));
    engine.stack.injectCallState(a, SipCallState::Busy, 200, true);
    QVERIFY(engine.phone->findCall(a)->isMuted());
    // Resuming must not undo the mute: no "off" for this call may appear on the way back from
    // hold.
    QVERIFY(engine.stack.takeCommands().filter("setMuted " + QString::number(a) + " off").isEmpty());

    // A new call while the view shows muted starts muted.
    const int c = engine.incoming(QStringLiteral("c"));
    QVERIFY(engine.stack.takeCommands().contains(QStringLiteral("setMuted %1 on").arg(c)));

    engine.phone->mute(false);
    // One command for each of a, b and c. The third call is still in the list, as its end has not
    // been reported.
    QCOMPARE(engine.stack.takeCommands().size(), 3);
    QVERIFY(!engine.phone->findCall(b)->isMuted());
}

void TestZkSoftphone::tonesAndToasts_data()
{
    QTest::addColumn<QList<int>>("ringingCodes");
    QTest::addColumn<int>("endCode");
    QTest::addColumn<bool>("ringback");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("busyTone");

    // The first column lists the provisional answers in the order in which they are injected. A
    // 180 starts the ringback, a 100 does not, and after a 183 a later 180 does not start it
    // either. The end code then decides on toast and busy tone: 486 gives both, 500 neither.
    QTest::newRow("180 rings back, 486 busy") << QList<int> { 180 } << 486 << true << "Line is busy" << true;
    QTest::newRow("183 first: no ringback")
        << QList<int> { 183, 180 } << 600 << false << "Line is busy" << true;
    QTest::newRow("404") << QList<int> { 100 } << 404 << false << "Destination not found" << true;
    QTest::newRow("480") << QList<int> { 180 } << 480 << true << "Temporarily not available" << true;
    QTest::newRow("403") << QList<int> {} << 403 << false << "Call rejected" << true;
    QTest::newRow("500: no toast, no tone") << QList<int> { 180 } << 500 << true << "" << false;
}

void TestZkSoftphone::tonesAndToasts()
{
    QFETCH(QList<int>, ringingCodes);
    QFETCH(int, endCode);
    QFETCH(bool, ringback);
    QFETCH(QString, toast);
    QFETCH(bool, busyTone);

    Engine engine;
    engine.bringUp();
    QSignalSpy toasts(engine.toasts, &service::ToastService::warning);
    qv::ZkTonePlayer* player = engine.phone->tonePlayer();
    QVERIFY(player);
    const ZkCallPtr call = engine.phone->dial(QStringLiteral("300"));
    QVERIFY(call);
    // A 183 is injected with both of the last two flags set, 100 and 180 with neither.
    for (int code : ringingCodes)
        engine.stack.injectCallState(call->id(), SipCallState::Ringing, code, code == 183, code == 183);
    QTRY_COMPARE(player->isPlaying(), ringback);
    // Drops the ringback's own "playTone", so that the count after the end of the call covers the
    // busy tone alone.
    engine.stack.takeCommands();

    engine.stack.injectCallState(call->id(), SipCallState::Disconnected, endCode);
    QCOMPARE(engine.phone->countCalls(), 0);
    QCOMPARE(toasts.count(), toast.isEmpty() ? 0 : 1);
    // The toast's text is the second argument of the warning signal.
    if (!toast.isEmpty())
        QCOMPARE(toasts.first().at(1).toString(), toast);
    const QStringList played = engine.stack.takeCommands().filter("playTone");
    QCOMPARE(played.size(), busyTone ? 1 : 0);
    if (busyTone)
        QVERIFY(played.first().contains("busy"));
}

void TestZkSoftphone::refusedCallGivesTheRingbackBack()
{
    Engine engine;
    engine.bringUp();
    qv::ZkTonePlayer* player = engine.phone->tonePlayer();
    const ZkCallPtr outgoing = engine.phone->dial(QStringLiteral("300"));
    engine.stack.injectCallState(outgoing->id(), SipCallState::Ringing, 180);
    QTRY_VERIFY(player->isPlaying());

    // An incoming call that the engine refuses (no call waiting) ends with 603: the outgoing call
    // still rings, so the ringback comes back.
    const int refused = engine.incoming(QStringLiteral("x"));
    engine.stack.takeCommands();
    engine.stack.injectCallState(refused, SipCallState::Disconnected, 603);
    const QStringList commands = engine.stack.takeCommands();
    // Exactly one tone is allowed: the 603 of the refused call must not add a busy tone to the
    // ringback that is started again.
    QVERIFY2(
        commands.filter("playTone").size() == 1 && commands.filter("playTone").first().contains("ringback"),
        qPrintable(commands.join(" | ")));
}

void TestZkSoftphone::callWaitingTone()
{
    Engine engine;
    engine.bringUp();
    engine.user()->calls()->setCallWaitingEnabled(true);
    qv::ZkTonePlayer* player = engine.phone->tonePlayer();

    // A single ringing incoming call plays nothing of the tone player.
    const int first = engine.incoming(QStringLiteral("a"));
    engine.stack.injectCallState(first, SipCallState::Ringing, 180);
    engine.stack.injectCallState(first, SipCallState::Busy, 200, true);
    QVERIFY(engine.stack.takeCommands().filter("playTone").isEmpty());

    const int second = engine.incoming(QStringLiteral("b"));
    engine.stack.injectCallState(second, SipCallState::Ringing, 180);
    // The first call is established by now, so the second one rings beside it and gets the
    // call-waiting tone, where the first, ringing alone, had none.
    const QStringList played = engine.stack.takeCommands().filter("playTone");
    QCOMPARE(played.size(), 1);
    QVERIFY(played.first().contains("callwaiting"));
    QTRY_VERIFY(player->isPlaying());

    // Answering the waiting call stops the tone.
    engine.stack.injectCallState(second, SipCallState::Busy, 200, true);
    QTRY_VERIFY(!player->isPlaying());
}

void TestZkSoftphone::transferredCallEndsOnce()
{
    Engine engine;
    engine.bringUp();
    const int id = engine.connected(QStringLiteral("a"));
    QSignalSpy counts(engine.phone, &ZkSoftphone::callsCountChanged);
    // An intermediate answer to the transfer keeps the call. The final 200 removes it at once, and
    // the Disconnected that the stack reports afterwards finds it gone, so the count signal is
    // emitted once and not twice.
    engine.stack.injectTransfer(id, 180, false);
    QCOMPARE(engine.phone->countCalls(), 1);
    engine.stack.injectTransfer(id, 200, true);
    QCOMPARE(engine.phone->countCalls(), 0);
    engine.stack.injectCallState(id, SipCallState::Disconnected, 200);
    QCOMPARE(counts.count(), 1);
}

void TestZkSoftphone::cleanupHangsUpCallsThePbxForgot()
{
    Engine engine;
    engine.bringUp();
    const int id = engine.connected(QStringLiteral("a"));
    engine.stack.takeCommands();
    // 20 ms, so that the clean-up that comes by itself in the second half falls well within the
    // waiting time of QTRY_VERIFY. The direct call of cleanupCalls() just below does not wait for
    // it.
    engine.phone->setCleanupInterval(20);
    engine.phone->cleanupCalls();
    QCOMPARE(engine.stack.takeCommands(), QStringList { QStringLiteral("hangup %1").arg(id) });

    engine.stack.injectCallState(id, SipCallState::Disconnected, 200);

    // The server's call list empties while a SIP call lives on: the clean-up follows by itself.
    const int second = engine.connected(QStringLiteral("b"));
    engine.stack.takeCommands();
    data::call::PhonecallList* calls = engine.user()->calls();
    // Built by hand and not with pbxCall(), because this call needs the softphone, device 17, as
    // its current device. Marking it as finished empties the server's list, which sets off the
    // delayed clean-up.
    const auto pbxCall = QSharedPointer<data::call::Phonecall>::create();
    pbxCall->setCurrentDevice(DeviceFixture::device(DeviceFixture::softphone(
        17, QStringLiteral("Softphone"), QStringLiteral("peer17"), QStringLiteral("secret"))));
    calls->addNewCall(pbxCall);
    pbxCall->markFinished(false);
    QTRY_VERIFY(engine.stack.commands().contains(QStringLiteral("hangup %1").arg(second)));
}

void TestZkSoftphone::cleanupSparesCallsThePbxStillLists()
{
    Engine engine;
    engine.bringUp();
    // The PBX call has no device and no link to the Call-ID "a". One live call in the user's list
    // is enough to keep the clean-up from hanging up.
    engine.pbxCall(data::call::Phonecall::Busy);
    engine.connected(QStringLiteral("a"));
    engine.stack.takeCommands();
    engine.phone->cleanupCalls();
    QCOMPARE(engine.stack.takeCommands(), QStringList());
    QCOMPARE(engine.phone->countCalls(), 1);
}

void TestZkSoftphone::qualityReportsWaitForTheirJournalEntry()
{
    Engine engine;
    QList<QPair<QString, QString>> sent;
    engine.phone->setReportSender([&sent](const qv::CallQualityReport& report, const QString& record) {
        sent.append({ report.codec, record });
    });
    // The codec serves as a label here, so that the list of sent reports shows which of them went
    // out and in which order.
    auto report = [](const QString& number, bool inbound, const QString& codec) {
        qv::CallQualityReport r;
        r.participantNumber = number;
        r.inbound = inbound;
        r.codec = codec;
        return r;
    };
    // A report without a number can never be matched with a journal entry and is not kept: four
    // are created, three wait.
    engine.phone->onCallQualityReportCreated(report(QString(), true, "none"));
    engine.phone->onCallQualityReportCreated(report("004930123", true, "first"));
    engine.phone->onCallQualityReportCreated(report("004930123", true, "second"));
    engine.phone->onCallQualityReportCreated(report("200", false, "outbound"));
    QCOMPARE(engine.phone->pendingReports().size(), 3);

    // Another direction or another number: nothing.
    engine.phone->onJournalEntries({ { false, "+49 30 123", "r0" }, { true, "200", "r1" } });
    QVERIFY(sent.isEmpty());
    // Both streams of the call go with the one entry, newest first; the first matching entry wins.
    engine.phone->onJournalEntries({ { true, "+49 (0)30 123", "r2" }, { true, "004930123", "r3" } });
    QCOMPARE(sent, (QList<QPair<QString, QString>> { { "second", "r2" }, { "first", "r2" } }));
    QCOMPARE(engine.phone->pendingReports().size(), 1);
}

void TestZkSoftphone::qualityReportsExpire()
{
    Engine engine;
    engine.phone->setReportExpiry(1000);
    qv::CallQualityReport report;
    report.participantNumber = QStringLiteral("200");
    engine.phone->onCallQualityReportCreated(report);
    QTest::qWait(600);
    // A newer report starts the wait again: 1200 ms after the first both still wait.
    engine.phone->onCallQualityReportCreated(report);
    QCOMPARE(engine.phone->pendingReports().size(), 2);
    // The second report came at about 600 ms and moved the end of the wait to about 1600 ms.
    // Counted from the first report, the wait would have ended at 1000 ms, before the check at
    // 1200 ms. After that both reports expire together.
    QTest::qWait(600);
    QCOMPARE(engine.phone->pendingReports().size(), 2);
    QTRY_COMPARE(engine.phone->pendingReports().size(), 0);
}

void TestZkSoftphone::qualityReportFromTheServersEvents()
{
    Engine engine;
    QStringList records;
    // A QCOMPARE that fails in here leaves the lambda and not the test function, though the test
    // still counts as failed. The record is stored before the comparisons, so the check of the
    // list at the end does not depend on them.
    engine.phone->setReportSender([&](const qv::CallQualityReport& report, const QString& record) {
        qv::proto::message::ClientMessage message;
        ZkSoftphone::fillCallQualityRequest(report, record, message);
        const auto& request = message.callqualitystatsrequest();
        records.append(QString::fromStdString(request.record()));
        QCOMPARE(request.codec(), "opus");
        QCOMPARE(request.rtcp_duration(), 1500u);
        QCOMPARE(request.rx().packets(), 75u);
        QCOMPARE(request.rx().mos(), 4.25f);
        // The sending side is present in the request although the report sets no value for it.
        QVERIFY(request.has_tx());
        QCOMPARE(request.emodel_rx_burst_ratio(), 1.0f);
    });
    qv::CallQualityReport report;
    report.participantNumber = QStringLiteral("004930123");
    report.codec = QStringLiteral("opus");
    report.rtcpDuration = 1500;
    report.rx.packets = 75;
    report.rx.mos = 4.25f;
    report.emodelRxBurstRatio = 1.0f;
    engine.phone->onCallQualityReportCreated(report);

    qv::proto::event::EventsEvent event;
    // Events without a payload or with another kind of payload come first, to show that they are
    // passed over and the journal entry behind them is still found.
    event.add_events(); // no payload
    event.add_events()->mutable_payload(); // another payload
    auto* entry = event.add_events()->mutable_payload()->mutable_call_journalentry();
    // The report above leaves its direction at the default, which this outbound entry matches;
    // "+49 30 123" matches its 004930123.
    entry->set_inbound(false);
    entry->set_number("+49 30 123");
    entry->set_record("rec-17");
    engine.phone->onMessage(event);
    QCOMPARE(records, QStringList { "rec-17" });
    QVERIFY(engine.phone->pendingReports().isEmpty());

    // Fields at their default are not sent.
    qv::proto::message::ClientMessage empty;
    ZkSoftphone::fillCallQualityRequest(qv::CallQualityReport(), QStringLiteral("r"), empty);
    QCOMPARE(empty.callqualitystatsrequest().rx().ByteSizeLong(), 0u);
}

// No GUI is needed, but an application object with an event loop is: queued calls, timers and the
// QTRY macros depend on it.
QTEST_GUILESS_MAIN(TestZkSoftphone)
#include "tst_zksoftphone.moc"
