// The web-view windows on an X server of their own (Xvfb, no window manager), made by their
// controller from the client's own view: one window per kind, placed where the video window
// controller keeps it and saved there with the same rectangle; the question before closing while
// video runs; the capture devices only for the page's own origin; the intercom's address only
// over http or https and only with a certificate that verifies; "Reload" and the developer tools
// only in debug mode. The pages (two small ones of two origins, served here) are reached through
// the web engine's remote debugging; the web engine gets Chromium's fake camera.
#include "../../service/connection/ConnectionFixture.h"
#include "data/chat/MediaStream.h"
#include "service/call/PhonecallService.h"
#include "service/video/MediaStreamService.h"
#include "service/video/VidoraService.h"
#include "support/HeadlessBrowser.h"
#include "support/XServer.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/video/VideoFormController.h"
#include "ui/webview/WebViewWindowController.h"

#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>

using testsupport::HeadlessBrowser;
using ui::WebViewWindowController;

namespace {

constexpr int hostNumber = 197;
int s_devToolsPort = 0;
QStringList s_warnings;
QtMessageHandler s_previousHandler = nullptr;

// Every warning, besides its usual way out: the views' refusals are checked by their text.
void keepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
    s_previousHandler(type, context, message);
}

// A page that counts its loads and has a marker element.
const QByteArray kPage
    = "<!DOCTYPE html><html><body><h1 id=\"marker\">page</h1><script>"
      "sessionStorage.loads = String(Number(sessionStorage.loads || 0) + 1);</script></body></html>";

const QString kAskCamera
    = QStringLiteral("navigator.mediaDevices.getUserMedia({ video: true })"
                     ".then((stream) => { stream.getTracks().forEach((t) => t.stop()); return 'granted'; })"
                     ".catch((error) => error.name)");

// A page server on a loopback port of its own: an origin of its own.
class PageServer
{
public:
    PageServer()
    {
        m_http.route(QStringLiteral("/page.html"), [this] {
            ++hits;
            return QHttpServerResponse(QByteArrayLiteral("text/html"), kPage);
        });
        if (m_tcp.listen(QHostAddress::LocalHost))
            m_http.bind(&m_tcp);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/page.html").arg(m_tcp.serverPort()); }
    int hits = 0;

private:
    QHttpServer m_http;
    QTcpServer m_tcp;
};

} // namespace

class TestWebViewWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::VidoraService* m_vidora = nullptr;
    ui::VideoFormController* m_videoForm = nullptr;
    ui::mediastream::MediaStreamController* m_streams = nullptr;
    WebViewWindowController* m_windows = nullptr;
    std::unique_ptr<PageServer> m_own;
    std::unique_ptr<PageServer> m_foreign;

    template<typename T>
    T* addController(T* controller, int priority)
    {
        controller->setPriority(priority);
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        return controller;
    }

    // The page in the window that shows the address.
    std::unique_ptr<HeadlessBrowser> page(const QString& address)
    {
        auto browser = std::make_unique<HeadlessBrowser>();
        if (!browser->attach(s_devToolsPort,
                QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(address)), 60000)
            || !browser->waitFor(QStringLiteral("document.getElementById('marker') !== null"), 60000)) {
            qWarning().noquote() << "No page of" << address << browser->errorString() << browser->pageUrl()
                                 << browser->evaluate(QStringLiteral("location.href")).toString();
            return nullptr;
        }
        return browser;
    }

    static QRect geometryOf(QQuickWindow* window) { return QRect(window->position(), window->size()); }

private Q_SLOTS:
    void initTestCase()
    {
        // After the test library's own handler, which it installs when it starts.
        s_previousHandler = qInstallMessageHandler(keepWarnings);
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::PhonecallService, 100);
        m_vidora = f->add(new service::VidoraService, 100);
        f->add(new service::MediaStreamService, 100);
        f->start();
        addController(new ui::MainFormController, 10);
        auto* loader = addController(new ui::UILoader, 20);
        auto* theme = addController(new ui::QuveraTheme, 30);
        m_videoForm = addController(new ui::VideoFormController, 100);
        m_streams = addController(new ui::mediastream::MediaStreamController, 100);
        m_windows = addController(new WebViewWindowController, 100);
        loader->init();
        theme->initController();
        m_videoForm->initController();
        m_streams->initController();
        m_windows->initController();
        m_own = std::make_unique<PageServer>();
        m_foreign = std::make_unique<PageServer>();
        // The first web view of a process starts the web engine and, in this program without any
        // window before it, loads nothing; the client's main window always comes first.
        m_windows->showVidora(m_own->url());
        QTest::qWait(2000);
        m_windows->stopVidora();
        QTRY_VERIFY(!m_windows->videoWindow());
        m_own->hits = 0;
    }

    void cleanupTestCase()
    {
        m_windows->stopVidora();
        m_windows->stopDoorbellVideo();
    }

    // Two openings make one window, which the second only raises; it opens where the controller
    // keeps it, with the title of the video window, and closing it writes back the same rectangle,
    // so that it opens there again, however often.
    void oneWindowInItsPlace()
    {
        m_videoForm->setXPosition(100);
        m_videoForm->setYPosition(80);
        m_videoForm->setWidth(900);
        m_videoForm->setHeight(700);
        m_windows->showVidora(m_own->url());
        QQuickWindow* window = m_windows->videoWindow();
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("quvera Video Conference"));
        QTRY_VERIFY_WITH_TIMEOUT(m_own->hits > 0, 60000);
        const auto shown = page(m_own->url());
        QVERIFY(shown);
        m_windows->showVidora(m_own->url());
        QCOMPARE(m_windows->videoWindow(), window);
        QTest::qWait(300);
        QCOMPARE(shown->evaluate(QStringLiteral("sessionStorage.loads")).toString(), QStringLiteral("1"));
        QTRY_COMPARE(geometryOf(window), QRect(100, 80, 900, 700));

        // The user moves and resizes it; each closing and opening keeps that rectangle.
        window->setGeometry(QRect(160, 120, 820, 640));
        QTRY_COMPARE(geometryOf(window), QRect(160, 120, 820, 640));
        for (int round = 0; round < 3; ++round) {
            m_windows->stopVidora();
            QTRY_VERIFY(!m_windows->videoWindow());
            QCOMPARE(QRect(m_videoForm->xPosition(), m_videoForm->yPosition(), m_videoForm->width(),
                         m_videoForm->height()),
                QRect(160, 120, 820, 640));
            m_windows->showVidora(m_own->url());
            QVERIFY(m_windows->videoWindow());
            QTRY_COMPARE(geometryOf(m_windows->videoWindow()), QRect(160, 120, 820, 640));
        }
        m_windows->stopVidora();
    }

    // The camera for the page of the video window's origin, and for no other page that the window
    // is led to.
    void captureForThePageOnly()
    {
        m_windows->showVidora(m_own->url());
        const auto own = page(m_own->url());
        QVERIFY(own);
        QCOMPARE(own->evaluate(kAskCamera, 20000).toString(), QStringLiteral("granted"));
        own->evaluate(QStringLiteral("location.href = '%1'").arg(m_foreign->url()));
        QVERIFY(own->waitFor(QStringLiteral("location.href === '%1' && document.readyState === 'complete'")
                                 .arg(m_foreign->url()),
            20000));
        s_warnings.clear();
        QCOMPARE(own->evaluate(kAskCamera, 20000).toString(), QStringLiteral("NotAllowedError"));
        QVERIFY(s_warnings.join(QLatin1Char('\n'))
                    .contains(QLatin1String("Refused a web page's request for a device")));
        m_windows->stopVidora();
    }

    // While video runs, closing asks first: "No" keeps the window, "Yes" closes it and stops the
    // view once. Without video it closes at once.
    void closingAsksWhileVideoRuns()
    {
        qv::proto::rtc::Media media;
        media.set_name("phonecalls/phonecall-3/media/media-1");
        media.mutable_publishcamera();
        m_streams->addMediaStream(data::ui::MediaStream::remoteStream(media,
            QStringLiteral("phonecalls/phonecall-3/media"), QString::fromStdString(media.name()),
            QStringLiteral("users/user-9"), QString(), data::ui::MediaStream::PublishCamera, f->account()));
        m_windows->showVidora(m_own->url());
        QQuickWindow* window = m_windows->videoWindow();
        QVERIFY(window);
        QTRY_VERIFY(window->isExposed());
        QSignalSpy stopped(m_vidora, &service::VidoraService::stopView);
        window->close();
        auto* dialog = window->findChild<QObject*>(QStringLiteral("closeConfirmation"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(window->isVisible());
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(window->isVisible());
        QCOMPARE(stopped.count(), 0);
        window->close();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QMetaObject::invokeMethod(dialog, "accept");
        QTRY_VERIFY(!m_windows->videoWindow());
        QCOMPARE(stopped.count(), 1);

        m_streams->onDisconnect();
        m_windows->showVidora(m_own->url());
        QVERIFY(m_windows->videoWindow());
        m_windows->videoWindow()->close();
        QTRY_VERIFY(!m_windows->videoWindow());
        QCOMPARE(stopped.count(), 2);
    }

    // The video page's context menu: editing, and "Reload" and the developer tools only in debug
    // mode.
    void contextMenu_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("normal") << false;
        QTest::newRow("debug mode") << true;
    }

    void contextMenu()
    {
        QFETCH(bool, debug);
        f->account()->environment()->setClientSideDebugMode(debug);
        QCOMPARE(f->account()->environment()->debugMode(), debug);
        m_windows->showVidora(m_own->url());
        QQuickWindow* window = m_windows->videoWindow();
        QVERIFY(window);
        QVERIFY(page(m_own->url()));
        auto* menu = window->findChild<QObject*>(QStringLiteral("pageMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(window->isExposed());
        // A right click into the page, as the user's mouse makes it.
        const QPoint at = window->position() + QPoint(200, 200);
        QVERIFY(testsupport::runXTool(QStringLiteral("xdotool"),
            { QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                QStringLiteral("click"), QStringLiteral("3") }));
        QTRY_VERIFY(menu->property("opened").toBool());
        QVERIFY(menu->findChild<QObject*>(QStringLiteral("copyItem"))->property("visible").toBool());
        QCOMPARE(
            menu->findChild<QObject*>(QStringLiteral("reloadItem"))->property("visible").toBool(), debug);
        QCOMPARE(
            menu->findChild<QObject*>(QStringLiteral("inspectItem"))->property("visible").toBool(), debug);
        m_windows->stopVidora();
        f->account()->environment()->setClientSideDebugMode(false);
    }

    // The intercom's video: only an http or https address with a host opens a window, with the
    // intercom window's title.
    void doorbellAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << QStringLiteral("https://door.invalid/live") << true;
        QTest::newRow("http with credentials") << QStringLiteral("http://admin:pw@door.invalid/live") << true;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://door.invalid/live") << false;
        QTest::newRow("no host") << QStringLiteral("http:///live") << false;
    }

    void doorbellAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        m_windows->showDoorbell(QStringLiteral("Front door"), address);
        QCOMPARE(m_windows->doorbellWindow() != nullptr, opens);
        if (!opens)
            return;
        QCOMPARE(m_windows->doorbellWindow()->title(), QStringLiteral("quvera Doorbell Video"));
        // The credentials stay out of the address the web view loads.
        QVERIFY(!m_windows->doorbellWindow()->property("pageUrl").toUrl().toString().contains(
            QLatin1String("pw")));
        m_windows->stopDoorbellVideo();
        QVERIFY(!m_windows->doorbellWindow());
    }

    // An intercom whose certificate does not verify shows nothing.
    void doorbellCertificateVerified()
    {
        QTemporaryDir dir;
        const QString key = dir.filePath(QStringLiteral("door.key"));
        const QString certificate = dir.filePath(QStringLiteral("door.crt"));
        QCOMPARE(QProcess::execute(QStringLiteral("openssl"),
                     { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                         QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                         QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                         QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                         QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate }),
            0);
        QFile keyFile(key);
        QFile certificateFile(certificate);
        QVERIFY(keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        tls.setLocalCertificate(QSslCertificate(certificateFile.readAll()));
        QHttpServer http;
        // The HTTP server takes the listening socket over.
        auto* server = new QSslServer;
        server->setSslConfiguration(tls);
        QVERIFY(server->listen(QHostAddress::LocalHost));
        http.route(QStringLiteral("/live"),
            [] { return QHttpServerResponse(QByteArrayLiteral("text/html"), kPage); });
        http.bind(server);
        const QString address = QStringLiteral("https://127.0.0.1:%1/live").arg(server->serverPort());

        s_warnings.clear();
        m_windows->showDoorbell(QStringLiteral("Front door"), address);
        QVERIFY(m_windows->doorbellWindow());
        QTRY_VERIFY_WITH_TIMEOUT(
            s_warnings.join(QLatin1Char('\n')).contains(QLatin1String("Refused a page whose certificate")),
            30000);
        HeadlessBrowser door;
        if (door.attach(s_devToolsPort,
                QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(address)), 5000))
            QVERIFY(!door.evaluate(QStringLiteral("document.getElementById('marker') !== null")).toBool());
        m_windows->stopDoorbellVideo();
    }
};

int main(int argc, char** argv)
{
    testsupport::XServer x(QStringLiteral("1280x1024x24"));
    if (x.display().isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", x.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The web engine as the running client has it, with Chromium's fake camera and its remote
    // debugging on a free port.
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        s_devToolsPort = probe.serverPort();
    }
    qputenv("QTWEBENGINE_REMOTE_DEBUGGING", QByteArray("127.0.0.1:") + QByteArray::number(s_devToolsPort));
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream");
    // Qt Quick's software renderer, which the client picks on a display without a GPU.
    qputenv("QT_QUICK_BACKEND", "software");
    // As the client's main sets it: the web engine, loaded later, shares the views' contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    app.setProperty("RESOURCE_URL", QStringLiteral("qrc:/qt/qml/app/"));
    TestWebViewWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webviewwindows.moc"
