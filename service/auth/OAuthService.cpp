#include "service/auth/OAuthService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "platform/factory/Platform.h"
#include "service/connection/CloudService.h"
#include "service/connection/TransportStateMachine.h"
#include "service/platform/ProxyService.h"
#include "service/secrets/SecretStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "util/Rng.h"
#include "util/log/Redaction.h"
#include "util/token/KeycloakAccessToken.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <random>

// The callback server of one login: listens on 127.0.0.1 only and names "localhost" in the
// redirect address it hands to the identity provider.
class QuveraQOAuthHttpServerReplyHandler : public QOAuthHttpServerReplyHandler
{
public:
    QuveraQOAuthHttpServerReplyHandler(quint16 port, QObject* parent)
        : QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, port, parent)
    { }

    QString callback() const override
    {
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(QStringLiteral("localhost"));
        url.setPort(port());
        // The library keeps the path without its leading slash.
        QString path = callbackPath();
        if (!path.startsWith(QLatin1Char('/')))
            path.prepend(QLatin1Char('/'));
        url.setPath(path);
        return url.toString(QUrl::FullyEncoded);
    }
};

namespace service {

Q_LOGGING_CATEGORY(lcOAuth, "service.OAuthService")

namespace {

const QString clientId = QStringLiteral("quvera-app");
const QString fontFamily = QStringLiteral(
    "-apple-system, BlinkMacSystemFont, 'Segoe UI', Roboto, 'Helvetica Neue', Arial, sans-serif");

// The maker's cloud domains (production, development, test) and the login host of each.
struct CloudLogin
{
    const char* server;
    const char* loginHost;
};
constexpr CloudLogin cloudLoginHosts[] = {
    { CloudServiceDomain, CloudLoginHost },
    { "dev.quvera.net", "login.dev.quvera.net" },
    { "test.quvera.net", "login.test.quvera.net" },
};

QString errorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

// The reply's error without its address: the address of a token request can carry secrets.
QString errorText(const QNetworkReply* reply)
{
    QString text = reply->errorString();
    const QString url = reply->url().toString();
    if (!url.isEmpty())
        text.replace(url, reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
    return text;
}

QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The product's mark as a PNG of 415 × 80 pixels: three rising bars in the brand's green.
QString logoDataUrl()
{
    QImage image(415, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor green(0x54, 0xd0, 0x74);
    for (int bar = 0; bar < 3; ++bar) {
        const int height = 32 + bar * 16;
        painter.setBrush(green.darker(100 + bar * 15));
        painter.drawRoundedRect(QRectF(150 + bar * 42, 80 - height, 30, height), 8, 8);
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// A rosette of sixteen points with a check mark cut out of it, in the icon grid "0 -960 960 960".
QString rosettePath()
{
    QString path;
    const int points = 16;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = (i % 2 == 0) ? 400 : 340;
        const double angle = M_PI * i / points;
        path += QStringLiteral("%1%2 %3 ")
                    .arg(i == 0 ? QStringLiteral("M") : QStringLiteral("L"))
                    .arg(qRound(480 + radius * qSin(angle)))
                    .arg(qRound(-480 - radius * qCos(angle)));
    }
    path += QStringLiteral("Z M424 -336 L272 -488 L328 -544 L424 -448 L632 -656 L688 -600 Z");
    return path;
}

QString callbackPage()
{
    static const QString page = QStringLiteral(
        "<html><body>"
        "<p style=\"text-align: center; margin: 50px;\"><img src=\"%1\" width=\"415\" height=\"80\" "
        "alt=\"quvera\"/></p>"
        "<h1 style=\"text-align: center; color: #868a95; margin: 50px; font-family: %2;\">%3</h1>"
        "<p style=\"text-align: center; margin: 50px;\"><svg xmlns=\"http://www.w3.org/2000/svg\" "
        "height=\"300px\" "
        "width=\"300px\" viewBox=\"0 -960 960 960\" fill=\"#dddddd\"><path fill-rule=\"evenodd\" "
        "d=\"%4\"/></svg></p>"
        "<p><button style=\"background-color: #54d074; border: none; color: white; padding: 15px 32px; "
        "text-align: center; text-decoration: none; display: block; margin: auto; font-size: 16px; cursor: "
        "pointer; "
        "border-radius: 8px;\"><a href=\"quvera://\" style=\"color: white; text-decoration: none; "
        "font-family: %2;\">"
        "%5</a></button></p>"
        "</body></html>");
    return page.arg(logoDataUrl(), fontFamily,
        OAuthService::tr("Authentication credentials received. Proceed in the app."), rosettePath(),
        OAuthService::tr("Open quvera app"));
}

// The answer to a callback that is not the one of the running login (another state, or none).
QString foreignCallbackPage()
{
    static const QString page = QStringLiteral(
        "<html><body>"
        "<h1 style=\"text-align: center; color: #868a95; margin: 50px; font-family: %1;\">%2</h1>"
        "<p style=\"text-align: center; margin: 50px; font-family: %1;\">%3</p>"
        "</body></html>");
    return page.arg(fontFamily,
        OAuthService::tr("This sign-in answer does not belong to the sign-in in progress."),
        OAuthService::tr("Nothing was changed. Continue the sign-in in the browser window the app opened."));
}

// Whether the https scheme is the endpoint's: the code and the token travel to it.
bool isHttps(const QString& endpoint)
{
    const QUrl url(endpoint, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

OAuthService::OAuthService() = default;

OAuthService::~OAuthService() = default;

void OAuthService::init()
{
    AbstractService::init();
    Registry* registry = getRegistry();
    if (registry->has<SettingsStore>())
        m_settings = registry->get<SettingsStore>();
    m_toastService = registry->get<ToastService>();
    m_proxyService = registry->get<ProxyService>();
    // A finished login in the browser: connect with the new access token.
    if (registry->has<TransportStateMachine>()) {
        connect(this, &OAuthService::authDone, registry->get<TransportStateMachine>().data(),
            &TransportStateMachine::enterConnectingState);
    }
    // The API token is a secret: where the secret store keeps it (in the credential store), it is
    // not written to the settings table in the clear as well.
    if (!registry->has<SecretStore>()) {
        data::Environment* environment = account()->environment();
        connect(environment, &data::Environment::apiTokenChanged, this, [this, environment] {
            if (m_settings)
                m_settings->setString(keys::connectionApitoken, environment->apiToken().jwt());
        });
    }
}

void OAuthService::configure()
{
    AbstractService::configure();
    if (QCommandLineParser* parser = SettingsStore::cmdLineParser()) {
        parser->addOption(options::commandLineOption(options::server,
            QStringLiteral(
                "Override login server for first login. Via Environment: Set QV_SERVER to desired value. "
                "This value will be ignored after the first successful login.")));
    }
}

QString OAuthService::defaultServer()
{
    return QString::fromLatin1(CloudServiceDomain);
}

QString OAuthService::loginHostFor(const QString& server)
{
    for (const CloudLogin& cloud : cloudLoginHosts) {
        if (server == QLatin1String(cloud.server))
            return QString::fromLatin1(cloud.loginHost);
    }
    return QStringLiteral("login.%1").arg(server);
}

QUrl OAuthService::discoveryUrlFor(const QString& server)
{
    return QUrl(QStringLiteral("https://%1/auth/realms/quvera/.well-known/openid-configuration")
                    .arg(loginHostFor(server)),
        QUrl::TolerantMode);
}

bool OAuthService::oAuthActive() const
{
    return !m_flow.isNull();
}

void OAuthService::setPromptLogin(bool promptLogin)
{
    if (m_promptLogin == promptLogin)
        return;
    m_promptLogin = promptLogin;
    emit promptLoginChanged();
}

QString OAuthService::loginServer()
{
    data::Environment* environment = account()->environment();
    if (environment->isInitialized())
        return environment->loginDetailsServer();
    const QString server = m_settings
        ? m_settings
              ->getValue(QString(options::server.name), QString(options::server.key),
                  QString(options::server.envName), defaultServer())
              .toString()
        : defaultServer();
    environment->setLoginDetailsServer(server);
    return environment->loginDetailsServer();
}

void OAuthService::startOAuthFlow()
{
    qCInfo(lcOAuth) << "Starting OAuthFlow";
    if (!m_networkAccessManager) {
        m_networkAccessManager = new QNetworkAccessManager(this);
        m_networkAccessManager->setTransferTimeout(10000);
    }
    const QUrl url = discoveryUrlFor(loginServer());
    const bool useProxy = m_proxyService && m_proxyService->hasAnyProxy();
    if (m_proxyService)
        m_proxyService->updateApplicationProxy(useProxy);
    if (m_toastService)
        emit m_toastService->removeByTag(QStringLiteral("notAuthenticated"));
    requestDiscovery(url, useProxy, false);
}

void OAuthService::requestDiscovery(const QUrl& url, bool useProxy, bool retry)
{
    QNetworkReply* reply = m_networkAccessManager->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this,
        [this, reply, url, useProxy, retry] { onDiscoveryFinished(reply, url, useProxy, retry); });
}

void OAuthService::onDiscoveryFinished(QNetworkReply* reply, const QUrl& url, bool useProxy, bool retry)
{
    reply->deleteLater();
    OpenidConfiguration configuration;
    if (reply->error() == QNetworkReply::NoError)
        configuration = OpenidConfiguration::fromDocument(reply->readAll());
    if (configuration.isComplete()
        && !(isHttps(configuration.authorizationEndpoint) && isHttps(configuration.tokenEndpoint))) {
        qCWarning(lcOAuth).noquote()
            << "The openid configuration names endpoints that are not https:"
            << QUrl(configuration.authorizationEndpoint).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)
            << QUrl(configuration.tokenEndpoint).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        configuration = OpenidConfiguration();
    }
    if (configuration.isComplete()) {
        startAuthorization(configuration);
        return;
    }
    if (useProxy && !retry) {
        qCWarning(lcOAuth).noquote() << "Failed to fetch openid configuration with proxy. Re-trying without: "
                                     << errorName(reply->error()) << errorText(reply);
        if (m_proxyService)
            m_proxyService->updateApplicationProxy(false);
        requestDiscovery(url, useProxy, true);
        return;
    }
    qCWarning(lcOAuth).noquote() << "Failed to discover openid configuration urls for endpoint:"
                                 << url.toString() << errorName(reply->error()) << errorText(reply);
    if (m_flow) {
        releaseFlow(m_flow);
        m_flow.clear();
    }
    emit oAuthActiveChanged();
}

bool OAuthService::forcePrompt() const
{
    if (m_promptLogin)
        return true;
    return m_settings
        && m_settings->isSet(QString(options::userDir.name), QString(), QString(options::userDir.envName));
}

void OAuthService::startAuthorization(const OpenidConfiguration& configuration)
{
    auto* flow = new QOAuth2AuthorizationCodeFlow(this);
    if (m_flow)
        releaseFlow(m_flow);
    m_flow = flow;
    emit oAuthActiveChanged();

    flow->setClientIdentifier(clientId);
    flow->setScope(QStringLiteral("openid"));
    flow->setAuthorizationUrl(QUrl(configuration.authorizationEndpoint));
    flow->setAccessTokenUrl(QUrl(configuration.tokenEndpoint));

    // The library has no PKCE: the challenge goes with the authorization request, its verifier
    // with the token request, so that a code caught on its way to the callback is of no use.
    const QString verifier = util::rng::random_string(
        64, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~"));
    const QString challenge
        = base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
    const bool prompt = forcePrompt();
    flow->setModifyParametersFunction(
        [verifier, challenge, prompt](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                if (prompt)
                    parameters->insert(QStringLiteral("prompt"), QStringLiteral("login"));
                parameters->insert(QStringLiteral("code_challenge"), challenge);
                parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                parameters->insert(QStringLiteral("code_verifier"), verifier);
            }
        });

    std::uniform_int_distribution<int> ports(firstCallbackPort, lastCallbackPort);
    const quint16 port = quint16(ports(util::rng::random_number_generator()));
    // A manager of the flow's own, so that the end of its token request can be watched; with the
    // discovery's transfer time-out, so that a token endpoint that never answers ends the login too.
    auto* manager = new QNetworkAccessManager(flow);
    manager->setTransferTimeout(10000);
    flow->setNetworkAccessManager(manager);
    auto* handler = new QuveraQOAuthHttpServerReplyHandler(port, flow);
    handler->setCallbackPath(QStringLiteral("/app/user/"));
    const QString receivedPage = callbackPage();
    handler->setCallbackText(receivedPage);
    if (!handler->isListening()) {
        abandonFlow(flow, QStringLiteral("Failed to listen on port, aborting auth flow %1").arg(port));
        return;
    }
    flow->setReplyHandler(handler);
    // The system browser, through the desktop's opener (xdg-open).
    connect(flow, &QOAuth2AuthorizationCodeFlow::authorizeWithBrowser, this,
        [](const QUrl& url) { platform::openWithDesktop(url); });
    connect(flow, &QOAuth2AuthorizationCodeFlow::granted, this, [this, flow] { onGranted(flow); });
    // What the library only logs: a refused or broken authorization and a failed token request.
    // Any process or web page can reach the callback port: a callback without the state of this
    // login is not the browser's answer, so it is refused with a page of its own and the login
    // waits on (the library ignores it as well). The handler writes its page once this signal has
    // been handled, so the page set here is the answer to this very callback.
    connect(handler, &QAbstractOAuthReplyHandler::callbackReceived, this,
        [this, flow, handler, receivedPage](const QVariantMap& values) {
            const QString state
                = QUrl::fromPercentEncoding(values.value(QStringLiteral("state")).toByteArray());
            if (state.isEmpty() || state != flow->state()) {
                qCWarning(lcOAuth) << "Ignored an authorization callback that is not the one of this login";
                handler->setCallbackText(foreignCallbackPage());
                return;
            }
            handler->setCallbackText(receivedPage);
            const QString error = values.value(QStringLiteral("error")).toString();
            if (!error.isEmpty())
                abandonFlow(flow, QStringLiteral("The authorization was refused: ") + error);
            else if (values.value(QStringLiteral("code")).toString().isEmpty())
                abandonFlow(flow, QStringLiteral("The authorization callback carried no code"));
        });
    // The manager reports a reply before the flow reads it: the outcome is looked at once the
    // flow has had its turn.
    connect(manager, &QNetworkAccessManager::finished, this, [this, flow](QNetworkReply* reply) {
        if (reply->url() != flow->accessTokenUrl())
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString error = errorName(reply->error());
        QMetaObject::invokeMethod(
            this,
            [this, flow = QPointer<QOAuth2AuthorizationCodeFlow>(flow), status, error] {
                if (!flow || flow->status() == QAbstractOAuth::Status::Granted)
                    return;
                abandonFlow(
                    flow, QStringLiteral("The token request failed: HTTP %1 %2").arg(status).arg(error));
            },
            Qt::QueuedConnection);
    });
    flow->grant();
}

void OAuthService::abandonFlow(QOAuth2AuthorizationCodeFlow* failedFlow, const QString& reason)
{
    if (failedFlow != m_flow)
        return;
    qCWarning(lcOAuth).noquote() << reason;
    releaseFlow(m_flow);
    m_flow.clear();
    emit oAuthActiveChanged();
}

void OAuthService::storeServer()
{
    if (m_settings)
        m_settings->setString(keys::connectionServer, account()->environment()->loginDetailsServer());
}

void OAuthService::onGranted(QOAuth2AuthorizationCodeFlow* grantedFlow)
{
    releaseFlow(grantedFlow);
    const util::token::KeycloakAccessToken token
        = util::token::KeycloakAccessToken::fromJwt(grantedFlow->token());
    qCDebug(lcOAuth).noquote() << "Received OAuth access token:" << redactTokenForLog(token.jwt());
    data::Environment* environment = account()->environment();
    const QString current = environment->loginDetailsInstanceName();
    if (!current.isEmpty()) {
        const QString stored
            = m_settings ? m_settings->getValueAsString(keys::connectionInstanceName) : QString();
        if (stored == current && token.isValid() && token.instances().contains(current)) {
            environment->setAccessToken(token);
            storeServer();
            qCInfo(lcOAuth) << "OAuth success and environment still valid, we can reconnect";
            emit authDone();
            return;
        }
        qCWarning(lcOAuth) << "OAuth success but environment not valid anymore, we neet to reset the client";
        setPromptLogin(true);
        emit envInvalid();
        return;
    }
    if (token.firstInstance().isEmpty()) {
        qCWarning(lcOAuth) << "Token contained no instance names, failing login";
        setPromptLogin(true);
        emit authNoInstance();
        return;
    }
    if (token.instances().size() > 1) {
        qCDebug(lcOAuth) << "There is more than one instance, show instance chooser";
        environment->setAccessToken(token);
        environment->setLoginDetailsInstanceName(token.firstInstance());
        storeServer();
        emit showInstanceChooser();
        return;
    }
    qCDebug(lcOAuth) << "There is exact one instance, continue to login";
    if (m_toastService)
        emit m_toastService->removeByTag(QStringLiteral("notAuthenticated"));
    environment->setAccessToken(token);
    environment->setLoginDetailsInstanceName(token.firstInstance());
    storeServer();
    emit authDone();
}

void OAuthService::cancelOAuthFlow()
{
    qCDebug(lcOAuth) << "Cancel OAuthFlow";
    if (m_flow)
        releaseFlow(m_flow);
    m_flow.clear();
    emit oAuthActiveChanged();
}

void OAuthService::releaseFlow(QOAuth2AuthorizationCodeFlow* flow)
{
    // The flow goes later, but its callback port is free at once: the next login may draw the
    // same port while the old flow still waits for its deletion.
    for (auto* handler : flow->findChildren<QOAuthHttpServerReplyHandler*>(Qt::FindDirectChildrenOnly))
        handler->close();
    flow->deleteLater();
}

} // namespace service
