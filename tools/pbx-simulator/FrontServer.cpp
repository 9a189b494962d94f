#include "FrontServer.h"

#include "SlowAnswer.h"

#include <QAbstractHttpServer>
#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QSslSocket>
#include <QTimer>
#include <QWebSocket>

namespace pbxsim {

Q_LOGGING_CATEGORY(lcFront, "pbxsim.FrontServer")

FrontServer::FrontServer(QObject* parent)
    : QObject(parent)
    , m_webSockets(QStringLiteral("pbx-simulator"), QWebSocketServer::NonSecureMode)
{
    // The TLS layer is the front server's: the WebSocket server speaks through the
    // already encrypted socket.
    connect(&m_tls, &QSslServer::pendingConnectionAvailable, this, &FrontServer::onPendingConnections);
    connect(
        &m_tls, &QSslServer::errorOccurred, this, [](QSslSocket* socket, QAbstractSocket::SocketError error) {
            qCInfo(lcFront) << "TLS connection failed:" << error
                            << (socket ? socket->errorString() : QString());
        });
    connect(&m_tls, &QSslServer::sslErrors, this,
        [](QSslSocket*, const QList<QSslError>& errors) { qCWarning(lcFront) << "TLS errors:" << errors; });
    connect(&m_webSockets, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = m_webSockets.nextPendingConnection()) {
            socket->setParent(nullptr);
            const QPointer<QSslSocket> transport = m_upgrading.take(socket->peerPort());
            if (transport) {
                m_transports.insert(socket, transport);
                connect(socket, &QObject::destroyed, this, [this, socket] { m_transports.remove(socket); });
            }
            emit webSocketConnected(socket);
        }
    });
    connect(&m_webSockets, &QWebSocketServer::acceptError, this,
        [](QAbstractSocket::SocketError error) { qCWarning(lcFront) << "WebSocket accept error:" << error; });
}

FrontServer::~FrontServer() = default;

bool FrontServer::listen(const QHostAddress& address, quint16 port, const QSslConfiguration& tls)
{
    m_tls.setSslConfiguration(tls);
    m_handover.setSslConfiguration(tls);
    if (!m_tls.listen(address, port) || !m_handover.listen(address, 0)) {
        qCWarning(lcFront).noquote() << "Could not listen on" << address.toString() << port << errorString();
        close();
        return false;
    }
    if (m_httpServer && !m_httpBound) {
        // Bound once, to a listening server.
        m_httpServer->bind(&m_handover);
        // bind() takes the server as its child; it stays ours.
        m_handover.setParent(nullptr);
        m_httpBound = true;
    }
    return true;
}

void FrontServer::close()
{
    m_tls.close();
    m_handover.close();
    for (const QPointer<QSslSocket>& socket : std::as_const(m_held)) {
        if (socket)
            socket->abort();
    }
    m_held.clear();
}

bool FrontServer::stall(QWebSocket* socket)
{
    const QPointer<QSslSocket> transport = m_transports.value(socket);
    if (!transport)
        return false;
    // The WebSocket reads its frames (and answers pings) on readyRead: without it, it is deaf.
    disconnect(transport, &QIODevice::readyRead, nullptr, nullptr);
    return true;
}

bool FrontServer::isListening() const
{
    return m_tls.isListening();
}

quint16 FrontServer::serverPort() const
{
    return m_tls.serverPort();
}

QString FrontServer::errorString() const
{
    return m_tls.errorString().isEmpty() ? m_handover.errorString() : m_tls.errorString();
}

void FrontServer::setUpgradeCheck(UpgradeCheck check)
{
    m_upgradeCheck = std::move(check);
}

void FrontServer::bindHttpServer(QAbstractHttpServer* server)
{
    m_httpServer = server;
}

void FrontServer::onPendingConnections()
{
    while (QTcpSocket* tcp = m_tls.nextPendingConnection()) {
        auto* socket = qobject_cast<QSslSocket*>(tcp);
        if (!socket) {
            tcp->deleteLater();
            continue;
        }
        // As the PBX's front ends do: small answers go out at once instead of waiting for the
        // acknowledgement of the previous segment (the peer holds that back for 40 ms).
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { inspect(socket); });
        connect(socket, &QSslSocket::disconnected, this, [socket] { socket->deleteLater(); });
        // A connection that never completes its request head is not kept for ever.
        auto* idle = new QTimer(socket);
        idle->setObjectName(QStringLiteral("idleTimer"));
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, this, [this, socket] {
            qCInfo(lcFront) << "Closing a connection that sent no request within" << m_idleTimeoutMs << "ms";
            refuse(socket, 408, QStringLiteral("no request head in time"));
        });
        idle->start(m_idleTimeoutMs);
        if (socket->bytesAvailable() > 0)
            inspect(socket);
    }
}

void FrontServer::inspect(QSslSocket* socket)
{
    const QByteArray bytes = socket->peek(maxHeadSize + 1);
    HttpRequestHead head;
    switch (HttpRequestHead::parse(bytes, &head)) {
    case HttpRequestHead::Status::Incomplete:
        if (bytes.size() > maxHeadSize)
            refuse(socket, 431, QStringLiteral("request head longer than %1 bytes").arg(maxHeadSize));
        return;
    case HttpRequestHead::Status::Invalid:
        refuse(socket, 400, QStringLiteral("not an HTTP/1.x request"));
        return;
    case HttpRequestHead::Status::Complete:
        break;
    }

    if (QTimer* idle = socket->findChild<QTimer*>(QStringLiteral("idleTimer"), Qt::FindDirectChildrenOnly))
        delete idle;
    disconnect(socket, &QSslSocket::readyRead, this, nullptr);

    const GateDecision decision = m_gate ? m_gate(head) : GateDecision();
    switch (decision.action) {
    case GateDecision::Pass:
        break;
    case GateDecision::Cut:
        qCInfo(lcFront).noquote() << "Cutting the connection of" << head.method() << head.path();
        socket->abort();
        return;
    case GateDecision::Stall:
        qCInfo(lcFront).noquote() << "Holding the connection of" << head.method() << head.path()
                                  << "without answer";
        hold(socket);
        return;
    case GateDecision::Delay: {
        qCInfo(lcFront).noquote() << "Answering" << head.method() << head.path() << "after"
                                  << decision.delayMs << "ms";
        const QPointer<QSslSocket> guarded(socket);
        QTimer::singleShot(decision.delayMs, this, [this, guarded, head] {
            if (guarded && guarded->state() == QAbstractSocket::ConnectedState)
                serve(guarded, head);
        });
        return;
    }
    case GateDecision::Respond: {
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(decision.status) + ' '
            + SlowAnswer::reasonPhrase(decision.status) + "\r\n";
        for (const auto& [name, value] : decision.headers)
            answer += name + ": " + value + "\r\n";
        answer += "Content-Length: 0\r\nConnection: close\r\n\r\n";
        qCInfo(lcFront).noquote() << "Answering" << head.method() << head.path() << "with" << decision.status;
        socket->write(answer);
        socket->disconnectFromHost();
        return;
    }
    case GateDecision::WrongSubprotocol:
        answerWrongSubprotocol(socket, head);
        return;
    }
    serve(socket, head);
}

void FrontServer::serve(QSslSocket* socket, const HttpRequestHead& head)
{
    if (head.isWebSocketUpgrade()) {
        QString reason;
        const int status = m_upgradeCheck ? m_upgradeCheck(head, &reason) : 0;
        if (status != 0) {
            refuse(socket, status, reason);
            return;
        }
    }
    // From here on the socket belongs to the server that reads the request again.
    disconnect(socket, nullptr, this, nullptr);
    if (head.isWebSocketUpgrade()) {
        m_upgrading.insert(socket->peerPort(), socket);
        m_webSockets.handleConnection(socket);
    } else {
        m_handover.handOver(socket);
    }
    // The head was only peeked at: the new owner reads it from the start.
    emit socket->readyRead();
}

void FrontServer::hold(QSslSocket* socket)
{
    // Nothing is read any more: the peer waits for an answer that never comes.
    m_held.append(socket);
}

void FrontServer::answerWrongSubprotocol(QSslSocket* socket, const HttpRequestHead& head)
{
    static const QByteArray guid = QByteArrayLiteral("258EAFA5-E914-47DA-95CA-C5AB0DC85B11");
    const QByteArray accept = QCryptographicHash::hash(
        head.header("Sec-WebSocket-Key").trimmed() + guid, QCryptographicHash::Sha1)
                                  .toBase64();
    qCInfo(lcFront) << "Completing an upgrade with an unoffered subprotocol";
    socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Accept: "
        + accept + "\r\nSec-WebSocket-Protocol: x-unknown-protocol\r\n\r\n");
    hold(socket);
}

void FrontServer::refuse(QSslSocket* socket, int status, const QString& reason)
{
    qCWarning(lcFront).noquote() << "Refused a connection from" << socket->peerAddress().toString() << "with"
                                 << status << ":" << reason;
    disconnect(socket, &QSslSocket::readyRead, this, nullptr);
    if (QTimer* idle = socket->findChild<QTimer*>(QStringLiteral("idleTimer"), Qt::FindDirectChildrenOnly))
        delete idle;
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + SlowAnswer::reasonPhrase(status)
        + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
    emit connectionRefused(reason);
}

} // namespace pbxsim
