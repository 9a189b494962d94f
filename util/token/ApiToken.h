#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace util::token {

// The API token handed out by the login: its JWT text, its expiry and its claims.
// Minimal value type until the server connection's token handling lands: it holds what the
// environment needs (the JWT text for comparison, the claims "instance" and "appliance_id").
class ApiToken
{
public:
    ApiToken() = default;
    ApiToken(const QString& jwt, const QDateTime& expiry, const QVariantMap& claims)
        : m_jwt(jwt)
        , m_expiry(expiry)
        , m_claims(claims)
    { }

    QString jwt() const { return m_jwt; }
    QDateTime expiry() const { return m_expiry; }
    QVariantMap claims() const { return m_claims; }
    bool isEmpty() const { return m_jwt.isEmpty(); }

    QString instanceName() const { return m_claims.value(QStringLiteral("instance")).toString(); }
    QString applianceId() const { return m_claims.value(QStringLiteral("appliance_id")).toString(); }
    QString wsUrl() const { return m_claims.value(QStringLiteral("ws_url")).toString(); }

private:
    QString m_jwt;
    QDateTime m_expiry;
    QVariantMap m_claims;
};

} // namespace util::token
