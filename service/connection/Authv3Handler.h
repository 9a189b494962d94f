#pragma once

#include "api.pb.h"
#include "auth.pb.h"
#include "data/connection/Failed.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>

#include <string>

class QNetworkReply;

namespace data {
class Account;
}

namespace service {

class ProxyService;
class Registry;
class SecretStore;
class ToastService;

// The HTTPS authentication before the WebSocket opens: one protobuf AuthRequest POSTed to
// "/v3/auth" of the login server, answered by an AuthResponse whose API token names and
// authorises the WebSocket. One credential per request, in this order: a valid API token, a valid
// (unexpired) access token, the login details. A still valid token issued for exactly this client
// is reused without asking the server. A request without a genuine answer is repeated once on the
// other network route (through the proxy or direct). Results come only through finished() and
// failed().
class Authv3Handler : public QObject
{
    Q_OBJECT

public:
    explicit Authv3Handler(Registry* registry);
    ~Authv3Handler() override;

    void init();
    void login();
    void authenticate(bool useProxy, const qv::proto::api::AppInfo& appInfo);

    // The client features this build implements.
    QSet<std::string> featureFlags() const;
    static QByteArray createUserAgent();
    static QByteArray bearerAuthorizationHeaderValue(const QString& token);
    static QByteArray basicAuthorizationHeaderValue(const QString& user, const QString& password);
    // The application description: this operating system and its version.
    static qv::proto::api::AppInfo createAppInfo();

    data::Account* account() const;
    Registry* getRegistry() const;

Q_SIGNALS:
    void failed(data::transportstates::Failed failure);
    void finished();

private Q_SLOTS:
    void onAuthRequestFinished(QNetworkReply* reply);

private:
    void runFastPathCheck();
    void evaluate(const qv::proto::auth::AuthResponse& response);
    void onSuccess(const qv::proto::auth::AuthResponseV3& v3);
    void onSslErrors(const QList<QSslError>& errors);
    void fail(data::transportstates::Failed::Outcome outcome, int retryAfter = 0);

    QPointer<Registry> m_registry;
    QSharedPointer<ToastService> m_toastService;
    QSharedPointer<ProxyService> m_proxyService;
    bool m_useProxy = false;
    bool m_tryAgain = false;
    bool m_usedBasicAuth = false;
    QNetworkAccessManager m_network;
    QByteArray m_userAgent;
    QPointer<QNetworkReply> m_authReply;
};

} // namespace service
