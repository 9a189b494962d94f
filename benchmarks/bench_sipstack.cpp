// The SIP stack's registration time and call set-up time (INVITE to running media), through the
// engine (ZkSoftphone: registerSoftphone until registered, dial until the call's audio started),
// through our interface (LinphoneSipStack: its own thread iterating the core every 10 ms, commands
// and events across threads) and with a bare liblinphone core on the caller's thread, iterated
// every 20 ms (the library's advice) or every 10 ms (the argument), all against the same kamailio
// (TLS, digest) on 127.0.0.52 and the same far end, which answers at once. All use TLS, mandatory
// SRTP and WAV files for sound. The run ends with the engine's means divided by the bare core's.
#include "SipFarEnd.h"
#include "SipRegistrar.h"
#include "WaitUntil.h"
#include "data/Account.h"
#include "data/Environment.h"
#include "engine/ZkSoftphone.h"
#include "service/store/registry/Registry.h"
#include "sipstack/LinphoneSipStack.h"
#include "support/DeviceFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <linphone++/linphone.hh>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

using namespace qv;
using namespace qv::test;

namespace {

// Measures registration and call set-up through three clients of one local registrar and far end,
// and prints how their mean times compare. The peers and each client are built on first use and
// kept in globals for all later benchmarks, so their start-up stays outside the timed loops. Each
// loop starts a clock, issues one command, waits for the state that ends the step, hands in the
// elapsed time, then undoes the step untimed before the next round. The reporter collects the mean
// of each run by name and sets the engine's means against the bare core's once all runs are done.
// The clients must be released before the peers, and all of them before the application object.
constexpr int hostNumber = 52;

using bench::waitUntil;

// The registrar is declared before the far end, so the far end, which was started against it, is
// destroyed first. The directory holds the tone file and one subfolder per client, and is removed
// along with this object.
struct Peers
{
    SipRegistrar registrar { hostNumber };
    SipFarEnd farEnd;
    QTemporaryDir directory;
    bool ready = false;

    Peers()
    {
        // The chain stops at the first failure: without a directory no registrar is started, and
        // without a registrar no far end. ready then stays false and the benchmarks skip
        // themselves. User 2101 is the one that all call benchmarks dial.
        ready = directory.isValid() && registrar.start()
            && farEnd.start(registrar, QStringLiteral("2101"), QStringLiteral("answer"))
            && SipFarEnd::writeToneFile(directory.filePath(QStringLiteral("tone.wav")));
    }
};

std::unique_ptr<Peers> thePeers;

Peers& peers()
{
    // Built once, on the first call, which comes after main has created the application object. A
    // failed set-up is kept too: later calls return the same object with ready still false and do
    // not try again.
    if (!thePeers)
        thePeers = std::make_unique<Peers>();
    return *thePeers;
}

// ----- through the engine (ZkSoftphone on LinphoneSipStack)

struct Engine
{
    service::Registry registry;
    ZkSoftphone* phone = new ZkSoftphone;
    bool ready = false;

    // Plays the part of a login by setting the account's states by hand, in order: host names and
    // devices first, then the store state, then the connection state once the stack is up. Leaving
    // early keeps ready false.
    Engine()
    {
        registry.add(phone);
        phone->setRegistry(&registry);
        // Each client gets its own subfolder (engine, ours, bare), so that none reads the settings
        // or state of another.
        phone->setDataDirectory(peers().directory.filePath(QStringLiteral("engine")));
        phone->setUseFiles(true);
        phone->init();
        data::Account* user = registry.accountShared().data();
        user->environment()->setLoginDetailsInstanceName(peers().registrar.hostName());
        user->environment()->setCurrentServerAddress(peers().registrar.hostName());
        // The softphone with the registrar's credentials, beside the selected desk phone: the
        // benchmark registers by itself.
        DeviceFixture::setDevices(user,
            { DeviceFixture::desk(2, QStringLiteral("Desk")),
                DeviceFixture::softphone(
                    1, QStringLiteral("Softphone"), QStringLiteral("2103"), peers().registrar.password()) });
        user->setStoreState(data::Account::StoreReady);
        if (!waitUntil([this] { return phone->isStackReady(); }))
            return;
        user->setConnectionState(data::Account::ConnectionSyncing);
        // Read straight after the state change, with no wait: ready becomes true only if the SIP
        // account exists by the time setConnectionState returns.
        ready = phone->hasSipAccount();
    }
};

std::unique_ptr<Engine> theEngine;

Engine& engine()
{
    if (!theEngine)
        theEngine = std::make_unique<Engine>();
    return *theEngine;
}

// Times the way from unregistered to registered; the way back is waited for but not timed.
void BM_Register_Engine(benchmark::State& state)
{
    Engine& e = engine();
    if (!peers().ready || !e.ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        e.phone->registerSoftphone(true);
        if (!waitUntil([&] { return e.phone->isRegistered(); })) {
            // After SkipWithError the loop must be left at once. The run is then marked as failed,
            // so the reporter keeps no mean for it and the closing table says "not measured".
            state.SkipWithError("no registration");
            return;
        }
        // The library wants seconds: 25,000,000 ns are handed in as 0.025 and printed as 25 ms.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        e.phone->registerSoftphone(false);
        // Without this wait the next round could still find the old registration and stop its
        // clock at once.
        if (!waitUntil([&] { return !e.phone->isRegistered(); })) {
            state.SkipWithError("no unregistration");
            return;
        }
    }
}

// Does not register beforehand, unlike the other two call benchmarks, so whatever dial does about
// registration counts towards the measured time.
void BM_CallSetup_Engine(benchmark::State& state)
{
    Engine& e = engine();
    if (!peers().ready || !e.ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        bool audio = false;
        QElapsedTimer clock;
        clock.start();
        const ZkCallPtr call = e.phone->dial(QStringLiteral("2101"));
        if (!call) {
            state.SkipWithError("no call");
            return;
        }
        QObject::connect(call.data(), &ZkCall::audioStarted, [&audio] { audio = true; });
        // The signal is connected after dial has returned, so audio that began in between would be
        // missed by the flag alone; asking the call itself covers that case.
        if (!waitUntil([&] { return audio || call->isAudioActive(); })) {
            state.SkipWithError("no media");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        call->hangup();
        // The next round must start with no call left, or it would measure a second call beside a
        // dying one.
        if (!waitUntil([&] { return e.phone->countCalls() == 0; })) {
            state.SkipWithError("no hang-up");
            return;
        }
    }
}

// ----- through our interface

struct OurStack
{
    // The signal handlers keep the latest registration state and the latest event per call here,
    // and the benchmarks poll these fields instead of handling signals themselves.
    LinphoneSipStack stack;
    bool running = false;
    SipRegistrationState registration = SipRegistrationState::None;
    QHash<int, SipCallEvent> calls;

    OurStack()
    {
        // All handlers are connected before start, so that the change to Running cannot be missed.
        QObject::connect(&stack, &SipStack::stackStateChanged,
            [this](const SipStackEvent& e) { running = e.state == SipStackState::Running; });
        QObject::connect(&stack, &SipStack::registrationChanged,
            [this](const SipRegistrationEvent& e) { registration = e.state; });
        QObject::connect(&stack, &SipStack::callStateChanged,
            [this](const SipCallEvent& e) { calls.insert(e.callId, e); });
        SipStackConfig config;
        config.dataDirectory = peers().directory.filePath(QStringLiteral("ours"));
        config.userAgent = QStringLiteral("bench/1");
        config.useFiles = true;
        config.playFile = peers().directory.filePath(QStringLiteral("tone.wav"));
        stack.start(config);
        // The handler sets the flag while the wait runs; the result then overwrites it, so a wait
        // that timed out leaves it false and the benchmarks skip.
        running = waitUntil([this] { return running; });
        SipAccountConfig account;
        account.identity = peers().registrar.userUri(QStringLiteral("2102"));
        account.registrar = peers().registrar.registrarUri();
        account.outboundProxy = peers().registrar.proxyUri();
        account.authUser = QStringLiteral("2102");
        account.password = peers().registrar.password();
        stack.setAccount(account);
    }
};

std::unique_ptr<OurStack> theStack;

OurStack& ours()
{
    if (!theStack)
        theStack = std::make_unique<OurStack>();
    return *theStack;
}

void BM_Register_OurStack(benchmark::State& state)
{
    OurStack& s = ours();
    if (!peers().ready || !s.running) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        // Drops a state left from earlier; a leftover Registered would end the wait below at once
        // with a time near zero.
        s.registration = SipRegistrationState::None;
        QElapsedTimer clock;
        clock.start();
        s.stack.setRegistration(true);
        if (!waitUntil([&] { return s.registration == SipRegistrationState::Registered; })) {
            state.SkipWithError("no registration");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        s.stack.setRegistration(false);
        if (!waitUntil([&] { return s.registration == SipRegistrationState::Cleared; })) {
            state.SkipWithError("no unregistration");
            return;
        }
    }
}

// Registers once, untimed, and places all calls under that registration, so the figure holds the
// call set-up alone.
void BM_CallSetup_OurStack(benchmark::State& state)
{
    OurStack& s = ours();
    if (!peers().ready || !s.running) {
        state.SkipWithError("set-up failed");
        return;
    }
    s.stack.setRegistration(true);
    if (!waitUntil([&] { return s.registration == SipRegistrationState::Registered; })) {
        state.SkipWithError("no registration");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const int callId = s.stack.dial(peers().registrar.userUri(QStringLiteral("2101")));
        // Needs both conditions in the same, latest event: a call that is Busy but has no audio
        // yet does not stop the clock.
        const auto talking = [&] {
            const SipCallEvent e = s.calls.value(callId);
            return e.state == SipCallState::Busy && e.audioActive;
        };
        // An id of 0 means that no call was made, and is tested first so that the benchmark does
        // not sit out the wait for it.
        if (callId == 0 || !waitUntil(talking)) {
            state.SkipWithError("no call");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        s.stack.hangup(callId);
        if (!waitUntil([&] { return s.calls.value(callId).state == SipCallState::Disconnected; })) {
            state.SkipWithError("no hang-up");
            return;
        }
    }
}

// ----- a bare core

struct BareState
{
    // A base of its own, so that the listener, defined before the core's owner, can write to it.
    linphone::RegistrationState registration = linphone::RegistrationState::None;
    linphone::Call::State callState = linphone::Call::State::Idle;
};

// Its callbacks run inside calls into the core, on the benchmark's own thread, so plain fields
// without a lock are enough. The pointer is not owned: the state belongs to the object that also
// holds this listener.
struct BareListener : linphone::CoreListener
{
    explicit BareListener(BareState* state)
        : m_state(state)
    { }
    void onAccountRegistrationStateChanged(const std::shared_ptr<linphone::Core>&,
        const std::shared_ptr<linphone::Account>&, linphone::RegistrationState state,
        const std::string&) override
    {
        m_state->registration = state;
    }
    void onCallStateChanged(const std::shared_ptr<linphone::Core>&, const std::shared_ptr<linphone::Call>&,
        linphone::Call::State state, const std::string&) override
    {
        // Keeps the last state of whichever call changed, which is enough because the benchmark
        // has one call at a time.
        m_state->callState = state;
    }
    BareState* m_state;
};

struct BareCore : BareState
{
    std::shared_ptr<linphone::Core> core;
    std::shared_ptr<BareListener> listener = std::make_shared<BareListener>(this);
    std::shared_ptr<linphone::Account> account;
    QTimer iterate;

    ~BareCore()
    {
        // The timer goes first, so that it cannot iterate a core that is stopping. The core is
        // null if start could not open its configuration file.
        iterate.stop();
        if (core) {
            core->stop();
            core->removeListener(listener);
        }
    }

    bool start()
    {
        const QString dir = peers().directory.filePath(QStringLiteral("bare"));
        QDir().mkpath(dir);
        QFile rc(dir + QStringLiteral("/rc"));
        if (!rc.open(QIODevice::WriteOnly))
            return false;
        rc.write("[sip]\nsip_port=0\nsip_tcp_port=0\nsip_tls_port=0\nsave_auth_info=0\n[video]"
                 "\nautomatically_initiate=0\n"
                 "[misc]\ntone_indications=0\n");
        // Writes the buffered text to disk before createCore reads the file.
        rc.close();
        const auto factory = linphone::Factory::get();
        factory->setDataDir(dir.toStdString() + "/");
        factory->setConfigDir(dir.toStdString() + "/");
        factory->setMspluginsDir(dir.toStdString() + "/no-plugins");
        core = factory->createCore(rc.fileName().toStdString(), "", nullptr);
        // Added before the core starts, and the settings below are likewise made before it, so
        // that the core comes up with them.
        core->addListener(listener);
        const auto transports = factory->createTransports();
        transports->setUdpPort(0);
        transports->setTcpPort(0);
        transports->setTlsPort(-2);
        core->setTransports(transports);
        core->setAudioPort(-1);
        core->enableIpv6(false);
        core->enableDnsSrv(false);
        core->setMediaEncryption(linphone::MediaEncryption::SRTP);
        // With encryption mandatory, a call that cannot agree on SRTP fails instead of falling
        // back to plain RTP.
        core->setMediaEncryptionMandatory(true);
        core->setRing("");
        core->setRingback("");
        core->setUseFiles(true);
        core->setPlayFile(peers().directory.filePath(QStringLiteral("tone.wav")).toStdString());
        core->start();
        // The core makes progress only when it is iterated, and this timer fires only while the
        // event loop runs, as during a wait. The interval therefore shows in the result: at 20 ms
        // an answer from the network can lie for up to 20 ms before the core sees it.
        QObject::connect(&iterate, &QTimer::timeout, [this] { core->iterate(); });
        iterate.start(20);
        const auto params = core->createAccountParams();
        // The same user as the engine's softphone, 2103; our stack uses 2102 and the far end 2101.
        params->setIdentityAddress(
            factory->createAddress(peers().registrar.userUri(QStringLiteral("2103")).toStdString()));
        params->setServerAddress(factory->createAddress(peers().registrar.proxyUri().toStdString()));
        params->setExpires(300);
        // Adding the account must not register it yet, since the benchmarks start and time that
        // themselves.
        params->enableRegister(false);
        core->addAuthInfo(
            factory->createAuthInfo("2103", "", peers().registrar.password().toStdString(), "", "", ""));
        account = core->createAccount(params);
        core->addAccount(account);
        core->setDefaultAccount(account);
        return true;
    }

    // The parameters of an account in use are read-only, so a clone is changed and set back;
    // setting it is what makes the core register or unregister.
    void setRegistration(bool enabled)
    {
        const auto params = account->getParams()->clone();
        params->enableRegister(enabled);
        account->setParams(params);
    }
};

std::unique_ptr<BareCore> theBareCore;

// One core serves both arguments and both benchmarks, so the runs differ in the interval and not
// in the core.
BareCore* bare()
{
    if (!theBareCore) {
        theBareCore = std::make_unique<BareCore>();
        theBareCore->start();
    }
    return theBareCore.get();
}

void BM_Register_BareCore(benchmark::State& state)
{
    if (!peers().ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    const auto b = bare();
    // Replaces the 20 ms from start with the run's argument, 20 or 10; a running timer goes on
    // with the new interval.
    b->iterate.setInterval(int(state.range(0)));
    for (auto _ : state) {
        b->registration = linphone::RegistrationState::None;
        QElapsedTimer clock;
        clock.start();
        b->setRegistration(true);
        if (!waitUntil([&] { return b->registration == linphone::RegistrationState::Ok; })) {
            state.SkipWithError("no registration");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        b->setRegistration(false);
        if (!waitUntil([&] { return b->registration == linphone::RegistrationState::Cleared; })) {
            state.SkipWithError("no unregistration");
            return;
        }
    }
}

void BM_CallSetup_BareCore(benchmark::State& state)
{
    if (!peers().ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    const auto b = bare();
    b->iterate.setInterval(int(state.range(0)));
    b->setRegistration(true);
    // The state is not reset first: the run with argument 10 may find the Ok left by the run with
    // 20, as nothing unregisters between them.
    if (!waitUntil([&] { return b->registration == linphone::RegistrationState::Ok; })) {
        state.SkipWithError("no registration");
        return;
    }
    const auto address = linphone::Factory::get()->createAddress(
        peers().registrar.userUri(QStringLiteral("2101")).toStdString());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Clears the Released left by the previous round, so that the wait sees this call's
        // states.
        b->callState = linphone::Call::State::Idle;
        const auto params = b->core->createCallParams(nullptr);
        params->enableVideo(false);
        const auto call = b->core->inviteAddressWithParams(address, params);
        if (!call || !waitUntil([&] { return b->callState == linphone::Call::State::StreamsRunning; })) {
            state.SkipWithError("no call");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        call->terminate();
        // Released follows End, once the core has let go of the call's resources, so the next call
        // does not overlap with the old one.
        if (!waitUntil([&] { return b->callState == linphone::Call::State::Released; })) {
            state.SkipWithError("no hang-up");
            return;
        }
    }
}

// Manual time makes the library report what the loops hand in, leaving out the untimed undoing.
// The fixed count of 20 keeps it from choosing a number of rounds itself.
BENCHMARK(BM_Register_Engine)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Register_OurStack)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Register_BareCore)
    ->Arg(20)
    ->Arg(10)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallSetup_Engine)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallSetup_OurStack)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallSetup_BareCore)
    ->Arg(20)
    ->Arg(10)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// Prints the figures as the console does and, at the end, each engine figure beside the bare
// core's: the ratio of the means, for the bare core iterated every 10 ms (the pace of our stack's
// thread) and every 20 ms. The goal is at most 1.2.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal.
    RatioReporter()
        : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_Defaults : OO_Tabular)
    { }

    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            // Leaves out failed runs and aggregates such as medians. With repetitions the name
            // stays the same, so the last one replaces those before it.
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                m_means[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nEngine beside a bare liblinphone core (ratio of the means, goal <= 1.2):\n");
        for (const char* what : { "Register", "CallSetup" }) {
            const std::string name = std::string("BM_") + what;
            const auto engine = find(name + "_Engine/");
            for (const char* pace : { "10", "20" }) {
                // The closing slash keeps the argument whole: "/10/" cannot match a run with
                // argument 100.
                const auto bare = find(name + "_BareCore/" + pace + "/");
                // A run that was filtered out or failed has no entry. The test for zero comes
                // last, after both iterators are known to be valid, and guards the division.
                if (engine == m_means.end() || bare == m_means.end() || bare->second <= 0) {
                    std::printf("  %-10s bare core every %s ms: not measured\n", what, pace);
                    continue;
                }
                // With 30 ms for the bare core, an engine mean of 33 ms gives 1.10, within the
                // goal, and 39 ms gives 1.30, over it.
                const double ratio = engine->second / bare->second;
                std::printf("  %-10s engine %.2f ms, bare core every %s ms %.2f ms: ratio %.2f %s\n", what,
                    engine->second, pace, bare->second, ratio,
                    ratio <= 1.2 ? "(within the goal)" : "(over the goal)");
            }
        }
        std::fflush(stdout);
    }

private:
    // The run whose name starts so ("BM_Register_BareCore/10/iterations:20/manual_time").
    std::map<std::string, double>::const_iterator find(const std::string& prefix) const
    {
        // The map is sorted, so names with this prefix begin at the lower bound; if the entry
        // there does not match, none does. With no engine run, "BM_Register_Engine/" lands on
        // "BM_Register_OurStack/..." and the comparison rejects it.
        const auto it = m_means.lower_bound(prefix);
        return it != m_means.end() && it->first.compare(0, prefix.size(), prefix) == 0 ? it : m_means.end();
    }

    std::map<std::string, double> m_means;
};

} // namespace

int main(int argc, char** argv)
{
    // Must exist before any client is built, as their timers and waits depend on Qt's event loop.
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("sipstack.*.info=false\nservice.*.info=false\n"
                                                    "util.*.debug=false\nservice.*.debug=false"));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Before the application object goes: the stack's thread and the cores.
    theEngine.reset();
    theStack.reset();
    theBareCore.reset();
    // Last, because the clients use its registrar and keep their files in its directory. Resetting
    // a pointer whose benchmarks never ran does nothing.
    thePeers.reset();
    // Skipped benchmarks and a ratio over the goal also end with 0; the printed text alone tells
    // them apart.
    return 0;
}
