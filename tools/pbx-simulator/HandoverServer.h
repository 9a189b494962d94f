#pragma once

#include <QSslServer>

namespace pbxsim {

// The server that the HTTP server is bound to. Connections that the front server has
// accepted, and read the first request head of, are handed over to it. It listens on an
// ephemeral port of its own with the same TLS configuration, so that it is a regular
// listening server for the HTTP server; what connects there directly is HTTPS as well.
class HandoverServer : public QSslServer
{
    Q_OBJECT

public:
    explicit HandoverServer(QObject* parent = nullptr);

    // Queues the connection; the HTTP server takes it at once.
    void handOver(QTcpSocket* socket);
};

} // namespace pbxsim
