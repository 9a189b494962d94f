/*
 * Builds and checks three-part tokens. mint() serialises the claims and signs header and payload
 * joined by a dot; verify() recomputes that signature over the text it received and only then
 * reads the expiry through claims(). Both depend on m_key, which is set at construction and not
 * changed afterwards, so copies of a minter accept each other's tokens. claims() is static and
 * uses no key.
 */
#include "TokenMinter.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace pbxsim {

namespace {

constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray randomKey()
{
    // The bytes start uninitialised because fillRange overwrites all of them: 32 / 4 = 8 values of
    // 32 bits. A length that is not a multiple of 4 would leave its last bytes unset.
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), key.size() / 4);
    return key;
}

} // namespace

TokenMinter::TokenMinter()
    : m_key(randomKey())
{ }

TokenMinter::TokenMinter(const QByteArray& key)
    : m_key(key)
{ }

QByteArray TokenMinter::signature(const QByteArray& signedPart) const
{
    return QMessageAuthenticationCode::hash(signedPart, m_key, QCryptographicHash::Sha256)
        .toBase64(base64url);
}

QString TokenMinter::mint(const QJsonObject& claims) const
{
    // Built once and shared by all minters, as the header does not depend on the key or the
    // claims.
    static const QByteArray header
        = QJsonDocument(QJsonObject { { QStringLiteral("alg"), QStringLiteral("HS256") },
                            { QStringLiteral("typ"), QStringLiteral("JWT") } })
              .toJson(QJsonDocument::Compact)
              .toBase64(base64url);
    const QByteArray payload = QJsonDocument(claims).toJson(QJsonDocument::Compact).toBase64(base64url);
    const QByteArray signedPart = header + '.' + payload;
    return QString::fromLatin1(signedPart + '.' + signature(signedPart));
}

bool TokenMinter::verify(const QString& jwt, const QDateTime& now) const
{
    const QByteArray token = jwt.toLatin1();
    const qsizetype lastDot = token.lastIndexOf('.');
    if (lastDot < 0 || token.count('.') != 2)
        return false;
    // The signature covers the header and payload exactly as received, not re-serialised, so a
    // different JSON key order or spacing cannot change the result. The header's "alg" is not
    // consulted.
    const QByteArray expected = signature(token.left(lastDot));
    const QByteArray given = token.mid(lastDot + 1);
    // Compared in full whatever the first difference, so that the time does not tell.
    if (given.size() != expected.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= given.at(i) ^ expected.at(i);
    if (difference != 0)
        return false;
    // A missing or non-numeric "exp" reads as 0, so such a token counts as expired. A token whose
    // "exp" equals the current second is expired too.
    const qint64 expiry = claims(jwt).value(QStringLiteral("exp")).toInteger();
    return now.toSecsSinceEpoch() < expiry;
}

QJsonObject TokenMinter::claims(const QString& jwt)
{
    const QList<QByteArray> parts = jwt.toLatin1().split('.');
    if (parts.size() != 3)
        return {};
    // Strict decoding: a character outside the Base64url alphabet yields an empty object instead
    // of being skipped.
    const auto decoded
        = QByteArray::fromBase64Encoding(parts.at(1), base64url | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return QJsonDocument::fromJson(*decoded).object();
}

} // namespace pbxsim
