// Server messages dispatched per second: every frame of a realistic mix goes through the
// WebSocket transport's receive step (watchdog pet, decode, id, log decision) and the connection
// service (the global listener table by case, then the relay to request dispatchers), into typed
// handlers of the cases that services register. "BareParse" is protobuf's own ParseFromArray of
// the same frames, as the yardstick; the goal is at least half its rate. Prints figures and
// asserts nothing.

#include "FrameFeeder.h"
#include "ServerFrameMix.h"
#include "data/account/Account.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/WebSocketConnectionTransport.h"
#include "service/platform/ProxyService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>
#include <cstdio>

using qv::proto::message::ServerMessage;

namespace {

using benchmarks::frames;

struct Handlers
{
    long delivered = 0;
    void onMessage(const qv::proto::contact::ContactsChangedEvent&) { ++delivered; }
    void onMessage(const qv::proto::legacy::ChannelEvent&) { ++delivered; }
    void onMessage(const qv::proto::event::EventsEvent&) { ++delivered; }
    void onMessage(const qv::proto::chat::TypingEvent&) { ++delivered; }
};

// The client's connection services without a network: frames are handed to the transport's
// receive slot as the socket would.
struct Client
{
    Client()
    {
        registry.add(new service::ToastService);
        registry.add(new service::ProxyService);
        transport = new service::WebSocketConnectionTransport(&registry);
        service::ConnectionService::createAndRegister(&registry, transport);
        registry.configureServices();
        registry.initServices();
        auto connection = registry.get<service::ConnectionService>();
        auto& table = connection->messageListener;
        table.addListener<qv::proto::contact::ContactsChangedEvent, Handlers>(
            ServerMessage::kContactContactsChangedEvent, &handlers);
        table.addListener<qv::proto::legacy::ChannelEvent, Handlers>(ServerMessage::kChannelEvent, &handlers);
        table.addListener<qv::proto::event::EventsEvent, Handlers>(ServerMessage::kEventsEvent, &handlers);
        table.addListener<qv::proto::chat::TypingEvent, Handlers>(ServerMessage::kTypingEvent, &handlers);
        // A request dispatcher waiting for its answer listens to every relayed message.
        QObject::connect(connection.data(), &service::ConnectionService::serverMessageReceived, &relay,
            [this](const QString& id, const ServerMessage&) { waitingFor += id == QLatin1String("4711"); });
        transport->watchdog()->reconfigureTimers(false);
        feeder.attach(transport, SLOT(onWebSocketBinaryMessageReceived(QByteArray)));
    }

    // The frames of one read of the socket.
    void read(const std::vector<QByteArray>& frames) { feeder.read(frames); }

    service::Registry registry;
    service::WebSocketConnectionTransport* transport = nullptr;
    benchmarks::FrameFeeder feeder;
    Handlers handlers;
    QObject relay;
    long waitingFor = 0;
};

void setCounters(benchmark::State& state)
{
    benchmarks::setFrameCounters(state, "messages");
}

void Dispatch(benchmark::State& state)
{
    // Lives to the end of the process: its account must not outlive the application object.
    static Client& client = *new Client;
    std::vector<QByteArray> bytes;
    for (const std::string& frame : frames())
        bytes.push_back(QByteArray::fromStdString(frame));
    for (auto _ : state)
        client.read(bytes);
    benchmark::DoNotOptimize(client.handlers.delivered);
    setCounters(state);
}
BENCHMARK(Dispatch);

void BareParse(benchmark::State& state)
{
    benchmarks::parseEveryFrame(state);
    setCounters(state);
}
BENCHMARK(BareParse);

} // namespace

int main(int argc, char** argv)
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    QCoreApplication app(argc, argv);
    // The info line per message is part of the path; its output is not.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nproto.ws.info=true"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::printf("bench_dispatch: %zu frames in the mix\n", frames().size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
