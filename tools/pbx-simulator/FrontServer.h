#pragma once

#include "HandoverServer.h"
#include "HttpRequestHead.h"

#include <QHash>
#include <QHostAddress>
#include <QPointer>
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
// request at all (garbage, bare line feeds) is answered with 400 and closed, and a connection
// that sends no complete head within the idle time-out is closed.
//
// A gate, asked for the first request head of each connection, can make the server misbehave on
// purpose: cut the connection, hold it without a word, answer late, answer with a status of its
// choice, or complete an upgrade with a subprotocol the client never offered. The later requests
// of a kept-alive connection go straight to the HTTP server: what has to hold for every request
// (a file served late or slowly) is up to the HTTP server's routes.
class FrontServer : public QObject
{
    Q_OBJECT

public:
    // Returns 0 to accept the upgrade, or the HTTP status to refuse it with and the reason.
    using UpgradeCheck = std::function<int(const HttpRequestHead& head, QString* reason)>;

    struct GateDecision
    {
        enum Action {
            Pass, // serve as usual
            Cut, // close the TCP connection at once
            Stall, // hold the connection, never answer
            Delay, // serve after delayMs
            Respond, // answer with status and headers, then close
            WrongSubprotocol, // complete a WebSocket upgrade with an unoffered subprotocol
        };
        Action action = Pass;
        int delayMs = 0;
        int status = 0;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    using Gate = std::function<GateDecision(const HttpRequestHead& head)>;

    // Longest request head it waits for before it refuses the connection.
    static constexpr qsizetype maxHeadSize = 16 * 1024;
    static constexpr int defaultIdleTimeoutMs = 10000;

    explicit FrontServer(QObject* parent = nullptr);
    ~FrontServer() override;

    bool listen(const QHostAddress& address, quint16 port, const QSslConfiguration& tls);
    void close();
    bool isListening() const;
    quint16 serverPort() const;
    QString errorString() const;

    void setUpgradeCheck(UpgradeCheck check);
    void setGate(Gate gate) { m_gate = std::move(gate); }
    // How long a connection may take to send its first request head.
    void setIdleTimeout(int ms) { m_idleTimeoutMs = ms; }
    // Stops reading a WebSocket's connection: from then on the server is silent on it, pongs
    // included, while the TCP connection stays open.
    bool stall(QWebSocket* socket);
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
    void serve(QSslSocket* socket, const HttpRequestHead& head);
    void hold(QSslSocket* socket);
    void answerWrongSubprotocol(QSslSocket* socket, const HttpRequestHead& head);

    QSslServer m_tls;
    HandoverServer m_handover;
    QWebSocketServer m_webSockets;
    UpgradeCheck m_upgradeCheck;
    Gate m_gate;
    int m_idleTimeoutMs = defaultIdleTimeoutMs;
    // Upgraded connections by their peer port, until the WebSocket server hands the socket out.
    QHash<quint16, QPointer<QSslSocket>> m_upgrading;
    QHash<QWebSocket*, QPointer<QSslSocket>> m_transports;
    QList<QPointer<QSslSocket>> m_held;
    QAbstractHttpServer* m_httpServer = nullptr;
    bool m_httpBound = false;
};

} // namespace pbxsim
