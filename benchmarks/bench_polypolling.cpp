// The Poly / Plantronics integration during a call: the processor time of polling the hub for
// events every 150 ms for some seconds (the integration enabled with its hub client, against a
// stand-in hub in a process of its own, so that its cost is not counted), beside the bare ceiling
// of a network access manager sending the same requests at the same rate and reading the replies,
// and beside the event loop left idle. Each prints the share of one core; the last line gives the
// difference between the integration and the bare loop. QV_POLL_SECONDS sets the seconds (10).
#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "service/headset/PolyHeadset.h"
#include "service/log/LoggingService.h"
#include "service/store/registry/Registry.h"
#include "support/ScriptedHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kPollMs = 150;
quint16 g_hubPort = 0;
double g_clientPercent = 0;
double g_barePercent = 0;
double g_idlePercent = 0;

int seconds()
{
    const int set = qEnvironmentVariableIntValue("QV_POLL_SECONDS");
    return set > 0 ? set : 10;
}

QString hubBase()
{
    return QStringLiteral("http://127.0.0.1:%1/Spokes/").arg(g_hubPort);
}

qint64 processCpuUs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec
        + usage.ru_stime.tv_usec;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop for the seconds and returns the process's share of one core in percent.
double measure(benchmark::State& state, const qint64& replies)
{
    const qint64 before = replies;
    QElapsedTimer wall;
    const qint64 cpuBefore = processCpuUs();
    wall.start();
    runFor(seconds() * 1000);
    const double cpuUs = double(processCpuUs() - cpuBefore);
    const double wallUs = double(wall.nsecsElapsed()) / 1000.0;
    const double percent = 100.0 * cpuUs / wallUs;
    const qint64 polls = replies - before;
    state.counters["cpu_percent"] = percent;
    state.counters["replies"] = double(polls);
    state.counters["cpu_us_per_reply"] = polls > 0 ? cpuUs / double(polls) : 0;
    return percent;
}

// The stand-in hub, answering as the hub does while nothing happens on the headset.
[[noreturn]] void serveHub(int argc, char** argv, int portPipe)
{
    QCoreApplication app(argc, argv);
    ScriptedHttpServer hub;
    hub.bodies.insert(
        QStringLiteral("/Spokes/DeviceServices/Attach"), R"({"Result":"5A1D","isError":false})");
    hub.bodies.insert(QStringLiteral("/Spokes/SessionManager/Register"),
        R"({"Result":true,"Description":"Register Plugin","isError":false})");
    hub.bodies.insert(QStringLiteral("/Spokes/SessionManager/UnRegister"), R"({"Result":true})");
    hub.bodies.insert(QStringLiteral("/Spokes/DeviceServices/Events"),
        R"({"Description":"Device Events","Err":null,"Result":[],"Type":6,"isError":false})");
    for (const char* route :
        { "DeviceServices/AudioState", "CallServices/IncomingCall", "CallServices/HoldCall",
            "CallServices/ResumeCall", "CallServices/TerminateCall", "CallServices/MuteCall" })
        hub.bodies.insert(QStringLiteral("/Spokes/") + QLatin1String(route), R"({"Result":true})");
    hub.bodies.insert(QStringLiteral("/Spokes/CallServices/OutgoingCall"),
        R"({"Result":true,"Description":"Outgoing Call"})");
    hub.bodies.insert(QStringLiteral("/Spokes/CallServices/AnswerCall"),
        R"({"Result":true,"Description":"Answered Call"})");
    // The record of the requests is not needed here: it would only grow.
    QObject::connect(&hub, &QTcpServer::newConnection, &hub, [&hub] {
        if (hub.targets.size() > 1000)
            hub.targets.clear();
    });
    const quint16 port = hub.listen(QHostAddress::LocalHost) ? hub.serverPort() : 0;
    if (write(portPipe, &port, sizeof port) != sizeof port)
        _exit(1);
    close(portPipe);
    app.exec();
    _exit(0);
}

void BM_IntegrationPolling(benchmark::State& state)
{
    service::Registry registry;
    data::Account* account = registry.accountShared().data();
    const auto call = QSharedPointer<data::call::Phonecall>::create();
    call->setState(data::call::Phonecall::Busy);
    account->calls()->addNewCall(call);
    service::headset::PolyHeadset headset(nullptr, {}, {}, account->calls());
    headset.setHubUrl(QUrl(hubBase()));
    // The replies are counted where they arrive, as for the bare loop.
    qint64 replies = 0;
    auto* network = headset.findChild<QNetworkAccessManager*>();
    if (!network) {
        state.SkipWithError("the hub client has no network access manager");
        return;
    }
    QObject::connect(network, &QNetworkAccessManager::finished, network, [&replies] { ++replies; });
    headset.doEnable();
    QElapsedTimer waited;
    waited.start();
    while (!(headset.enabled() && headset.pollingInterval() == kPollMs) && waited.elapsed() < 10000)
        runFor(10);
    if (!headset.enabled() || headset.pollingInterval() != kPollMs) {
        state.SkipWithError("the integration did not start polling at the call's rate");
        return;
    }
    // The call's requests to the hub are done by then.
    runFor(1000);
    for (auto _ : state)
        g_clientPercent = measure(state, replies);
}

void BM_BarePollingCeiling(benchmark::State& state)
{
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    const QNetworkRequest request(QUrl(hubBase() + QStringLiteral("DeviceServices/Events?sess=5A1D")));
    qint64 replies = 0;
    bool pending = false;
    QObject::connect(&network, &QNetworkAccessManager::finished, &network, [&](QNetworkReply* reply) {
        benchmark::DoNotOptimize(reply->readAll());
        reply->deleteLater();
        pending = false;
        ++replies;
    });
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, &network, [&] {
        if (pending)
            return;
        pending = true;
        network.get(request);
    });
    poll.start();
    runFor(1000);
    for (auto _ : state)
        g_barePercent = measure(state, replies);
}

void BM_IdleEventLoop(benchmark::State& state)
{
    const qint64 none = 0;
    for (auto _ : state)
        g_idlePercent = measure(state, none);
}

} // namespace

BENCHMARK(BM_IdleEventLoop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePollingCeiling)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegrationPolling)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    int portPipe[2];
    if (pipe(portPipe) != 0)
        return 1;
    const pid_t hub = fork();
    if (hub == 0) {
        close(portPipe[0]);
        serveHub(argc, argv, portPipe[1]);
    }
    close(portPipe[1]);
    if (hub < 0 || read(portPipe[0], &g_hubPort, sizeof g_hubPort) != sizeof g_hubPort || g_hubPort == 0) {
        std::fprintf(stderr, "the stand-in hub did not start\n");
        return 1;
    }
    close(portPipe[0]);

    int status = 0;
    {
        QCoreApplication app(argc, argv);
        // The client's rules without debug mode: the integration's own category stays on.
        service::log::LoggingService::configureLoggingRules(false);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (g_barePercent > 0 && g_clientPercent > 0) {
            std::printf(
                "polling the hub every %d ms for %d s: integration %.2f%% of a core, bare loop %.2f%%, "
                "difference %.2f points (goal: at most 0.5); idle event loop %.2f%%\n",
                kPollMs, seconds(), g_clientPercent, g_barePercent, g_clientPercent - g_barePercent,
                g_idlePercent);
        }
    }
    kill(hub, SIGTERM);
    waitpid(hub, &status, 0);
    return 0;
}
