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
const QString kRemotePicture
    = QStringLiteral("[...document.querySelectorAll('.tile[data-kind=subscribed] video')]"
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
        QTRY_VERIFY_WITH_TIMEOUT(
            (alice.url.isValid() || alice.failed) && (bob.url.isValid() || bob.failed), timeoutMs);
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
        const QString ownPicture
            = QStringLiteral("[...document.querySelectorAll('.tile[data-kind=camera] video')]"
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
        const QString ownDevice
            = QStringLiteral("document.querySelector('.tile[data-kind=camera] "
                             "video').srcObject.getVideoTracks()[0].getSettings().deviceId");
        const QString first = alicePage.evaluate(ownDevice).toString();
        QVERIFY(!first.isEmpty());
        QVERIFY(alicePage.waitFor(
            QStringLiteral("document.querySelectorAll('#cameras li').length === 2"), timeoutMs));
        alicePage.evaluate(QStringLiteral("document.getElementById('cameraChoice').click()"));
        QVERIFY(alicePage.evaluate(QStringLiteral("!document.getElementById('cameraList').hidden")).toBool());
        alicePage.evaluate(QStringLiteral("document.querySelector('#cameras li:not(.selected)').click()"));
        QVERIFY(
            alicePage.waitFor(ownDevice + QStringLiteral(" !== '") + first + QLatin1Char('\''), timeoutMs));
        QVERIFY(alicePage.evaluate(QStringLiteral("document.getElementById('cameraList').hidden")).toBool());

        // She stops her camera: Bob's page lets go of it. The deletion is the marker: every offer
        // of her page went before it on the same way.
        auto* media = m_sim->area<pbxsim::MediaArea>();
        alicePage.evaluate(QStringLiteral("document.getElementById('camera').click()"));
        QVERIFY(bobPage.waitFor(
            QStringLiteral("!document.querySelector('.tile[data-kind=subscribed]')"), timeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(!media->requests(ClientMessage::kDeleteMediaRequest).isEmpty(), timeoutMs);
        QCOMPARE(media->requests(ClientMessage::kOfferEvent).size(), 2); // one publication each

        alice.command("hangup");
        QTRY_VERIFY_WITH_TIMEOUT(alice.closed, timeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(alicePage.pageClosed(), timeoutMs);
        QVERIFY(!bobPage.pageClosed());
    }

    // The page's marks and layout in a call: each talking notice highlights the talker's tiles for
    // 3000 ms; a click shows a stream full screen and Escape goes back; the user's own tiles show
    // that the call is muted; the own screen share is a small preview, and sharing a screen while
    // another participant shares asks first; a peer connection that drops takes its stream along.
    void pageDetails()
    {
        // Talking notices every 4000 ms, on and off in turn: a highlight held for 3000 ms ends a
        // second before the "off" notice.
        m_sim->area<pbxsim::MediaArea>()->setTalkingInterval(4000);
        VideoPeerProcess alice(hostNumber, VideoPeerProcess::alice, QStringLiteral("none"));
        VideoPeerProcess bob(hostNumber, VideoPeerProcess::bob, QStringLiteral("none"));
        QTRY_VERIFY_WITH_TIMEOUT(
            (alice.url.isValid() || alice.failed) && (bob.url.isValid() || bob.failed), timeoutMs);
        QVERIFY(!alice.failed && !bob.failed);
        auto alicePage = std::make_unique<testsupport::HeadlessBrowser>();
        testsupport::HeadlessBrowser bobPage;
        QVERIFY2(alicePage->open(alice.url), qPrintable(alicePage->errorString()));
        QVERIFY2(bobPage.open(bob.url), qPrintable(bobPage.errorString()));
        const QString channelReady = QStringLiteral("document.body.dataset.channel === 'ready'");
        QVERIFY(alicePage->waitFor(channelReady, timeoutMs));
        QVERIFY(bobPage.waitFor(channelReady, timeoutMs));
        // Bob watches the highlight of Alice's tile from the moment it shows.
        bobPage.evaluate(QStringLiteral(
            "window.talking = []; new MutationObserver(() => {"
            " const tile = document.querySelector('.tile[data-kind=subscribed]');"
            " const on = !!tile && tile.classList.contains('talking');"
            " if (!window.talking.length || window.talking[window.talking.length - 1].on !== on)"
            "   window.talking.push({ on: on, at: performance.now() });"
            "}).observe(document.body, { subtree: true, attributes: true, attributeFilter: ['class'], "
            "childList: true })"));
        alicePage->evaluate(QStringLiteral("document.getElementById('camera').click()"));
        QVERIFY(bobPage.waitFor(kRemotePicture, timeoutMs));

        const QString held
            = QStringLiteral("(() => { const t = window.talking; for (let i = 1; i < t.length; ++i)"
                             " if (t[i - 1].on && !t[i].on) return t[i].at - t[i - 1].at; return 0; })()");
        QVERIFY2(bobPage.waitFor(held + QStringLiteral(" > 0"), timeoutMs),
            bobPage.output().right(2000).constData());
        const double highlight = bobPage.evaluate(held).toDouble();
        QVERIFY2(highlight > 2700 && highlight < 3700, qPrintable(QString::number(highlight)));

        // Full screen and back.
        bobPage.evaluate(QStringLiteral("document.querySelector('.tile[data-kind=subscribed]').click()"));
        QVERIFY(bobPage
                    .evaluate(QStringLiteral(
                        "!document.getElementById('fullscreen').hidden"
                        " && !!document.querySelector('#fullscreen .tile[data-kind=subscribed]')"))
                    .toBool());
        bobPage.evaluate(
            QStringLiteral("document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }))"));
        QVERIFY(
            bobPage
                .evaluate(QStringLiteral("document.getElementById('fullscreen').hidden"
                                         " && !!document.querySelector('#grid .tile[data-kind=subscribed]')"))
                .toBool());

        // The call is muted: Bob's own tiles say so once the client tells his page.
        bobPage.evaluate(QStringLiteral("document.getElementById('camera').click()"));
        QVERIFY(bobPage.waitFor(
            QStringLiteral("!!document.querySelector('.tile[data-kind=camera] video')"), timeoutMs));
        const QString muteShown = QStringLiteral(
            "getComputedStyle(document.querySelector('.tile[data-kind=camera] .mute')).display !== 'none'");
        QVERIFY(!bobPage.evaluate(muteShown).toBool());
        bob.command("mute");
        QVERIFY(bobPage.waitFor(muteShown, timeoutMs));

        // Alice shares her screen: her own share is a small preview, Bob sees it large.
        alicePage->evaluate(QStringLiteral("document.getElementById('share').click()"));
        if (!alicePage->waitFor(QStringLiteral("!!document.querySelector('#screenPreview .tile')"), 20000))
            QSKIP("this browser offers no screen to share without a screen");
        QCOMPARE(
            alicePage->evaluate(QStringLiteral("document.querySelector('#screenPreview .label').textContent"))
                .toString(),
            QStringLiteral("Screenshare preview"));
        QVERIFY(
            bobPage.waitFor(QStringLiteral("!!document.querySelector('#screen .tile video')"), timeoutMs));
        // Bob asks to share too: the page asks first; "Cancel" shares nothing, "Yes" shares.
        bobPage.evaluate(QStringLiteral("document.getElementById('share').click()"));
        QVERIFY(
            bobPage.evaluate(QStringLiteral("!document.getElementById('replaceDialog').hidden")).toBool());
        QCOMPARE(bobPage.evaluate(QStringLiteral("document.querySelector('#replaceDialog p').textContent"))
                     .toString(),
            QStringLiteral(
                "Someone else is sharing their screen. Do you really want to replace the screenshare?"));
        bobPage.evaluate(QStringLiteral("document.getElementById('replaceCancel').click()"));
        QVERIFY(bobPage.evaluate(QStringLiteral("document.getElementById('replaceDialog').hidden")).toBool());
        QVERIFY(
            !bobPage.evaluate(QStringLiteral("!!document.querySelector('#screenPreview .tile')")).toBool());
        bobPage.evaluate(QStringLiteral("document.getElementById('share').click()"));
        bobPage.evaluate(QStringLiteral("document.getElementById('replaceYes').click()"));
        QVERIFY(
            bobPage.waitFor(QStringLiteral("!!document.querySelector('#screenPreview .tile')"), timeoutMs));
        // Alice's client ends her share for Bob's.
        QVERIFY(
            alicePage->waitFor(QStringLiteral("!document.querySelector('#screenPreview .tile')"), timeoutMs));

        // Alice's browser goes away without a word: Bob's page drops her streams with their
        // connections.
        alicePage.reset();
        QVERIFY2(bobPage.waitFor(
                     QStringLiteral("!document.querySelector('.tile[data-kind=subscribed]')"), timeoutMs),
            bobPage.output().right(2000).constData());
        m_sim->area<pbxsim::MediaArea>()->setTalkingInterval(2000);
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
