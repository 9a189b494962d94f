// The fax print folder: the watcher's scans of a folder of 10,000 files (printed PDFs in both cases
// of the suffix, empty PDFs just created, hidden PDFs, documents still being written under other
// names, other files and a few folders). From its start to the document it reports takes two
// scans: the first finds nothing ready yet (no sizes to compare with), as every scan does while a
// document is being written, and reads the whole folder; the second finds the first document
// unchanged. The time of each scan is taken where the application delivers the watcher's timer
// events. Beside them, the bare ceilings of one listing of the same names with the same filter,
// and of the names with their sizes (readdir and stat of each PDF). Each prints medians; the last
// lines give the ratios.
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
double g_fullScanMedianMs = 0;
double g_reportScanMedianMs = 0;
double g_listingMedianMs = 0;
double g_sizesMedianMs = 0;

// Times the delivery of each timer event to a timer while asked to: the watcher's scans run in
// its settle timer's timeouts.
class TimingApplication : public QCoreApplication
{
public:
    using QCoreApplication::QCoreApplication;

    std::vector<double>* timerDeliveriesMs = nullptr;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!timerDeliveriesMs || event->type() != QEvent::Timer || !qobject_cast<QTimer*>(receiver))
            return QCoreApplication::notify(receiver, event);
        QElapsedTimer delivery;
        delivery.start();
        const bool handled = QCoreApplication::notify(receiver, event);
        timerDeliveriesMs->push_back(double(delivery.nsecsElapsed()) / 1e6);
        return handled;
    }
};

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
    auto* app = static_cast<TimingApplication*>(QCoreApplication::instance());
    std::vector<double> samples;
    std::vector<double> fullScans;
    std::vector<double> reportScans;
    std::vector<double> scans;
    QElapsedTimer timer;
    for (auto _ : state) {
        scans.clear();
        app->timerDeliveriesMs = &scans;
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
        app->timerDeliveriesMs = nullptr;
        watcher->stopWorker();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (reported.isEmpty() || print.ignored.contains(reported))
            state.SkipWithError("no document was reported");
        if (scans.size() != 2)
            state.SkipWithError("the document was not reported at the second scan");
        else {
            fullScans.push_back(scans.front());
            reportScans.push_back(scans.back());
        }
        samples.push_back(double(elapsed) / 1e6);
    }
    g_watcherMedianMs = median(samples);
    g_fullScanMedianMs = median(fullScans);
    g_reportScanMedianMs = median(reportScans);
    state.counters["median_ms"] = g_watcherMedianMs;
    state.counters["full_scan_ms"] = g_fullScanMedianMs;
    state.counters["report_scan_ms"] = g_reportScanMedianMs;
}

// The same names with the same filter.
void BM_BareListingCeiling(benchmark::State& state)
{
    PrintFolder& print = folder();
    std::vector<double> samples;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        const qsizetype names
            = QDir(print.dir.path())
                  .entryList({ QStringLiteral("*.pdf") }, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)
                  .size();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (names != print.pdfs + kFiles / 20)
            state.SkipWithError("unexpected listing");
    }
    g_listingMedianMs = median(samples);
    state.counters["median_ms"] = g_listingMedianMs;
}

// The names with their sizes straight from the system: readdir, the suffix, and a stat of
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
        if (DIR* dir = opendir(path.constData())) {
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
    TimingApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    folder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_listingMedianMs > 0 && g_sizesMedianMs > 0) {
        std::printf("print folder of %d files: bare listing %.2f ms, names and sizes %.2f ms\n", kFiles,
            g_listingMedianMs, g_sizesMedianMs);
        std::printf(
            "  a scan finding nothing ready: median %.2f ms, ratio %.2f to the listing (goal: at most 1.5), "
            "%.2f to names and sizes\n",
            g_fullScanMedianMs, g_fullScanMedianMs / g_listingMedianMs, g_fullScanMedianMs / g_sizesMedianMs);
        std::printf("  the scan reporting the first document: median %.2f ms\n", g_reportScanMedianMs);
        std::printf("  start to report (both scans): median %.2f ms, ratio %.2f to two listings\n",
            g_watcherMedianMs, g_watcherMedianMs / (2 * g_listingMedianMs));
    }
    return 0;
}
