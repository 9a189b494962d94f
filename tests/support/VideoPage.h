#pragma once

// A scripted video page: a WebSocket that speaks the page protocol to the client's local server and
// keeps every frame the client sends it; and one raw HTTP exchange with the client's page server.
#include "vidora.pb.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <QWebSocket>

#include <functional>

namespace testsupport {

using qv::proto::webrtcview::ClientToVidora;
using qv::proto::webrtcview::VidoraToClient;

// One page: a WebSocket that keeps every frame the client sends it.
class VideoPage : public QObject
{
public:
    explicit VideoPage(const QString& origin)
        : socket(origin)
    {
        connect(&socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& frame) {
            ClientToVidora message;
            if (message.ParseFromArray(frame.constData(), int(frame.size())))
                received.append(message);
        });
        connect(&socket, &QWebSocket::disconnected, this, [this] { closed = true; });
    }

    void open(quint16 port, const QString& path)
    {
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
    }
    void send(const VidoraToClient& message)
    {
        socket.sendBinaryMessage(QByteArray::fromStdString(message.SerializeAsString()));
    }
    QList<ClientToVidora> of(ClientToVidora::MsgCase kind) const
    {
        QList<ClientToVidora> found;
        for (const ClientToVidora& message : received) {
            if (message.msg_case() == kind)
                found.append(message);
        }
        return found;
    }
    // The shown media whose type the predicate accepts (the page also gets audio tiles).
    QList<qv::proto::webrtcview::AddMedia> added(
        const std::function<bool(const qv::proto::rtc::Media&)>& accept) const
    {
        QList<qv::proto::webrtcview::AddMedia> found;
        for (const ClientToVidora& message : of(ClientToVidora::kAddMedia)) {
            if (accept(message.addmedia().media()))
                found.append(message.addmedia());
        }
        return found;
    }
    bool waitFor(ClientToVidora::MsgCase kind, qsizetype count = 1)
    {
        return QTest::qWaitFor([this, kind, count] { return of(kind).size() >= count; }, 5000);
    }

    QWebSocket socket;
    QList<ClientToVidora> received;
    bool closed = false;
};

// One raw HTTP exchange: the status code, the headers and the body.
struct HttpReply
{
    int status = 0;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

// The server runs in the caller's thread: every wait spins the event loop.
inline HttpReply rawRequest(quint16 port, const QByteArray& request)
{
    QTcpSocket socket;
    HttpReply reply;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000))
        return reply;
    socket.write(request);
    QByteArray data;
    const auto complete = [&data, &socket] {
        data += socket.readAll();
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0)
            return socket.state() != QAbstractSocket::ConnectedState;
        const QByteArray head = data.left(end).toLower();
        const qsizetype at = head.indexOf("content-length:");
        const qsizetype length
            = at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
        return data.size() >= end + 4 + length;
    };
    if (!QTest::qWaitFor(complete, 3000))
        return reply;
    const qsizetype end = data.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = data.left(end).split('\n');
    if (lines.isEmpty())
        return reply;
    reply.status = lines.first().split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            reply.headers.insert(
                lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    reply.body = data.mid(end + 4);
    return reply;
}

} // namespace testsupport
