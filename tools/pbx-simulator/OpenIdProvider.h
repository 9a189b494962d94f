#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

class QHttpServerRequest;
class QHttpServerResponse;

namespace pbxsim {

class PbxSimulator;

// The identity provider of the login service, on the simulator's listener under the login host
// "login.<simulator host>" (which the simulator's certificate must name): the discovery document
// of the realm "quvera", an authorization page on which the signed-in demo user allows or denies
// the client, and the token endpoint of the authorization-code grant. Its access tokens list the
// instances set with setInstances and are accepted by the simulator as bearer credentials.
//
// Codes are single use, bound to the client, the redirect address and (when the authorization
// request carried one) the PKCE challenge. Redirect addresses must be http on the loopback.
class OpenIdProvider : public QObject
{
    Q_OBJECT

public:
    struct TokenRequest
    {
        QUrlQuery form;
        int status = 0;
    };

    static constexpr const char* clientId = "quvera-app";

    // Adds its routes to the simulator's HTTP server; the simulator must outlive it.
    explicit OpenIdProvider(PbxSimulator& simulator, QObject* parent = nullptr);

    // "login." followed by the simulator's host: the host the client derives from its server.
    static QString loginHostFor(const QString& server) { return QStringLiteral("login.") + server; }
    QString loginHost() const;
    QUrl discoveryUrl() const;
    QUrl authorizationEndpoint() const;
    QUrl tokenEndpoint() const;

    // The instances its tokens list (the simulator's own instance by default; empty for none).
    void setInstances(const QStringList& instances)
    {
        m_instances = instances;
        m_instancesSet = true;
    }
    QStringList instances() const;
    void setUserName(const QString& userName) { m_userName = userName; }
    // The discovery document answered instead of the real one, with its status; a null body
    // restores the real one.
    void setDiscoveryAnswer(int status, const QByteArray& body);
    // The next token requests are answered with this status and an "invalid_grant" error.
    void failNextTokenRequests(int count, int status = 400)
    {
        m_failedTokenRequests = count;
        m_tokenFailureStatus = status;
    }

    // What it saw.
    int discoveryRequests() const { return m_discoveryRequests; }
    QList<QUrlQuery> authorizationRequests() const { return m_authorizationRequests; }
    QList<TokenRequest> tokenRequests() const { return m_tokenRequests; }
    QStringList issuedTokens() const { return m_issuedTokens; }
    void clearRecord();

signals:
    void discoveryRequested();
    void authorizationRequested();
    void tokenRequested(int status);

private:
    struct Grant
    {
        QString clientId;
        QString redirectUri;
        QString codeChallenge;
        QDateTime expires;
    };

    QUrl endpoint(const QString& path) const;
    QHttpServerResponse discovery();
    QHttpServerResponse authorizationPage(const QHttpServerRequest& request);
    QHttpServerResponse token(const QHttpServerRequest& request);
    QHttpServerResponse tokenError(TokenRequest& record, int status, const QString& error);

    PbxSimulator& m_simulator;
    QStringList m_instances;
    bool m_instancesSet = false;
    QString m_userName = QStringLiteral("alice");
    int m_discoveryStatus = 200;
    QByteArray m_discoveryBody;
    int m_failedTokenRequests = 0;
    int m_tokenFailureStatus = 400;
    QHash<QString, Grant> m_grants;
    int m_discoveryRequests = 0;
    QList<QUrlQuery> m_authorizationRequests;
    QList<TokenRequest> m_tokenRequests;
    QStringList m_issuedTokens;
};

} // namespace pbxsim
