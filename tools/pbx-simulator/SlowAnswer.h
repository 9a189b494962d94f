#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class QTcpSocket;

namespace pbxsim {

// An HTTP answer written straight to a connection and sent slowly: the status line, the headers
// and the first piece of the body at once, then one piece of pieceBytes every intervalMs, and
// then the connection is closed ("Connection: close"). However late the event loop runs, a body of
// n pieces takes at least n - 1 intervals to arrive.
class SlowAnswer
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    static void trickle(QTcpSocket* socket, int status, const Headers& headers, const QByteArray& body,
        qsizetype pieceBytes, int intervalMs);
    // The whole answer at once after delayMs (nothing when the connection is gone by then).
    static void delay(
        QTcpSocket* socket, int status, const Headers& headers, const QByteArray& body, int delayMs);

    static QByteArray head(int status, const Headers& headers, qsizetype contentLength);
    static QByteArray reasonPhrase(int status);
};

} // namespace pbxsim
