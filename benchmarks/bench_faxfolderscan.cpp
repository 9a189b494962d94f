// The fax print folder: the watcher's scans of a folder of 10,000 files (printed PDFs in both cases
// of the suffix, empty PDFs just created, hidden PDFs, documents still being written under other
// names, other files and a few folders) from its start to the document it reports, which takes two
// scans (the first learns the sizes, the second finds the first one unchanged). Beside it, the bare
// ceiling of listing the same names with the same filter twice, and the names with their sizes
// (readdir and stat of each PDF) twice. Each prints the median per start; the last lines give the
// ratios.
#include "service/fax/PDFWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>

namespace {

constexpr int kFiles = 10000;

double g_watcherMedianMs = 0;
double g_listingMedianMs = 0;
double g_sizesMedianMs = 0;

double median(std::vector<double>& values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The folder, made once for every benchmark.
struct PrintFolder
{
    QTemporaryDir dir;
    QSet<QString> ignored;
    int pdfs = 0;

    PrintFolder()
    {
        const QByteArray document = "%PDF-1.4\n" + QByteArray(2000, 'x') + "\n%%EOF\n";
        for (int i = 0; i < kFiles; ++i) {
            QString name;
            QByteArray content = document;
            switch (i % 20) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
            case 7:
            case 8:
            case 9:
                name = QStringLiteral("scan-%1.pdf").arg(i, 5, 10, QLatin1Char('0'));
                ++pdfs;
                break;
            case 10:
            case 11:
                name = QStringLiteral("Invoice %1.PDF").arg(i);
                ++pdfs;
                break;
            case 12: // created by the printer, nothing written yet
                name = QStringLiteral("job-%1.pdf").arg(i);
                content.clear();
                break;
            case 13: // still being written under a name of its own
                name = QStringLiteral("job-%1.pdf.part").arg(i);
                content = content.left(700);
                break;
            case 14:
                name = QStringLiteral(".~lock.scan-%1.pdf").arg(i);
                break;
            case 15:
                name = QStringLiteral("job-%1.ps").arg(i);
                break;
            case 16:
                name = QStringLiteral("notes-%1.txt").arg(i);
                content = "a few words";
                break;
            case 17:
                name = QStringLiteral("photo-%1.jpg").arg(i);
                break;
            case 18:
                name = QStringLiteral("cover-%1.pdf.bak").arg(i);
                break;
            default:
                name = QStringLiteral("log-%1").arg(i);
                content = "printed";
                break;
            }
            if (i % 1000 == 999) {
                QDir(dir.path()).mkdir(QStringLiteral("archive-%1.pdf").arg(i));
                continue;
            }
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            // Documents handled before that could not be moved away.
            if (i % 500 == 1)
                ignored.insert(QFileInfo(file.fileName()).absoluteFilePath());
        }
    }
};

PrintFolder& folder()
{
    static PrintFolder made;
    return made;
}

void BM_WatcherStartToReport(benchmark::State& state)
{
    PrintFolder& print = folder();
    std::vector<double> samples;
    QElapsedTimer timer;
    for (auto _ : state) {
        // No settle time: the scans follow each other at once.
        auto* watcher = new service::fax::PDFWatcher(0);
        watcher->setIgnored(print.ignored);
        QEventLoop loop;
        QString reported;
        QObject::connect(watcher, &service::fax::PDFWatcher::newPDFDetected, &loop, [&](const QString& path) {
            reported = path;
            loop.quit();
        });
        QObject::connect(watcher, &service::fax::PDFWatcher::folderIsEmpty, &loop, &QEventLoop::quit);
        QObject::connect(watcher, &service::fax::PDFWatcher::error, &loop, &QEventLoop::quit);
        timer.start();
        watcher->startWorker(print.dir.path());
        loop.exec();
        const qint64 elapsed = timer.nsecsElapsed();
        watcher->stopWorker();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (reported.isEmpty() || print.ignored.contains(reported))
            state.SkipWithError("no document was reported");
        samples.push_back(double(elapsed) / 1e6);
    }
    g_watcherMedianMs = median(samples);
    state.counters["median_ms"] = g_watcherMedianMs;
}

// The same names with the same filter, twice.
void BM_BareListingCeiling(benchmark::State& state)
{
    PrintFolder& print = folder();
    std::vector<double> samples;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        qsizetype names = 0;
        for (int scan = 0; scan < 2; ++scan) {
            names += QDir(print.dir.path())
                         .entryList(
                             { QStringLiteral("*.pdf") }, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)
                         .size();
        }
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (names != 2 * (print.pdfs + kFiles / 20))
            state.SkipWithError("unexpected listing");
    }
    g_listingMedianMs = median(samples);
    state.counters["median_ms"] = g_listingMedianMs;
}

// The names with their sizes straight from the system, twice: readdir, the suffix, and a stat of
// each PDF (its size and that it is a file).
void BM_NamesAndSizesCeiling(benchmark::State& state)
{
    PrintFolder& print = folder();
    const QByteArray path = QFile::encodeName(print.dir.path());
    std::vector<double> samples;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        long long bytes = 0;
        for (int scan = 0; scan < 2; ++scan) {
            DIR* dir = opendir(path.constData());
            if (!dir)
                break;
            while (const dirent* entry = readdir(dir)) {
                const size_t length = strlen(entry->d_name);
                if (entry->d_name[0] == '.' || length < 4
                    || strcasecmp(entry->d_name + length - 4, ".pdf") != 0)
                    continue;
                struct stat info;
                if (fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
                    bytes += info.st_size;
            }
            closedir(dir);
        }
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(bytes);
    }
    g_sizesMedianMs = median(samples);
    state.counters["median_ms"] = g_sizesMedianMs;
}

} // namespace

BENCHMARK(BM_WatcherStartToReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareListingCeiling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamesAndSizesCeiling)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    folder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_listingMedianMs > 0 && g_sizesMedianMs > 0) {
        std::printf(
            "print folder of %d files, start to report (two scans): median %.2f ms; bare listing %.2f ms, "
            "ratio %.2f (goal: at most 1.5); names and sizes %.2f ms, ratio %.2f\n",
            kFiles, g_watcherMedianMs, g_listingMedianMs, g_watcherMedianMs / g_listingMedianMs,
            g_sizesMedianMs, g_watcherMedianMs / g_sizesMedianMs);
    }
    return 0;
}
