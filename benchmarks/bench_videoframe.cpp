// Video in a call, from the click on "start camera" in one user's page to the first frame of that
// camera decoded in the other user's page: two clients (this program run as both, see
// tests/support/VideoPeer.h) against the simulator on 127.0.0.129, their pages in headless
// chromium with the fake camera, the signalling through both clients and the simulator. Beside
// the bare ceiling: a page of the same browser that only opens the fake camera and shows its first
// frame. Each iteration stops the camera again and waits until the other page has let go of it.
// Prints figures and the ratio; asserts nothing.
#include "support/HeadlessBrowser.h"
#include "support/VideoPeer.h"
#include "support/VideoPeerProcess.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kHostNumber = 129;
constexpr int kTimeoutMs = 60000;

pbxsim::PbxSimulator* s_sim = nullptr;
VideoPeerProcess* s_alice = nullptr;
VideoPeerProcess* s_bob = nullptr;
testsupport::HeadlessBrowser* s_alicePage = nullptr;
testsupport::HeadlessBrowser* s_bobPage = nullptr;
testsupport::HeadlessBrowser* s_barePage = nullptr;
double s_videoMs = 0;
int s_videoRuns = 0;
double s_bareMs = 0;
int s_bareRuns = 0;

// Resolves true once the page decodes a subscribed camera, polling in the page itself.
const QString kFirstRemoteFrame = QStringLiteral(
    "new Promise((resolve) => { const end = Date.now() + 55000; const poll = () => {"
    " const shown = [...document.querySelectorAll('.tile[data-kind=subscribed] video')]"
    "   .some((v) => v.videoWidth > 0 && v.getVideoPlaybackQuality().totalVideoFrames > 0);"
    " if (shown || Date.now() > end) resolve(shown); else setTimeout(poll, 5); }; poll(); })");

// The bare page: the fake camera into a video element until its first frame is shown.
const QString kBareCamera = QStringLiteral(
    "(async () => { const stream = await navigator.mediaDevices.getUserMedia({ video: true });"
    " const video = document.createElement('video'); video.muted = true; video.srcObject = stream;"
    " document.body.appendChild(video); await video.play();"
    " await new Promise((resolve) => video.requestVideoFrameCallback(resolve));"
    " stream.getTracks().forEach((track) => track.stop()); video.remove(); return true; })()");

void BM_StartVideoToFirstRemoteFrame(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        s_alicePage->evaluate(QStringLiteral("document.getElementById('camera').click()"));
        const bool shown = s_bobPage->evaluate(kFirstRemoteFrame, kTimeoutMs).toBool();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1e3);
        if (!shown) {
            state.SkipWithError("no remote frame");
            return;
        }
        s_videoMs += ms;
        ++s_videoRuns;
        // Camera off again, and the other page without the subscription, before the next start.
        s_alicePage->evaluate(QStringLiteral("document.getElementById('camera').click()"));
        if (!s_bobPage->waitFor(
                QStringLiteral("!document.querySelector('.tile[data-kind=subscribed]')"), kTimeoutMs)) {
            state.SkipWithError("the subscription did not end");
            return;
        }
    }
}

void BM_BareCameraFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const bool shown = s_barePage->evaluate(kBareCamera, kTimeoutMs).toBool();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1e3);
        if (!shown) {
            state.SkipWithError("the bare page got no frame");
            return;
        }
        s_bareMs += ms;
        ++s_bareRuns;
    }
}

} // namespace

BENCHMARK(BM_StartVideoToFirstRemoteFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_BareCameraFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char** argv)
{
    const int peer = VideoPeer::run(argc, argv);
    if (peer >= 0)
        return peer;
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    benchmark::Initialize(&argc, argv);
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    if (testsupport::HeadlessBrowser::executable().isEmpty()) {
        std::fprintf(stderr, "bench_videoframe: chromium is not installed\n");
        return 1;
    }
    // All of it lives to the end of the process, beside the application object.
    s_sim = new pbxsim::PbxSimulator;
    VideoPeerProcess::addUsers(s_sim);
    if (!s_sim->startTestHost(kHostNumber)) {
        std::fprintf(stderr, "bench_videoframe: %s\n", qPrintable(s_sim->errorString()));
        return 1;
    }
    s_alice = new VideoPeerProcess(kHostNumber, VideoPeerProcess::alice, QStringLiteral("none"));
    s_bob = new VideoPeerProcess(kHostNumber, VideoPeerProcess::bob, QStringLiteral("none"));
    if (!QTest::qWaitFor(
            [] {
                return (s_alice->url.isValid() && s_bob->url.isValid()) || s_alice->failed || s_bob->failed;
            },
            kTimeoutMs)
        || s_alice->failed || s_bob->failed) {
        std::fprintf(stderr, "bench_videoframe: the clients did not start\n");
        return 1;
    }
    s_alicePage = new testsupport::HeadlessBrowser;
    s_bobPage = new testsupport::HeadlessBrowser;
    s_barePage = new testsupport::HeadlessBrowser;
    QUrl bare = s_alice->url;
    bare.setPath(QStringLiteral("/translations"));
    bare.setQuery(QString());
    const QString ready = QStringLiteral("document.body.dataset.channel === 'ready'");
    if (!s_alicePage->open(s_alice->url) || !s_bobPage->open(s_bob->url) || !s_barePage->open(bare)
        || !s_alicePage->waitFor(ready, kTimeoutMs) || !s_bobPage->waitFor(ready, kTimeoutMs)) {
        std::fprintf(stderr, "bench_videoframe: the pages did not open: %s%s%s\n",
            qPrintable(s_alicePage->errorString()), qPrintable(s_bobPage->errorString()),
            qPrintable(s_barePage->errorString()));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (s_videoRuns > 0 && s_bareRuns > 0) {
        const double video = s_videoMs / s_videoRuns;
        const double bareMs = s_bareMs / s_bareRuns;
        std::printf("bench_videoframe: start video to first remote frame %.1f ms, bare camera to first frame "
                    "%.1f ms, "
                    "ratio %.2f\n",
            video, bareMs, video / bareMs);
    }
    delete s_barePage;
    delete s_bobPage;
    delete s_alicePage;
    delete s_bob;
    delete s_alice;
    return 0;
}
