#pragma once

// The EPOS / Sennheiser application as a test scripts it: a WebSocket server that greets each
// client with "SocketConnected", records every request's "Event" (and the whole object), answers
// each request with an acknowledgement of the scripted return code (or not at all), and sends
// the notifications the test asks for.
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWebSocket>
#include <QWebSocketServer>

class FakeEposApplication : public QObject
{
    Q_OBJECT

public:
    // The requests received, in order.
    QList<QJsonObject> requests;
    // The return code per request "Event" (0 when not listed); events listed in `unanswered`
    // get no acknowledgement.
    QHash<QString, int> returnCodes;
    QStringList unanswered;
    // The "ReturnCode" of the greeting.
    int greeting = 0;
    // The close code of the last connection that the client closed.
    int closeCode = -1;

    FakeEposApplication()
        : m_server(QStringLiteral("fake EPOS"), QWebSocketServer::NonSecureMode)
    {
        connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                m_sockets << socket;
                connect(socket, &QWebSocket::textMessageReceived, this,
                    [this](const QString& text) { onRequest(text); });
                connect(socket, &QWebSocket::disconnected, this, [this, socket] {
                    closeCode = socket->closeCode();
                    m_sockets.removeAll(socket);
                    socket->deleteLater();
                    Q_EMIT clientGone();
                });
                notify({ { QStringLiteral("Event"), QStringLiteral("SocketConnected") },
                    { QStringLiteral("ReturnCode"), greeting } });
            }
        });
    }

    bool listen(const QHostAddress& address, quint16 port = 0) { return m_server.listen(address, port); }
    quint16 port() const { return m_server.serverPort(); }
    int clients() const { return int(m_sockets.size()); }

    // The application quits: no more connections, the open ones closed.
    void quit()
    {
        m_server.close();
        for (QWebSocket* socket : std::as_const(m_sockets))
            socket->abort();
    }

    // The "Event" of each request received so far; the record is cleared.
    QStringList takeEvents()
    {
        QStringList events;
        for (const QJsonObject& request : std::as_const(requests))
            events << request.value(QStringLiteral("Event")).toString();
        requests.clear();
        return events;
    }

    // A notification to every client; the members are added to "Event" and "EventType".
    void notify(QJsonObject notification)
    {
        notification.insert(QStringLiteral("EventType"), QStringLiteral("Notification"));
        send(notification);
    }

    void send(const QJsonObject& object)
    {
        const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
        for (QWebSocket* socket : std::as_const(m_sockets))
            socket->sendTextMessage(text);
    }

Q_SIGNALS:
    void requestReceived();
    void clientGone();

private:
    void onRequest(const QString& text)
    {
        const QJsonObject request = QJsonDocument::fromJson(text.toUtf8()).object();
        requests << request;
        const QString event = request.value(QStringLiteral("Event")).toString();
        if (!unanswered.contains(event)) {
            send({ { QStringLiteral("Event"), event },
                { QStringLiteral("EventType"), QStringLiteral("Acknowledgement") },
                { QStringLiteral("ReturnCode"), returnCodes.value(event, 0) } });
        }
        Q_EMIT requestReceived();
    }

    QWebSocketServer m_server;
    QList<QPointer<QWebSocket>> m_sockets;
};
