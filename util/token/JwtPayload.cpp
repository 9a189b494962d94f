#include "util/token/JwtPayload.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace util::token {

Q_LOGGING_CATEGORY(lcToken, "util.token")

std::optional<QJsonObject> jwtPayload(const QString& jwt)
{
    const QList<QStringView> parts = QStringView(jwt).split(u'.', Qt::KeepEmptyParts);
    if (parts.size() < 3) {
        qCWarning(lcToken) << "jwt not in expected format";
        return std::nullopt;
    }
    // Base64url; padding may be there or not, stray characters are skipped.
    const QByteArray bytes = QByteArray::fromBase64(
        parts.at(1).toUtf8(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcToken) << "Failed to parse jwt payload";
        return std::nullopt;
    }
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace util::token
