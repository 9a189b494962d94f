#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

namespace service {

// One HTTP request that the PBX relays through the client.
struct RequestData
{
    QMap<QString, QString> headers; // by name; a later header of the same name replaces the earlier
    QUrl url;
    QByteArray body; // as sent by the server, byte for byte
    QString method; // "GET", "POST", "PUT" or "DELETE"
    quint64 requestId = 0; // the id of the server's message, echoed in the answer
};

} // namespace service
