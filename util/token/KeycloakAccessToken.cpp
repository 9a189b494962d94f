#include "util/token/KeycloakAccessToken.h"

#include "util/token/JwtPayload.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace util::token {

KeycloakAccessToken KeycloakAccessToken::fromJwt(const QString& jwt)
{
    KeycloakAccessToken token;
    const std::optional<QJsonObject> payload = jwtPayload(jwt);
    if (!payload)
        return token;
    const QJsonArray instances = payload->value(QLatin1String("instances")).toArray();
    for (const QJsonValue& instance : instances)
        token.m_instances.append(instance.isDouble() ? QString::number(instance.toDouble(), 'g', 17)
                                                     : instance.toVariant().toString());
    const QJsonValue exp = payload->value(QLatin1String("exp"));
    qint64 seconds = 0;
    if (exp.isDouble() && std::isfinite(exp.toDouble()) && std::trunc(exp.toDouble()) == exp.toDouble()
        && std::abs(exp.toDouble()) < double(std::numeric_limits<qint64>::max()))
        seconds = qint64(exp.toDouble());
    token.m_validUntil = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    token.m_jwt = jwt;
    return token;
}

} // namespace util::token
