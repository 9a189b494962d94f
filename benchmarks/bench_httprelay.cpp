// The relay of the PBX's HTTP requests to a device on the user's network: a GET that the simulator
// sends, performed by the client against the device and answered through its connection, beside a
// bare GET of the same resource from the same device (a new connection, the request, the whole
// answer read). The device is a small HTTP server in the program on 127.0.0.147:8147 that answers
// every request with the same short body, reached by its address and by a name in the hosts file
// (device147.quvera.test); the simulator serves on 127.0.0.148. Prints the figures and, at the end,
// what the relay adds with its goal; asserts nothing.

#include "../tests/service/connection/ConnectionFixture.h"
#include "areas/HttpRelayArea.h"
#include "service/http/HttpService.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kHostNumber = 148;
const QHostAddress kDevice(QStringLiteral("127.0.0.147"));
constexpr quint16 kPort = 8147;
const QString kUrl = QStringLiteral("http://127.0.0.147:8147/status");
const QString kName = QStringLiteral("device147.quvera.test");
const QString kNamedUrl = QStringLiteral("http://device147.quvera.test:8147/status");
const QByteArray kBody
    = QByteArrayLiteral("{\"state\":\"idle\",\"lines\":[{\"line\":1,\"registered\":true}]}");

// The end of an answer's head and the length of its body; -1 until the whole answer is there.
qsizetype answerEnd(const QByteArray& data)
{
    const qsizetype head = data.indexOf("\r\n\r\n");
    if (head < 0)
        return -1;
    const qsizetype at = data.toLower().indexOf("content-length:");
    if (at < 0 || at > head)
        return -1;
    const qsizetype lineEnd = data.indexOf("\r\n", at);
    const qsizetype length = data.mid(at + 15, lineEnd - at - 15).trimmed().toLongLong();
    return data.size() >= head + 4 + length ? head + 4 + length : -1;
}

// The device: answers each request of a connection with kBody, and closes the connection when the
// request asks for it.
class Device : public QObject
{
public:
    bool listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
        return m_server.listen(kDevice, kPort);
    }

private:
    void serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto* buffer = new QByteArray;
        connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer] {
            buffer->append(socket->readAll());
            qsizetype end;
            while ((end = buffer->indexOf("\r\n\r\n")) >= 0) {
                const QByteArray head = buffer->left(end).toLower();
                buffer->remove(0, end + 4);
                const bool close = head.contains("connection: close");
                socket->write(QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                                "Content-Length: ")
                    + QByteArray::number(kBody.size())
                    + (close ? QByteArrayLiteral("\r\nConnection: close") : QByteArray())
                    + QByteArrayLiteral("\r\n\r\n") + kBody);
                if (close)
                    socket->disconnectFromHost();
            }
        });
    }

    QTcpServer m_server;
};

ConnectionFixture* s_f = nullptr;
QMap<QString, double> s_ms;

template<typename F>
void timed(benchmark::State& state, const char* key, F run)
{
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        const bool ok = run();
        total += timer.nsecsElapsed();
        if (!ok) {
            state.SkipWithError("no answer");
            return;
        }
    }
    s_ms[QLatin1String(key)] = double(total) / 1e6 / double(state.iterations());
}

// The bare GET: a new connection to the device, the request, the whole answer read.
bool bareGet()
{
    QTcpSocket socket;
    QEventLoop loop;
    QByteArray answer;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&socket] {
        socket.write(QByteArrayLiteral("GET /status HTTP/1.1\r\nHost: 127.0.0.147:8147\r\nConnection: "
                                       "close\r\n\r\n"));
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        answer.append(socket.readAll());
        if (answerEnd(answer) >= 0)
            loop.quit();
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    socket.connectToHost(kDevice, kPort);
    loop.exec();
    return answer.endsWith(kBody);
}

// The relayed GET: from the simulator's request to the client's answer arriving at the simulator.
bool relayedGet(const QString& url = kUrl)
{
    auto* relay = s_f->sim->area<pbxsim::HttpRelayArea>();
    QEventLoop loop;
    quint64 id = 0;
    const auto answered = QObject::connect(s_f->sim.get(), &pbxsim::PbxSimulator::messageReceived, &loop,
        [&](int, quint64 message, int msgCase) {
            if (msgCase == qv::proto::message::ClientMessage::kHttpResponse && message == id)
                loop.quit();
        });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    id = relay->send(url, qv::proto::http::Request::GET);
    loop.exec();
    QObject::disconnect(answered);
    const QList<pbxsim::HttpRelayArea::Answer> answers = relay->answersTo(id);
    return answers.size() == 1 && answers.first().status == 200 && answers.first().body == kBody;
}

void BM_BareGet(benchmark::State& state)
{
    timed(state, "bare", bareGet);
    state.SetLabel("ceiling: a bare GET of the device's resource");
}

void BM_RelayedGet(benchmark::State& state)
{
    timed(state, "relay", [] { return relayedGet(); });
    state.SetLabel("relay: the simulator's request to the client's answer");
}

void BM_RelayedGetByName(benchmark::State& state)
{
    timed(state, "relayByName", [] { return relayedGet(kNamedUrl); });
    state.SetLabel("relay: the same, the device by name");
}

} // namespace

BENCHMARK(BM_BareGet)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();
BENCHMARK(BM_RelayedGet)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();
BENCHMARK(BM_RelayedGetByName)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();
BENCHMARK(BM_BareGet)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

int main(int argc, char** argv)
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    Device device;
    if (!device.listen()) {
        std::fprintf(stderr, "the device cannot listen on %s:%d\n", qPrintable(kDevice.toString()), kPort);
        return 1;
    }
    if (!pbxsim::TestCertificateAuthority().addHostEntry(kName, kDevice)) {
        std::fprintf(stderr, "no hosts entry for %s\n", qPrintable(kName));
        return 1;
    }
    // Lives to the end of the process: its account must not outlive the application object.
    s_f = new ConnectionFixture(kHostNumber);
    if (!s_f->startSimulator())
        return 1;
    auto* relay = s_f->add(new service::HttpService, 100);
    // The device stands on a loopback address of this machine, which the relay refuses otherwise.
    relay->setAllowedLoopbackAddresses({ kDevice });
    s_f->start();
    if (!s_f->goOnline()) {
        std::fprintf(stderr, "the client did not get online\n");
        return 1;
    }
    // One request of each first, so that no figure carries what the first one of the process sets up.
    relayedGet();
    relayedGet(kNamedUrl);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double bare = s_ms.value(QStringLiteral("bare"));
    for (const char* figure : { "relay", "relayByName" }) {
        const double relayed = s_ms.value(QLatin1String(figure));
        if (bare > 0 && relayed > 0)
            std::printf("ratio %s: relay %.2f ms / bare GET %.2f ms = %.2f, %+.2f ms (goal at most +5 ms)\n",
                figure, relayed, bare, relayed / bare, relayed - bare);
    }
    return 0;
}
