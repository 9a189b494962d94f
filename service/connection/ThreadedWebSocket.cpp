#include "service/connection/ThreadedWebSocket.h"

#include <QWebSocket>

namespace service {

ThreadedWebSocket::ThreadedWebSocket(QObject* parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("WebSocket"));
    m_threadContext = new QObject;
    m_threadContext->moveToThread(&m_thread);
    m_thread.start();
}

ThreadedWebSocket::~ThreadedWebSocket()
{
    // After the calls queued before: a close has written its frame by then.
    onSocketThread([this] {
        dropSocket();
        // Deleted as the thread ends, once no call of its own runs.
        m_threadContext->deleteLater();
        m_threadContext = nullptr;
        QThread::currentThread()->quit();
    });
    m_thread.wait();
}

template<typename Call>
void ThreadedWebSocket::onSocketThread(Call call)
{
    QMetaObject::invokeMethod(m_threadContext, std::move(call), Qt::QueuedConnection);
}

template<typename Call>
void ThreadedWebSocket::report(quint64 attempt, Call call)
{
    // Runs on this object's thread; this object outlives the socket's thread.
    QMetaObject::invokeMethod(
        this,
        [this, attempt, call = std::move(call)] {
            if (isCurrent(attempt))
                call();
        },
        Qt::QueuedConnection);
}

void ThreadedWebSocket::open(const QNetworkRequest& request, const QNetworkProxy& proxy)
{
    const quint64 attempt = ++m_attempt;
    m_state = QAbstractSocket::ConnectingState;
    m_closing = false;
    m_peerAddress.clear();
    m_subprotocol.clear();
    m_errorString.clear();
    onSocketThread([this, attempt, request, proxy] { openSocket(attempt, request, proxy); });
}

void ThreadedWebSocket::sendBinaryMessage(const QByteArray& message)
{
    onSocketThread([this, message] {
        if (m_socket)
            m_socket->sendBinaryMessage(message);
    });
}

void ThreadedWebSocket::ping()
{
    onSocketThread([this] {
        if (m_socket)
            m_socket->ping();
    });
}

void ThreadedWebSocket::close(QWebSocketProtocol::CloseCode code)
{
    // A handshake that completes on the socket's thread meanwhile does not bring it up here.
    m_closing = true;
    if (m_state != QAbstractSocket::UnconnectedState)
        m_state = QAbstractSocket::ClosingState;
    onSocketThread([this, code] {
        if (m_socket)
            m_socket->close(code, QString());
    });
}

void ThreadedWebSocket::abort()
{
    ++m_attempt;
    m_state = QAbstractSocket::UnconnectedState;
    onSocketThread([this] { dropSocket(); });
}

void ThreadedWebSocket::openSocket(
    quint64 attempt, const QNetworkRequest& request, const QNetworkProxy& proxy)
{
    dropSocket();
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, m_threadContext);
    m_socket->setProxy(proxy);
    QWebSocket* socket = m_socket;
    // What needs the socket itself is read here, on its thread, and reported with the rest in the
    // order it happened.
    connect(socket, &QWebSocket::connected, socket, [this, attempt, socket] {
        const QString subprotocol = socket->subprotocol();
        const QHostAddress peer = socket->peerAddress();
        report(attempt, [this, subprotocol, peer] { onConnected(subprotocol, peer); });
    });
    connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), socket,
        [this, attempt, socket](QAbstractSocket::SocketError error) {
            const QString text = socket->errorString();
            report(attempt, [this, error, text] {
                m_errorString = text;
                emit this->error(error);
            });
        });
    connect(socket, &QWebSocket::stateChanged, socket, [this, attempt](QAbstractSocket::SocketState state) {
        report(attempt, [this, state] { onStateChanged(state); });
    });
    connect(socket, &QWebSocket::disconnected, socket, [this, attempt] {
        report(attempt, [this] {
            m_state = QAbstractSocket::UnconnectedState;
            emit disconnected();
        });
    });
    connect(socket, &QWebSocket::binaryMessageReceived, socket, [this, attempt](const QByteArray& message) {
        report(attempt, [this, message] { emit binaryMessageReceived(message); });
    });
    connect(socket, &QWebSocket::sslErrors, socket, [this, attempt](const QList<QSslError>& errors) {
        report(attempt, [this, errors] { emit sslErrors(errors); });
    });
    connect(socket, &QWebSocket::pong, socket, [this, attempt] { report(attempt, [this] { emit pong(); }); });
    socket->open(request);
}

void ThreadedWebSocket::dropSocket()
{
    if (!m_socket)
        return;
    m_socket->disconnect();
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
}

void ThreadedWebSocket::onStateChanged(QAbstractSocket::SocketState state)
{
    // Up only through onConnected, which a close made meanwhile holds back.
    if (state == QAbstractSocket::ConnectedState)
        return;
    if (m_closing && state != QAbstractSocket::UnconnectedState)
        return;
    m_state = state;
}

void ThreadedWebSocket::onConnected(const QString& subprotocol, const QHostAddress& peer)
{
    if (m_closing)
        return;
    m_state = QAbstractSocket::ConnectedState;
    m_subprotocol = subprotocol;
    m_peerAddress = peer;
    emit connected();
}

} // namespace service
