#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// A compact JWT with the given payload and a dummy header and signature (never checked by the
// client).
inline QString unsignedJwt(const QByteArray& payload, bool padded = false)
{
    QByteArray::Base64Options options = QByteArray::Base64UrlEncoding;
    if (!padded)
        options |= QByteArray::OmitTrailingEquals;
    return QString::fromLatin1(
        QByteArray("eyJhbGciOiJIUzI1NiJ9.") + payload.toBase64(options) + ".c2lnbmF0dXJl");
}

inline QString unsignedJwt(const QJsonObject& claims)
{
    return unsignedJwt(QJsonDocument(claims).toJson(QJsonDocument::Compact));
}
