// The WebSocket whose socket lives on a thread of its own, against a plain WebSocket server on
// loopback: what goes both ways, what a close and an abort leave behind, and what an attempt that
// has been left reports (nothing).
#include "service/connection/ThreadedWebSocket.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>

using service::ThreadedWebSocket;

namespace {

// A server that keeps every connection it accepted, with what each of them received.
class EchoServer : public QObject
{
public:
    EchoServer()
        : m_server(QStringLiteral("test"), QWebSocketServer::NonSecureMode)
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connections.push_back(socket);
                connect(socket, &QWebSocket::binaryMessageReceived, this,
                    [this](const QByteArray& message) { received.push_back(message); });
                connect(socket, &QWebSocket::disconnected, this,
                    [this, socket] { closeCodes.push_back(socket->closeCode()); });
            }
        });
    }

    QNetworkRequest request() const
    {
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/api").arg(m_server.serverPort())));
        request.setRawHeader("Sec-WebSocket-Protocol", "x-test");
        return request;
    }

    QList<QWebSocket*> connections;
    QList<QByteArray> received;
    QList<QWebSocketProtocol::CloseCode> closeCodes;

private:
    QWebSocketServer m_server;
};

const QNetworkProxy noProxy(QNetworkProxy::NoProxy);

// The server and the client, with spies on what the client reports.
struct Ends
{
    EchoServer server;
    ThreadedWebSocket socket;
    QSignalSpy connected { &socket, &ThreadedWebSocket::connected };
    QSignalSpy messages { &socket, &ThreadedWebSocket::binaryMessageReceived };
    QSignalSpy disconnected { &socket, &ThreadedWebSocket::disconnected };

    // Opens an attempt and waits until both ends have it.
    bool open()
    {
        const qsizetype before = server.connections.size();
        socket.open(server.request(), noProxy);
        return connected.wait() && QTest::qWaitFor([&] { return server.connections.size() > before; });
    }
};

} // namespace

class TestThreadedWebSocket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesGoBothWaysAndACloseEndsTheConnection()
    {
        Ends ends;
        ends.socket.open(ends.server.request(), noProxy);
        QCOMPARE(ends.socket.state(), QAbstractSocket::ConnectingState);
        QVERIFY(ends.connected.wait());
        QCOMPARE(ends.socket.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(ends.socket.peerAddress(), QHostAddress(QHostAddress::LocalHost));
        QTRY_COMPARE(ends.server.connections.size(), 1);

        // In the order sent, each way.
        ends.socket.sendBinaryMessage("one");
        ends.socket.sendBinaryMessage("two");
        QTRY_COMPARE(ends.server.received, (QList<QByteArray> { "one", "two" }));
        ends.server.connections.first()->sendBinaryMessage("three");
        ends.server.connections.first()->sendBinaryMessage("four");
        QTRY_COMPARE(ends.messages.size(), 2);
        QCOMPARE(ends.messages.at(0).at(0).toByteArray(), QByteArray("three"));
        QCOMPARE(ends.messages.at(1).at(0).toByteArray(), QByteArray("four"));

        // A close counts at once here; what was sent before it arrives before it.
        ends.socket.sendBinaryMessage("last");
        ends.socket.close(QWebSocketProtocol::CloseCodeNormal);
        QVERIFY(ends.socket.state() != QAbstractSocket::ConnectedState);
        QVERIFY(ends.disconnected.wait());
        QCOMPARE(ends.socket.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(ends.server.closeCodes,
            QList<QWebSocketProtocol::CloseCode> { QWebSocketProtocol::CloseCodeNormal });
        QCOMPARE(ends.server.received.last(), QByteArray("last"));
    }

    // What the socket of an aborted attempt still reports is dropped: a frame that came before the
    // abort and is handled after it, the disconnection. The next attempt's reports come through the
    // same path, so once it is connected, whatever the old one reported has come and gone.
    void anAbortedAttemptReportsNothingMore()
    {
        Ends ends;
        QVERIFY(ends.open());
        // The frame reaches the socket's thread, which reports it, before the abort; the report is
        // handled here after it.
        ends.server.connections.first()->sendBinaryMessage("late");
        ends.server.connections.first()->flush();
        QThread::msleep(200);
        ends.socket.abort();
        QCOMPARE(ends.socket.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(ends.server.closeCodes.size(), 1);

        QVERIFY(ends.open());
        ends.server.connections.last()->sendBinaryMessage("marker");
        QTRY_COMPARE(ends.messages.size(), 1);
        QCOMPARE(ends.messages.first().first().toByteArray(), QByteArray("marker"));
        QCOMPARE(ends.disconnected.size(), 0);
        QCOMPARE(ends.connected.size(), 2);
    }

    // A new attempt drops the socket of the one before, as an abort does.
    void aNewAttemptReplacesTheSocketOfTheOneBefore()
    {
        Ends ends;
        QVERIFY(ends.open());
        QVERIFY(ends.open());
        QTRY_COMPARE(ends.server.closeCodes.size(), 1);
        ends.socket.sendBinaryMessage("to the second");
        QTRY_COMPARE(ends.server.received.size(), 1);
        QVERIFY(ends.server.connections.at(1)->state() == QAbstractSocket::ConnectedState);
        QCOMPARE(ends.disconnected.size(), 0);
    }

    // The client closes and goes at once (the application quits): the close still reaches the server.
    void aCloseMadeJustBeforeTheEndReachesTheServer()
    {
        EchoServer server;
        auto socket = std::make_unique<ThreadedWebSocket>();
        QSignalSpy connected(socket.get(), &ThreadedWebSocket::connected);
        socket->open(server.request(), noProxy);
        QVERIFY(connected.wait());
        socket->sendBinaryMessage("bye");
        socket->close(QWebSocketProtocol::CloseCodeNormal);
        socket.reset();
        QTRY_COMPARE(
            server.closeCodes, QList<QWebSocketProtocol::CloseCode> { QWebSocketProtocol::CloseCodeNormal });
        QCOMPARE(server.received, QList<QByteArray> { "bye" });
    }

    // A close while the attempt is still under way: the handshake that completes meanwhile on the
    // socket's thread does not bring the socket up.
    void aCloseDuringTheHandshakeKeepsTheSocketDown()
    {
        Ends ends;
        ends.socket.open(ends.server.request(), noProxy);
        ends.socket.close(QWebSocketProtocol::CloseCodeNormal);
        QTRY_COMPARE(ends.socket.state(), QAbstractSocket::UnconnectedState);
        // The next attempt's connection is the marker that the first one's reports have passed.
        QVERIFY(ends.open());
        QCOMPARE(ends.connected.size(), 1);
    }

    void aRefusedConnectionIsAnErrorWithItsText()
    {
        quint16 port = 0;
        {
            QWebSocketServer closed(QStringLiteral("closed"), QWebSocketServer::NonSecureMode);
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        ThreadedWebSocket socket;
        QSignalSpy errors(&socket, &ThreadedWebSocket::error);
        socket.open(QNetworkRequest(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port))), noProxy);
        QVERIFY(errors.wait());
        QCOMPARE(errors.first().first().value<QAbstractSocket::SocketError>(),
            QAbstractSocket::ConnectionRefusedError);
        QVERIFY(!socket.errorString().isEmpty());
        QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    }
};

QTEST_GUILESS_MAIN(TestThreadedWebSocket)
#include "tst_threadedwebsocket.moc"
