#include "HandoverServer.h"

namespace pbxsim {

HandoverServer::HandoverServer(QObject* parent)
    : QSslServer(parent)
{ }

void HandoverServer::handOver(QTcpSocket* socket)
{
    addPendingConnection(socket);
}

} // namespace pbxsim
