// What the video page's servers add to the client's start: the client links Qt's HTTP server and
// web channel libraries, which the dynamic loader maps and relocates before main(). Measured in a
// fresh child process per iteration (nothing of them is loaded yet): the Qt libraries the client
// loads anyway, then the two on top of them. The first is the bare ceiling; the last line gives the
// ratio. Prints figures and asserts nothing.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The Qt libraries of the client besides the two (its direct Qt dependencies; theirs follow).
const std::vector<const char*> kClientLibraries { "libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Network.so.6",
    "libQt6Qml.so.6", "libQt6Quick.so.6", "libQt6QuickControls2.so.6", "libQt6WebSockets.so.6",
    "libQt6Sql.so.6", "libQt6Concurrent.so.6", "libQt6Multimedia.so.6", "libQt6DBus.so.6",
    "libQt6NetworkAuth.so.6", "libQt6StateMachine.so.6" };
const std::vector<const char*> kVideoLibraries { "libQt6HttpServer.so.6", "libQt6WebChannel.so.6" };

double s_baseMs = 0;
double s_videoMs = 0;
int s_runs = 0;

// Milliseconds to load the libraries in a new process, after the ones before (not timed).
double loadInChild(const std::vector<const char*>& before, const std::vector<const char*>& timed)
{
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        for (const char* library : before) {
            if (!dlopen(library, RTLD_NOW | RTLD_GLOBAL))
                _exit(1);
        }
        const auto start = std::chrono::steady_clock::now();
        for (const char* library : timed) {
            if (!dlopen(library, RTLD_NOW | RTLD_GLOBAL))
                _exit(1);
        }
        const double ms
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const ssize_t written = write(channel[1], &ms, sizeof ms);
        _exit(written == sizeof ms ? 0 : 1);
    }
    close(channel[1]);
    double ms = -1;
    if (read(channel[0], &ms, sizeof ms) != sizeof ms)
        ms = -1;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return ms;
}

void BM_ClientQtLibraries(benchmark::State& state)
{
    for (auto _ : state) {
        const double ms = loadInChild({}, kClientLibraries);
        if (ms < 0) {
            state.SkipWithError("a library did not load");
            return;
        }
        state.SetIterationTime(ms / 1e3);
        s_baseMs += ms;
    }
}

void BM_HttpServerAndWebChannelOnTop(benchmark::State& state)
{
    for (auto _ : state) {
        const double ms = loadInChild(kClientLibraries, kVideoLibraries);
        if (ms < 0) {
            state.SkipWithError("a library did not load");
            return;
        }
        state.SetIterationTime(ms / 1e3);
        s_videoMs += ms;
        ++s_runs;
    }
}

} // namespace

BENCHMARK(BM_ClientQtLibraries)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);
BENCHMARK(BM_HttpServerAndWebChannelOnTop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (s_runs > 0 && s_baseMs > 0)
        std::printf(
            "bench_videolibraries: HTTP server and web channel %.2f ms on top of the client's Qt libraries "
            "%.2f ms, ratio %.3f\n",
            s_videoMs / s_runs, s_baseMs / s_runs, s_videoMs / s_baseMs);
    return 0;
}
