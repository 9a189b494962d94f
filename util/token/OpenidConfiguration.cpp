#include "util/token/OpenidConfiguration.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace service {

OpenidConfiguration OpenidConfiguration::fromDocument(const QByteArray& body)
{
    OpenidConfiguration configuration;
    const QJsonObject document = QJsonDocument::fromJson(body).object();
    const QJsonValue authorization = document.value(QLatin1String("authorization_endpoint"));
    const QJsonValue token = document.value(QLatin1String("token_endpoint"));
    if (authorization.isString())
        configuration.authorizationEndpoint = authorization.toString();
    if (token.isString())
        configuration.tokenEndpoint = token.toString();
    return configuration;
}

} // namespace service
