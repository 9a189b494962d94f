// The video windows of the built client, seen from outside: two clients (Alice and Bob, each with a
// user directory of their own) on one X server (Xvfb, 1920x1080, no window manager) against the PBX
// simulator on 127.0.0.198 (pbx198.quvera.test), which the test drives. Buttons of the main window
// are found by a user script (ButtonProbe.qml) and clicked with xdotool; the pages in the web views
// are reached through the web engine's remote debugging port, and seen on screen with ImageMagick's
// import. The web views get Chromium's fake camera.
#include "PbxSimulator.h"
#include "areas/CallArea.h"
#include "areas/ContactArea.h"
#include "areas/MediaArea.h"
#include "support/HeadlessBrowser.h"
#include "support/Sqlite3.h"
#include "support/VideoClient.h"
#include "support/XServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using qv::proto::message::ClientMessage;
using testsupport::HeadlessBrowser;

using namespace videoclient;

namespace {

constexpr int hostNumber = 198;
const QString clientPath = QStringLiteral(QV_CLIENT_PATH);
const QString storeCredentials = QStringLiteral(QV_SOURCE_DIR "/scripts/store-credentials.sh");
const QString probeScript = QStringLiteral(QV_SOURCE_DIR "/tests/ui/webview/ButtonProbe.qml");
constexpr quint64 callId = 8801;

// The page shows a subscribed camera whose picture has arrived.
const QString kRemotePicture
    = QStringLiteral("[...document.querySelectorAll('.tile[data-kind=subscribed] video')]"
                     ".some((v) => v.videoWidth > 0 && v.getVideoPlaybackQuality().totalVideoFrames > 0)");
const QString kChannelReady = QStringLiteral("document.body.dataset.channel === 'ready'");
// The page shows its own camera going out.
const QString kOwnPicture
    = QStringLiteral("[...document.querySelectorAll('.tile[data-kind=camera] video')]"
                     ".some((v) => v.videoWidth > 0 && v.getVideoPlaybackQuality().totalVideoFrames > 0)");
const QString kToast = QStringLiteral("document.getElementById('toast').textContent");
// What the page sends beside what the camera gives, both scaled to 320x240: their mean difference
// per colour channel, and the mean difference of neighbouring pixels in each (sharpness); for a
// picture's name also the difference to that picture, scaled to cover the frame as the page does.
// Sharpness is measured in the top eighth of the frame.
const QString kSentFrame = QStringLiteral(R"js((async (picture) => {
    const W = 320;
    const H = 240;
    const grab = (source, cover) => {
        const canvas = document.createElement('canvas');
        canvas.width = W;
        canvas.height = H;
        const context = canvas.getContext('2d');
        const width = source.videoWidth || source.width;
        const height = source.videoHeight || source.height;
        const scale = cover ? Math.max(W / width, H / height) : 0;
        if (cover)
            context.drawImage(source, (W - width * scale) / 2, (H - height * scale) / 2, width * scale, height * scale);
        else
            context.drawImage(source, 0, 0, W, H);
        return context.getImageData(0, 0, W, H).data;
    };
    const difference = (a, b) => {
        let sum = 0;
        for (let i = 0; i < a.length; i += 4)
            sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
        return sum / (a.length / 4) / 3;
    };
    const sharpness = (a, rows) => {
        let sum = 0;
        for (let i = 4; i < W * rows * 4; i += 4) {
            if ((i / 4) % W !== 0)
                sum += (Math.abs(a[i] - a[i - 4]) + Math.abs(a[i + 1] - a[i - 3]) + Math.abs(a[i + 2] - a[i - 2])) / 3;
        }
        return sum / (rows * (W - 1));
    };
    const raw = await navigator.mediaDevices.getUserMedia({ audio: false, video: true });
    const video = document.createElement('video');
    video.muted = true;
    video.srcObject = raw;
    await video.play();
    await new Promise((resolve) => setTimeout(resolve, 500));
    const camera = grab(video, false);
    raw.getTracks().forEach((track) => track.stop());
    const sent = grab(document.querySelector('.tile[data-kind=camera] video'), false);
    // The fake camera writes its frame count in the top eighth, away from the shape that the
    // segmentation may take for a person.
    const result = { toCamera: difference(sent, camera), sharpness: sharpness(sent, H / 8),
        cameraSharpness: sharpness(camera, H / 8) };
    if (picture) {
        const image = new Image();
        image.src = '/assets/' + picture + '-1920x1080.jpg';
        await image.decode();
        result.toPicture = difference(sent, grab(image, true));
    }
    return JSON.stringify(result);
}))js");
const QRegularExpression kVideoPage(QStringLiteral("^http://127\\.0\\.0\\.1:\\d+/index\\.html\\?wsport="));

} // namespace

class TestVideoWindowsX11 : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::XServer> m_x;
    std::unique_ptr<pbxsim::PbxSimulator> m_sim;
    QTemporaryDir m_shots;
    QUrl m_doorbellUrl;

    static QString screenshotDir()
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        return dir.isEmpty() ? QString() : dir;
    }

    // A picture of one window; kept where QV_SCREENSHOT_DIR names a folder.
    QString screenshot(const QString& window, const QString& name)
    {
        const QString dir = screenshotDir().isEmpty() ? m_shots.path() : screenshotDir();
        const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
        QProcess::execute(QStringLiteral("import"), { QStringLiteral("-window"), window, path });
        return path;
    }

    QString newUserDir(QTemporaryDir& dir, const User& user)
    {
        return videoclient::newUserDir(m_sim.get(), dir, user, storeCredentials);
    }

    int connectionOf(const User& user) const { return videoclient::connectionOf(m_sim.get(), user); }

    // The two users' clients hold one connected call of the same id, as the PBX names one call
    // for both; when either side hangs up, the other's ends too.
    void connectCall(int aliceConnection, int bobConnection)
    {
        connectInternal(aliceConnection, callId, bob);
        connectInternal(bobConnection, callId, alice);
    }

    void connectInternal(int connection, quint64 id, const User& from)
    {
        videoclient::connectInternal(m_sim.get(), connection, id, from);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
            QSKIP("Xvfb, xdotool and ImageMagick's import are needed");
        m_x = std::make_unique<testsupport::XServer>(QStringLiteral("1920x1080x24"));
        QVERIFY(!m_x->display().isEmpty());
        qputenv("DISPLAY", m_x->display().toLocal8Bit());

        m_sim = std::make_unique<pbxsim::PbxSimulator>();
        addUsers(m_sim.get());
        QVERIFY2(m_sim->startTestHost(hostNumber), qPrintable(m_sim->errorString()));
        // Alice's front door: an intercom whose live view the simulator serves over HTTPS.
        const QByteArray live
            = "<!DOCTYPE html><html><body style=\"margin:0;background:#123\">"
              "<h1 id=\"door\" style=\"color:#fff;font:48px sans-serif\">Front door</h1></body></html>";
        m_doorbellUrl = m_sim->servePage(live, QStringLiteral("front-door-live.html"));
        qv::proto::contact::Contact door;
        door.set_name("contacts/doorbell-1");
        door.mutable_display_name()->set_value("Front door");
        door.mutable_doorbellcontact()->mutable_extension()->set_value("900");
        door.mutable_doorbellcontact()->mutable_video_url()->set_value(
            m_doorbellUrl.toString().toStdString());
        m_sim->area<pbxsim::ContactArea>()->setContact(door);
        // A hang-up on one side ends the other side's call.
        auto* calls = m_sim->area<pbxsim::CallArea>();
        calls->addCallWatch(
            [this, calls](int connection, const pbxsim::CallArea::Call& call, const QString& type) {
                if (call.id != callId || type != QLatin1String("hangup"))
                    return;
                const int other = connection == connectionOf(alice) ? connectionOf(bob) : connectionOf(alice);
                QTimer::singleShot(0, m_sim.get(), [calls, other] { calls->hangupFarEnd(other, callId); });
            });
    }

    void cleanupTestCase()
    {
        m_sim.reset();
        m_x.reset();
    }

    // Alice and Bob in a call: each opens the video from the call row's video button and starts the
    // camera; each page shows the other's camera. Alice ends the call from her page: both windows
    // close.
    void twoClientsSeeEachOther()
    {
        QTemporaryDir aliceDir;
        QTemporaryDir bobDir;
        const QString alicePath = newUserDir(aliceDir, alice);
        const QString bobPath = newUserDir(bobDir, bob);
        QVERIFY(!alicePath.isEmpty() && !bobPath.isEmpty());
        Client aliceClient(clientPath, alicePath, probeScript, freePort());
        Client bobClient(clientPath, bobPath, probeScript, freePort());
        QVERIFY2(aliceClient.online(), aliceClient.tail().constData());
        QVERIFY2(bobClient.online(), bobClient.tail().constData());
        QTRY_VERIFY_WITH_TIMEOUT(connectionOf(alice) >= 0 && connectionOf(bob) >= 0, Ceiling);
        // Each knows the other by the extension the call comes from.
        QVERIFY2(aliceClient.logged("Probe: users/user-1 known 101"), aliceClient.tail().constData());
        QVERIFY2(bobClient.logged("Probe: users/user-7 known 107"), bobClient.tail().constData());
        connectCall(connectionOf(alice), connectionOf(bob));

        for (Client* client : { &aliceClient, &bobClient }) {
            const QRect window = client == &aliceClient ? alice.mainWindow : bob.mainWindow;
            // The call view shows the connected call with its video button.
            if (!client->waitForButton("videoButton"))
                screenshot(QStringLiteral("root"), QStringLiteral("no-video-button"));
            QVERIFY2(client->waitForButton("videoButton"), client->tail().constData());
            QVERIFY(client->click("videoButton", window));
        }
        HeadlessBrowser alicePage;
        HeadlessBrowser bobPage;
        QVERIFY2(alicePage.attach(aliceClient.devToolsPort(), kVideoPage, Ceiling),
            qPrintable(alicePage.errorString() + QString::fromUtf8(aliceClient.tail())));
        QVERIFY2(bobPage.attach(bobClient.devToolsPort(), kVideoPage, Ceiling),
            qPrintable(bobPage.errorString() + QString::fromUtf8(bobClient.tail())));
        QVERIFY2(alicePage.waitFor(kChannelReady, Ceiling), aliceClient.tail().constData());
        QVERIFY2(bobPage.waitFor(kChannelReady, Ceiling), bobClient.tail().constData());
        // The windows with the title the client gives them, where the settings put them.
        const QStringList windows = windowsNamed(QStringLiteral("quvera Video Conference"));
        QCOMPARE(windows.size(), 2);

        for (HeadlessBrowser* page : { &alicePage, &bobPage })
            page->evaluate(QStringLiteral("document.getElementById('camera').click()"));
        QVERIFY2(alicePage.waitFor(kRemotePicture, Ceiling), aliceClient.tail().constData());
        QVERIFY2(bobPage.waitFor(kRemotePicture, Ceiling), bobClient.tail().constData());
        // Without a background chosen the camera goes out as it is: no segmentation runs.
        QVERIFY(!alicePage.evaluate(QStringLiteral("document.body.dataset.background")).isString());
        // The page's own log lines reach the client's log under the page's name.
        QVERIFY2(aliceClient.logged("[vidora] [ClientSocket] [ClientSocket] web channel ready"),
            aliceClient.tail().constData());

        // The tiles: each participant's camera, no audio tile beside it.
        const QString tiles
            = QStringLiteral("[...document.querySelectorAll('#grid .tile')].map((t) => t.dataset.kind + ' ' "
                             "+ t.dataset.participant).sort().join(', ')");
        QTRY_COMPARE_WITH_TIMEOUT(alicePage.evaluate(tiles).toString(),
            QStringLiteral("camera users/user-7, subscribed users/user-1"), Ceiling);
        QTRY_COMPARE_WITH_TIMEOUT(bobPage.evaluate(tiles).toString(),
            QStringLiteral("camera users/user-1, subscribed users/user-7"), Ceiling);
        // What each window shows on the screen: the other's camera and the own one.
        QTest::qWait(1500);
        for (const QString& window : windows) {
            const QRect at = geometryOf(window);
            const QString name
                = at.x() < 900 ? QStringLiteral("video-window-alice") : QStringLiteral("video-window-bob");
            QCOMPARE(at.topLeft(), at.x() < 900 ? alice.videoWindow.topLeft() : bob.videoWindow.topLeft());
            // The pointer on the window brings its toolbar back.
            for (int step = 0; step < 3; ++step) {
                xdotool({ QStringLiteral("mousemove"), QString::number(at.center().x() + 20 * step),
                    QString::number(at.bottom() - 40) });
                QTest::qWait(100);
            }
            QTest::qWait(700);
            const QString shot = screenshot(window, name);
            QVERIFY2(colours(shot) >= 200, qPrintable(shot));
        }
        if (!screenshotDir().isEmpty())
            QProcess::execute(QStringLiteral("import"),
                { QStringLiteral("-window"), QStringLiteral("root"),
                    QDir(screenshotDir()).filePath(QStringLiteral("video-screen.png")) });

        alicePage.evaluate(QStringLiteral("document.getElementById('hangup').click()"));
        QTRY_VERIFY_WITH_TIMEOUT(alicePage.pageClosed() && bobPage.pageClosed(), Ceiling);
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(QStringLiteral("quvera Video Conference")).isEmpty(), Ceiling);
    }

    // Alice's call from Bob: the call row's video button opens the video window, whose page the
    // test reaches once its web channel is ready. The page of an earlier window, closed with its
    // call, is not taken for it.
    bool openVideo(Client& client, quint64 id, HeadlessBrowser& page, const QString& earlierPage = QString())
    {
        const qsizetype from = client.size();
        connectInternal(connectionOf(alice), id, bob);
        if (!client.logged("Probe: videoButton at", Ceiling, from)
            || !client.click("videoButton", alice.mainWindow))
            return false;
        const QString other = earlierPage.isEmpty() ? QString()
                                                    : QStringLiteral("(?!")
                + QRegularExpression::escape(QUrl(earlierPage).authority()) + QLatin1Char(')');
        const QRegularExpression address(QStringLiteral("^http://") + other
            + QStringLiteral("127\\.0\\.0\\.1:\\d+/index\\.html\\?wsport="));
        return page.attach(client.devToolsPort(), address, Ceiling) && page.waitFor(kChannelReady, Ceiling);
    }

    // The call ends: its window closes and the call row with its video button goes.
    void endCall(Client& client, quint64 id, HeadlessBrowser& page)
    {
        const qsizetype from = client.size();
        m_sim->area<pbxsim::CallArea>()->hangupFarEnd(connectionOf(alice), id);
        QTRY_VERIFY_WITH_TIMEOUT(page.pageClosed(), Ceiling);
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(QStringLiteral("quvera Video Conference")).isEmpty(), Ceiling);
        QVERIFY2(client.logged("Probe: videoButton gone", Ceiling, from), client.tail().constData());
    }

    // The camera the first video window used is the stored choice; every window's page has an
    // origin of its own (a new port), where camera ids differ: the second window's page does not
    // know the stored id and starts the camera it has.
    void cameraInASecondWindow()
    {
        QTemporaryDir dir;
        const QString path = newUserDir(dir, alice);
        QVERIFY(!path.isEmpty());
        Client client(clientPath, path, probeScript, freePort());
        QVERIFY2(client.online(), client.tail().constData());
        QTRY_VERIFY_WITH_TIMEOUT(connectionOf(alice) >= 0, Ceiling);
        QVERIFY2(client.logged("Probe: users/user-1 known 101"), client.tail().constData());
        const auto storedCamera = [&path] {
            return testsupport::sqlite3(path + QStringLiteral("/client.db"),
                QStringLiteral("SELECT value FROM settings WHERE key = 'default~cameraId';"))
                .value(0);
        };

        QString firstPage;
        for (int window = 0; window < 2; ++window) {
            const quint64 id = callId + 10 + quint64(window);
            HeadlessBrowser page;
            QVERIFY2(openVideo(client, id, page, firstPage),
                qPrintable(page.errorString() + QString::fromUtf8(client.tail())));
            page.evaluate(QStringLiteral("document.getElementById('camera').click()"));
            QVERIFY2(page.waitFor(kOwnPicture, Ceiling),
                qPrintable(page.evaluate(kToast).toString() + QString::fromUtf8(client.tail())));
            QCOMPARE(page.evaluate(kToast).toString(), QString());
            if (window == 0) {
                firstPage = page.pageUrl();
                QTRY_VERIFY_WITH_TIMEOUT(!storedCamera().isEmpty(), Ceiling);
            }
            endCall(client, id, page);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The background chosen in Settings > Video goes out behind the camera picture, in the
    // window's web view on Qt Quick's software renderer (no WebGL there): the fake camera shows no
    // person, so what is sent is mostly the background: the camera blurred (far less sharp than
    // the camera), or the picture (nearer to it than to the camera). Without the segmentation's
    // model the page says so and the camera goes out as it is.
    void backgroundInTheWindow_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("modelMissing");
        QTest::newRow("blur") << QStringLiteral("blur") << false;
        QTest::newRow("built-in picture") << QStringLiteral("beach") << false;
        QTest::newRow("model missing") << QStringLiteral("blur") << true;
    }

    void backgroundInTheWindow()
    {
        QFETCH(QString, background);
        QFETCH(bool, modelMissing);
        QTemporaryDir dir;
        const QString path = newUserDir(dir, alice);
        QVERIFY(!path.isEmpty());
        bool ok = false;
        testsupport::sqlite3(path + QStringLiteral("/client.db"),
            QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES ('video~background', '%1');")
                .arg(background),
            &ok);
        QVERIFY(ok);
        Client client(clientPath, path, probeScript, freePort());
        QVERIFY2(client.online(), client.tail().constData());
        QTRY_VERIFY_WITH_TIMEOUT(connectionOf(alice) >= 0, Ceiling);
        QVERIFY2(client.logged("Probe: users/user-1 known 101"), client.tail().constData());
        const quint64 id = callId + 20;
        HeadlessBrowser page;
        QVERIFY2(
            openVideo(client, id, page), qPrintable(page.errorString() + QString::fromUtf8(client.tail())));
        if (modelMissing)
            QVERIFY(page.blockUrls({ QStringLiteral("*selfie_segmentation*") }));
        page.evaluate(QStringLiteral("document.getElementById('camera').click()"));
        QVERIFY2(page.waitFor(kOwnPicture, Ceiling), qPrintable(page.evaluate(kToast).toString()));
        const QString name = QStringLiteral("video-background-")
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));

        if (modelMissing) {
            QVERIFY2(page.waitFor(QStringLiteral("document.body.dataset.backgroundFailed === '1'"), Ceiling),
                client.tail().constData());
            QCOMPARE(page.evaluate(kToast).toString(),
                QStringLiteral(
                    "An error occurred: The background could not be applied; the camera picture goes "
                    "out without it"));
            QVERIFY(page.evaluate(QStringLiteral("!document.getElementById('toast').hidden")).toBool());
            screenshot(windowsNamed(QStringLiteral("quvera Video Conference")).value(0), name);
            QVERIFY(page.waitFor(kOwnPicture, Ceiling));
        } else {
            QVERIFY2(page.waitFor(QStringLiteral("document.body.dataset.background === '%1'").arg(background),
                         Ceiling),
                qPrintable(page.evaluate(kToast).toString() + QString::fromUtf8(client.tail())));
            // What the user sees, the toolbar brought back by the pointer on the window.
            for (int step = 0; step < 3; ++step) {
                xdotool({ QStringLiteral("mousemove"),
                    QString::number(alice.videoWindow.center().x() + 20 * step),
                    QString::number(alice.videoWindow.bottom() - 40) });
                QTest::qWait(100);
            }
            screenshot(windowsNamed(QStringLiteral("quvera Video Conference")).value(0), name);
            const QString segmentation
                = page.evaluate(QStringLiteral("document.body.dataset.segmentation")).toString();
            const QJsonObject frame = QJsonDocument::fromJson(
                page.evaluate(kSentFrame
                            + QStringLiteral("(%1)").arg(background == QLatin1String("blur")
                                    ? QStringLiteral("''")
                                    : QLatin1Char('\'') + background + QLatin1Char('\'')),
                        Ceiling)
                    .toString()
                    .toUtf8())
                                          .object();
            const QByteArray figures
                = QJsonDocument(frame).toJson(QJsonDocument::Compact) + " by " + segmentation.toUtf8();
            QVERIFY2(frame.contains(QLatin1String("sharpness")), qPrintable(page.errorString()));
            if (background == QLatin1String("blur"))
                QVERIFY2(frame.value(QLatin1String("sharpness")).toDouble()
                        < 0.5 * frame.value(QLatin1String("cameraSharpness")).toDouble(),
                    figures.constData());
            else
                QVERIFY2(frame.value(QLatin1String("toPicture")).toDouble()
                        < 0.5 * frame.value(QLatin1String("toCamera")).toDouble(),
                    figures.constData());
            QCOMPARE(page.evaluate(kToast).toString(), QString());
            qInfo("%s: %s", name.toUtf8().constData(), figures.constData());
        }
        endCall(client, id, page);
    }

    // The front door rings: the call view's "Open video" opens the intercom's live view in a window
    // of its own, over HTTPS with the simulator's certificate; the end of the intercom's call
    // closes it.
    void doorbellVideoFromTheCallView()
    {
        QTemporaryDir dir;
        const QString path = newUserDir(dir, alice);
        QVERIFY(!path.isEmpty());
        Client client(clientPath, path, probeScript, freePort());
        QVERIFY2(client.online(), client.tail().constData());
        QTRY_VERIFY_WITH_TIMEOUT(connectionOf(alice) >= 0, Ceiling);
        // The intercom is known by its extension once the roster has it.
        QVERIFY2(client.logged("Probe: telephony/doorbell-1 known 900"), client.tail().constData());
        const quint64 ringing = m_sim->area<pbxsim::CallArea>()->ringIn(connectionOf(alice),
            { QStringLiteral("desk") }, QStringLiteral("Front door"), QStringLiteral("900"), true);
        if (!client.waitForButton("openVideoButton"))
            screenshot(QStringLiteral("root"), QStringLiteral("no-open-video-button"));
        QVERIFY2(client.waitForButton("openVideoButton"), client.tail().constData());
        if (!screenshotDir().isEmpty())
            QProcess::execute(QStringLiteral("import"),
                { QStringLiteral("-window"), QStringLiteral("root"),
                    QDir(screenshotDir()).filePath(QStringLiteral("doorbell-call-view.png")) });
        QVERIFY(client.click("openVideoButton", alice.mainWindow));

        HeadlessBrowser door;
        QVERIFY2(
            door.attach(client.devToolsPort(),
                QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(m_doorbellUrl.toString())),
                Ceiling),
            qPrintable(door.errorString() + QString::fromUtf8(client.tail())));
        QVERIFY2(door.waitFor(QStringLiteral("document.getElementById('door') !== null"), Ceiling),
            qPrintable(door.evaluate(QStringLiteral("location.href")).toString()));
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(QStringLiteral("quvera Doorbell Video")).size(), 1, Ceiling);
        const QString window = windowsNamed(QStringLiteral("quvera Doorbell Video")).constFirst();
        QCOMPARE(geometryOf(window).topLeft(), alice.videoWindow.topLeft());
        QVERIFY(colours(screenshot(window, QStringLiteral("doorbell-window"))) >= 2);

        m_sim->area<pbxsim::CallArea>()->hangupFarEnd(connectionOf(alice), ringing);
        QTRY_VERIFY_WITH_TIMEOUT(door.pageClosed(), Ceiling);
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(QStringLiteral("quvera Doorbell Video")).isEmpty(), Ceiling);
    }

    // With the browser chosen for the video (QV_VIDORA_EXTERNAL), the call row's video button hands
    // the page's address to the desktop's browser (a stand-in xdg-open that notes it): headless
    // chromium loads the page from the running client, connects, gets the call's information and
    // shows its fake camera.
    void pageInTheBrowser()
    {
        if (HeadlessBrowser::executable().isEmpty())
            QSKIP("chromium is not installed");
        QTemporaryDir dir;
        const QString path = newUserDir(dir, alice);
        QVERIFY(!path.isEmpty());
        QTemporaryDir bin;
        const QString opened = bin.filePath(QStringLiteral("opened.txt"));
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + opened.toLocal8Bit() + "\"\n");
        script.close();
        QVERIFY(
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QV_VIDORA_EXTERNAL"), QString());
        extra.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        extra.insert(QStringLiteral("BROWSER"), QString());
        Client client(clientPath, path, probeScript, freePort(), extra);
        QVERIFY2(client.online(), client.tail().constData());
        QTRY_VERIFY_WITH_TIMEOUT(connectionOf(alice) >= 0, Ceiling);
        QVERIFY2(client.logged("Probe: users/user-1 known 101"), client.tail().constData());
        auto* calls = m_sim->area<pbxsim::CallArea>();
        connectInternal(connectionOf(alice), callId + 1, bob);
        QVERIFY2(client.waitForButton("videoButton"), client.tail().constData());
        QVERIFY(client.click("videoButton", alice.mainWindow));

        QString url;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile file(opened);
                url = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed()
                                                     : QString();
                return kVideoPage.match(url).hasMatch();
            }(),
            Ceiling);
        HeadlessBrowser page;
        QVERIFY2(page.open(QUrl(url)), qPrintable(page.errorString()));
        QVERIFY2(page.waitFor(kChannelReady, Ceiling), page.output().right(2000).constData());
        QVERIFY(page.waitFor(
            QStringLiteral("document.getElementById('callName').textContent === 'Bob Example'"), Ceiling));
        page.evaluate(QStringLiteral("document.getElementById('camera').click()"));
        QVERIFY(page.waitFor(QStringLiteral("[...document.querySelectorAll('.tile[data-kind=camera] video')]"
                                            ".some((v) => v.videoWidth > 0)"),
            Ceiling));
        // The page's own publication went to the PBX through the client.
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_sim->area<pbxsim::MediaArea>()->requests(ClientMessage::kOfferEvent).isEmpty(), Ceiling);
        const QString dirForShots = screenshotDir().isEmpty() ? m_shots.path() : screenshotDir();
        QVERIFY(page.screenshot(QDir(dirForShots).filePath(QStringLiteral("video-page-chromium.png"))));
        calls->hangupFarEnd(connectionOf(alice), callId + 1);
    }
};

QTEST_GUILESS_MAIN(TestVideoWindowsX11)
#include "tst_videowindowsx11.moc"
