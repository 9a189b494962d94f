// The video page's side of the client: its local HTTP and WebSocket servers, the page protocol
// with its web channel, and the media of a call between the page and the simulator. A scripted
// page (a WebSocket speaking the page protocol) stands in for the web view.
#include "../connection/ConnectionFixture.h"
#include "areas/MediaArea.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/MediaStream.h"
#include "service/call/PhonecallService.h"
#include "service/video/MediaStreamService.h"
#include "service/video/VidoraService.h"
#include "support/VideoPage.h"
#include "ui/main/MainFormController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/video/VideoFormController.h"
#include "vidora.pb.h"

#include <QCommandLineParser>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

#include <functional>

using data::MediaStreamPtr;
using data::call::Phonecall;
using data::call::PhonecallPtr;
using data::ui::MediaStream;
using qv::proto::message::ClientMessage;
using qv::proto::webrtcview::ClientToVidora;
using qv::proto::webrtcview::VidoraToClient;

namespace {

constexpr int hostNumber = 241;
const QString kCallParent = QStringLiteral("phonecalls/phonecall-7/media");
const QByteArray kBackground = QByteArrayLiteral("\xff\xd8 a custom background");

using Page = testsupport::VideoPage;

// The client's log lines while a test watches them (the simulator's own are not the client's),
// besides their usual way out.
QStringList s_logged;
QtMessageHandler s_previousHandler = nullptr;
void keepLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!QByteArray(context.category ? context.category : "").startsWith("pbxsim"))
        s_logged.append(message);
    s_previousHandler(type, context, message);
}
using testsupport::HttpReply;
using testsupport::rawRequest;

} // namespace

class TestVideo : public QObject
{
    Q_OBJECT

public:
    // The desktop's browser, as the test stands in for it.
    Q_INVOKABLE void openInBrowser(const QUrl& url) { m_openedInBrowser.append(url); }

private:
    QList<QUrl> m_openedInBrowser;

    std::unique_ptr<ConnectionFixture> f;
    QTemporaryDir m_resources;
    service::VidoraService* m_vidora = nullptr;
    ui::MainFormController* m_mainForm = nullptr;
    ui::VideoFormController* m_videoForm = nullptr;
    ui::mediastream::MediaStreamController* m_streams = nullptr;
    pbxsim::MediaArea* m_area = nullptr;
    PhonecallPtr m_call;
    std::unique_ptr<Page> m_page;

    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_vidora->httpPort()); }
    QString pagePath() const { return QStringLiteral("/socket/") + m_vidora->pageToken(); }

    // A call in the list, connected, the only one: the active call.
    void startCall()
    {
        m_call = PhonecallPtr(new Phonecall);
        m_call->initializeId(7);
        m_call->setInternal(true);
        m_call->setState(Phonecall::Busy);
        f->account()->calls()->addNewCall(m_call);
    }

    // Opens the view of the active call and connects a page to it.
    bool openPage()
    {
        QSignalSpy ready(m_vidora, &service::VidoraService::vidoraReady);
        Q_EMIT m_videoForm->showVidora();
        if (m_vidora->wsPort() == 0)
            return false;
        m_page = std::make_unique<Page>(origin());
        m_page->open(m_vidora->wsPort(), pagePath());
        // Both ends: the client flushed to the page, and the page saw its socket open.
        return QTest::qWaitFor(
            [this, &ready] {
                return ready.count() > 0 && m_page->socket.state() == QAbstractSocket::ConnectedState;
            },
            5000);
    }

    // What the client sent the simulator of one kind, after the marker that all of it arrived.
    QList<ClientMessage> sent(ClientMessage::MsgCase kind)
    {
        if (!f->roundTrip())
            return {};
        return m_area->requests(kind);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QDir root(m_resources.path());
        root.mkpath(QStringLiteral("vidora/assets"));
        const auto write = [&root](const QString& path, const QByteArray& content) {
            QFile file(root.filePath(path));
            return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        };
        QVERIFY(write(QStringLiteral("vidora/index.html"), "<html>page</html>"));
        QVERIFY(write(QStringLiteral("vidora/app.js"), "var page = 1;"));
        QVERIFY(write(QStringLiteral("vidora/assets/logo.svg"), "<svg/>"));
        QVERIFY(write(QStringLiteral("secret.txt"), "not for pages"));
        qApp->setProperty("RESOURCE_PATH", m_resources.path());

        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::PhonecallService, 100);
        m_vidora = f->add(new service::VidoraService, 100);
        f->add(new service::MediaStreamService, 100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<pbxsim::MediaArea>();
        QVERIFY(m_area);
        qv::proto::rtc::IceServer turn;
        turn.set_url("turn:127.0.0.1:3478");
        turn.mutable_username()->set_value("turn-user");
        turn.mutable_credential()->set_value("turn-secret");
        m_area->setIceServers({ turn });
        f->start();
        // The controllers as the running client has them, after the services they use.
        m_mainForm = new ui::MainFormController;
        f->registry.add(m_mainForm);
        m_mainForm->setRegistry(&f->registry);
        m_videoForm = new ui::VideoFormController;
        f->registry.add(m_videoForm);
        m_videoForm->setRegistry(&f->registry);
        m_streams = new ui::mediastream::MediaStreamController;
        f->registry.add(m_streams);
        m_streams->setRegistry(&f->registry);
        m_videoForm->initController();
        m_streams->initController();
        QVERIFY(f->goOnline());
        f->account()->environment()->setVideoAvailable(true);
        f->registry.get<service::SettingsStore>()->setByteArray(
            QStringLiteral("video~customBackground"), kBackground);
    }

    void init()
    {
        m_area->clearRecord();
        m_area->setRefuseCreate(false);
        startCall();
        QVERIFY(openPage());
    }

    void cleanup()
    {
        f->account()->calls()->clear();
        QTRY_VERIFY(m_page->closed);
        m_page.reset();
        m_call.reset();
    }

    // A service with options of its own, as the command line gives them.
    std::unique_ptr<service::VidoraService> withOptions(const QStringList& options)
    {
        QCommandLineParser* parser = service::SettingsStore::cmdLineParser();
        parser->parse(QStringList { QStringLiteral("quveraClient") } + options);
        auto other = std::make_unique<service::VidoraService>();
        other->setRegistry(&f->registry);
        other->init();
        parser->parse({ QStringLiteral("quveraClient") });
        return other;
    }

    // On a remote desktop the view is refused: no servers, no page.
    void remoteDesktop()
    {
        service::VidoraService other;
        other.setRegistry(&f->registry);
        other.init();
        QSignalSpy shown(&other, &service::VidoraService::showView);
        f->account()->environment()->setIsRdpMode(true);
        QTest::ignoreMessage(QtInfoMsg, "RDP Mode is active. Will not start vidora services");
        other.onShowVidora();
        f->account()->environment()->setIsRdpMode(false);
        f->account()->environment()->setVideoAvailable(true);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(other.wsPort(), quint16(0));
        QCOMPARE(other.httpPort(), quint16(0));
    }

    // A custom page address is opened unchanged; its servers listen on the page's own default ports
    // unless the options name others (a port that is no number counts as none).
    void customUrl_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("wsPort"); // 0: the one the options name
        QTest::addColumn<int>("httpPort"); // likewise
        const QString url = QStringLiteral("http://127.0.0.1:5173/vidora/");
        QTest::newRow("defaults") << QStringList { QStringLiteral("--vidoraUrl"), url } << 17887 << 3025;
        QTest::newRow("ports given, HTTP port no number") << QStringList { QStringLiteral("--vidoraUrl"), url,
            QStringLiteral("--vidoraWsPort"), QStringLiteral("<free>"), QStringLiteral("--vidoraHttpPort"),
            QStringLiteral("web") } << 0 << 3025;
    }

    void customUrl()
    {
        QFETCH(QStringList, options);
        QFETCH(int, wsPort);
        QFETCH(int, httpPort);
        int freePort = 0;
        for (QString& option : options) {
            if (option == QLatin1String("<free>")) {
                QTcpServer probe;
                QVERIFY(probe.listen(QHostAddress::LocalHost));
                freePort = probe.serverPort();
                option = QString::number(freePort);
            }
        }
        const auto other = withOptions(options);
        QSignalSpy shown(other.get(), &service::VidoraService::showView);
        other->onShowVidora();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toString(), QStringLiteral("http://127.0.0.1:5173/vidora/"));
        QVERIFY(other->pageToken().isEmpty());
        QCOMPARE(int(other->wsPort()), wsPort ? wsPort : freePort);
        QCOMPARE(int(other->httpPort()), httpPort ? httpPort : freePort);
        other->closeServers();
    }

    // With the browser chosen, the servers start at once and stay; every opening of the view hands
    // the page's address to the desktop's browser (the desktop's handler for http, here the test).
    void externalBrowser()
    {
        m_openedInBrowser.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openInBrowser");
        const auto other = withOptions({ QStringLiteral("--vidoraExternal") });
        QVERIFY(other->external());
        QVERIFY(other->wsPort() != 0 && other->httpPort() != 0);
        QSignalSpy shown(other.get(), &service::VidoraService::showView);
        other->onShowVidora();
        other->onShowVidora();
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(m_openedInBrowser, QList<QUrl>({ QUrl(other->url()), QUrl(other->url()) }));
        QCOMPARE(QUrl(other->url()).port(), int(other->httpPort()));
        QCOMPARE(shown.count(), 0);
        // Closing only tells the view: the servers stay for the life of the program.
        QSignalSpy stopped(other.get(), &service::VidoraService::stopView);
        const quint16 port = other->wsPort();
        other->closeServers();
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(other->wsPort(), port);
    }

    // An HTTP port that is taken: a toast says so and no page is opened on port 0.
    void httpPortTaken()
    {
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost));
        service::VidoraService other;
        other.setRegistry(&f->registry);
        other.init();
        other.setConfiguredPorts(0, taken.serverPort());
        const auto toasts = f->registry.get<service::ToastService>();
        QStringList errors;
        const auto listening = connect(toasts.data(), &service::ToastService::error, this,
            [&errors](
                const QLoggingCategory&, const QString& text, const QString& tag) { errors << text << tag; });
        QSignalSpy shown(&other, &service::VidoraService::showView);
        other.onShowVidora();
        disconnect(listening);
        QCOMPARE(errors,
            QStringList(
                { QStringLiteral("Failed to start Vidora HTTP Server on Port: %1").arg(taken.serverPort()),
                    QStringLiteral("vidoraStartFailed") }));
        QCOMPARE(shown.count(), 0);
    }

    // A WebSocket port that is taken: a toast says so and no page is opened on port 0; the next
    // start removes the toast.
    void portTaken()
    {
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost));
        service::VidoraService other;
        other.setRegistry(&f->registry);
        other.init();
        other.setConfiguredPorts(taken.serverPort(), 0);
        const auto toasts = f->registry.get<service::ToastService>();
        QStringList errors;
        const auto listening = connect(toasts.data(), &service::ToastService::error, this,
            [&errors](
                const QLoggingCategory&, const QString& text, const QString& tag) { errors << text << tag; });
        QSignalSpy removed(toasts.data(), &service::ToastService::removeByTag);
        QSignalSpy shown(&other, &service::VidoraService::showView);
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression(QStringLiteral("^Vidora WS server not started")));
        other.onShowVidora();
        disconnect(listening);
        QCOMPARE(errors,
            QStringList(
                { QStringLiteral("Failed to start Vidora WS Server on Port: %1").arg(taken.serverPort()),
                    QStringLiteral("vidoraStartFailed") }));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(shown.count(), 0);
        QVERIFY(!other.wsStarted());
    }

    // The video window's place: restored on the screen at start, an unchanged value changes
    // nothing, and a series of changes is saved once, with all nine values.
    void videoWindowGeometry()
    {
        const QRect area = m_videoForm->activeScreen();
        QVERIFY(!area.isNull());
        QCOMPARE(m_videoForm->width(), 1280);
        QCOMPARE(m_videoForm->height(), 720);
        QVERIFY(area.contains(QPoint(m_videoForm->xPosition() + m_videoForm->width() / 2,
            m_videoForm->yPosition() + m_videoForm->height() / 2)));

        f->account()->environment()->setHasWindowSupport(true);
        const auto settings = f->registry.get<service::SettingsStore>();
        QSignalSpy widthChanged(m_videoForm, &ui::VideoFormController::widthChanged);
        m_videoForm->setWidth(m_videoForm->width());
        QCOMPARE(widthChanged.count(), 0);
        const int x = m_videoForm->xPosition();
        for (int step = 1; step <= 5; ++step)
            m_videoForm->setXPosition(x + step);
        QTRY_COMPARE(settings->getValue(QStringLiteral("videoForm~xPosition")).toInt(), x + 5);
        for (const char* key : { "videoForm~width", "videoForm~height", "videoForm~yPosition",
                 "videoForm~doorbellWidth", "videoForm~doorbellHeight", "videoForm~doorbellXPosition",
                 "videoForm~doorbellYPosition", "videoForm~activeScreen" })
            QVERIFY2(settings->keyExists(QLatin1String(key)), key);
        m_videoForm->setXPosition(x);
    }

    // Both servers on 127.0.0.1 at ports of the system's choice; the page URL names them and the
    // page's token. The queued call information reaches the page first.
    void servers()
    {
        QVERIFY(m_vidora->httpPort() != 0);
        QVERIFY(m_vidora->wsPort() != 0);
        QVERIFY(!m_vidora->pageToken().isEmpty());
        QCOMPARE(m_vidora->url(),
            QStringLiteral("http://127.0.0.1:%1/index.html?wsport=%2&debug=false&token=%3")
                .arg(m_vidora->httpPort())
                .arg(m_vidora->wsPort())
                .arg(m_vidora->pageToken()));
        QVERIFY(m_vidora->wsStarted());
        QVERIFY(m_videoForm->vidoraActive());
        QVERIFY(m_page->waitFor(ClientToVidora::kPhoneCallInfo));
        QCOMPARE(m_page->received.first().msg_case(), ClientToVidora::kPhoneCallInfo);
        QCOMPARE(m_page->received.first().phonecallinfo().ownname(), f->account()->name().toStdString());
        QCOMPARE(m_page->received.first().phonecallinfo().videobackground(), std::string("none"));
    }

    void httpRoutes_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("host"); // "-" for the server's own
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body"); // a part of it
        QTest::newRow("page") << QByteArray("GET") << QByteArray("/index.html") << QByteArray("-") << 200
                              << QByteArray("text/html; charset=utf-8") << QByteArray("page");
        QTest::newRow("post like get") << QByteArray("POST") << QByteArray("/index.html") << QByteArray("-")
                                       << 200 << QByteArray("text/html; charset=utf-8") << QByteArray("page");
        QTest::newRow("script") << QByteArray("GET") << QByteArray("/app.js") << QByteArray("-") << 200
                                << QByteArray("application/javascript") << QByteArray("var page");
        QTest::newRow("other file, no type")
            << QByteArray("GET") << QByteArray("/assets/logo.svg") << QByteArray("-") << 200 << QByteArray()
            << QByteArray("<svg/>");
        QTest::newRow("texts") << QByteArray("GET") << QByteArray("/translations") << QByteArray("-") << 200
                               << QByteArray("application/json; charset=utf-8")
                               << QByteArray("\"endCall\": \"End the call\"");
        QTest::newRow("stored background, no such file")
            << QByteArray("GET") << QByteArray("/assets/custom-1920x1080.jpg") << QByteArray("-") << 200
            << QByteArray("image/jpg") << kBackground;
        QTest::newRow("missing file") << QByteArray("GET") << QByteArray("/nothing.html") << QByteArray("-")
                                      << 400 << QByteArray() << QByteArray();
        QTest::newRow("folder") << QByteArray("GET") << QByteArray("/assets") << QByteArray("-") << 400
                                << QByteArray() << QByteArray();
        QTest::newRow("climbs out") << QByteArray("GET") << QByteArray("/../secret.txt") << QByteArray("-")
                                    << 400 << QByteArray() << QByteArray();
        QTest::newRow("climbs out, encoded") << QByteArray("GET") << QByteArray("/%2e%2e/secret.txt")
                                             << QByteArray("-") << 400 << QByteArray() << QByteArray();
        QTest::newRow("climbs out, encoded slash")
            << QByteArray("GET") << QByteArray("/assets/..%2f..%2fsecret.txt") << QByteArray("-") << 400
            << QByteArray() << QByteArray();
        QTest::newRow("foreign host") << QByteArray("GET") << QByteArray("/index.html")
                                      << QByteArray("evil.example") << 400 << QByteArray() << QByteArray();
        QTest::newRow("no host") << QByteArray("GET") << QByteArray("/index.html") << QByteArray() << 400
                                 << QByteArray() << QByteArray();
    }

    void httpRoutes()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, host);
        QFETCH(int, status);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        const QByteArray own = "127.0.0.1:" + QByteArray::number(m_vidora->httpPort());
        QByteArray request = method + " " + path + " HTTP/1.1\r\n";
        if (!host.isEmpty())
            request += "Host: " + (host == "-" ? own : host) + "\r\n";
        request += "Content-Length: 0\r\n\r\n";
        const HttpReply reply = rawRequest(m_vidora->httpPort(), request);
        QCOMPARE(reply.status, status);
        if (status == 200)
            QCOMPARE(reply.headers.value("content-type"), type);
        QVERIFY2(reply.body.contains(body), reply.body.constData());
        if (status == 200 && path.endsWith(".html"))
            QCOMPARE(reply.headers.value("cache-control"), QByteArray("no-store"));
        if (path == "/translations")
            QCOMPARE(QJsonDocument::fromJson(reply.body).object().size(), 40);
    }

    // Only the page's own origin with the page's token gets a connection; the others are refused
    // and the page that is connected stays the only one.
    void pageConnections_data()
    {
        QTest::addColumn<QString>("origin"); // "-" for the page's own
        QTest::addColumn<QString>("path"); // "-" for the page's own
        QTest::newRow("foreign origin") << QStringLiteral("http://evil.example") << QStringLiteral("-");
        QTest::newRow("no origin") << QString() << QStringLiteral("-");
        QTest::newRow("no token") << QStringLiteral("-") << QStringLiteral("/socket");
        QTest::newRow("wrong token") << QStringLiteral("-") << QStringLiteral("/socket/0123456789abcdef");
        QTest::newRow("second page") << QStringLiteral("-") << QStringLiteral("-");
    }

    void pageConnections()
    {
        QFETCH(QString, origin);
        QFETCH(QString, path);
        QVERIFY(m_page->waitFor(ClientToVidora::kPhoneCallInfo));
        Page other(origin == QLatin1String("-") ? this->origin() : origin);
        QSignalSpy rejected(&other.socket, &QWebSocket::disconnected);
        other.open(m_vidora->wsPort(), path == QLatin1String("-") ? pagePath() : path);
        QVERIFY(rejected.wait(5000));
        // The marker: a mute change reaches the connected page, none of it the other one.
        f->account()->calls()->setMuted(!f->account()->calls()->muted());
        QVERIFY(m_page->waitFor(ClientToVidora::kDoMuteTrigger));
        QVERIFY(other.received.isEmpty());
    }

    // Frames of the page: a broken one is dropped and the next handled; log lines go to the log
    // only; descriptions and candidates reach the server unchanged, whatever their id; the web
    // channel answers its initialisation with the published objects.
    void pageFrames()
    {
        QSignalSpy logged(m_vidora, &service::VidoraService::log);
        QSignalSpy viewed(m_vidora, &service::VidoraService::viewMessageReceived);
        m_page->socket.sendBinaryMessage(QByteArrayLiteral("\xff\xff\xff not a frame"));
        m_page->socket.sendTextMessage(QStringLiteral("text is not used"));
        VidoraToClient log;
        log.mutable_logmessage()->set_message("[Page] started");
        m_page->send(log);
        VidoraToClient offer;
        offer.set_id(7);
        offer.mutable_offerevent()->set_media("phonecalls/phonecall-7/media/media-1");
        // Its ICE password stays out of the log.
        offer.mutable_offerevent()->set_sdp("v=0\r\na=ice-pwd:Pz+E1biN6ZIsecret\r\n");
        qv::proto::rtc::IceCandidate* candidate = offer.mutable_offerevent()->add_candidates();
        candidate->set_sdp_mline_index("0");
        candidate->set_sdp("candidate:1 1 udp 1 127.0.0.1 5000 typ host");
        m_page->send(offer);
        s_logged.clear();
        s_previousHandler = qInstallMessageHandler(keepLog);
        QTRY_COMPARE(viewed.count(), 1);
        QCOMPARE(logged.count(), 1);
        const QList<ClientMessage> offers = sent(ClientMessage::kOfferEvent);
        QCOMPARE(offers.size(), 1);
        QCOMPARE(offers.first().offerevent().SerializeAsString(), offer.offerevent().SerializeAsString());
        qInstallMessageHandler(s_previousHandler);
        QVERIFY(s_logged.join(QLatin1Char('\n')).contains(QLatin1String("R <-")));
        QVERIFY(!s_logged.join(QLatin1Char('\n')).contains(QLatin1String("Pz+E1biN6ZIsecret")));

        // A JSON array and an empty payload are dropped with a warning; the init request answered.
        VidoraToClient channel;
        channel.mutable_qwebchannelmessage()->set_json_payload("[1,2]");
        QTest::ignoreMessage(QtWarningMsg, "Received JSON message that is not an object:  \"[1,2]\"");
        m_page->send(channel);
        channel.mutable_qwebchannelmessage()->set_json_payload("");
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to parse text message")));
        m_page->send(channel);
        channel.mutable_qwebchannelmessage()->set_json_payload(R"({"type":3,"id":1})");
        m_page->send(channel);
        QVERIFY(m_page->waitFor(ClientToVidora::kQWebChannelMessage));
        const std::string json
            = m_page->of(ClientToVidora::kQWebChannelMessage).constLast().qwebchannelmessage().json_payload();
        const QJsonObject objects = QJsonDocument::fromJson(QByteArray::fromStdString(json))
                                        .object()
                                        .value(QStringLiteral("data"))
                                        .toObject();
        QVERIFY(objects.contains(QStringLiteral("MediaStreamController")));
        QVERIFY(objects.contains(QStringLiteral("VideoFormController")));
        QVERIFY(objects.contains(QStringLiteral("emitter")));
        QVERIFY(json.find("\": ") == std::string::npos);
    }

    // The user's camera: published in the call, shown to the page, withdrawn by stopCamera.
    void ownCamera()
    {
        const auto camera = [](const qv::proto::rtc::Media& media) { return media.has_publishcamera(); };
        m_streams->sendVideo();
        QTRY_COMPARE(m_page->added(camera).size(), 1);
        const QList<ClientMessage> created = sent(ClientMessage::kCreateMediaRequest);
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.first().createmediarequest().parent(), kCallParent.toStdString());
        QVERIFY(created.first().createmediarequest().media().has_publishcamera());
        const qv::proto::rtc::Media media = m_page->added(camera).first().media();
        QVERIFY(m_streams->cameraPreview());
        QCOMPARE(m_streams->cameraPreview()->mediaName(), QString::fromStdString(media.name()));
        QVERIFY(f->account()->environment()->sendingVideo());
        QCOMPARE(QUrl(m_streams->cameraPreview()->createTurnServerUrl()).password(),
            QStringLiteral("turn-secret"));

        // A second sendVideo while the camera runs sends nothing.
        m_streams->sendVideo();
        QCOMPARE(sent(ClientMessage::kCreateMediaRequest).size(), 1);

        m_streams->stopCamera();
        QVERIFY(m_page->waitFor(ClientToVidora::kRemoveMedia));
        QCOMPARE(m_page->of(ClientToVidora::kRemoveMedia).first().removemedia().mediaid(), media.name());
        QVERIFY(!m_streams->cameraPreview());
        QVERIFY(!f->account()->environment()->sendingVideo());
        const QList<ClientMessage> deleted = sent(ClientMessage::kDeleteMediaRequest);
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.first().deletemediarequest().name(), media.name());
    }

    // Switching the camera publishes a new camera in place of the old one.
    void switchCamera()
    {
        m_streams->sendVideo();
        QTRY_VERIFY(m_streams->cameraPreview());
        const QString first = m_streams->cameraPreview()->mediaName();
        m_streams->switchCamera();
        QTRY_VERIFY(m_streams->cameraPreview() && m_streams->cameraPreview()->mediaName() != first);
        QCOMPARE(sent(ClientMessage::kDeleteMediaRequest).size(), 1);
        QCOMPARE(sent(ClientMessage::kCreateMediaRequest).size(), 2);
        QVERIFY(!m_call->signalsBlocked());
    }

    // Another participant's camera in the call: subscribed, shown with its publication, and back
    // to an unsubscribed publication when the subscription ends.
    void remoteCamera()
    {
        QSignalSpy show(m_videoForm, &ui::VideoFormController::showVidora);
        QSignalSpy added(m_streams, &ui::mediastream::MediaStreamController::streamAdded);
        qv::proto::rtc::Media remote;
        remote.set_name((kCallParent + QStringLiteral("/media-90")).toStdString());
        remote.set_participant("users/user-9");
        remote.mutable_publishcamera();
        const auto subscription
            = [](const qv::proto::rtc::Media& media) { return media.has_subscribevideo(); };
        m_area->pushConnected(remote);
        QTRY_COMPARE(m_page->added(subscription).size(), 1);
        const qv::proto::webrtcview::AddMedia shown = m_page->added(subscription).first();
        QCOMPARE(shown.publishermedia().name(), remote.name());
        QCOMPARE(added.count(), 1);
        QVERIFY(show.count() >= 1);
        const MediaStreamPtr stream = m_streams->findStreamByMediaName(QString::fromStdString(remote.name()));
        QVERIFY(stream);
        QCOMPARE(stream->type(), MediaStream::SubscribeCamera);
        QCOMPARE(stream->mediaName(), QString::fromStdString(shown.media().name()));

        // The same event again changes nothing.
        m_area->pushConnected(remote);
        QCOMPARE(sent(ClientMessage::kCreateMediaRequest).size(), 1);

        // The subscription ends: the stream falls back to the publication and stays.
        m_area->pushDisconnected(QString::fromStdString(shown.media().name()));
        QVERIFY(m_page->waitFor(ClientToVidora::kRemoveMedia));
        QCOMPARE(
            m_page->of(ClientToVidora::kRemoveMedia).first().removemedia().mediaid(), shown.media().name());
        QCOMPARE(stream->type(), MediaStream::PublishCamera);
        QVERIFY(stream->mediaName().isNull());
        QVERIFY(m_streams->findStreamByMediaName(QString::fromStdString(remote.name())));
        QCOMPARE(sent(ClientMessage::kDeleteMediaRequest).size(), 0);
        m_area->pushDisconnected(QString::fromStdString(remote.name()));
        QTRY_VERIFY(!m_streams->hasStreams());
    }

    // A refused subscription can be asked again.
    void refusedSubscription()
    {
        m_area->setRefuseCreate(true);
        qv::proto::rtc::Media remote;
        remote.set_name((kCallParent + QStringLiteral("/media-91")).toStdString());
        remote.set_participant("users/user-9");
        remote.mutable_publishscreen();
        QTest::ignoreMessage(QtWarningMsg, "Create media request failed \"media refused\"");
        m_area->pushConnected(remote);
        const QString name = QString::fromStdString(remote.name());
        QTRY_VERIFY(m_streams->findStreamByMediaName(name)
            && !m_streams->findStreamByMediaName(name)->requestingMedia());
        const MediaStreamPtr stream = m_streams->findStreamByMediaName(name);
        m_area->setRefuseCreate(false);
        m_streams->startRequestMedia(stream);
        QTRY_COMPARE(stream->type(), MediaStream::SubscribeScreen);
        m_area->pushDisconnected(QString::fromStdString(remote.name()));
        QTRY_VERIFY(!m_streams->hasStreams());
    }

    // The connection drops: the streams go, and with them the previews and the sending flag.
    void connectionDrop()
    {
        m_streams->sendVideo();
        QTRY_VERIFY(m_streams->cameraPreview());
        QSignalSpy removed(m_streams, &ui::mediastream::MediaStreamController::streamRemoved);
        m_streams->onDisconnect();
        QCOMPARE(removed.count(), 1);
        QVERIFY(!m_streams->cameraPreview());
        QVERIFY(!f->account()->environment()->sendingVideo());
    }

    // The call list empties: the servers close, the page goes, and what was queued for a page
    // that never came is not kept for the next call's page.
    void closeWithLastCall()
    {
        const quint16 httpPort = m_vidora->httpPort();
        f->account()->calls()->clear();
        QTRY_VERIFY(m_page->closed);
        QTRY_VERIFY(!m_vidora->wsStarted());
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, httpPort);
        QVERIFY(!probe.waitForConnected(1000) || probe.state() != QAbstractSocket::ConnectedState);

        startCall();
        Q_EMIT m_videoForm->showVidora(); // its call information waits for a page
        f->account()->calls()->clear();
        QTRY_VERIFY(!m_vidora->wsStarted());
        startCall();
        QVERIFY(openPage());
        QVERIFY(m_page->waitFor(ClientToVidora::kPhoneCallInfo));
        // The marker: a mute change comes after the queue; one call information only before it.
        f->account()->calls()->setMuted(!f->account()->calls()->muted());
        QVERIFY(m_page->waitFor(ClientToVidora::kDoMuteTrigger));
        QCOMPARE(m_page->of(ClientToVidora::kPhoneCallInfo).size(), 1);
    }
};

QTEST_MAIN(TestVideo)
#include "tst_video.moc"
