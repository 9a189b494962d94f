#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

// The category of the port check and of the connection service, "service.ConnectionService".
Q_DECLARE_LOGGING_CATEGORY(lcConnectionService)

// Answers synchronously whether a TCP port accepts a connection within a time, and after a
// successful check which protocols and which address answered. Blocks the calling thread for at
// most the time-out; nothing is sent over the connection.
class TcpPortChecker : public QObject
{
    Q_OBJECT

public:
    explicit TcpPortChecker(QObject* parent = nullptr);

    // timeoutMs -1: no limit of its own.
    bool check(const QString& host, int port, int timeoutMs);

    QAbstractSocket::NetworkLayerProtocol localProtocol() const { return m_localProtocol; }
    QAbstractSocket::NetworkLayerProtocol remoteProtocol() const { return m_remoteProtocol; }
    QHostAddress remoteAddress() const { return m_remoteAddress; }

private:
    QAbstractSocket::NetworkLayerProtocol m_localProtocol = QAbstractSocket::UnknownNetworkLayerProtocol;
    QAbstractSocket::NetworkLayerProtocol m_remoteProtocol = QAbstractSocket::UnknownNetworkLayerProtocol;
    QHostAddress m_remoteAddress;
};
