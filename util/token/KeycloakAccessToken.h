#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace util::token {

// The identity provider's access token from the OpenID login: its JWT text, its expiry and the
// PBX instances that the user may log in to. The signature is not checked here.
class KeycloakAccessToken
{
public:
    KeycloakAccessToken() = default;

    // Decodes the payload's claims; an empty token when the text is no JWT with an object payload.
    static KeycloakAccessToken fromJwt(const QString& jwt);

    QString jwt() const { return m_jwt; }
    QDateTime validUntil() const { return m_validUntil; }
    QStringList instances() const { return m_instances; }
    QString firstInstance() const { return m_instances.value(0); }
    bool isEmpty() const { return m_jwt.isEmpty(); }
    // Not empty; the expiry is not looked at (see isUnexpired).
    bool isValid() const { return !m_jwt.isEmpty(); }
    // Not empty, and now lies strictly before the expiry.
    bool isUnexpired(const QDateTime& now) const { return !m_jwt.isEmpty() && now < m_validUntil; }

private:
    QString m_jwt;
    QDateTime m_validUntil;
    QStringList m_instances;
};

} // namespace util::token
