#include "service/chat/ServerHttpsUrl.h"

namespace service {

QUrl serverHttpsUrl(const QString& serverHost, const QString& url)
{
    QUrl result(url, QUrl::TolerantMode);
    result.setScheme(QStringLiteral("https"));
    result.setHost(serverHost, QUrl::DecodedMode);
    return result;
}

QString redactedUrl(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

} // namespace service
