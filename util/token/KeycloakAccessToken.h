#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace util::token {

// The identity provider's access token: its JWT text, its expiry and the instance names it grants.
// Minimal value type until the OpenID login lands.
class KeycloakAccessToken
{
public:
    KeycloakAccessToken() = default;
    KeycloakAccessToken(const QString& jwt, const QDateTime& expiry, const QStringList& instances)
        : m_jwt(jwt)
        , m_expiry(expiry)
        , m_instances(instances)
    { }

    QString jwt() const { return m_jwt; }
    QDateTime expiry() const { return m_expiry; }
    QStringList instances() const { return m_instances; }
    bool isEmpty() const { return m_jwt.isEmpty(); }

private:
    QString m_jwt;
    QDateTime m_expiry;
    QStringList m_instances;
};

} // namespace util::token
