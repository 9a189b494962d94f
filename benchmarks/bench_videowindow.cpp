// The memory a video window adds to the built client: the signed-in client in a connected call
// (Alice's, see tests/support/VideoClient.h) against the simulator on 127.0.0.199
// (pbx199.quvera.test), once as it is and once with its video window open, the page connected and
// the fake camera running. Each is measured 10 s after it got there: the proportional set size
// (PSS, /proc/<pid>/smaps_rollup) of the client and of every process it started (the web engine's
// renderer, GPU and utility processes), beside the same client without the window. Runs on an Xvfb
// of its own; the video window is opened by a click on the call row's video button. Prints
// figures; asserts nothing.
#include "ProcessMemory.h"
#include "support/HeadlessBrowser.h"
#include "support/VideoClient.h"
#include "support/XServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <optional>

using namespace videoclient;

namespace {

constexpr int kHostNumber = 199;
constexpr int kSettleMs = 10000;
const QString kClientPath = QStringLiteral(QV_CLIENT_PATH);
const QString kStoreCredentials = QStringLiteral(QV_SOURCE_DIR "/scripts/store-credentials.sh");
const QString kProbe = QStringLiteral(QV_SOURCE_DIR "/tests/ui/webview/ButtonProbe.qml");

pbxsim::PbxSimulator* s_sim = nullptr;
quint64 s_nextCall = 9901;

using bench::pssMiB;

// The processes below pid, by their parents in /proc.
QList<qint64> descendants(qint64 pid)
{
    QHash<qint64, QList<qint64>> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, the parent follows its ")".
        const QByteArray text = stat.readAll();
        const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1)
            children[rest.at(1).toLongLong()].append(id);
    }
    QList<qint64> found;
    QList<qint64> open { pid };
    while (!open.isEmpty()) {
        const qint64 next = open.takeFirst();
        for (qint64 child : children.value(next)) {
            found.append(child);
            open.append(child);
        }
    }
    return found;
}

struct Sample
{
    double client = 0; // the client's own process
    double helpers = 0; // the processes it started
    double total() const { return client + helpers; }
};

Sample measure(qint64 pid)
{
    Sample sample;
    sample.client = pssMiB(pid);
    for (qint64 child : descendants(pid))
        sample.helpers += pssMiB(child);
    return sample;
}

// Spins the event loop (the simulator serves from it) for that long.
void settle(int ms)
{
    QTest::qWait(ms);
}

// One run of Alice's client in a connected call, with or without its video window; the PSS once it
// settled, or nothing when it did not get there.
std::optional<Sample> run(bool withVideo, QString* error)
{
    QTemporaryDir dir;
    const QString path = newUserDir(s_sim, dir, alice, kStoreCredentials);
    Client client(kClientPath, path, kProbe, freePort());
    if (!client.online()) {
        *error = QStringLiteral("the client did not come online");
        return std::nullopt;
    }
    if (!QTest::qWaitFor([] { return connectionOf(s_sim, alice) >= 0; }, Ceiling)
        || !client.logged("Probe: users/user-1 known 101")) {
        *error = QStringLiteral("the client does not know Bob");
        return std::nullopt;
    }
    const quint64 call = s_nextCall++;
    connectInternal(s_sim, connectionOf(s_sim, alice), call, bob);
    if (!client.waitForButton("videoButton")) {
        *error = QStringLiteral("no video button");
        return std::nullopt;
    }
    std::unique_ptr<testsupport::HeadlessBrowser> page;
    if (withVideo) {
        client.click("videoButton", alice.mainWindow);
        page = std::make_unique<testsupport::HeadlessBrowser>();
        const QRegularExpression videoPage(
            QStringLiteral("^http://127\\.0\\.0\\.1:\\d+/index\\.html\\?wsport="));
        if (!page->attach(client.devToolsPort(), videoPage, Ceiling)
            || !page->waitFor(QStringLiteral("document.body.dataset.channel === 'ready'"), Ceiling)) {
            *error = QStringLiteral("the video page did not connect: ") + page->errorString();
            return std::nullopt;
        }
        page->evaluate(QStringLiteral("document.getElementById('camera').click()"));
        if (!page->waitFor(QStringLiteral("[...document.querySelectorAll('.tile[data-kind=camera] video')]"
                                          ".some((v) => v.videoWidth > 0)"),
                Ceiling)) {
            *error = QStringLiteral("the camera did not start");
            return std::nullopt;
        }
    }
    settle(kSettleMs);
    const Sample sample = measure(client.pid());
    s_sim->area<pbxsim::CallArea>()->hangupFarEnd(connectionOf(s_sim, alice), call);
    return sample;
}

void BM_VideoWindowMemory(benchmark::State& state)
{
    Sample without;
    Sample with;
    int runs = 0;
    for (auto _ : state) {
        QString error;
        const std::optional<Sample> bare = run(false, &error);
        const std::optional<Sample> video = bare ? run(true, &error) : std::nullopt;
        if (!bare || !video) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        without.client += bare->client;
        without.helpers += bare->helpers;
        with.client += video->client;
        with.helpers += video->helpers;
        ++runs;
    }
    if (runs == 0)
        return;
    state.counters["without_MiB"] = without.total() / runs;
    state.counters["with_MiB"] = with.total() / runs;
    state.counters["added_MiB"] = (with.total() - without.total()) / runs;
    state.counters["added_in_client_MiB"] = (with.client - without.client) / runs;
    state.counters["added_in_web_engine_MiB"] = (with.helpers - without.helpers) / runs;
    std::printf("Video window: PSS %.1f MiB with it, %.1f MiB without (client %.1f + its processes %.1f), "
                "added %.1f MiB: %.1f in the client, %.1f in the web engine's processes\n",
        with.total() / runs, without.total() / runs, without.client / runs, without.helpers / runs,
        (with.total() - without.total()) / runs, (with.client - without.client) / runs,
        (with.helpers - without.helpers) / runs);
}
BENCHMARK(BM_VideoWindowMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testsupport::XServer x(QStringLiteral("1920x1080x24"));
    if (x.display().isEmpty()) {
        std::fprintf(stderr, "bench_videowindow: Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", x.display().toLocal8Bit());
    QLoggingCategory::setFilterRules(QStringLiteral("pbxsim.*=false"));
    pbxsim::PbxSimulator sim;
    addUsers(&sim);
    if (!sim.startTestHost(kHostNumber)) {
        std::fprintf(stderr, "bench_videowindow: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    s_sim = &sim;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
