// Two clients in a call do video through the simulator on 127.0.0.128, each with its page in a
// headless chromium with the fake camera: the pages' offers, answers and candidates travel page ->
// client -> simulator -> other client -> other page, and each page decodes the other's camera.
// The program runs itself as the two clients (support/VideoPeer.h).
#include "areas/MediaArea.h"
#include "support/HeadlessBrowser.h"
#include "support/VideoPeer.h"
#include "support/VideoPeerProcess.h"

#include <QLoggingCategory>

namespace {

constexpr int hostNumber = 128;
constexpr int timeoutMs = VideoPeer::timeoutMs;
using qv::proto::message::ClientMessage;

// The page shows a subscribed camera whose picture has arrived.
const QString kRemotePicture = QStringLiteral(
    "[...document.querySelectorAll('.tile[data-kind=subscribed] video')]"
    ".some((v) => v.videoWidth > 0 && v.getVideoPlaybackQuality().totalVideoFrames > 0)");

} // namespace

class TestVideoLoopback : public QObject
{
    Q_OBJECT

    std::unique_ptr<pbxsim::PbxSimulator> m_sim;

private Q_SLOTS:
    void initTestCase()
    {
        if (testsupport::HeadlessBrowser::executable().isEmpty())
            QSKIP("chromium is not installed (scripts/install-deps.sh installs it): no page to test");
        if (!QFile::exists(QStringLiteral(VIDEO_PAGE_ROOT "/vidora/index.html")))
            QSKIP("the video page is not built (node or its packages are missing)");
        QLoggingCategory::setFilterRules(QStringLiteral("pbxsim.*.info=false\npbxsim.*.debug=false"));
        m_sim = std::make_unique<pbxsim::PbxSimulator>();
        VideoPeerProcess::addUsers(m_sim.get());
        QVERIFY2(m_sim->startTestHost(hostNumber), qPrintable(m_sim->errorString()));
    }

    // Each user starts the camera in their page; each page decodes the other's, Alice's before the
    // built-in beach and Bob's with its background blurred, by the person segmentation that the
    // page carries. Alice switches to her
    // other camera, stops it, and hangs up: her page closes, Bob's stays.
    void camerasBothWays()
    {
        VideoPeerProcess alice(hostNumber, VideoPeerProcess::alice, QStringLiteral("beach"));
        VideoPeerProcess bob(hostNumber, VideoPeerProcess::bob, QStringLiteral("blur"));
        QTRY_VERIFY_WITH_TIMEOUT((alice.url.isValid() || alice.failed) && (bob.url.isValid() || bob.failed), timeoutMs);
        QVERIFY(!alice.failed && !bob.failed);

        testsupport::HeadlessBrowser alicePage;
        testsupport::HeadlessBrowser bobPage;
        QVERIFY2(alicePage.open(alice.url), qPrintable(alicePage.errorString()));
        QVERIFY2(bobPage.open(bob.url), qPrintable(bobPage.errorString()));
        const QString channelReady = QStringLiteral("document.body.dataset.channel === 'ready'");
        QVERIFY2(alicePage.waitFor(channelReady, timeoutMs), alicePage.output().right(2000).constData());
        QVERIFY2(bobPage.waitFor(channelReady, timeoutMs), bobPage.output().right(2000).constData());

        for (testsupport::HeadlessBrowser* page : { &alicePage, &bobPage })
            page->evaluate(QStringLiteral("document.getElementById('camera').click()"));
        QVERIFY2(alicePage.waitFor(kRemotePicture, timeoutMs), alicePage.output().right(2000).constData());
        QVERIFY2(bobPage.waitFor(kRemotePicture, timeoutMs), bobPage.output().right(2000).constData());
        // Both own cameras are shown too, as previews of what goes out.
        const QString ownPicture = QStringLiteral("[...document.querySelectorAll('.tile[data-kind=camera] video')]"
                                                  ".some((v) => v.videoWidth > 0)");
        QVERIFY(alicePage.evaluate(ownPicture).toBool());
        QVERIFY(bobPage.evaluate(ownPicture).toBool());
        QVERIFY2(bobPage.waitFor(QStringLiteral("document.body.dataset.background === 'blur'"), timeoutMs),
            bobPage.output().right(2000).constData());
        QVERIFY2(alicePage.waitFor(QStringLiteral("document.body.dataset.background === 'beach'"
                                                  " && document.body.dataset.backgroundPicture === 'beach'"),
                     timeoutMs),
            alicePage.output().right(2000).constData());

        const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            for (const QSize size : { QSize(1280, 720), QSize(1920, 1080), QSize(400, 800) }) {
                const QString suffix = QStringLiteral("-%1x%2.png").arg(size.width()).arg(size.height());
                alicePage.resize(size);
                bobPage.resize(size);
                alicePage.screenshot(QDir(shots).filePath(QStringLiteral("video-alice") + suffix));
                bobPage.screenshot(QDir(shots).filePath(QStringLiteral("video-bob") + suffix));
            }
        }

        // Alice picks her other camera from the list: her own tile shows it, and it goes out on the
        // same connection, without a new offer.
        const QString ownDevice = QStringLiteral(
            "document.querySelector('.tile[data-kind=camera] video').srcObject.getVideoTracks()[0].getSettings().deviceId");
        const QString first = alicePage.evaluate(ownDevice).toString();
        QVERIFY(!first.isEmpty());
        QVERIFY(alicePage.waitFor(QStringLiteral("document.querySelectorAll('#cameras li').length === 2"), timeoutMs));
        alicePage.evaluate(QStringLiteral("document.getElementById('cameraChoice').click()"));
        QVERIFY(alicePage.evaluate(QStringLiteral("!document.getElementById('cameraList').hidden")).toBool());
        alicePage.evaluate(QStringLiteral("document.querySelector('#cameras li:not(.selected)').click()"));
        QVERIFY(alicePage.waitFor(ownDevice + QStringLiteral(" !== '") + first + QLatin1Char('\''), timeoutMs));
        QVERIFY(alicePage.evaluate(QStringLiteral("document.getElementById('cameraList').hidden")).toBool());

        // She stops her camera: Bob's page lets go of it. The deletion is the marker: every offer
        // of her page went before it on the same way.
        auto* media = m_sim->area<pbxsim::MediaArea>();
        alicePage.evaluate(QStringLiteral("document.getElementById('camera').click()"));
        QVERIFY(bobPage.waitFor(QStringLiteral("!document.querySelector('.tile[data-kind=subscribed]')"), timeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(!media->requests(ClientMessage::kDeleteMediaRequest).isEmpty(), timeoutMs);
        QCOMPARE(media->requests(ClientMessage::kOfferEvent).size(), 2); // one publication each

        alice.command("hangup");
        QTRY_VERIFY_WITH_TIMEOUT(alice.closed, timeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(alicePage.pageClosed(), timeoutMs);
        QVERIFY(!bobPage.pageClosed());
    }
};

int main(int argc, char** argv)
{
    const int peer = VideoPeer::run(argc, argv);
    if (peer >= 0)
        return peer;
    QGuiApplication app(argc, argv);
    TestVideoLoopback test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videoloopback.moc"
