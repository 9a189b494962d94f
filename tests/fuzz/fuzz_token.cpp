// Fuzzes the token parser: any text as an API token and as an access token, their validity and
// the reuse test, and the token's log form, which must never hold the signature.

#include "util/log/Redaction.h"
#include "util/token/ApiToken.h"
#include "util/token/KeycloakAccessToken.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The parser warns about every malformed token: keep the output readable.
    QLoggingCategory::setFilterRules(QStringLiteral("util.token.warning=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);

    const util::token::ApiToken token = util::token::ApiToken::fromJwt(text);
    if (!token.isEmpty() && token.jwt() != text)
        std::abort();
    if (token.isEmpty() && token.isValid(now))
        std::abort();
    qv::proto::api::AppInfo appInfo;
    appInfo.mutable_linux_app_info()->set_os("linux");
    (void)token.isValidForEnvironment(token.instanceName(), QStringLiteral("desk"), appInfo,
        QStringLiteral("1"), token.durability(), { "a" }, now);
    bool ok = false;
    token.applianceId().toLongLong(&ok);
    if (!token.isEmpty() && !ok)
        std::abort();

    const util::token::KeycloakAccessToken access = util::token::KeycloakAccessToken::fromJwt(text);
    if (access.isValid() != !access.isEmpty())
        std::abort();
    if (access.firstInstance() != access.instances().value(0))
        std::abort();

    // The log form keeps everything before the last dot, drops what follows it.
    const QString logged = service::redactTokenForLog(text);
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && logged != QStringLiteral("REDACTED:") + text.left(dot) + QStringLiteral(".NOSIG"))
        std::abort();
    if (dot < 0 && logged != text)
        std::abort();
    return 0;
}
