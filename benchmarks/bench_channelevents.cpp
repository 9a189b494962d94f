// Channel events taken in per second with five calls listed: each frame goes through the
// transport's receive step, the legacy command factory, the phone-call service's intake and the
// call list's update (no QML). "BareParse" is protobuf's own ParseFromArray of the same frames, as
// the yardstick; the goal is at most 100 times its cost. Prints figures and asserts nothing.

#include "FrameFeeder.h"
#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "message.pb.h"
#include "service/call/PhonecallService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/WebSocketConnectionTransport.h"
#include "service/platform/ProxyService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "support/DeviceFixture.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>
#include <cstdio>

using qv::proto::message::ServerMessage;

namespace {

constexpr int callCount = 5;

QByteArray channelEvent(int callId, const char* type)
{
    ServerMessage message;
    qv::proto::legacy::ChannelEvent* event = message.mutable_channelevent();
    event->set_eventtype(type);
    event->set_eventid("SIP/desk-" + std::to_string(callId));
    event->set_phonecallid(quint64(callId));
    event->set_chain("chain-" + std::to_string(callId));
    event->set_sourcename("Bob Baker");
    event->set_sourcenumber("0301234567");
    event->set_targetnumber("101");
    event->set_device("desk");
    return QByteArray::fromStdString(message.SerializeAsString());
}

// The frames of the measured mix: every listed call is held and taken back.
const std::vector<QByteArray>& frames()
{
    static const std::vector<QByteArray> mix = [] {
        std::vector<QByteArray> result;
        for (int id = 1; id <= callCount; ++id) {
            result.push_back(channelEvent(id, "hold"));
            result.push_back(channelEvent(id, "unhold"));
        }
        return result;
    }();
    return mix;
}

// The client's connection services and the phone-call service without a network: frames are
// handed to the transport's receive slot as the socket would.
struct Client
{
    Client()
    {
        registry.add(new service::ToastService);
        registry.add(new service::ProxyService);
        transport = new service::WebSocketConnectionTransport(&registry);
        service::ConnectionService::createAndRegister(&registry, transport);
        registry.add(new service::PhonecallService);
        registry.configureServices();
        registry.initServices();
        transport->watchdog()->reconfigureTimers(false);
        feeder.attach(transport, SLOT(onWebSocketBinaryMessageReceived(QByteArray)));
        data::Account* account = registry.accountShared().data();
        account->calls()->setCallWaitingEnabled(true);
        DeviceFixture::Spec desk = DeviceFixture::desk(11, QStringLiteral("desk"));
        desk.capabilities = QStringList { QStringLiteral("hold") };
        DeviceFixture::setDevices(account, { desk });
        account->devices()->selectDevice(QStringLiteral("desk"));
        for (int id = 1; id <= callCount; ++id) {
            read({ channelEvent(id, "ringing") });
            read({ channelEvent(id, "busy") });
        }
    }

    // The frames of one read of the socket.
    void read(const std::vector<QByteArray>& frames) { feeder.read(frames); }

    service::Registry registry;
    service::WebSocketConnectionTransport* transport = nullptr;
    benchmarks::FrameFeeder feeder;
};

void setCounters(benchmark::State& state)
{
    state.counters["events/s"] = benchmark::Counter(
        double(state.iterations()) * double(frames().size()), benchmark::Counter::kIsRate);
}

void Intake(benchmark::State& state)
{
    // Lives to the end of the process: its account must not outlive the application object.
    static Client& client = *new Client;
    const int listed = client.registry.accountShared()->calls()->callsCount();
    for (auto _ : state)
        client.read(frames());
    state.counters["calls listed"] = listed;
    setCounters(state);
}
BENCHMARK(Intake);

void BareParse(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QByteArray& frame : frames()) {
            ServerMessage message;
            benchmark::DoNotOptimize(message.ParseFromArray(frame.constData(), int(frame.size())));
        }
    }
    setCounters(state);
}
BENCHMARK(BareParse);

} // namespace

int main(int argc, char** argv)
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    QCoreApplication app(argc, argv);
    // The info lines of the intake are part of the path; their output is not.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::printf("bench_channelevents: %zu events in the mix, %d calls listed\n", frames().size(), callCount);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
