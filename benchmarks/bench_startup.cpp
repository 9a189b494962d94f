// Start-up time to the loaded main view and idle resident memory of the client, beside a minimal
// Qt Quick program built the same way. A first start runs on an empty user directory (it makes the
// databases); a warm start on the directory that an earlier start left, as every later start does.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <csignal>
#include <optional>

namespace {

constexpr int IdleMs = 2000;

// Resident memory of a process in MiB, from /proc.
double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

struct Run
{
    double seconds = 0;
    double residentMiB = 0;
};

// Starts the program with home as its home directory, waits for its marker line, lets it idle (when
// idle is set) and ends it with SIGTERM. Nothing when the program did not get that far.
std::optional<Run> runOnce(const QString& program, QStringList arguments, const QString& home, bool idle)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    arguments.replaceInStrings(QStringLiteral("@HOME@"), home);

    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QByteArray output;
    QDeadlineTimer deadline(120000);
    while (!output.contains("main view loaded") && process.state() != QProcess::NotRunning
        && !deadline.hasExpired()) {
        process.waitForReadyRead(20);
        output += process.readAll();
    }
    Run run;
    run.seconds = timer.nsecsElapsed() / 1e9;
    const bool loaded = output.contains("main view loaded");
    if (loaded && idle) {
        QThread::msleep(IdleMs);
        run.residentMiB = residentMiB(process.processId());
    }
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    if (!loaded)
        return std::nullopt;
    return run;
}

// Each iteration starts the program once: on a fresh home directory, or (warm) on one that an
// untimed start made before.
void measure(benchmark::State& state, const QString& program, const QStringList& arguments, bool warm)
{
    QTemporaryDir warmHome;
    if (warm && !runOnce(program, arguments, warmHome.path(), false)) {
        state.SkipWithError("the program did not load its main view");
        return;
    }
    double rss = 0;
    for (auto _ : state) {
        QTemporaryDir freshHome;
        const std::optional<Run> run
            = runOnce(program, arguments, warm ? warmHome.path() : freshHome.path(), true);
        if (!run) {
            state.SkipWithError("the program did not load its main view");
            break;
        }
        state.SetIterationTime(run->seconds);
        rss = run->residentMiB;
    }
    state.counters["idle_rss_MiB"] = rss;
}

const QStringList kClientArguments { QStringLiteral("--userDir"), QStringLiteral("@HOME@/user"),
    QStringLiteral("--script"), QStringLiteral(QV_MARKER_SCRIPT) };

void BM_ClientFirstStart(benchmark::State& state)
{
    measure(state, QStringLiteral(QV_CLIENT_PATH), kClientArguments, false);
}

void BM_ClientWarmStart(benchmark::State& state)
{
    measure(state, QStringLiteral(QV_CLIENT_PATH), kClientArguments, true);
}

void BM_YardstickFirstStart(benchmark::State& state)
{
    measure(state, QStringLiteral(QV_YARDSTICK_PATH), {}, false);
}

void BM_YardstickWarmStart(benchmark::State& state)
{
    measure(state, QStringLiteral(QV_YARDSTICK_PATH), {}, true);
}

} // namespace

BENCHMARK(BM_ClientFirstStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YardstickFirstStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientWarmStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YardstickWarmStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
