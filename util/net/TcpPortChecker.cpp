/*
 * Opens a throwaway TCP connection, waits until it stands or fails, and keeps its addresses for
 * the getters.
 */
#include "util/net/TcpPortChecker.h"

#include <QLoggingCategory>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcConnectionService, "service.ConnectionService")

TcpPortChecker::TcpPortChecker(QObject* parent)
    : QObject(parent)
{ }

bool TcpPortChecker::check(const QString& host, int port, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!socket.waitForConnected(timeoutMs)) {
        qCWarning(lcConnectionService).noquote()
            << "Timeout when checking" << host + QLatin1Char(':') + QString::number(port) << "after"
            << timeoutMs;
        return false;
    }
    // Read before close(), after which the socket no longer reports its addresses; a failed check
    // returns earlier and leaves the last success's values.
    m_localProtocol = socket.localAddress().protocol();
    m_remoteProtocol = socket.peerAddress().protocol();
    m_remoteAddress = socket.peerAddress();
    socket.close();
    return true;
}
