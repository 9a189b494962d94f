#pragma once

#include "api.pb.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <string>

namespace util::token {

// The API token that the PBX's authentication issues: its JWT text and the claims of its payload.
// It names the WebSocket URL and records the environment it was issued for, so that a stored
// token is reused only by the same client on the same machine. The signature is not checked here.
class ApiToken
{
public:
    ApiToken() = default;

    // Decodes the payload's claims; an empty token when the text is no JWT with an object payload.
    static ApiToken fromJwt(const QString& jwt);

    QString jwt() const { return m_jwt; }
    QDateTime validUntil() const { return m_validUntil; }
    QString wsUrl() const { return m_wsUrl; }
    QString clientIdentifier() const { return m_clientIdentifier; }
    QString instanceName() const { return m_instanceName; }
    QString durability() const { return m_durability; }
    QString identity() const { return m_identity; }
    QString applianceId() const { return m_applianceId; }
    bool isEmpty() const { return m_jwt.isEmpty(); }

    // Not empty, and now lies strictly before the expiry.
    bool isValid(const QDateTime& now) const;
    // Valid now and issued for exactly this environment.
    bool isValidForEnvironment(const QString& instanceName, const QString& workstation,
        const qv::proto::api::AppInfo& appInfo, const QString& clientVersion, const QString& durability,
        const QSet<std::string>& features, const QDateTime& now) const;
    bool isSameUser(const QString& instanceName, const QString& applianceId, const QString& identity) const;

private:
    QString m_jwt;
    QDateTime m_validUntil;
    QString m_wsUrl;
    QString m_clientIdentifier;
    QString m_instanceName;
    QString m_durability;
    QString m_identity;
    QString m_applianceId;
    QString m_workstation;
    QString m_clientVersion;
    QString m_clientFeatures;
    QByteArray m_appInfo;
};

} // namespace util::token
