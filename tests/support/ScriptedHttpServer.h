#pragma once

// A small HTTP server for the clients of local applications: it records the target of each GET
// and answers with the body the test scripted for the path, or keeps the request unanswered.
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class ScriptedHttpServer : public QTcpServer
{
public:
    // The request targets as sent (path and query, percent-encoded).
    QStringList targets;
    // Bodies by path (without the query); a path without one is never answered.
    QHash<QString, QByteArray> bodies;
    // Bodies for the next requests of a path, each used once, before the path's body.
    QHash<QString, QList<QByteArray>> queued;

    ScriptedHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onReadable(socket); });
            }
        });
    }

private:
    void onReadable(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffer.clear();
        const QString target = QString::fromLatin1(requestLine.value(1));
        targets << target;
        const QString path = target.section(QLatin1Char('?'), 0, 0);
        QList<QByteArray>& next = queued[path];
        if (next.isEmpty() && !bodies.contains(path))
            return;
        const QByteArray body = next.isEmpty() ? bodies.value(path) : next.takeFirst();
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QHash<QTcpSocket*, QByteArray> m_buffers;
};
