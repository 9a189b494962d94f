// The softphone engine on the real SIP stack, against kamailio with TLS on pbx53.quvera.test
// (127.0.0.53) and two far ends: 2001 ("alice", rings on a new call) and 2002 ("bob", answers at
// once). The engine is the user's softphone 1001, brought up as the signed-in account brings it up.
#include "SipFarEnd.h"
#include "SipRegistrar.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/device/DeviceList.h"
#include "engine/ZkSoftphone.h"
#include "engine/ZkTonePlayer.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "support/DeviceFixture.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace qv;
using namespace qv::test;

namespace {

constexpr int hostNumber = 53;

} // namespace

// The tests share one registrar, two far ends and one engine, which initTestCase() brings up to a
// registered state. init() ends leftover calls before each test and each data row, so a test may
// leave its last call to be ended there. A test must not leave the engine unregistered or muted,
// because nothing sets that right between tests.
class TestZkSoftphoneSip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void registersWithThisInstallation();
    void incomingCallRingsAndIsAnswered();
    void secondCallWithoutCallWaitingIsDeclined();
    void failedCallsGiveToastAndBusyTone_data();
    void failedCallsGiveToastAndBusyTone();
    void connectionLossKeepsTheCallAndRegistersAgain();

private:
    // Waits until the engine lists no call.
    bool noCallsLeft();

    QTemporaryDir m_directory;
    SipRegistrar m_registrar { hostNumber };
    SipFarEnd m_alice;
    SipFarEnd m_bob;
    service::Registry m_registry;
    // Created in initTestCase() and added to m_registry; this class only borrows the pointers and
    // never deletes them.
    service::ToastService* m_toasts = nullptr;
    ZkSoftphone* m_phone = nullptr;
};

// The order matters: the far ends start on a running registrar, the services are in the registry
// before the engine's init(), and the account has its server and device before its state changes
// tell the engine to start and register.
void TestZkSoftphoneSip::initTestCase()
{
    // Moves the standard paths to test locations, so that a run does not touch the settings and
    // data of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_directory.isValid());
    const QString tone = m_directory.filePath(QStringLiteral("tone.wav"));
    QVERIFY(SipFarEnd::writeToneFile(tone));
    QVERIFY2(m_registrar.start(), qPrintable(m_registrar.errorString()));
    QVERIFY(m_alice.start(m_registrar, QStringLiteral("2001"), QStringLiteral("ring")));
    QVERIFY(m_bob.start(m_registrar, QStringLiteral("2002"), QStringLiteral("answer")));

    m_toasts = new service::ToastService;
    m_registry.add(m_toasts);
    m_toasts->setRegistry(&m_registry);
    m_phone = new ZkSoftphone;
    m_registry.add(m_phone);
    m_phone->setRegistry(&m_registry);
    // The data directory and the file mode are set before init(). The directory lies in the
    // temporary one, so each run starts with no state from an earlier run.
    m_phone->setDataDirectory(m_directory.filePath(QStringLiteral("sip")));
    m_phone->setUseFiles(true);
    m_phone->init();

    data::Account* user = m_registry.accountShared().data();
    user->environment()->setLoginDetailsInstanceName(m_registrar.hostName());
    user->environment()->setCurrentServerAddress(m_registrar.hostName());
    // The device carries the registrar's own password, as the digest login has to succeed.
    // selectDevice() below finds the device by its label, so the two strings must stay equal.
    DeviceFixture::setDevices(user,
        { DeviceFixture::softphone(
            17, QStringLiteral("Softphone"), QStringLiteral("1001"), m_registrar.password()) });
    user->devices()->selectDevice(QStringLiteral("Softphone"));

    // Both spies exist before the first state change, since a spy does not record signals emitted
    // before it was made.
    QSignalSpy ready(m_phone, &ZkSoftphone::pjSipReady);
    QSignalSpy registration(m_phone, &ZkSoftphone::registerStateChanged);
    user->setStoreState(data::Account::StoreReady);
    // wait() only counts a signal that arrives while it runs, so pjSipReady has to come through
    // the event loop and not from within setStoreState().
    QVERIFY(ready.wait(10000));
    user->setConnectionState(data::Account::ConnectionSyncing);
    QTRY_VERIFY_WITH_TIMEOUT(m_phone->isRegistered(), 10000);
    // Only the last emission is compared, as others may come on the way to the registered state.
    // The parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(registration.last(), (QVariantList { true, true, false }));
}

// Lines are skipped before the leftover calls are hung up, so what the far ends write about the
// end of those calls can still turn up in the test that follows.
void TestZkSoftphoneSip::init()
{
    m_registrar.lines().skipAll();
    m_alice.lines().skipAll();
    m_bob.lines().skipAll();
    QVERIFY(noCallsLeft());
}

// The engine stops first and the registrar last, so that the engine and both far ends still have
// their server while they shut down.
void TestZkSoftphoneSip::cleanupTestCase()
{
    m_phone->stop();
    m_alice.stop();
    m_bob.stop();
    m_registrar.stop();
}

// Hangs up every call that the engine lists before it waits. Ending a call takes an exchange with
// the far end, so the wait runs the event loop, and gives false if a call is still listed after 10
// s.
bool TestZkSoftphoneSip::noCallsLeft()
{
    for (const int id : m_phone->allCallIds()) {
        // An id that no longer leads to a call is passed over.
        if (const ZkCallPtr call = m_phone->findCall(id))
            call->hangup();
    }
    return QTest::qWaitFor([this] { return m_phone->countCalls() == 0; }, 10000);
}

void TestZkSoftphoneSip::registersWithThisInstallation()
{
    // What the registrar saw at start: User-Agent of this installation, its id in the Contact URI,
    // digest credentials and 300 s.
    const QString agent = m_phone->createSipUserAgent();
    // Takes all that follows the first slash: "name/abc" gives "abc", and "name/a/b" gives "a/b".
    const QString installation = agent.section(QLatin1Char('/'), 1);
    // The registration took place in initTestCase() and init() has skipped its lines since, so
    // this relies on all() returning skipped lines too.
    const auto lines = m_registrar.lines().all().filter(QStringLiteral("REGISTER user=1001"));
    QVERIFY(!lines.isEmpty());
    // With digest login a client's first REGISTER can go out without credentials and be
    // challenged; the last one is the one that carries the Authorization header.
    const QString line = lines.last();
    QVERIFY2(line.contains(QStringLiteral("ua=[") + agent + QLatin1Char(']')), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral(";p-xs=") + installation), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("expires=[300]")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("authorization=[Digest ")), qPrintable(line));
    QVERIFY(line.contains(QStringLiteral("proto=tls")));
}

void TestZkSoftphoneSip::incomingCallRingsAndIsAnswered()
{
    QSignalSpy newCalls(m_phone, &ZkSoftphone::newCall);
    m_alice.send(QStringLiteral("call ") + m_registrar.userUri(QStringLiteral("1001")));
    QTRY_COMPARE_WITH_TIMEOUT(newCalls.count(), 1, 10000);
    QVERIFY(m_alice.waitFor(QStringLiteral("^call \\d+ OutgoingRinging")).hasMatch());

    const ZkCallPtr call = newCalls.first().first().value<ZkCallPtr>();
    // The call can be announced before its SIP call id is known. The id is the key for accept(),
    // toggleHold() and hangup(), so the test waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(!call->sipCallId().isEmpty(), 5000);
    QVERIFY(m_phone->accept(call->sipCallId()));
    // Busy is the engine's state for a call that is connected, not for one that was refused.
    QTRY_COMPARE_WITH_TIMEOUT(call->getCallState(), ZkCall::Busy, 10000);
    QVERIFY(m_alice.waitFor(QStringLiteral("^call \\d+ StreamsRunning")).hasMatch());

    // Mute stays with the call through hold and resume.
    m_phone->mute(true);
    // The first toggle holds the call and the second resumes it. Waiting for alice's state after
    // each one keeps the second from overlapping the renegotiation of the first.
    QVERIFY(m_phone->toggleHold(call->sipCallId()));
    QVERIFY(m_alice.waitFor(QStringLiteral("^call \\d+ PausedByRemote")).hasMatch());
    QVERIFY(m_phone->toggleHold(call->sipCallId()));
    QVERIFY(m_alice.waitFor(QStringLiteral("^call \\d+ StreamsRunning")).hasMatch());
    QVERIFY(call->isMuted());
    m_phone->mute(false);

    // Mute was set on the engine, which the later tests share, and is off again by now.
    QVERIFY(m_phone->hangup(call->sipCallId()));
    QTRY_COMPARE_WITH_TIMEOUT(m_phone->countCalls(), 0, 10000);
}

void TestZkSoftphoneSip::secondCallWithoutCallWaitingIsDeclined()
{
    // 2002 answers by itself, so this call becomes connected without a cue and occupies the engine
    // for the second one.
    const ZkCallPtr first = m_phone->dial(QStringLiteral("2002"));
    QVERIFY(first);
    QTRY_COMPARE_WITH_TIMEOUT(first->getCallState(), ZkCall::Busy, 10000);

    // Call waiting is off (the user's setting): the second call is refused with 603.
    m_alice.send(QStringLiteral("call ") + m_registrar.userUri(QStringLiteral("1001")));
    QVERIFY(m_registrar.waitForLine(QRegularExpression(QStringLiteral("^REPLY status=603 method=INVITE")))
                .hasMatch());
    // The refused call has to leave the list while the first one stays in it, hence one and not
    // zero.
    QTRY_COMPARE_WITH_TIMEOUT(m_phone->countCalls(), 1, 10000);
    QVERIFY(m_phone->hangup(first->sipCallId()));
}

void TestZkSoftphoneSip::failedCallsGiveToastAndBusyTone_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("farEndCue");
    QTest::addColumn<QString>("toast");

    // An empty cue means that no far end rings. 2001 rings until it is told to decline with 486,
    // the SIP status for busy, while nothing answers to 4711 and the call fails by itself.
    QTest::newRow("busy") << "2001"
                          << "decline 486"
                          << "Line is busy";
    QTest::newRow("not found") << "4711"
                               << ""
                               << "Destination not found";
}

void TestZkSoftphoneSip::failedCallsGiveToastAndBusyTone()
{
    QFETCH(QString, destination);
    QFETCH(QString, farEndCue);
    QFETCH(QString, toast);

    QSignalSpy toasts(m_toasts, &service::ToastService::warning);
    const ZkCallPtr call = m_phone->dial(destination);
    QVERIFY(call);
    if (!farEndCue.isEmpty()) {
        // The far end numbers its calls itself. The captured number goes into the cue, so call 3
        // is refused with "decline 486 3".
        const auto incoming = m_alice.waitFor(QStringLiteral("^call (\\d+) IncomingReceived"));
        QVERIFY(incoming.hasMatch());
        // It rings: the ringback plays here.
        QTRY_VERIFY_WITH_TIMEOUT(m_phone->tonePlayer()->isPlaying(), 5000);
        m_alice.send(farEndCue + QLatin1Char(' ') + incoming.captured(1));
    }
    QTRY_COMPARE_WITH_TIMEOUT(toasts.count(), 1, 10000);
    // The second argument of the warning signal is the text shown.
    QCOMPARE(toasts.first().at(1).toString(), toast);
    QTRY_VERIFY_WITH_TIMEOUT(m_phone->tonePlayer()->isPlaying(), 5000);
    // A tone left playing would satisfy the isPlaying() checks of a following row at once.
    m_phone->tonePlayer()->stop();
}

void TestZkSoftphoneSip::connectionLossKeepsTheCallAndRegistersAgain()
{
    data::Account* user = m_registry.accountShared().data();
    const ZkCallPtr call = m_phone->dial(QStringLiteral("2002"));
    QVERIFY(call);
    QTRY_COMPARE_WITH_TIMEOUT(call->getCallState(), ZkCall::Busy, 10000);
    // Bob's own number for this call is needed twice: to look for its end and to hang it up.
    const auto running = m_bob.waitFor(QStringLiteral("^call (\\d+) StreamsRunning"));
    QVERIFY(running.hasMatch());
    m_registrar.lines().skipAll();

    // The stack goes down silently: the far end's call does not end, the registrar sees no
    // un-REGISTER.
    user->setConnectionState(data::Account::ConnectionLoss);
    // Something that must not happen cannot be waited for, so the test gives it a second to show
    // up.
    QTest::qWait(1000);
    // The number ties the pattern to this call; bob's earlier calls have ended and their lines may
    // still be in the list.
    const QRegularExpression ended(QStringLiteral("^call %1 (End|Released)").arg(running.captured(1)));
    QVERIFY(m_bob.lines().all().filter(ended).isEmpty());
    // A REGISTER with an expiry of 0 is how SIP removes a registration.
    QVERIFY(m_registrar.lines().all().filter(QStringLiteral("expires=[0]")).isEmpty());

    // The next session registers again.
    QSignalSpy ready(m_phone, &ZkSoftphone::pjSipReady);
    user->setConnectionState(data::Account::ConnectionSyncing);
    QVERIFY(ready.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(m_phone->isRegistered(), 10000);
    // The engine dropped the call without telling bob, so bob has to end his side himself.
    m_bob.send(QStringLiteral("hangup ") + running.captured(1));
}

QTEST_GUILESS_MAIN(TestZkSoftphoneSip)
#include "tst_zksoftphonesip.moc"
