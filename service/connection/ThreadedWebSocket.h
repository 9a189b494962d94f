#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QObject>
#include <QSslError>
#include <QThread>
#include <QWebSocketProtocol>

class QWebSocket;

namespace service {

// A client WebSocket whose socket lives on a thread of its own: the connection, the TLS handshake,
// the upgrade and the reading and decryption of frames run beside the GUI thread, so that a start
// that makes its views while it connects does not hold the handshake back by a turn of the
// event loop at every step.
//
// It is used from the thread that made it: the calls are queued to the socket's thread in the
// order made, and what the socket reports comes back queued in the order it happened. Every open
// starts an attempt of its own: what an earlier attempt's socket still reports once a later one
// has started, or once it was aborted, is dropped. The state, the peer, the subprotocol and the
// error text are the socket's as last reported; a close or an abort counts at once.
class ThreadedWebSocket : public QObject
{
    Q_OBJECT

public:
    explicit ThreadedWebSocket(QObject* parent = nullptr);
    // Runs the calls made before (a close sends its frame), then ends the socket and its thread.
    ~ThreadedWebSocket() override;

    void open(const QNetworkRequest& request, const QNetworkProxy& proxy);
    void sendBinaryMessage(const QByteArray& message);
    void ping();
    // The closing handshake; what was sent before goes first.
    void close(QWebSocketProtocol::CloseCode code);
    // The socket goes at once: nothing more is reported of it.
    void abort();

    QAbstractSocket::SocketState state() const { return m_state; }
    QHostAddress peerAddress() const { return m_peerAddress; }
    QString subprotocol() const { return m_subprotocol; }
    QString errorString() const { return m_errorString; }

Q_SIGNALS:
    void connected();
    void disconnected();
    void error(QAbstractSocket::SocketError error);
    void sslErrors(const QList<QSslError>& errors);
    void binaryMessageReceived(const QByteArray& message);
    void pong();

private:
    // On the socket's thread.
    void openSocket(quint64 attempt, const QNetworkRequest& request, const QNetworkProxy& proxy);
    void dropSocket();
    template<typename Call>
    void onSocketThread(Call call);
    template<typename Call>
    void report(quint64 attempt, Call call);

    bool isCurrent(quint64 attempt) const { return attempt == m_attempt; }
    void onStateChanged(QAbstractSocket::SocketState state);
    void onConnected(const QString& subprotocol, const QHostAddress& peer);

    QThread m_thread;
    // Both live on the socket's thread and are touched only there.
    QObject* m_threadContext = nullptr;
    QWebSocket* m_socket = nullptr;
    quint64 m_attempt = 0;
    QAbstractSocket::SocketState m_state = QAbstractSocket::UnconnectedState;
    // The attempt is being closed: it is not reported up any more.
    bool m_closing = false;
    QHostAddress m_peerAddress;
    QString m_subprotocol;
    QString m_errorString;
};

} // namespace service
