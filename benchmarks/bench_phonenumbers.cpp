// Throughput of phone-number formatting and canonicalisation, and what the built-in number
// tables cost in start-up time and resident memory. Prints figures; asserts nothing.
#include "util/phone/NumberCanonicalizer.h"
#include "util/phone/NumberInfo.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Two kinds of measurement follow each other here. The benchmarks call the util functions in this
// process and walk through small fixed lists of numbers. After them, printTableCosts() starts
// separate probe programs, because start-up time and first use can only be seen in a fresh
// process. runProbe() runs one and reads its figures through a pipe, medianProbe() repeats that
// and picks the middle run, and the printed costs are differences between the probes with and
// without tables.
extern char** environ;

namespace {

// The list is built on the first call and then shared by reference, so the benchmarks pay nothing
// for it in their loops. All sixteen numbers are in the international form with a leading 00;
// three share the country code 1 and differ only after it.
const QStringList& sampleNumbers()
{
    static const QStringList numbers = {
        QStringLiteral("004930123456"),
        QStringLiteral("004989123456"),
        QStringLiteral("004915112345678"),
        QStringLiteral("0012125551234"),
        QStringLiteral("0033123456789"),
        QStringLiteral("0041441234567"),
        QStringLiteral("0074951234567"),
        QStringLiteral("0014165551234"),
        QStringLiteral("0012015301234"),
        QStringLiteral("0061412345678"),
        QStringLiteral("004781234567"),
        QStringLiteral("0085212345678"),
        QStringLiteral("00441534123456"),
        QStringLiteral("0039061234567"),
        QStringLiteral("0081312345678"),
        QStringLiteral("0086105551234"),
    };
    return numbers;
}

void BM_FormatNumber(benchmark::State& state)
{
    const QStringList& numbers = sampleNumbers();
    const QString language = QStringLiteral("en");
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(util::formatNumber(numbers.at(i), language));
        // Moves on to the next number and wraps from 15 to 0, which keeps the index valid for at()
        // and averages the figure over the whole list.
        i = (i + 1) % numbers.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatNumber);

void BM_FormatNumberDisplayText(benchmark::State& state)
{
    const QStringList& numbers = sampleNumbers();
    const QString language = QStringLiteral("de");
    qsizetype i = 0;
    for (auto _ : state) {
        // Also asks the result for its display text, so the gap to BM_FormatNumber covers this
        // step as well as the other language.
        benchmark::DoNotOptimize(util::formatNumber(numbers.at(i), language).displayFormatted());
        i = (i + 1) % numbers.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatNumberDisplayText);

void BM_CanonicalizeNumber(benchmark::State& state)
{
    // Four ways of writing a number: a bracketed zero after the country code, a tel: prefix, a
    // bracketed zero without a country code, and a hyphen.
    const QStringList inputs = { QStringLiteral("+49 (0)30 123456"), QStringLiteral("tel:+41 44 123 45 67"),
        QStringLiteral("(0)30 / 123 456"), QStringLiteral("0800-123 456") };
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(util::canonicalizeNumber(inputs.at(i)));
        i = (i + 1) % inputs.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CanonicalizeNumber);

void BM_CanonicalizeAndShortenNumber(benchmark::State& state)
{
    // Built outside the loop, so that creating the locale isn't timed.
    const QLocale german(QLocale::German, QLocale::Germany);
    const QStringList inputs = { QStringLiteral("+49 (0)30 123456"), QStringLiteral("+43 1 234"),
        QStringLiteral("030 / 123456"), QStringLiteral("*21#") };
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(util::canonicalizeAndShortenNumber(inputs.at(i), german));
        i = (i + 1) % inputs.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CanonicalizeAndShortenNumber);

// The result of one probe run. The -1 values remain if the probe could not be started or printed
// nothing readable, which tells a missing figure from a real 0.
struct ProbeRun
{
    double milliseconds = 0;
    long residentKiB = -1;
    long long firstUseMicros = -1;
};

// Runs a probe program once; it prints its resident set in KiB and the microseconds that
// its first use of the tables took.
ProbeRun runProbe(const char* path, const char* argument)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the write end of the pipe. The read end is closed
    // there because only this process reads.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);

    // The list must end with a null pointer. The casts are needed because posix_spawn() takes
    // pointers to non-const char.
    std::vector<char*> argv { const_cast<char*>(path) };
    if (argument)
        argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);

    QElapsedTimer timer;
    // Runs from before the spawn until after waitpid(), so the time covers the probe's whole life,
    // including loading and exit.
    timer.start();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path, &actions, nullptr, argv.data(), environ);
    // This process must give up its own write end before reading: while it stays open, read()
    // never reports the end of the output and the loop below would hang.
    close(fds[1]);
    posix_spawn_file_actions_destroy(&actions);
    std::string output;
    char buffer[256];
    ssize_t n = 0;
    // Reads until the probe closes its output, in as many pieces as arrive. If the spawn failed
    // there is no child, so both the reading and the wait are skipped.
    while (rc == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, size_t(n));
    close(fds[0]);
    int status = 0;
    if (rc == 0)
        waitpid(pid, &status, 0);
    ProbeRun run;
    run.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    // An output of "5120 37" gives 5120 KiB and 37 microseconds. If only the first number can be
    // read, firstUseMicros stays at -1.
    if (rc == 0 && !output.empty())
        std::sscanf(output.c_str(), "%ld %lld", &run.residentKiB, &run.firstUseMicros);
    return run;
}

ProbeRun medianProbe(const char* path, const char* argument = nullptr)
{
    constexpr int runs = 31;
    std::vector<ProbeRun> results;
    for (int i = 0; i < runs; ++i)
        results.push_back(runProbe(path, argument));
    // Sorted by total time alone. With 31 runs, index 15 has fifteen runs on either side. The
    // memory and first-use figures returned belong to that same run and are not medians of their
    // own.
    std::sort(results.begin(), results.end(),
        [](const ProbeRun& a, const ProbeRun& b) { return a.milliseconds < b.milliseconds; });
    return results[runs / 2];
}

void printTableCosts()
{
    // Three series of 31 runs start 93 processes in all, one after another.
    const ProbeRun plain = medianProbe(QV_PROBE_PLAIN);
    const ProbeRun tables = medianProbe(QV_PROBE_TABLES);
    const ProbeRun touched = medianProbe(QV_PROBE_TABLES, "--touch-all");

    std::printf("\nNumber tables, measured with two tiny programs (median of 31 runs each):\n");
    std::printf("  start-up and one format, without tables: %8.2f ms, resident %6ld KiB\n",
        plain.milliseconds, plain.residentKiB);
    std::printf("  start-up and one format, with tables:    %8.2f ms, resident %6ld KiB\n",
        tables.milliseconds, tables.residentKiB);
    std::printf("  with every table byte read:              %8.2f ms, resident %6ld KiB\n",
        touched.milliseconds, touched.residentKiB);
    // The plus flag prints the sign, so a probe with tables that happens to be faster shows as a
    // negative cost. With 5120 KiB against 4096 KiB the line says +1024 KiB.
    std::printf(
        "  cost of the tables: %+.2f ms start-up, %+ld KiB resident (%+ld KiB with every byte read)\n",
        tables.milliseconds - plain.milliseconds, tables.residentKiB - plain.residentKiB,
        touched.residentKiB - plain.residentKiB);
    std::printf("  first format in a fresh process: %lld us (the same work without tables: %lld us); "
                "reading every table byte: %lld us\n",
        tables.firstUseMicros, plain.firstUseMicros, touched.firstUseMicros);
    std::printf("  (nothing is built before main: the tables are constant data, paged in on first use)\n");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize() has already removed the options it knows from argv; whatever is left is
    // reported and ends the program before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes after the benchmarks, so that the probe processes don't compete with them for the
    // processor.
    printTableCosts();
    return 0;
}
