#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace service {

// The answer to one relayed request.
struct ResponseData
{
    QMap<QString, QString> headers;
    QString statusCode; // decimal; empty when no HTTP answer came
    QString statusText;
    QByteArray body;
};

} // namespace service
