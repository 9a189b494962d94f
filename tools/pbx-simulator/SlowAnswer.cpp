#include "SlowAnswer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace pbxsim {

QByteArray SlowAnswer::reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 408:
        return "Request Timeout";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Error";
    }
}

QByteArray SlowAnswer::head(int status, const Headers& headers, qsizetype contentLength)
{
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const auto& [name, value] : headers)
        answer += name + ": " + value + "\r\n";
    return answer + "Content-Length: " + QByteArray::number(contentLength) + "\r\nConnection: close\r\n\r\n";
}

void SlowAnswer::trickle(QTcpSocket* socket, int status, const Headers& headers, const QByteArray& body,
    qsizetype pieceBytes, int intervalMs)
{
    const qsizetype piece = std::max<qsizetype>(pieceBytes, 1);
    socket->write(head(status, headers, body.size()) + body.left(piece));
    // Each further piece waits for its own timer, a precise one: a coarse timer may fire early.
    auto* timer = new QTimer(socket);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(std::max(intervalMs, 1));
    auto sent = std::make_shared<qsizetype>(std::min(piece, body.size()));
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body, piece] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid(*sent, piece));
        *sent += piece;
    });
    timer->start();
}

void SlowAnswer::delay(
    QTcpSocket* socket, int status, const Headers& headers, const QByteArray& body, int delayMs)
{
    const QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(std::max(delayMs, 0), Qt::PreciseTimer, socket, [guarded, status, headers, body] {
        if (!guarded || guarded->state() != QAbstractSocket::ConnectedState)
            return;
        guarded->write(head(status, headers, body.size()) + body);
        guarded->disconnectFromHost();
    });
}

} // namespace pbxsim
