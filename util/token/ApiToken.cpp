#include "util/token/ApiToken.h"

#include "util/token/JwtPayload.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>
#include <limits>

namespace util::token {

namespace {

// A JSON number with an integral value in the range of T, else 0.
template<typename T>
T integralClaim(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number
        || number < double(std::numeric_limits<T>::min()) || number > double(std::numeric_limits<T>::max()))
        return 0;
    return T(number);
}

} // namespace

ApiToken ApiToken::fromJwt(const QString& jwt)
{
    ApiToken token;
    const std::optional<QJsonObject> payload = jwtPayload(jwt);
    if (!payload)
        return token;
    const QJsonObject& claims = *payload;
    token.m_jwt = jwt;
    token.m_wsUrl = claims.value(QLatin1String("ws_url")).toString();
    token.m_validUntil
        = QDateTime::fromSecsSinceEpoch(integralClaim<qint64>(claims.value(QLatin1String("exp"))), Qt::UTC);
    token.m_clientIdentifier = claims.value(QLatin1String("client_identifier")).toString();
    token.m_instanceName = claims.value(QLatin1String("instance")).toString();
    token.m_durability = claims.value(QLatin1String("token_durability")).toString();
    token.m_workstation = claims.value(QLatin1String("workstation")).toString();
    token.m_clientVersion = claims.value(QLatin1String("client_version")).toString();
    token.m_clientFeatures = claims.value(QLatin1String("client_features")).toString();
    token.m_applianceId = QString::number(integralClaim<qint32>(claims.value(QLatin1String("appliance_id"))));
    token.m_identity = claims.value(QLatin1String("identity")).toString();
    token.m_appInfo = QJsonDocument(claims.value(QLatin1String("app_info")).toObject()).toJson();
    return token;
}

bool ApiToken::isValid(const QDateTime& now) const
{
    return !m_jwt.isEmpty() && now < m_validUntil;
}

bool ApiToken::isValidForEnvironment(const QString& instanceName, const QString& workstation,
    const qv::proto::api::AppInfo& appInfo, const QString& clientVersion, const QString& durability,
    const QSet<std::string>& features, const QDateTime& now) const
{
    if (!isValid(now) || m_instanceName != instanceName || m_workstation != workstation
        || m_clientVersion != clientVersion || m_durability != durability)
        return false;
    QSet<std::string> tokenFeatures;
    for (const QString& feature : m_clientFeatures.split(QLatin1Char(','), Qt::SkipEmptyParts))
        tokenFeatures.insert(feature.toStdString());
    if (tokenFeatures != features)
        return false;
    qv::proto::api::AppInfo tokenAppInfo;
    google::protobuf::util::JsonParseOptions options;
    options.ignore_unknown_fields = true;
    // The status is not looked at: what did not parse cannot compare equal.
    (void)google::protobuf::util::JsonStringToMessage(m_appInfo.toStdString(), &tokenAppInfo, options);
    return google::protobuf::util::MessageDifferencer::Equals(tokenAppInfo, appInfo);
}

bool ApiToken::isSameUser(
    const QString& instanceName, const QString& applianceId, const QString& identity) const
{
    return m_instanceName == instanceName && m_applianceId == applianceId && m_identity == identity;
}

} // namespace util::token
