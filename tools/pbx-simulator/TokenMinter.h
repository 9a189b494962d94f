#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace pbxsim {

// Mints compact JSON Web Tokens (header.payload.signature, Base64url without padding)
// signed with HMAC-SHA256 under a key of its own, and recognises the tokens it minted.
class TokenMinter
{
public:
    // A random key: tokens of another minter are not recognised.
    TokenMinter();
    explicit TokenMinter(const QByteArray& key);

    QString mint(const QJsonObject& claims) const;
    // True when the token carries this minter's signature and its "exp" lies after now.
    bool verify(const QString& jwt, const QDateTime& now) const;
    // The payload's claims, without any check of the signature; empty when unreadable.
    static QJsonObject claims(const QString& jwt);

private:
    QByteArray signature(const QByteArray& signedPart) const;

    QByteArray m_key;
};

} // namespace pbxsim
