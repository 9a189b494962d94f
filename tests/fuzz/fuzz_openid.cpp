// Fuzzes what the identity provider answers: any bytes as its discovery document, whose two
// endpoints are strings or empty, and as the answer of its token endpoint, read the way the login
// reads it (JSON object, "access_token") into the access token with its instance list.

#include "util/token/KeycloakAccessToken.h"
#include "util/token/OpenidConfiguration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QVariantMap>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("util.token.warning=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));

    const service::OpenidConfiguration configuration = service::OpenidConfiguration::fromDocument(body);
    if (configuration.isComplete()
        != (!configuration.authorizationEndpoint.isEmpty() && !configuration.tokenEndpoint.isEmpty()))
        std::abort();
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()
        && (!configuration.authorizationEndpoint.isEmpty() || !configuration.tokenEndpoint.isEmpty()))
        std::abort();

    const QVariantMap answer = document.object().toVariantMap();
    const QString jwt = answer.value(QStringLiteral("access_token")).toString();
    const util::token::KeycloakAccessToken token = util::token::KeycloakAccessToken::fromJwt(jwt);
    if (!token.isEmpty() && token.jwt() != jwt)
        std::abort();
    if (token.isEmpty() && !token.instances().isEmpty())
        std::abort();
    if (token.firstInstance() != token.instances().value(0))
        std::abort();
    return 0;
}
