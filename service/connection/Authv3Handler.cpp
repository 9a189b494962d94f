#include "service/connection/Authv3Handler.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/connection/CloudService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/Credentials.h"
#include "service/platform/PlatformService.h"
#include "service/platform/ProxyService.h"
#include "service/secrets/SecretStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "util/Rng.h"
#include "util/authv3/MachineInfo.h"
#include "util/log/Redaction.h"
#include "util/token/ApiToken.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUrl>

#include <random>

namespace service {

Q_LOGGING_CATEGORY(lcAuth, "proto.Authv3Handler")

namespace {

using data::transportstates::Failed;
using qv::proto::auth::AuthResponseV3;

const QByteArray protobufType = QByteArrayLiteral("application/x-protobuf");

QString clientIdentifier()
{
    return SettingsStore::installationId().toString(QUuid::Id128);
}

QString osText()
{
    const QCoreApplication* app = QCoreApplication::instance();
    const QVariant property = app ? app->property("CLIENTINFO_OS") : QVariant();
    return property.isValid() ? property.toString() : QStringLiteral("Linux ") + QSysInfo::productVersion();
}

} // namespace

Authv3Handler::Authv3Handler(Registry* registry)
    : m_registry(registry)
{
    connect(&m_network, &QNetworkAccessManager::sslErrors, this,
        [this](QNetworkReply*, const QList<QSslError>& errors) { onSslErrors(errors); });
}

Authv3Handler::~Authv3Handler() = default;

Registry* Authv3Handler::getRegistry() const
{
    return m_registry;
}

data::Account* Authv3Handler::account() const
{
    return m_registry ? m_registry->accountShared().data() : nullptr;
}

void Authv3Handler::init()
{
    m_toastService = m_registry->get<ToastService>();
    m_proxyService = m_registry->get<ProxyService>();
}

QSet<std::string> Authv3Handler::featureFlags() const
{
    return { "ZK-13005_file_asset_thumbnail", "CL-2815_push_group_call_notifications", "CL-4883_llm_vm_sum",
        "ZK-12566_registerless" };
}

QByteArray Authv3Handler::createUserAgent()
{
    return QStringLiteral("quvera_Client / %1 (%2) %3")
        .arg(PlatformService::applicationVersion(), osText(), clientIdentifier())
        .toLocal8Bit();
}

QByteArray Authv3Handler::bearerAuthorizationHeaderValue(const QString& token)
{
    return QStringLiteral("Bearer %1").arg(token).toLocal8Bit();
}

QByteArray Authv3Handler::basicAuthorizationHeaderValue(const QString& user, const QString& password)
{
    return "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

qv::proto::api::AppInfo Authv3Handler::createAppInfo()
{
    qv::proto::api::AppInfo appInfo;
    qv::proto::api::LinuxAppInfo* info = appInfo.mutable_linux_app_info();
    info->set_os(util::authv3::osName().toStdString());
    info->set_os_version(QSysInfo::productVersion().toStdString());
    return appInfo;
}

void Authv3Handler::fail(Failed::Outcome outcome, int retryAfter)
{
    emit failed(Failed(outcome, retryAfter));
}

void Authv3Handler::login()
{
    if (m_authReply) {
        qCInfo(lcAuth) << "Login request is already running, doing nothing";
        return;
    }
    data::Environment* environment = account()->environment();
    const QString instanceName = environment->loginDetailsInstanceName();
    const QString server = environment->loginDetailsServer();
    if (!hasToken(*environment) && !hasLoginDetails(*environment)) {
        fail(Failed::Outcome::NoCredentials);
        return;
    }
    environment->setCurrentServerAddress(server);
    m_useProxy = readUseProxy(m_registry);
    m_tryAgain = true;
    const qv::proto::api::AppInfo appInfo = createAppInfo();
    const bool reusable
        = environment->apiToken().isValidForEnvironment(instanceName, util::authv3::machineName(), appInfo,
            PlatformService::applicationVersion(), QStringLiteral("DURABILITY_EXTENDED"), featureFlags(),
            ConnectionService::timingsOf(m_registry).now());
    if (reusable) {
        qCInfo(lcAuth) << "api token already available, skipping Authv3 request";
        if (ProxyService::hasConfiguredProxyServer(*environment))
            runFastPathCheck();
        else
            emit finished();
        return;
    }
    qCInfo(lcAuth) << "Running Authv3 to" << server;
    authenticate(m_useProxy, appInfo);
}

void Authv3Handler::runFastPathCheck()
{
    QUrl url(account()->environment()->apiToken().wsUrl());
    url.setScheme(QStringLiteral("https"));
    QNetworkRequest request(url);
    request.setTransferTimeout(ConnectionService::timingsOf(m_registry).authTransferTimeoutMs);
    qCInfo(lcAuth).noquote()
        << "Fast path authentication, but a proxy is configured. Checking for connectivity to "
            + url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    const bool useProxy = m_useProxy;
    m_proxyService->updateApplicationProxy(useProxy);
    QNetworkReply* reply = m_network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, useProxy] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 400 || !reply->hasRawHeader("X-QV-Host")) {
            qCInfo(lcAuth) << "Unexpected reply. Switching proxy default to" << !useProxy;
            writeUseProxy(m_registry, !useProxy);
            m_proxyService->updateApplicationProxy(!useProxy);
        }
        emit finished();
    });
}

void Authv3Handler::authenticate(bool useProxy, const qv::proto::api::AppInfo& appInfo)
{
    m_useProxy = useProxy;
    m_proxyService->updateApplicationProxy(useProxy);
    data::Environment* environment = account()->environment();
    qCDebug(lcAuth).noquote() << "Starting authentication to " + environment->loginDetailsInstanceName() + "@"
            + environment->loginDetailsServer() + ", proxy:  " + (useProxy ? "true" : "false");
    m_userAgent = createUserAgent();

    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(environment->loginDetailsServer(), QUrl::DecodedMode);
    url.setPath(QStringLiteral("/v3/auth"), QUrl::DecodedMode);
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", m_userAgent);
    request.setHeader(QNetworkRequest::ContentTypeHeader, protobufType);
    request.setRawHeader("Accept", protobufType);
    request.setTransferTimeout(ConnectionService::timingsOf(m_registry).authTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_network.clearAccessCache();
    emit m_toastService->removeByTag(QStringLiteral("sslError"));

    qv::proto::auth::AuthRequest authRequest;
    qv::proto::auth::AuthRequestV3* v3 = authRequest.mutable_v3();
    v3->set_version(PlatformService::applicationVersion().toStdString());
    v3->set_last_known_client_identifier(clientIdentifier().toStdString());
    v3->set_workstation(util::authv3::machineName().toStdString());
    v3->set_token_durability(qv::proto::auth::DURABILITY_EXTENDED);
    *v3->mutable_app_info() = appInfo;

    const QDateTime now = ConnectionService::timingsOf(m_registry).now();
    if (environment->apiToken().isValid(now)) {
        qCInfo(lcAuth) << "Using bearer auth with api token";
        request.setRawHeader("Authorization", bearerAuthorizationHeaderValue(environment->apiToken().jwt()));
        m_usedBasicAuth = false;
    } else if (environment->accessToken().isUnexpired(now)) {
        // An expired access token is not sent: the identity provider would refuse it anyway.
        qCInfo(lcAuth) << "Using bearer auth with access token";
        request.setRawHeader(
            "Authorization", bearerAuthorizationHeaderValue(environment->accessToken().jwt()));
        m_usedBasicAuth = false;
    } else if (hasLoginDetails(*environment)) {
        qCInfo(lcAuth) << "Using basic auth";
        request.setRawHeader("Authorization",
            basicAuthorizationHeaderValue(
                environment->loginDetailsUsername(), environment->loginDetailsPassword()));
        m_usedBasicAuth = true;
    } else {
        qCWarning(lcAuth) << "Could not find valid credentials, giving up";
        fail(Failed::Outcome::CredentialsInvalid);
        return;
    }
    v3->set_instance_name(environment->loginDetailsInstanceName().toStdString());
    for (const std::string& feature : featureFlags())
        v3->add_client_features(feature);
    qCDebug(lcAuth).noquote() << "Sending AuthV3 Request: "
            + QString::fromStdString(authRequest.DebugString());

    const QByteArray body = QByteArray::fromStdString(authRequest.SerializeAsString());
    m_proxyService->updateApplicationProxy(useProxy);
    QNetworkReply* reply = m_network.post(request, body);
    m_authReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onAuthRequestFinished(reply); });
    if (lcAuth().isDebugEnabled()) {
        connect(reply, &QNetworkReply::socketStartedConnecting, this,
            [] { qCDebug(lcAuth) << "Socket startet connecting"; });
        connect(reply, &QNetworkReply::requestSent, this, [] { qCDebug(lcAuth) << "Request sent"; });
        connect(reply, &QNetworkReply::errorOccurred, this, [this, reply](QNetworkReply::NetworkError code) {
            if (code == QNetworkReply::ProtocolUnknownError
                && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 302)
                return;
            qCWarning(lcAuth) << "Network error occured" << code << ", will lookup host";
            const QString host = account()->environment()->loginDetailsServer();
            QHostInfo::lookupHost(host, this, [](const QHostInfo& info) {
                qCInfo(lcAuth) << "Host lookup result:" << info.lookupId() << info.hostName()
                               << info.addresses() << info.error() << info.errorString();
            });
        });
    }
}

void Authv3Handler::onAuthRequestFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    data::Environment* environment = account()->environment();
    // The error text holds the URL; the request's own URL carries no query or credential.
    qCDebug(lcAuth).noquote() << "Auth request finished. Config:" << environment->loginDetailsUsername()
                              << "@" << environment->loginDetailsInstanceName() << ","
                              << environment->loginDetailsServer() << ", tryAgain:" << m_tryAgain
                              << "Response. Status Code:" << status << "Headers:" << reply->rawHeaderPairs()
                              << "Error:" << reply->error();
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();

    if (status == 200 && reply->error() == QNetworkReply::NoError
        && reply->rawHeader("Content-Type") == protobufType && !body.isEmpty()) {
        qv::proto::auth::AuthResponse response;
        if (response.ParseFromArray(body.constData(), int(body.size()))) {
            evaluate(response);
            return;
        }
    }
    if (status == 400) {
        fail(Failed::Outcome::UnspecifiedFailure);
        return;
    }
    if (status == 429 || status == 503) {
        int retryAfter = 0;
        const QByteArray header = reply->rawHeader("Retry-After");
        if (!header.isEmpty()) {
            retryAfter = header.trimmed().toInt();
        } else {
            const ConnectionTimings& timings = ConnectionService::timingsOf(m_registry);
            std::uniform_int_distribution<int> wait(timings.rateLimitMinS, timings.rateLimitMaxS);
            retryAfter = wait(util::rng::random_number_generator());
        }
        fail(Failed::Outcome::RateLimit, qMax(0, retryAfter));
        return;
    }
    if (m_tryAgain) {
        m_tryAgain = false;
        authenticate(!m_useProxy, createAppInfo());
        return;
    }
    qCWarning(lcAuth) << "could not connect with or without proxy, giving up";
    fail(Failed::Outcome::UnspecifiedFailure);
}

void Authv3Handler::evaluate(const qv::proto::auth::AuthResponse& response)
{
    if (lcAuth().isDebugEnabled()) {
        qv::proto::auth::AuthResponse copy = response;
        redactMessageForLog(copy);
        qCDebug(lcAuth).noquote() << "Got AuthResponse " + QString::fromStdString(copy.DebugString());
    }
    if (!response.has_v3()) {
        qCCritical(lcAuth) << "Auth response was not a v3 response";
        fail(Failed::Outcome::CredentialsInvalid);
        return;
    }
    const AuthResponseV3& v3 = response.v3();
    switch (v3.outcome()) {
    case AuthResponseV3::OUTCOME_NOT_AUTHENTICATED:
        fail(m_usedBasicAuth ? Failed::Outcome::NoCredentials : Failed::Outcome::CredentialsInvalid);
        return;
    case AuthResponseV3::OUTCOME_RETRY_LATER:
        fail(Failed::Outcome::RateLimit, qMax(0, v3.retry_later()));
        return;
    case AuthResponseV3::OUTCOME_BAD_REQUEST:
        fail(Failed::Outcome::UnspecifiedFailure);
        return;
    case AuthResponseV3::OUTCOME_CLIENT_TOO_OLD:
        fail(Failed::Outcome::UnsupportedVersion);
        return;
    case AuthResponseV3::OUTCOME_NO_SUCH_INSTANCE:
        fail(Failed::Outcome::NoSuchInstance);
        return;
    case AuthResponseV3::OUTCOME_SUCCESS:
        onSuccess(v3);
        return;
    default:
        qCWarning(lcAuth) << "Received unknown auth outcome, treating as temporary failure";
        fail(Failed::Outcome::UnspecifiedFailure);
        return;
    }
}

void Authv3Handler::onSuccess(const AuthResponseV3& v3)
{
    const util::token::ApiToken token
        = util::token::ApiToken::fromJwt(QString::fromStdString(v3.api_token()));
    data::Environment* environment = account()->environment();
    SettingsStore* settings
        = m_registry->has<SettingsStore>() ? m_registry->get<SettingsStore>().data() : nullptr;
    bool userChanged = false;
    if (m_usedBasicAuth) {
        if (settings)
            settings->deleteAny(QStringLiteral("loginDetails~"));
        if (m_registry->has<SecretStore>())
            m_registry->get<SecretStore>()->remove(keys::loginDetailsPassword);
    } else if (settings) {
        const QString instanceName = settings->getValueAsString(keys::connectionInstanceName);
        const QString applianceId = settings->getValueAsString(keys::connectionApplianceId);
        const QString identity = settings->getValueAsString(keys::connectionIdentity);
        if (!instanceName.isEmpty() && !applianceId.isEmpty() && !identity.isEmpty())
            userChanged = !token.isSameUser(instanceName, applianceId, identity);
    }
    if (settings) {
        settings->setString(keys::connectionIdentity, token.identity());
        settings->setString(keys::connectionInstanceName, token.instanceName());
        settings->setString(keys::connectionApplianceId, token.applianceId());
        settings->setString(keys::connectionServer, environment->loginDetailsServer());
        settings->setBool(keys::connectionUseProxy, m_useProxy);
    }
    environment->setApiToken(token);
    environment->setLoginDetailsInstanceName(environment->apiToken().instanceName());
    QList<QString> features;
    for (const std::string& feature : v3.features())
        features.append(QString::fromStdString(feature));
    environment->setFeatureFlags(features);
    if (userChanged) {
        emit m_registry->get<ConnectionService>()->resynchronize();
        return;
    }
    emit finished();
}

void Authv3Handler::onSslErrors(const QList<QSslError>& errors)
{
    for (const QSslError& error : errors) {
        if (error.error() == QSslError::NoError)
            continue;
        qCWarning(lcAuth) << "Got ssl error: " << error;
        emit m_toastService->critical(lcAuth(),
            tr("Could not establish a secure connection to %1.").arg(QString::fromLatin1(CloudServiceDomain)),
            QStringLiteral("sslError"), -1, false);
        return;
    }
}

} // namespace service
