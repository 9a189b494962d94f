// The SIP stack on liblinphone through its interface, against real peers: kamailio with TLS as
// registrar and proxy on pbx51.quvera.test (127.0.0.51) and two far ends (sip-farend), 2001
// ("alice", rings on a new call) and 2002 ("bob", answers at once).
#include "SipFarEnd.h"
#include "SipRegistrar.h"
#include "TestCertificateAuthority.h"
#include "sipstack/LinphoneSipStack.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

constexpr int hostNumber = 51;
// Sent in two places, the User-Agent and the Contact parameter p-xs, and registersOverTls() looks
// for it in both.
const QString installationId = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0");

// Everything one stack reported.
struct StackEvents
{
    // The lists are only appended to, in order of arrival. A has...() query therefore tells
    // whether something happened at some time since connectTo(), not whether it still holds.
    QList<SipStackEvent> states;
    QList<SipRegistrationEvent> registrations;
    QList<SipIncomingCall> incoming;
    QList<SipCallEvent> calls;
    QList<SipTransferEvent> transfers;
    QList<SipStreamStats> streams;

    // The lambdas hold a bare pointer to this object and have no context object that would cut the
    // connection. The StackEvents must therefore outlive the stack, which is why the tests declare
    // it before the stack. Connect before start(), so that no early event is missed.
    void connectTo(SipStack* stack)
    {
        QObject::connect(
            stack, &SipStack::stackStateChanged, [this](const SipStackEvent& e) { states.append(e); });
        QObject::connect(stack, &SipStack::registrationChanged,
            [this](const SipRegistrationEvent& e) { registrations.append(e); });
        QObject::connect(
            stack, &SipStack::incomingCall, [this](const SipIncomingCall& e) { incoming.append(e); });
        QObject::connect(
            stack, &SipStack::callStateChanged, [this](const SipCallEvent& e) { calls.append(e); });
        QObject::connect(
            stack, &SipStack::transferProgress, [this](const SipTransferEvent& e) { transfers.append(e); });
        QObject::connect(
            stack, &SipStack::streamEnded, [this](const SipStreamStats& e) { streams.append(e); });
    }

    // Stays true after the stack has left the state. Tests that need the present state ask the
    // stack's state() as well.
    bool hasState(SipStackState state) const
    {
        return std::any_of(
            states.cbegin(), states.cend(), [state](const auto& e) { return e.state == state; });
    }
    bool hasRegistration(SipRegistrationState state) const
    {
        return std::any_of(registrations.cbegin(), registrations.cend(),
            [state](const auto& e) { return e.state == state; });
    }
    SipRegistrationEvent lastRegistration() const
    {
        return registrations.isEmpty() ? SipRegistrationEvent {} : registrations.last();
    }
    // The newest event of the call in that state, or a default one (callId 0).
    SipCallEvent callEvent(int callId, SipCallState state) const
    {
        // Goes backwards because a call can enter a state repeatedly, such as Busy after each
        // resume, and the newest event carries the current flags.
        for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
            if (it->callId == callId && it->state == state)
                return *it;
        }
        return {};
    }
    // Works because callEvent() answers with callId 0 when nothing matches, and dial() uses 0 for
    // a refused call, so that 0 stands for no call.
    bool hasCallState(int callId, SipCallState state) const { return callEvent(callId, state).callId != 0; }
    // Unlike hasCallState(), this follows the present: just the newest event of the call counts.
    // After a hold it turns false and becomes true again once a later event reports Busy with
    // active audio.
    bool isTalking(int callId) const
    {
        for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
            if (it->callId == callId)
                return it->state == SipCallState::Busy && it->audioActive;
        }
        return false;
    }
    // The first matching record wins. Until the statistics arrive the result is a default record,
    // so callers wait on a field of it instead of reading it once.
    SipStreamStats stream(int callId) const
    {
        for (const auto& s : streams) {
            if (s.callId == callId)
                return s;
        }
        return {};
    }
};

} // namespace

// One main stack registers as 1001 in initTestCase() and serves most of the tests, with its events
// in m_events. Tests that need another account, a failure or a stop make a stack of their own and
// leave the main one alone. Typically a test acts through the stack or a far end's command, then
// checks three views: the recorded events, the far end's output and the messages that the
// registrar relayed. Event lists and the log grow over the whole run, so tests select by call id
// or by user.
class TestLinphoneSipStack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void registersOverTls();
    void registrationFailureCarriesRetryAfter();
    void serverCertificateMustNameTheHost();
    void failedStartCanBeRetried();
    void outgoingCallWithSrtpMedia();
    void incomingCallRingsAndIsAnswered();
    void incomingCallDeclined_data();
    void incomingCallDeclined();
    void holdAndResume();
    void dtmfAsTelephoneEvents();
    void blindTransfer();
    void attendedTransfer();
    void registerlessAccountPlacesCalls();
    void callsOfAnotherDomainGoThroughTheProxy();
    void redirectionInTheDomainIsFollowed();
    void dialRefusesWhatItCannotSend_data();
    void dialRefusesWhatItCannotSend();
    void tonePlays_data();
    void tonePlays();
    void stop_data();
    void stop();
    // Has to stay the last test: Qt Test runs the slots in the order of declaration, and this one
    // examines what the tests before it logged and sent.
    void logLinesHoldNoSecrets();

private:
    SipStackConfig stackConfig(const QString& name) const;
    // Passing false gives an account that places calls without registering first.
    SipAccountConfig account(const QString& user, bool registerEnabled = true) const;
    // A new stack with its own data directory, its events recorded, its log collected.
    std::unique_ptr<LinphoneSipStack> makeStack(StackEvents& events);
    bool startAndRegister(LinphoneSipStack& stack, StackEvents& events, const QString& user);
    // Places a call from the main stack to the far end and brings it to talking (both sides).
    int establishCallTo(SipFarEnd& farEnd, int* farCall = nullptr);
    // Polls the far end's statistics until packets went both ways.
    bool mediaFlowsBothWays(SipFarEnd& farEnd);
    // Covers the main stack's calls; stacks local to a test end with that test.
    void hangupAll();

    SipRegistrar m_registrar { hostNumber };
    SipFarEnd m_alice;
    SipFarEnd m_bob;
    QTemporaryDir m_directory;
    std::unique_ptr<LinphoneSipStack> m_stack;
    // Declared after m_stack and therefore destroyed before it, although the stack's connections
    // write into it. cleanupTestCase() resets the stack early for this reason.
    StackEvents m_events;
    // Collects the lines of all stacks from makeStack() over the whole run, for
    // logLinesHoldNoSecrets().
    QStringList m_log;
    // Numbers the data directories of startAndRegister(), starting with "stack1" for the main
    // stack, a name that registersOverTls() relies on.
    int m_stackCount = 0;
};

// The name becomes the stack's data directory below the temporary one. Each caller passes a name
// of its own, so that no stack finds the files of another.
SipStackConfig TestLinphoneSipStack::stackConfig(const QString& name) const
{
    SipStackConfig config;
    config.dataDirectory = m_directory.filePath(name);
    config.userAgent = QStringLiteral("1001@pbx51.quvera.test/") + installationId;
    // Everything the library logs, SIP messages included: the secrets must be masked in all of it.
    config.logLevel = SipLogLevel::Debug;
    config.messageLogging = true;
    config.useFiles = true;
    // Written by initTestCase() before the first stack starts.
    config.playFile = m_directory.filePath(QStringLiteral("tone.wav"));
    // Opus comes first, and outgoingCallWithSrtpMedia() expects the call to settle on it.
    config.codecs.codecs
        = { { QStringLiteral("opus"), 48000, true }, { QStringLiteral("G722"), 8000, true } };
    return config;
}

// All users share the registrar's one password, so the user name alone decides what a test gets,
// for example the 503 for "overload".
SipAccountConfig TestLinphoneSipStack::account(const QString& user, bool registerEnabled) const
{
    SipAccountConfig config;
    config.identity = m_registrar.userUri(user);
    config.registrar = m_registrar.registrarUri();
    config.outboundProxy = m_registrar.proxyUri();
    // Must arrive inside the angle brackets of the Contact, as part of the URI; registersOverTls()
    // checks exactly that.
    config.contactUriParameters = QStringLiteral("p-xs=") + installationId;
    config.authUser = user;
    config.password = m_registrar.password();
    config.registerEnabled = registerEnabled;
    // In seconds. The registrar must see this value unchanged as 300.
    config.expires = 300;
    return config;
}

// Connects the recorder before handing the stack out, so the caller gets every event from start()
// on. The stack is not started yet, and the caller's events object must live longer than the
// returned stack.
std::unique_ptr<LinphoneSipStack> TestLinphoneSipStack::makeStack(StackEvents& events)
{
    auto stack = std::make_unique<LinphoneSipStack>();
    events.connectTo(stack.get());
    connect(
        stack.get(), &SipStack::logLine, this, [this](const SipLogLine& line) { m_log.append(line.text); });
    return stack;
}

// Sets the account once the stack reports Running and waits up to 10 seconds for each of the two
// steps; false means that one of them timed out. The events object has to be fresh, since a
// Running or Registered left from earlier would satisfy the waits at once.
bool TestLinphoneSipStack::startAndRegister(LinphoneSipStack& stack, StackEvents& events, const QString& user)
{
    stack.start(stackConfig(QStringLiteral("stack%1").arg(++m_stackCount)));
    if (!QTest::qWaitFor([&] { return events.hasState(SipStackState::Running); }, 10000))
        return false;
    stack.setAccount(account(user));
    return QTest::qWaitFor([&] { return events.hasRegistration(SipRegistrationState::Registered); }, 10000);
}

// The order matters: the password is set before the registrar starts and before the far ends and
// the main stack use it, and the peers are up before the stack registers. A failure here makes Qt
// Test skip all the tests.
void TestLinphoneSipStack::initTestCase()
{
    QVERIFY(m_directory.isValid());
    QVERIFY(SipFarEnd::writeToneFile(m_directory.filePath(QStringLiteral("tone.wav"))));
    // A password of this run only: a file or a log line that holds it can only have it from us.
    m_registrar.setPassword(
        QStringLiteral("pw-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    QVERIFY2(m_registrar.start(), qPrintable(m_registrar.errorString()));
    // In "ring" mode Alice waits for an "answer" command, which lets tests look at the ringing
    // state. Bob picks up by himself, so he can be the target of transfers and redirections.
    QVERIFY(m_alice.start(m_registrar, QStringLiteral("2001"), QStringLiteral("ring")));
    QVERIFY(m_bob.start(m_registrar, QStringLiteral("2002"), QStringLiteral("answer")));
    m_stack = makeStack(m_events);
    QVERIFY(startAndRegister(*m_stack, m_events, QStringLiteral("1001")));
}

// Runs before each test and each data row. It marks the peers' output so far as read; otherwise a
// waitFor() such as "call (\d+) IncomingReceived" could match a line of an earlier test and
// deliver the wrong call number.
void TestLinphoneSipStack::init()
{
    m_registrar.lines().skipAll();
    m_alice.lines().skipAll();
    m_bob.lines().skipAll();
}

// Runs after each test, a failed one included. The dump comes before the hangup, so that the lines
// of the clean-up do not push the interesting ones out of the last 30.
void TestLinphoneSipStack::cleanup()
{
    if (QTest::currentTestFailed()) {
        // What the peers reported, for the failure's diagnosis.
        const auto dump = [](const char* peer, const QStringList& lines) {
            // Keeps the last 30 lines, cut to 400 characters since the registrar's lines can hold
            // whole message bodies. With fewer than 30 lines qMax turns the negative start into 0,
            // so all are shown.
            for (const QString& line : lines.mid(qMax(0, lines.size() - 30)))
                qInfo("%s: %s", peer, qPrintable(line.left(400)));
        };
        dump("registrar", m_registrar.lines().all());
        dump("alice", m_alice.lines().all());
        dump("bob", m_bob.lines().all());
    }
    hangupAll();
}

// The stack goes first, while the peers it may still talk to are running and m_events still exists
// for its last events.
void TestLinphoneSipStack::cleanupTestCase()
{
    m_stack.reset();
    m_alice.stop();
    m_bob.stop();
    m_registrar.stop();
}

// The registrar must see an INVITE whose To and request URI both name 2002, so the caller itself
// sent a new request to the target of the 302.
void TestLinphoneSipStack::redirectionInTheDomainIsFollowed()
{
    // A 302 to another user of the same domain is followed: bob answers.
    const int moved = m_stack->dial(m_registrar.userUri(QStringLiteral("moved-2002")));
    QVERIFY(moved != 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_events.isTalking(moved), 10000);
    QVERIFY(m_registrar
                .waitForLine(
                    QRegularExpression(QStringLiteral("^REQUEST method=INVITE from=1001 to=2002 ruri=2002 ")))
                .hasMatch());
}

void TestLinphoneSipStack::hangupAll()
{
    // Calls a test left behind end here, so that the next test starts without any.
    QSet<int> open;
    for (const auto& e : m_events.calls)
        open.insert(e.callId);
    // An incoming call that no test has rung or answered may not have a state event yet, so its id
    // is taken from this list too.
    for (const auto& e : m_events.incoming)
        open.insert(e.callId);
    // Removal waits until both lists have been collected; otherwise an ended incoming call would
    // be put back. With the ids 3, 4 and 5 seen and 3 disconnected, 4 and 5 are hung up.
    for (const auto& e : m_events.calls) {
        if (e.state == SipCallState::Disconnected)
            open.remove(e.callId);
    }
    for (const int id : open)
        m_stack->hangup(id);
    // With no open call the condition holds at once and nothing is waited for. The check also
    // fails a test whose call refuses to end.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return std::all_of(open.cbegin(), open.cend(),
                [this](int id) { return m_events.hasCallState(id, SipCallState::Disconnected); });
        },
        5000));
}

// Returns 0 if any step fails or times out, so callers check the result before going on. The far
// end numbers its calls by itself: farCall receives that number, which its commands and output
// lines use, while the return value is the id in our stack.
int TestLinphoneSipStack::establishCallTo(SipFarEnd& farEnd, int* farCall)
{
    const int callId = m_stack->dial(m_registrar.userUri(farEnd.user()));
    if (callId == 0)
        return 0;
    const QRegularExpressionMatch incoming = farEnd.waitFor(QStringLiteral("^call (\\d+) IncomingReceived"));
    if (!incoming.hasMatch())
        return 0;
    // Only Alice has to be told to answer; Bob does it unasked.
    if (farEnd.user() == QLatin1String("2001"))
        farEnd.send(QStringLiteral("answer ") + incoming.captured(1));
    if (farCall)
        *farCall = incoming.captured(1).toInt();
    // Both ends are awaited, because either side can have its media running before the other.
    // Without this a following hold or transfer could hit a call that is still being set up.
    if (!QTest::qWaitFor([&] { return m_events.isTalking(callId); }, 10000))
        return 0;
    if (!farEnd.waitFor(QStringLiteral("^call %1 StreamsRunning").arg(incoming.captured(1))).hasMatch())
        return 0;
    return callId;
}

// True once the far end counts at least 10 packets sent and 10 received. An answer of sent=120
// recv=0 leads to another round. The call number in the answer is not compared, so the far end
// should have just one call.
bool TestLinphoneSipStack::mediaFlowsBothWays(SipFarEnd& farEnd)
{
    // The far end's packet counts are a snapshot that its library renews every few seconds, later
    // still on a loaded machine: ask again at intervals until both directions show packets.
    static const QRegularExpression stats(QStringLiteral("^stats \\d+ sent=(\\d+) recv=(\\d+)"));
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        farEnd.send(QStringLiteral("stats"));
        const QRegularExpressionMatch m = farEnd.waitFor(stats);
        // No answer at all means that the far end is not responding, so the test fails now instead
        // of using up the whole minute.
        if (!m.hasMatch())
            return false;
        if (m.captured(1).toInt() >= 10 && m.captured(2).toInt() >= 10)
            return true;
        QTest::qWait(250);
    }
    return false;
}

// The registration took place in initTestCase(), before init() skipped the output, so this looks
// through the recorded lines with matches() instead of waiting for new ones.
void TestLinphoneSipStack::registersOverTls()
{
    // Seen by the registrar: first an unauthenticated REGISTER that is challenged, then one with
    // digest credentials, over TLS, with our User-Agent, the Contact parameter inside the URI and
    // an expiry of 300 seconds.
    const auto challenge = m_registrar.lines().matches(QRegularExpression(
        QStringLiteral("^REGISTER-CHALLENGE user=1001 proto=tls authorization=\\[<null>\\]")));
    QVERIFY(!challenge.isEmpty());
    const auto registers = m_registrar.lines().matches(QRegularExpression(
        QStringLiteral("^REGISTER user=1001 proto=tls ua=\\[([^\\]]*)\\] contact=\\[(.*)\\] "
                       "expires=\\[(\\d+)\\] authuser=\\[([^\\]]*)\\]")));
    QVERIFY(!registers.isEmpty());
    const QRegularExpressionMatch& seen = registers.first();
    QCOMPARE(seen.captured(1), QStringLiteral("1001@pbx51.quvera.test/") + installationId);
    // "[^>]*" keeps the match inside the angle brackets, and the closing "[;>]" makes sure that
    // the parameter's value ends where the id ends.
    QVERIFY2(QRegularExpression(QStringLiteral("^<sip:1001@[^>]*;p-xs=%1[;>]").arg(installationId))
                 .match(seen.captured(2))
                 .hasMatch(),
        qPrintable(seen.captured(2)));
    QCOMPARE(seen.captured(3), QStringLiteral("300"));
    QCOMPARE(seen.captured(4), QStringLiteral("1001"));
    QCOMPARE(m_events.lastRegistration().statusCode, 200);

    // Neither the password nor its digest hash (HA1) lies in any file of the stack's directory.
    const QByteArray password = m_registrar.password().toUtf8();
    // HA1 is the MD5 of user:realm:password. Digest authentication works from this hash, so
    // whoever has it needs no password; it must stay out of the files just as the password does.
    const QByteArray ha1
        = QCryptographicHash::hash("1001:pbx51.quvera.test:" + password, QCryptographicHash::Md5).toHex();
    QDirIterator files(m_directory.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int scanned = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(!content.contains(password), qPrintable(file.fileName()));
        QVERIFY2(!content.contains(ha1), qPrintable(file.fileName()));
        ++scanned;
    }
    // Without a single file the loop would pass without having checked anything.
    QVERIFY(scanned > 0);
    // The mask 0x0077 covers the read, write and execute bits of the group and of others, so the
    // directory must be open to its owner alone.
    QCOMPARE(QFileInfo(m_directory.filePath(QStringLiteral("stack1"))).permissions() & 0x0077,
        QFileDevice::Permissions());
}

// The registrar answers the user "overload" with 503 and a Retry-After of 120 seconds, and both
// numbers have to reach the event. A separate stack keeps the main registration out of it.
void TestLinphoneSipStack::registrationFailureCarriesRetryAfter()
{
    StackEvents events;
    auto stack = makeStack(events);
    stack->start(stackConfig(QStringLiteral("overload")));
    QTRY_VERIFY(events.hasState(SipStackState::Running));
    stack->setAccount(account(QStringLiteral("overload")));
    QTRY_VERIFY_WITH_TIMEOUT(events.hasRegistration(SipRegistrationState::Failed), 10000);
    const SipRegistrationEvent failed = events.lastRegistration();
    QCOMPARE(failed.statusCode, 503);
    QCOMPARE(failed.retryAfter, 120);
    QVERIFY(!failed.registered());
    QVERIFY(
        !m_registrar.waitForLine(QRegularExpression(QStringLiteral("^REGISTER-503 user=overload proto=tls")))
             .captured()
             .isEmpty());
}

// The alias leads to the registrar's real address, so the connection itself can be made and the
// name in the certificate is what does not fit. That the registrar saw nothing of user 1009 shows
// that no request went out before the failure.
void TestLinphoneSipStack::serverCertificateMustNameTheHost()
{
    // Another name of the registrar's address, which its certificate does not name.
    const QString alias = QStringLiteral("sipalias%1.quvera.test").arg(hostNumber);
    pbxsim::TestCertificateAuthority authority;
    QVERIFY2(authority.addHostEntry(alias, m_registrar.address()), qPrintable(authority.errorString()));

    StackEvents events;
    auto stack = makeStack(events);
    stack->start(stackConfig(QStringLiteral("alias")));
    QTRY_VERIFY(events.hasState(SipStackState::Running));
    SipAccountConfig config = account(QStringLiteral("1009"));
    config.registrar = QStringLiteral("sip:") + alias;
    config.outboundProxy = QStringLiteral("sip:%1;transport=tls").arg(alias);
    stack->setAccount(config);
    QTRY_VERIFY_WITH_TIMEOUT(events.hasRegistration(SipRegistrationState::Failed), 10000);
    QVERIFY(!events.hasRegistration(SipRegistrationState::Registered));
    QVERIFY(m_registrar.lines().matches(QRegularExpression(QStringLiteral("user=1009"))).isEmpty());
}

// Starts the same stack object twice, first with a directory that cannot be created, then with a
// usable one. In between it must report Failed and refuse to dial.
void TestLinphoneSipStack::failedStartCanBeRetried()
{
    StackEvents events;
    auto stack = makeStack(events);
    // A data directory below a plain file cannot be made.
    QFile blocker(m_directory.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SipStackConfig config = stackConfig(QStringLiteral("retry"));
    config.dataDirectory = blocker.fileName() + QStringLiteral("/stack");
    stack->start(config);
    QTRY_VERIFY(events.hasState(SipStackState::Failed));
    QVERIFY(!events.hasState(SipStackState::Running));
    QCOMPARE(stack->state(), SipStackState::Failed);
    QCOMPARE(stack->dial(m_registrar.userUri(QStringLiteral("2001"))), 0);

    // Connected after the failed attempt, so the flag can be set by the second start alone.
    bool devicesListed = false;
    connect(
        stack.get(), &SipStack::audioDevicesChanged, stack.get(), [&devicesListed] { devicesListed = true; });
    stack->start(stackConfig(QStringLiteral("retry")));
    // The check above found no Running after the first attempt, so this one comes from the retry.
    QTRY_VERIFY(events.hasState(SipStackState::Running));
    QCOMPARE(stack->state(), SipStackState::Running);
    // A running stack lists its sound devices (on a machine without a sound card, maybe none).
    QTRY_VERIFY(devicesListed);
}

// Follows one call from dialling to its statistics and compares what this stack, the far end and
// the registrar saw of it.
void TestLinphoneSipStack::outgoingCallWithSrtpMedia()
{
    const int callId = m_stack->dial(
        m_registrar.userUri(QStringLiteral("2001")), { { QStringLiteral("X-Test"), QStringLiteral("42") } });
    QVERIFY(callId > 0);
    // Alice rings: 180 here, the extra header there.
    const auto incoming = m_alice.waitFor(QStringLiteral("^call (\\d+) IncomingReceived .*x-test=\\[42\\]"));
    QVERIFY(incoming.hasMatch());
    QTRY_VERIFY(m_events.callEvent(callId, SipCallState::Ringing).statusCode == 180);
    // Ringing must not count as talking; that starts with Alice's answer.
    QVERIFY(!m_events.isTalking(callId));

    m_alice.send(QStringLiteral("answer ") + incoming.captured(1));
    QTRY_VERIFY(m_events.isTalking(callId));
    QVERIFY(!m_events.callEvent(callId, SipCallState::Busy).sipCallId.isEmpty());
    QVERIFY(m_alice.waitFor(QStringLiteral("^call %1 StreamsRunning .*enc=SRTP").arg(incoming.captured(1)))
                .hasMatch());
    QVERIFY(mediaFlowsBothWays(m_alice));

    // The offer the registrar relayed is SRTP with SDES keys only.
    const auto invites = m_registrar.lines().matches(
        QRegularExpression(QStringLiteral("^REQUEST method=INVITE from=1001 to=2001 .*body=\\[(.*)\\]$")));
    QVERIFY(!invites.isEmpty());
    // Takes the newest INVITE, since the registrar's record covers the whole run.
    const QString offer = invites.last().captured(1);
    QVERIFY(offer.contains(QLatin1String("RTP/SAVP")));
    QVERIFY(offer.contains(QLatin1String("a=crypto:")));
    // In the media line a blank separates the protocol from the payload types. "RTP/SAVP" does not
    // contain this text, so a match would mean an unencrypted stream offered beside the encrypted
    // one.
    QVERIFY(!offer.contains(QLatin1String("RTP/AVP ")));

    m_stack->hangup(callId);
    QTRY_VERIFY(m_events.hasCallState(callId, SipCallState::Disconnected));
    // The statistics come as an event of their own, so the Disconnected state does not guarantee
    // that they are there. stream() gives a default record until then.
    QTRY_COMPARE(m_events.stream(callId).callId, callId);
    const SipStreamStats stats = m_events.stream(callId);
    QVERIFY(stats.srtp);
    QCOMPARE(stats.codec, QStringLiteral("opus"));
    QVERIFY(stats.rx.packets >= 10);
    QVERIFY(stats.tx.packets >= 10);
    QVERIFY(stats.durationMs > 0);
    QVERIFY(!stats.inbound);
    QVERIFY(stats.remoteUri.contains(QLatin1String("2001")));
    const auto farStats = m_alice.waitFor(
        QStringLiteral("^stats %1 sent=(\\d+) recv=(\\d+) enc=SRTP").arg(incoming.captured(1)));
    QVERIFY(farStats.hasMatch());
    QVERIFY(farStats.captured(1).toInt() >= 10);
    QVERIFY(farStats.captured(2).toInt() >= 10);
}

// The engine decides when an incoming call rings: the stack reports it, and the far end must see
// ringing after ring() and running media after answer().
void TestLinphoneSipStack::incomingCallRingsAndIsAnswered()
{
    m_alice.send(QStringLiteral("call ") + m_registrar.userUri(QStringLiteral("1001")));
    QTRY_COMPARE(m_events.incoming.size() > 0, true);
    const SipIncomingCall call = m_events.incoming.last();
    QVERIFY(call.remoteUri.contains(QLatin1String("sip:2001@")));
    QVERIFY(!call.sipCallId.isEmpty());
    QVERIFY(!call.remoteContact.isEmpty());
    // Nothing but 100 Trying until the engine rings.
    QVERIFY(m_alice.waitFor(QStringLiteral("^call (\\d+) OutgoingProgress")).hasMatch());

    m_stack->ring(call.callId);
    QVERIFY(m_alice.waitFor(QStringLiteral("^call \\d+ OutgoingRinging")).hasMatch());
    QTRY_COMPARE(m_events.callEvent(call.callId, SipCallState::Ringing).statusCode, 180);

    m_stack->answer(call.callId);
    QTRY_VERIFY(m_events.isTalking(call.callId));
    QVERIFY(m_alice.waitFor(QStringLiteral("^call \\d+ StreamsRunning .*enc=SRTP")).hasMatch());
    QVERIFY(mediaFlowsBothWays(m_alice));

    // The far end hangs up this time, so the end of the call reaches the stack from outside, with
    // 200 as for any normal end.
    m_alice.send(QStringLiteral("hangup"));
    QTRY_VERIFY(m_events.hasCallState(call.callId, SipCallState::Disconnected));
    QCOMPARE(m_events.callEvent(call.callId, SipCallState::Disconnected).statusCode, 200);
    QTRY_VERIFY(m_events.stream(call.callId).inbound);
}

// 603 is the SIP status Decline and 486 is Busy Here.
void TestLinphoneSipStack::incomingCallDeclined_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("decline") << 603;
    QTest::newRow("busy") << 486;
}

void TestLinphoneSipStack::incomingCallDeclined()
{
    QFETCH(int, code);
    // m_events keeps the incoming calls of earlier tests and rows. Waiting for the list to grow
    // makes sure that last() is the new call and not an old one.
    const qsizetype before = m_events.incoming.size();
    m_alice.send(QStringLiteral("call ") + m_registrar.userUri(QStringLiteral("1001")));
    QTRY_VERIFY(m_events.incoming.size() > before);
    const int callId = m_events.incoming.last().callId;
    m_stack->decline(callId, code);
    // The far end may report the refusal as Error or as End; what counts is that the code is the
    // one passed to decline().
    QVERIFY(m_alice.waitFor(QStringLiteral("^call \\d+ (Error|End) code=%1 ").arg(code)).hasMatch());
    QTRY_VERIFY(m_events.hasCallState(callId, SipCallState::Disconnected));
    QCOMPARE(m_events.callEvent(callId, SipCallState::Disconnected).statusCode, code);
    QVERIFY(!m_registrar
                 .waitForLine(QRegularExpression(QStringLiteral("^REPLY status=%1 method=INVITE").arg(code)))
                 .captured()
                 .isEmpty());
}

// Covers holding from this side, holding from the far end, and a hold followed by a resume without
// a pause.
void TestLinphoneSipStack::holdAndResume()
{
    int farCall = 0;
    const int callId = establishCallTo(m_alice, &farCall);
    QVERIFY(callId > 0);

    m_stack->hold(callId);
    QTRY_VERIFY(m_events.hasCallState(callId, SipCallState::OnHold));
    QVERIFY(m_alice.waitFor(QStringLiteral("^call %1 PausedByRemote").arg(farCall)).hasMatch());
    m_stack->resume(callId);
    QVERIFY(m_alice.waitFor(QStringLiteral("^call %1 StreamsRunning").arg(farCall)).hasMatch());
    // OnHold is the newest event until the resume has gone through, so this cannot pass too early
    // on the Busy from before the hold.
    QTRY_VERIFY(m_events.isTalking(callId));

    // Held by the far end: still Busy here, with the far end's hold flagged.
    m_alice.send(QStringLiteral("hold %1").arg(farCall));
    QTRY_VERIFY(m_events.callEvent(callId, SipCallState::Busy).heldByRemote);
    QVERIFY(!m_events.hasCallState(callId, SipCallState::Disconnected));
    m_alice.send(QStringLiteral("resume %1").arg(farCall));
    // Looks at the newest event of all, which belongs to this call because no other one is open;
    // the hold flag must have been taken back.
    QTRY_VERIFY(m_events.isTalking(callId) && !m_events.calls.last().heldByRemote);

    // Hold and resume at once: the resume waits for the hold to settle, then goes out.
    m_alice.lines().skipAll();
    // No wait between the two on purpose. The far end must see both steps in this order, which
    // shows that the resume was neither lost nor sent ahead of the hold.
    m_stack->hold(callId);
    m_stack->resume(callId);
    QVERIFY(m_alice.waitFor(QStringLiteral("^call %1 PausedByRemote").arg(farCall)).hasMatch());
    QVERIFY(m_alice.waitFor(QStringLiteral("^call %1 StreamsRunning").arg(farCall)).hasMatch());
    QTRY_VERIFY(m_events.isTalking(callId));
}

// The digits go out in one string and have to arrive one by one and in order.
void TestLinphoneSipStack::dtmfAsTelephoneEvents()
{
    int farCall = 0;
    const int callId = establishCallTo(m_alice, &farCall);
    QVERIFY(callId > 0);
    m_stack->sendDtmf(callId, QStringLiteral("12#"));
    // The digit is escaped because it becomes part of a regular expression.
    for (const QString& digit : { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("#") })
        QVERIFY2(
            m_alice
                .waitFor(QStringLiteral("^dtmf %1 %2$").arg(farCall).arg(QRegularExpression::escape(digit)))
                .hasMatch(),
            qPrintable(digit));
    // In the media as RFC 4733 events, not as SIP INFO.
    QVERIFY(
        m_registrar.lines().matches(QRegularExpression(QStringLiteral("^REQUEST method=INFO"))).isEmpty());
    const auto invites = m_registrar.lines().matches(
        QRegularExpression(QStringLiteral("^REQUEST method=INVITE from=1001 .*body=\\[(.*)\\]$")));
    QVERIFY(!invites.isEmpty());
    // The far end can use telephone events only if the offer lists them, so the SDP of the call is
    // checked too.
    QVERIFY(invites.last().captured(1).contains(QLatin1String("telephone-event/")));
}

// The stack sends Alice a REFER naming Bob, Alice calls Bob on her own, and our call with her ends
// once the transfer has succeeded.
void TestLinphoneSipStack::blindTransfer()
{
    int farCall = 0;
    const int callId = establishCallTo(m_alice, &farCall);
    QVERIFY(callId > 0);
    m_stack->transferBlind(callId, m_registrar.userUri(QStringLiteral("2002")));
    QVERIFY(!m_registrar
                 .waitForLine(QRegularExpression(
                     QStringLiteral("^REQUEST method=REFER from=1001 .*refer-to=\\[.*sip:2002@")))
                 .captured()
                 .isEmpty());
    // Alice calls Bob, who answers; our call ends.
    QVERIFY(m_bob.waitFor(QStringLiteral("^call \\d+ IncomingReceived .*remote=sip:2001@")).hasMatch());
    QVERIFY(m_bob.waitFor(QStringLiteral("^call \\d+ StreamsRunning .*enc=SRTP")).hasMatch());
    // A transfer can report progress several times; the event looked for is the final one with
    // status 200.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_events.transfers.cbegin(), m_events.transfers.cend(),
                                 [callId](const SipTransferEvent& e) {
                                     return e.callId == callId && e.final && e.statusCode == 200;
                                 }),
        10000);
    QTRY_VERIFY(m_events.hasCallState(callId, SipCallState::Disconnected));
    // The new call runs between Alice and Bob and is unknown to our stack, so hangupAll() cannot
    // end it. Left open, it would disturb the next tests.
    m_bob.send(QStringLiteral("hangup"));
    QVERIFY(m_alice.waitFor(QStringLiteral("^call \\d+ (End|Released)")).hasMatch());
}

void TestLinphoneSipStack::attendedTransfer()
{
    // Alice is held, Bob is talking; Bob is asked to call Alice and replace her call with us.
    int aliceCall = 0;
    const int toAlice = establishCallTo(m_alice, &aliceCall);
    QVERIFY(toAlice > 0);
    m_stack->hold(toAlice);
    QVERIFY(m_alice.waitFor(QStringLiteral("^call %1 PausedByRemote").arg(aliceCall)).hasMatch());
    int bobCall = 0;
    const int toBob = establishCallTo(m_bob, &bobCall);
    QVERIFY(toBob > 0);

    // The first call receives the REFER and the second is the one to be replaced: Bob is asked to
    // call Alice.
    m_stack->transferAttended(toBob, toAlice);
    const QRegularExpressionMatch refer = m_registrar.waitForLine(
        QRegularExpression(QStringLiteral("^REQUEST method=REFER from=1001 to=2002 .*refer-to=\\[(.*)\\]")));
    QVERIFY(refer.hasMatch());
    // The Refer-To must carry a Replaces part besides Alice's address. It identifies the call that
    // Bob's new one takes over; without it Alice would get a second, unrelated call.
    QVERIFY2(refer.captured(1).contains(QLatin1String("sip:2001@"))
            && refer.captured(1).contains(QLatin1String("Replaces="), Qt::CaseInsensitive),
        qPrintable(refer.captured(1)));
    // Alice takes Bob's call in place of ours.
    QVERIFY(
        m_alice
            .waitFor(
                QStringLiteral("^call \\d+ IncomingReceived .*remote=sip:2002@.* replaces=%1").arg(aliceCall))
            .hasMatch());
    QVERIFY(m_alice.waitFor(QStringLiteral("^call \\d+ StreamsRunning .*enc=SRTP")).hasMatch());
    // Both of our calls have to end, the held one by being replaced and the other by the completed
    // transfer.
    QTRY_VERIFY_WITH_TIMEOUT(m_events.hasCallState(toAlice, SipCallState::Disconnected)
            && m_events.hasCallState(toBob, SipCallState::Disconnected),
        10000);
    m_alice.send(QStringLiteral("hangup"));
    QVERIFY(m_bob.waitFor(QStringLiteral("^call \\d+ (End|Released)")).hasMatch());
}

// Makes two calls from an account with registering turned off: one to a service code nobody
// serves, which fails with 404, and one to Bob, which gets through.
void TestLinphoneSipStack::registerlessAccountPlacesCalls()
{
    // An account that never registers still calls through the proxy, with the caller's headers;
    // a service code with "#" goes out escaped (the unescaped URI does not parse).
    StackEvents events;
    auto stack = makeStack(events);
    stack->start(stackConfig(QStringLiteral("registerless")));
    QTRY_VERIFY(events.hasState(SipStackState::Running));
    stack->setAccount(account(QStringLiteral("1005"), false));
    const int pickup = stack->dial(SipStack::userUri(QStringLiteral("***#42"), m_registrar.hostName()),
        { { QStringLiteral("P-OFFHOOK-CHANNEL"), QStringLiteral("SIP/trunk-0000002a") } });
    QVERIFY(pickup > 0);
    const QRegularExpressionMatch invite = m_registrar.waitForLine(QRegularExpression(
        QStringLiteral("^REQUEST method=INVITE from=1005 to=(\\S+) ruri=(\\S+) .*offhook=\\[([^\\]]*)\\]")));
    QVERIFY(invite.hasMatch());
    // "%23" is the escaped "#", followed by the 42 of the dialled code.
    QCOMPARE(invite.captured(2), QStringLiteral("***%2342"));
    QCOMPARE(invite.captured(3), QStringLiteral("SIP/trunk-0000002a"));
    QTRY_VERIFY(events.hasCallState(pickup, SipCallState::Disconnected));
    QCOMPARE(events.callEvent(pickup, SipCallState::Disconnected).statusCode, 404);

    const int call = stack->dial(m_registrar.userUri(QStringLiteral("2002")));
    QTRY_VERIFY_WITH_TIMEOUT(events.isTalking(call), 10000);
    QVERIFY(m_bob.waitFor(QStringLiteral("^call \\d+ StreamsRunning .*enc=SRTP")).hasMatch());
    stack->hangup(call);
    QTRY_VERIFY(events.hasCallState(call, SipCallState::Disconnected));
    // Both sides are checked: the registrar received no REGISTER of this user, and the stack
    // reported no registration.
    QVERIFY(
        m_registrar.lines().matches(QRegularExpression(QStringLiteral("^REGISTER.* user=1005"))).isEmpty());
    QVERIFY(!events.hasRegistration(SipRegistrationState::Registered));
}

void TestLinphoneSipStack::callsOfAnotherDomainGoThroughTheProxy()
{
    // The SIP domain is the login's instance name, which names no host: the account registers and
    // calls through its outbound proxy all the same, never resolving the domain.
    const QString domain = QStringLiteral("quvera-test");
    StackEvents events;
    auto stack = makeStack(events);
    stack->start(stackConfig(QStringLiteral("instance-domain")));
    QTRY_VERIFY(events.hasState(SipStackState::Running));
    SipAccountConfig config = account(QStringLiteral("1006"));
    // Just the identity gets the other domain; registrar and proxy keep the real host, through
    // which everything has to go.
    config.identity = SipStack::userUri(QStringLiteral("1006"), domain);
    stack->setAccount(config);
    QTRY_VERIFY_WITH_TIMEOUT(events.hasRegistration(SipRegistrationState::Registered), 10000);

    const int call = stack->dial(SipStack::userUri(QStringLiteral("2002"), domain));
    QVERIFY(call > 0);
    QVERIFY(m_registrar
                .waitForLine(QRegularExpression(
                    QStringLiteral("^REQUEST method=INVITE from=1006 to=2002 ruri=2002 proto=tls ")))
                .hasMatch());
    QTRY_VERIFY_WITH_TIMEOUT(events.isTalking(call), 10000);
    QVERIFY(m_bob.waitFor(QStringLiteral("^call \\d+ StreamsRunning .*enc=SRTP")).hasMatch());
    stack->hangup(call);
    QTRY_VERIFY(events.hasCallState(call, SipCallState::Disconnected));
}

// The rows hold what would break the SIP message apart or not parse. A line break in a URI or
// header value would start a header line of its own; "P Test:" has a blank and a colon, which a
// header name may not contain.
void TestLinphoneSipStack::dialRefusesWhatItCannotSend_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("headerName");
    QTest::addColumn<QString>("headerValue");
    QTest::newRow("line break in the URI")
        << QStringLiteral("sip:2001@pbx51.quvera.test\r\nX-Evil: 1") << QString() << QString();
    QTest::newRow("blank in the URI")
        << QStringLiteral("sip:20 01@pbx51.quvera.test") << QString() << QString();
    QTest::newRow("not a SIP URI") << QStringLiteral("http://pbx51.quvera.test/") << QString() << QString();
    QTest::newRow("line break in a header") << QStringLiteral("sip:2001@pbx51.quvera.test")
                                            << QStringLiteral("P-Test") << QStringLiteral("a\r\nVia: x");
    QTest::newRow("header name no token")
        << QStringLiteral("sip:2001@pbx51.quvera.test") << QStringLiteral("P Test:") << QStringLiteral("a");
}

// The refusal is immediate: dial() returns 0 on the running, registered main stack, so the input
// is the reason and not the stack's state.
void TestLinphoneSipStack::dialRefusesWhatItCannotSend()
{
    QFETCH(QString, uri);
    QFETCH(QString, headerName);
    QFETCH(QString, headerValue);
    SipHeaderList headers;
    if (!headerName.isEmpty())
        headers.append({ headerName, headerValue });
    QCOMPARE(m_stack->dial(uri, headers), 0);
}

void TestLinphoneSipStack::tonePlays_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("once") << false;
    QTest::newRow("looped") << true;
}

// Follows tones by their id, because replacing one produces events for both the old and the new.
void TestLinphoneSipStack::tonePlays()
{
    QFETCH(bool, loop);
    // A file of 200 ms: played once it ends by itself; looped it goes on until stopped.
    const QString file = m_directory.filePath(QStringLiteral("short.wav"));
    QVERIFY(SipFarEnd::writeToneFile(file, 200));
    QList<SipToneEvent> tones;
    // Serves as the context of the connection below. It is destroyed before the list it fills,
    // which cuts the connection when the test ends; m_stack lives on and would otherwise write to
    // a list that is gone.
    const QObject receiver;
    connect(m_stack.get(), &SipStack::toneChanged, &receiver,
        [&tones](const SipToneEvent& e) { tones.append(e); });
    const auto has = [&tones](int id, bool playing) {
        return std::any_of(tones.cbegin(), tones.cend(), [id, playing](const SipToneEvent& e) {
            return e.toneId == id && e.playing == playing && e.error.isEmpty();
        });
    };
    const int toneId = m_stack->playTone(file, loop);
    QTRY_VERIFY(has(toneId, true));
    if (!loop) {
        QTRY_VERIFY_WITH_TIMEOUT(has(toneId, false), 3000);
        return;
    }
    // The expected outcome is a timeout: in 800 ms, four times the length of the file, no end may
    // be reported.
    QVERIFY(!QTest::qWaitFor([&] { return has(toneId, false); }, 800));
    // A second tone replaces the first.
    const int second = m_stack->playTone(file, true);
    QTRY_VERIFY(has(toneId, false) && has(second, true));
    m_stack->stopTone(second);
    QTRY_VERIFY(has(second, false));
}

void TestLinphoneSipStack::stop_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("orderly") << false;
    QTest::newRow("silent") << true;
}

// Stops a stack in the middle of a call and looks at what the others notice. An orderly stop ends
// the call and unregisters; a silent one sends neither a BYE nor an unregistration.
void TestLinphoneSipStack::stop()
{
    QFETCH(bool, silent);
    // The rows use different users because the registrar's record covers the whole run; with a
    // shared one, the unregistration of the orderly row would be found in the silent row.
    const QString user = silent ? QStringLiteral("1003") : QStringLiteral("1004");
    StackEvents events;
    auto stack = makeStack(events);
    QVERIFY(startAndRegister(*stack, events, user));
    const int callId = stack->dial(m_registrar.userUri(QStringLiteral("2002")));
    QVERIFY(callId > 0);
    QTRY_VERIFY(events.isTalking(callId));
    const auto bobCall = m_bob.waitFor(QStringLiteral("^call (\\d+) StreamsRunning"));
    QVERIFY(bobCall.hasMatch());

    stack->stop(silent ? SipStack::StopMode::Silent : SipStack::StopMode::Orderly);
    QTRY_VERIFY(events.hasState(SipStackState::Stopped));
    QCOMPARE(stack->state(), SipStackState::Stopped);
    if (!silent) {
        QVERIFY(m_bob.waitFor(QStringLiteral("^call %1 End").arg(bobCall.captured(1))).hasMatch());
        // A REGISTER with an expiry of 0 is how SIP takes a registration back.
        QVERIFY(!m_registrar
                     .waitForLine(
                         QRegularExpression(QStringLiteral("^REGISTER user=%1 .*expires=\\[0\\]").arg(user)))
                     .captured()
                     .isEmpty());
    } else {
        // Bob hangs up; once the registrar relayed his BYE, anything we sent would be seen.
        m_bob.send(QStringLiteral("hangup ") + bobCall.captured(1));
        QVERIFY(!m_registrar.waitForLine(QRegularExpression(QStringLiteral("^REQUEST method=BYE from=2002")))
                     .captured()
                     .isEmpty());
        QVERIFY(m_registrar.lines()
                    .matches(QRegularExpression(QStringLiteral("^REQUEST method=BYE from=%1").arg(user)))
                    .isEmpty());
        QVERIFY(
            m_registrar.lines()
                .matches(QRegularExpression(QStringLiteral("^REGISTER user=%1 .*expires=\\[0\\]").arg(user)))
                .isEmpty());
    }
}

void TestLinphoneSipStack::logLinesHoldNoSecrets()
{
    // Every key of every offer and answer the registrar relayed in this run, and every digest
    // response it received, is in no line that a stack of this run logged.
    static const QRegularExpression keyPattern(QStringLiteral("inline:([A-Za-z0-9+/=]+)"));
    static const QRegularExpression responsePattern(QStringLiteral("response=\"([0-9a-f]+)\""));
    QStringList secrets;
    // Reads all recorded lines, not just those since init(), to match the log, which also covers
    // the whole run.
    for (const QString& line : m_registrar.lines().all()) {
        auto keys = keyPattern.globalMatch(line);
        while (keys.hasNext())
            secrets.append(keys.next().captured(1));
        auto responses = responsePattern.globalMatch(line);
        while (responses.hasNext())
            secrets.append(responses.next().captured(1));
    }
    // Guards against a check that proves nothing: if the patterns no longer fitted the registrar's
    // lines, there would be no secrets to look for and the search would pass. The password is
    // added afterwards so that it does not count.
    QVERIFY(secrets.size() > 10);
    secrets.append(m_registrar.password());
    // The keys are Base64 and can contain "+", which has a meaning of its own in a regular
    // expression.
    for (QString& secret : secrets)
        secret = QRegularExpression::escape(secret);
    // Joining all secrets into one alternative lets each log line be searched once. An empty
    // secret would match every line, but both patterns capture at least one character.
    const QRegularExpression anySecret(secrets.join(QLatin1Char('|')));
    QVERIFY(anySecret.isValid());
    QVERIFY(m_log.size() > 100);
    static const QRegularExpression maskedHeader(QStringLiteral("Authorization:\\s+Digest \\*\\*\\*"));
    bool maskedKey = false;
    bool maskedAuthorization = false;
    for (const QString& line : std::as_const(m_log)) {
        QVERIFY2(!anySecret.match(line).hasMatch(), qPrintable(line.left(300)));
        maskedKey = maskedKey || line.contains(QLatin1String("inline:***"));
        maskedAuthorization = maskedAuthorization || maskedHeader.match(line).hasMatch();
    }
    // The dumps were there, masked.
    QVERIFY(maskedKey);
    QVERIFY(maskedAuthorization);
}

QTEST_GUILESS_MAIN(TestLinphoneSipStack)
#include "tst_linphonesipstack.moc"
