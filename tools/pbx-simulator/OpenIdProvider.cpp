#include "OpenIdProvider.h"

#include "PbxSimulator.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>

namespace pbxsim {

Q_LOGGING_CATEGORY(lcOpenId, "pbxsim.OpenIdProvider")

namespace {

const QString realmPath = QStringLiteral("/auth/realms/quvera");
const QString discoveryPath = realmPath + QStringLiteral("/.well-known/openid-configuration");
const QString authorizationPath = realmPath + QStringLiteral("/protocol/openid-connect/auth");
const QString tokenPath = realmPath + QStringLiteral("/protocol/openid-connect/token");
constexpr int codeLifetimeSeconds = 60;
constexpr int tokenLifetimeSeconds = 300;

QString randomText(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
    return QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString htmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QHttpServerResponse page(const QString& title, const QString& body, QHttpServerResponse::StatusCode status)
{
    const QString html
        = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                         "<body style=\"font-family: sans-serif; text-align: center; margin: 60px;\">"
                         "<h1>%1</h1>%2</body></html>")
              .arg(htmlEscaped(title), body);
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), html.toUtf8(), status);
}

// An http address on the loopback: the only kind a desktop client may be sent back to.
bool isLoopbackRedirect(const QUrl& url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.port() <= 0
        || !url.userInfo().isEmpty())
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QUrl withQuery(QUrl url, const QList<QPair<QString, QString>>& items)
{
    QUrlQuery query(url);
    for (const auto& [name, value] : items)
        query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return url;
}

} // namespace

OpenIdProvider::OpenIdProvider(PbxSimulator& simulator, QObject* parent)
    : QObject(parent)
    , m_simulator(simulator)
{
    QHttpServer& http = simulator.httpServer();
    http.route(discoveryPath, QHttpServerRequest::Method::Get, [this] { return discovery(); });
    http.route(authorizationPath, QHttpServerRequest::Method::Get,
        [this](const QHttpServerRequest& request) { return authorizationPage(request); });
    http.route(tokenPath, QHttpServerRequest::Method::Post,
        [this](const QHttpServerRequest& request) { return token(request); });
}

QString OpenIdProvider::loginHost() const
{
    return loginHostFor(m_simulator.hostName());
}

QUrl OpenIdProvider::endpoint(const QString& path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(loginHost());
    if (m_simulator.port() != PbxSimulator::defaultPort)
        url.setPort(m_simulator.port());
    url.setPath(path);
    return url;
}

QUrl OpenIdProvider::discoveryUrl() const
{
    return endpoint(discoveryPath);
}

QUrl OpenIdProvider::authorizationEndpoint() const
{
    return endpoint(authorizationPath);
}

QUrl OpenIdProvider::tokenEndpoint() const
{
    return endpoint(tokenPath);
}

QStringList OpenIdProvider::instances() const
{
    return m_instancesSet ? m_instances : QStringList { m_simulator.instanceName() };
}

void OpenIdProvider::setDiscoveryAnswer(int status, const QByteArray& body)
{
    m_discoveryStatus = body.isNull() ? 200 : status;
    m_discoveryBody = body;
}

void OpenIdProvider::clearRecord()
{
    m_discoveryRequests = 0;
    m_authorizationRequests.clear();
    m_tokenRequests.clear();
    m_issuedTokens.clear();
}

QHttpServerResponse OpenIdProvider::discovery()
{
    ++m_discoveryRequests;
    emit discoveryRequested();
    if (!m_discoveryBody.isNull()) {
        qCInfo(lcOpenId) << "Discovery answered as scripted with HTTP" << m_discoveryStatus;
        return QHttpServerResponse(QByteArrayLiteral("application/json"), m_discoveryBody,
            static_cast<QHttpServerResponse::StatusCode>(m_discoveryStatus));
    }
    const QJsonObject document {
        { QStringLiteral("issuer"), endpoint(realmPath).toString() },
        { QStringLiteral("authorization_endpoint"), authorizationEndpoint().toString() },
        { QStringLiteral("token_endpoint"), tokenEndpoint().toString() },
        { QStringLiteral("response_types_supported"), QJsonArray { QStringLiteral("code") } },
        { QStringLiteral("grant_types_supported"), QJsonArray { QStringLiteral("authorization_code") } },
        { QStringLiteral("code_challenge_methods_supported"), QJsonArray { QStringLiteral("S256") } },
        { QStringLiteral("scopes_supported"), QJsonArray { QStringLiteral("openid") } },
    };
    qCInfo(lcOpenId) << "Served the discovery document";
    return QHttpServerResponse(document);
}

QHttpServerResponse OpenIdProvider::authorizationPage(const QHttpServerRequest& request)
{
    const QUrlQuery query(request.url());
    m_authorizationRequests.append(query);
    emit authorizationRequested();
    const QString client = query.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded);
    const QUrl redirect(
        query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), QUrl::StrictMode);
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    QString problem;
    if (client != QLatin1String(clientId))
        problem = QStringLiteral("Unknown client.");
    else if (!isLoopbackRedirect(redirect))
        problem = QStringLiteral("The redirect address is not an http address on this machine.");
    else if (query.queryItemValue(QStringLiteral("response_type")) != QLatin1String("code"))
        problem = QStringLiteral("Only the authorization code is offered.");
    else if (!query.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded)
                  .split(QLatin1Char(' '))
                  .contains(QStringLiteral("openid")))
        problem = QStringLiteral("The scope lacks \"openid\".");
    const QString method = query.queryItemValue(QStringLiteral("code_challenge_method"));
    const QString challenge = query.queryItemValue(QStringLiteral("code_challenge"), QUrl::FullyDecoded);
    if (problem.isEmpty() && !challenge.isEmpty() && method != QLatin1String("S256"))
        problem = QStringLiteral("Only the S256 code challenge is offered.");
    if (!problem.isEmpty()) {
        // An unknown client or redirect is never sent anywhere: the page says what is wrong.
        qCWarning(lcOpenId).noquote() << "Refused an authorization request:" << problem;
        return page(QStringLiteral("Sign-in error"), QStringLiteral("<p>%1</p>").arg(htmlEscaped(problem)),
            QHttpServerResponse::StatusCode::BadRequest);
    }

    const QString code = randomText(24);
    m_grants.insert(code,
        { client, redirect.toString(QUrl::FullyEncoded), challenge,
            QDateTime::currentDateTimeUtc().addSecs(codeLifetimeSeconds) });
    const QUrl allow
        = withQuery(redirect, { { QStringLiteral("state"), state }, { QStringLiteral("code"), code } });
    const QUrl deny = withQuery(redirect,
        { { QStringLiteral("error"), QStringLiteral("access_denied") }, { QStringLiteral("state"), state } });
    const bool prompt = query.queryItemValue(QStringLiteral("prompt")) == QLatin1String("login");
    qCInfo(lcOpenId).noquote() << "Authorization page for" << client << (prompt ? "with" : "without")
                               << "login prompt";
    const QString body
        = QStringLiteral(
            "<p>Signed in as <b>%1</b>%2.</p>"
            "<p>The quvera app asks to sign you in to: %3.</p>"
            "<p><a id=\"allow\" href=\"%4\" style=\"background: #54d074; color: white; padding: 12px 28px; "
            "border-radius: 8px; text-decoration: none;\">Allow</a>&nbsp;&nbsp;"
            "<a id=\"deny\" href=\"%5\">Deny</a></p>")
              .arg(htmlEscaped(m_userName), prompt ? QStringLiteral(" (password checked again)") : QString(),
                  htmlEscaped(instances().isEmpty() ? QStringLiteral("no telephone system")
                                                    : instances().join(QStringLiteral(", "))),
                  htmlEscaped(allow.toString(QUrl::FullyEncoded)),
                  htmlEscaped(deny.toString(QUrl::FullyEncoded)));
    return page(QStringLiteral("quvera demo sign-in"), body, QHttpServerResponse::StatusCode::Ok);
}

QHttpServerResponse OpenIdProvider::tokenError(TokenRequest& record, int status, const QString& error)
{
    record.status = status;
    m_tokenRequests.append(record);
    qCWarning(lcOpenId).noquote() << "Refused a token request:" << error;
    emit tokenRequested(status);
    return QHttpServerResponse(QJsonObject { { QStringLiteral("error"), error } },
        static_cast<QHttpServerResponse::StatusCode>(status));
}

QHttpServerResponse OpenIdProvider::token(const QHttpServerRequest& request)
{
    TokenRequest record;
    record.form = QUrlQuery(QString::fromUtf8(request.body()).replace(QLatin1Char('+'), QLatin1Char(' ')));
    const QString code = record.form.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    // A code is spent by its first use, whatever the outcome.
    const Grant grant = m_grants.take(code);
    if (m_failedTokenRequests > 0) {
        --m_failedTokenRequests;
        return tokenError(record, m_tokenFailureStatus, QStringLiteral("invalid_grant"));
    }
    if (record.form.queryItemValue(QStringLiteral("grant_type")) != QLatin1String("authorization_code"))
        return tokenError(record, 400, QStringLiteral("unsupported_grant_type"));
    if (grant.clientId.isEmpty() || grant.expires < QDateTime::currentDateTimeUtc())
        return tokenError(record, 400, QStringLiteral("invalid_grant"));
    const QString client = record.form.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded);
    const QString redirect
        = QUrl(record.form.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded))
              .toString(QUrl::FullyEncoded);
    if (client != grant.clientId || redirect != grant.redirectUri)
        return tokenError(record, 400, QStringLiteral("invalid_grant"));
    if (!grant.codeChallenge.isEmpty()) {
        const QByteArray verifier
            = record.form.queryItemValue(QStringLiteral("code_verifier"), QUrl::FullyDecoded).toLatin1();
        const QString expected = QString::fromLatin1(
            QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        if (verifier.isEmpty() || expected != grant.codeChallenge)
            return tokenError(record, 400, QStringLiteral("invalid_grant"));
    }

    QJsonArray instanceList;
    for (const QString& instance : instances())
        instanceList.append(instance);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString accessToken = m_simulator.mintToken({
        { QStringLiteral("exp"), now + tokenLifetimeSeconds },
        { QStringLiteral("iat"), now },
        { QStringLiteral("iss"), endpoint(realmPath).toString() },
        { QStringLiteral("azp"), grant.clientId },
        { QStringLiteral("preferred_username"), m_userName },
        { QStringLiteral("instances"), instanceList },
    });
    m_simulator.addAccessToken(accessToken);
    m_issuedTokens.append(accessToken);
    record.status = 200;
    m_tokenRequests.append(record);
    qCInfo(lcOpenId).noquote() << "Issued an access token listing" << instanceList.size() << "instance(s)";
    emit tokenRequested(200);
    return QHttpServerResponse(QJsonObject {
        { QStringLiteral("access_token"), accessToken },
        { QStringLiteral("token_type"), QStringLiteral("Bearer") },
        { QStringLiteral("expires_in"), tokenLifetimeSeconds },
        { QStringLiteral("scope"), QStringLiteral("openid") },
    });
}

} // namespace pbxsim
