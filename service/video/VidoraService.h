#pragma once

#include "service/store/registry/AbstractService.h"
#include "vidora.pb.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QTcpServer;
class QWebChannel;
class QWebSocket;
class QWebSocketServer;

namespace util {
class Emitter;
}

namespace qv::proto::adapter {
class LogMessage;
}

namespace service {

class SettingsStore;

// Serves the built-in video page and talks to it. Two servers on 127.0.0.1: an HTTP server for the
// page's files, a custom background and the page's texts, and a WebSocket server that accepts one
// page connection. Every frame on it is one protobuf message; the web channel that publishes the
// client's objects to the page travels inside them. The servers start when the user opens the video
// of the active call and close when the call list empties or the connection is no longer usable.
//
// The page must prove that it is ours: the WebSocket accepts only the page's own origin and a path
// with the random token of the page URL; the HTTP server answers only requests addressed to the
// loopback address and serves nothing outside the page's folder.
class VidoraService : public AbstractService
{
    Q_OBJECT

public:
    using ClientToVidora = qv::proto::webrtcview::ClientToVidora;
    using VidoraToClient = qv::proto::webrtcview::VidoraToClient;

    static constexpr quint16 DefaultWsPort = 17887;
    static constexpr quint16 DefaultHttpPort = 3025;

    explicit VidoraService(QObject* parent = nullptr);
    ~VidoraService() override;

    void configure() override;
    void init() override;
    void stop() override;

    // Sends one message to the page, or queues it while no page is connected.
    void send(const ClientToVidora& message);

    bool wsStarted() const { return m_wsActive; }
    void setVidoraWsActive(bool active);

    // An object the page reaches over the web channel under the name; the controllers publish
    // themselves in their init(). Signals the page may emit through "emitter" are named one by one.
    void publishObject(const QString& name, QObject* object);
    void allowPageSignal(QObject* object, const char* signalSignature);

    // The URL the view opens: the custom one, or the built one once the servers run.
    QString url() const { return m_url; }
    bool external() const { return m_external; }
    // The ports to listen on from the next start of the servers; 0 for any free one. The options
    // give them at init().
    void setConfiguredPorts(quint16 wsPort, quint16 httpPort)
    {
        m_wsPortOption = wsPort;
        m_httpPortOption = httpPort;
    }
    quint16 httpPort() const;
    quint16 wsPort() const;
    // The token the page's WebSocket path must end in; empty with a custom URL.
    QString pageToken() const { return m_token; }
    // The display information of the call sent to the page when the view opens; a video form
    // controller sets where the background comes from.
    void setVideoBackgroundSource(std::function<QString()> source) { m_videoBackground = std::move(source); }

public Q_SLOTS:
    // Emits stopView(); unless external, closes and drops all servers.
    void closeServers();
    // Opens the view of the active call.
    void onShowVidora();

Q_SIGNALS:
    void serversStarted();
    void enabledChanged();
    void viewMessageReceived(const qv::proto::webrtcview::VidoraToClient& msg);
    void showView(const QString& url);
    void stopView();
    void doMute();
    void doUnmute();
    void log(const qv::proto::adapter::LogMessage& msg);
    void vidoraReady();
    void vidoraWsActiveChanged();
    // The local servers could not be started; the view is not opened.
    void startFailed(const QString& reason);

private Q_SLOTS:
    void startServers();
    void onBinaryMessageReceived(const QByteArray& bytes);
    void onNewConnection();

private:
    void accept(QWebSocket* socket);
    void answer(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    bool hostAllowed(const QHttpServerRequest& request) const;
    bool pageAllowed(QWebSocket* socket) const;
    QString expectedOrigin() const;
    void flush();
    QByteArray translations();
    QString resourceRoot() const;

    QPointer<QHttpServer> m_httpServer;
    QPointer<QTcpServer> m_tcpServer;
    QPointer<QWebSocketServer> m_wsServer;
    QPointer<QWebChannel> m_webChannel;
    QPointer<QWebSocket> m_pageSocket;
    QPointer<util::Emitter> m_emitter;
    QList<QPair<QString, QPointer<QObject>>> m_published;
    QList<QPair<QPointer<QObject>, QByteArray>> m_pageSignals;
    QList<ClientToVidora> m_queue;
    QString m_url;
    QString m_token;
    bool m_external = false;
    bool m_customUrl = false;
    quint16 m_wsPortOption = 0;
    quint16 m_httpPortOption = 0;
    quint16 m_boundHttpPort = 0;
    quint16 m_boundWsPort = 0;
    bool m_wsActive = false;
    QByteArray m_translations;
    std::function<QString()> m_videoBackground;
};

} // namespace service
