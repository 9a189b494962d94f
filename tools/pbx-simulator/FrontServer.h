#pragma once

#include "HandoverServer.h"
#include "HttpRequestHead.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>
#include <QWebSocketServer>

#include <functional>

class QAbstractHttpServer;
class QSslSocket;
class QWebSocket;

namespace pbxsim {

// The one TLS listener of the simulator. It reads the head of the first request of each
// connection and hands the connection on: a WebSocket upgrade that the upgrade check
// accepts to the WebSocket server, any other request to the bound HTTP server. A refused
// upgrade gets its HTTP error status before any upgrade happens; what is not an HTTP
// request at all is answered with 400 and closed.
class FrontServer : public QObject
{
    Q_OBJECT

public:
    // Returns 0 to accept the upgrade, or the HTTP status to refuse it with and the reason.
    using UpgradeCheck = std::function<int(const HttpRequestHead& head, QString* reason)>;

    // Longest request head it waits for before it refuses the connection.
    static constexpr qsizetype maxHeadSize = 16 * 1024;

    explicit FrontServer(QObject* parent = nullptr);
    ~FrontServer() override;

    bool listen(const QHostAddress& address, quint16 port, const QSslConfiguration& tls);
    void close();
    bool isListening() const;
    quint16 serverPort() const;
    QString errorString() const;

    void setUpgradeCheck(UpgradeCheck check);
    // The HTTP server that serves every connection that is not a WebSocket upgrade. It
    // must outlive the front server.
    void bindHttpServer(QAbstractHttpServer* server);

signals:
    // A WebSocket that completed its opening handshake; the receiver owns it.
    void webSocketConnected(QWebSocket* socket);
    void connectionRefused(const QString& reason);

private:
    void onPendingConnections();
    void inspect(QSslSocket* socket);
    void refuse(QSslSocket* socket, int status, const QString& reason);

    QSslServer m_tls;
    HandoverServer m_handover;
    QWebSocketServer m_webSockets;
    UpgradeCheck m_upgradeCheck;
    QAbstractHttpServer* m_httpServer = nullptr;
    bool m_httpBound = false;
};

} // namespace pbxsim
