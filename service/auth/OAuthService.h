#pragma once

#include "service/store/registry/AbstractService.h"
#include "util/token/OpenidConfiguration.h"

#include <QByteArray>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QOAuth2AuthorizationCodeFlow;

namespace service {

class ProxyService;
class SettingsStore;
class ToastService;

// Signs the user in at the identity provider of the login service: the authorization-code grant
// with OpenID discovery, in the system browser, with a callback server on 127.0.0.1. The access
// token it receives names the PBX instances the user may use; from that list and what the client
// knows it decides the next step (connect, let the user choose an instance, or reset the client).
//
// The library in use has no PKCE: the service adds it itself (an S256 code challenge with the
// authorization request, its verifier with the token request). Every way a login can end without
// a token (the callback port taken, the authorization refused or broken, the token request
// failed) drops the flow and reports it through oAuthActiveChanged, so no login stays active
// for ever. A callback without the login's state is someone else's: it is answered with an
// error page and changes nothing. Endpoints that are not https are refused with the discovery.
//
// Independently, it writes the environment's API token to "connection~apitoken" whenever it
// changes.
class OAuthService : public AbstractService
{
    Q_OBJECT

public:
    static constexpr quint16 firstCallbackPort = 3000;
    static constexpr quint16 lastCallbackPort = 3009;

    OAuthService();
    ~OAuthService() override;

    void init() override;
    void configure() override;

    void startOAuthFlow();
    void cancelOAuthFlow();
    bool oAuthActive() const;
    bool promptLogin() const { return m_promptLogin; }
    void setPromptLogin(bool promptLogin);

    // The identity provider's host for a login server, and the address of its discovery document.
    static QString loginHostFor(const QString& server);
    static QUrl discoveryUrlFor(const QString& server);
    // The server used when neither option, environment nor settings name one.
    static QString defaultServer();

Q_SIGNALS:
    void oAuthActiveChanged();
    void showInstanceChooser();
    void authDone();
    void authNoInstance();
    void envInvalid();
    void promptLoginChanged();

private:
    QString loginServer();
    void requestDiscovery(const QUrl& url, bool useProxy, bool retry);
    void onDiscoveryFinished(QNetworkReply* reply, const QUrl& url, bool useProxy, bool retry);
    void startAuthorization(const OpenidConfiguration& configuration);
    void onGranted(QOAuth2AuthorizationCodeFlow* grantedFlow);
    void abandonFlow(QOAuth2AuthorizationCodeFlow* failedFlow, const QString& reason);
    static void releaseFlow(QOAuth2AuthorizationCodeFlow* flow);
    bool forcePrompt() const;
    void storeServer();

    QSharedPointer<SettingsStore> m_settings;
    QSharedPointer<ToastService> m_toastService;
    QSharedPointer<ProxyService> m_proxyService;
    QPointer<QOAuth2AuthorizationCodeFlow> m_flow;
    QPointer<QNetworkAccessManager> m_networkAccessManager;
    bool m_promptLogin = false;
};

} // namespace service
