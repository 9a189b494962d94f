// Start-up time to the loaded main view and idle resident memory of the client, beside a minimal
// Qt Quick program built the same way. Each run starts a fresh process on an empty user directory.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <csignal>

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

// Starts the program, waits for its marker line, lets it idle and ends it with SIGTERM.
void measure(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    double rss = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args = arguments;
        args.replaceInStrings(QStringLiteral("@HOME@"), home.path());

        QElapsedTimer timer;
        timer.start();
        process.start(program, args);
        QByteArray output;
        QDeadlineTimer deadline(120000);
        while (!output.contains("main view loaded") && process.state() != QProcess::NotRunning
            && !deadline.hasExpired()) {
            process.waitForReadyRead(20);
            output += process.readAll();
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!output.contains("main view loaded")) {
            state.SkipWithError("the program did not load its main view");
            process.kill();
            process.waitForFinished();
            break;
        }
        state.SetIterationTime(seconds);

        QThread::msleep(IdleMs);
        rss = residentMiB(process.processId());
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    state.counters["idle_rss_MiB"] = rss;
}

void BM_ClientStartup(benchmark::State& state)
{
    measure(state, QStringLiteral(QV_CLIENT_PATH),
        { QStringLiteral("--userDir"), QStringLiteral("@HOME@/user"), QStringLiteral("--script"),
            QStringLiteral(QV_MARKER_SCRIPT) });
}

void BM_YardstickStartup(benchmark::State& state)
{
    measure(state, QStringLiteral(QV_YARDSTICK_PATH), {});
}

} // namespace

BENCHMARK(BM_ClientStartup)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YardstickStartup)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
