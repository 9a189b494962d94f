#include "service/http/HttpService.h"

#include "http.pb.h"
#include "message.pb.h"
#include "service/connection/ConnectionService.h"
#include "service/store/registry/Registry.h"

#include <QAuthenticator>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace service {

namespace {

Q_LOGGING_CATEGORY(lcHttpService, "service.HttpService")

using Request = qv::proto::http::Request;

QString methodName(int method)
{
    switch (method) {
    case Request::POST:
        return QStringLiteral("POST");
    case Request::PUT:
        return QStringLiteral("PUT");
    case Request::VERB_DELETE:
        return QStringLiteral("DELETE");
    default:
        return QStringLiteral("GET");
    }
}

QString logUrl(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// What one relayed request shares among its handlers: answered once, whatever ends it first.
struct Exchange
{
    bool answered = false;
    bool credentialsGiven = false;
};

} // namespace

HttpService::HttpService(QObject* parent)
    : AbstractService(parent)
{ }

HttpService::~HttpService() = default;

void HttpService::init()
{
    AbstractService::init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    m_connectionService->messageListener.addServerRequestListener<Request>(
        qv::proto::message::ServerMessage::kHttpRequest, this);
}

void HttpService::onMessage(quint64 id, const Request& request)
{
    RequestData data;
    data.requestId = id;
    data.body = QByteArray::fromStdString(request.body());
    for (const auto& header : request.headers())
        data.headers.insert(QString::fromStdString(header.key()), QString::fromStdString(header.value()));
    data.url = QUrl(QString::fromStdString(request.url()), QUrl::TolerantMode);
    data.method = methodName(request.method());
    onHttpRequestInternal(data);
}

bool HttpService::digestCredentials(const QByteArray& authorization, QString* user, QString* password)
{
    static const QByteArray prefix = QByteArrayLiteral("Digest ");
    if (!authorization.startsWith(prefix))
        return false;
    const QString text = QString::fromUtf8(QByteArray::fromBase64(authorization.mid(prefix.size())));
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 1)
        return false;
    *user = text.left(colon);
    *password = text.mid(colon + 1);
    return true;
}

bool HttpService::mayReach(const QHostAddress& address) const
{
    if (address.isNull())
        return false;
    QHostAddress plain = address;
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped)
        plain = QHostAddress(v4);
    if (m_allowedLoopback.contains(plain))
        return true;
    if (plain.isLoopback() || plain.isLinkLocal() || plain.isMulticast() || plain.isBroadcast()
        || plain == QHostAddress(QHostAddress::AnyIPv4) || plain == QHostAddress(QHostAddress::AnyIPv6))
        return false;
    // This machine's own addresses on its other interfaces reach its own servers as loopback does.
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return std::none_of(own.cbegin(), own.cend(), [&plain](const QHostAddress& mine) {
        return mine.isEqual(plain, QHostAddress::ConvertV4MappedToIPv4);
    });
}

void HttpService::onHttpRequestInternal(const RequestData& request)
{
    qCDebug(lcHttpService).noquote() << "Send HTTP request:" << request.method << "request URL"
                                     << logUrl(request.url);
    const QString scheme = request.url.scheme().toLower();
    const QString host = request.url.host();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || host.isEmpty()) {
        sendResponse(request, QStringLiteral("400"), QStringLiteral("Bad Request"));
        return;
    }
    const QHostAddress literal(host);
    if (!literal.isNull()) {
        if (!mayReach(literal)) {
            qCWarning(lcHttpService).noquote() << "Refusing to relay to" << logUrl(request.url);
            sendResponse(request, QStringLiteral("400"), QStringLiteral("Bad Request"));
            return;
        }
        checkReachable(request);
        return;
    }
    // A name is refused when any of its addresses is: nothing is tried on this machine's ports.
    QHostInfo::lookupHost(host, this, [this, request](const QHostInfo& info) {
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
            qCWarning(lcHttpService).noquote() << "Device not found:" << logUrl(request.url);
            sendResponse(request, QStringLiteral("404"), QStringLiteral("Device not found"));
            return;
        }
        for (const QHostAddress& address : info.addresses()) {
            if (!mayReach(address)) {
                qCWarning(lcHttpService).noquote() << "Refusing to relay to" << logUrl(request.url);
                sendResponse(request, QStringLiteral("400"), QStringLiteral("Bad Request"));
                return;
            }
        }
        checkReachable(request);
    });
}

void HttpService::checkReachable(const RequestData& request)
{
    const QString scheme = request.url.scheme().toLower();
    const QString host = request.url.host();
    // Reachability without blocking: a connection to the device's port within a second.
    const int port = request.url.port(scheme == QLatin1String("https") ? 443 : 80);
    auto* socket = new QTcpSocket(this);
    auto* limit = new QTimer(socket);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [this, socket, request] {
        qCWarning(lcHttpService).noquote() << "Device not reached in time:" << logUrl(request.url);
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        sendResponse(request, QStringLiteral("404"), QStringLiteral("Device not found"));
    });
    connect(socket, &QTcpSocket::connected, this, [this, socket, request] {
        const QHostAddress peer = socket->peerAddress();
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        if (!mayReach(peer)) {
            qCWarning(lcHttpService).noquote() << "Refusing to relay to" << logUrl(request.url);
            sendResponse(request, QStringLiteral("400"), QStringLiteral("Bad Request"));
            return;
        }
        perform(request);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket, request] {
        qCWarning(lcHttpService).noquote()
            << "Device not reached:" << logUrl(request.url) << socket->errorString();
        socket->disconnect(this);
        socket->deleteLater();
        sendResponse(request, QStringLiteral("404"), QStringLiteral("Device not found"));
    });
    limit->start(reachabilityTimeoutMs);
    socket->connectToHost(host, quint16(port));
}

QNetworkAccessManager* HttpService::sharedManager()
{
    if (!m_sharedManager) {
        m_sharedManager = new QNetworkAccessManager(this);
        m_sharedManager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return m_sharedManager;
}

void HttpService::perform(const RequestData& request)
{
    QByteArray authorization;
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it) {
        if (it.key().compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0)
            authorization = it.value().toUtf8();
    }
    QString user;
    QString password;
    const bool withCredentials = digestCredentials(authorization, &user, &password);
    // A request with credentials has a manager of its own, so that no other request is answered
    // with them. The others share one, and its connections to the devices: it neither sends nor
    // keeps cookies, nor credentials, and is never given any.
    QNetworkAccessManager* manager = withCredentials ? new QNetworkAccessManager(this) : sharedManager();
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!withCredentials)
        networkRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it) {
        if (it.key().compare(QLatin1String("Authorization"), Qt::CaseInsensitive) != 0)
            networkRequest.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    }

    QNetworkReply* reply = nullptr;
    if (request.method == QLatin1String("GET"))
        reply = manager->get(networkRequest);
    else if (request.method == QLatin1String("POST"))
        reply = manager->post(networkRequest, request.body);
    else if (request.method == QLatin1String("PUT"))
        reply = manager->put(networkRequest, request.body);
    else if (request.method == QLatin1String("DELETE"))
        reply = manager->deleteResource(networkRequest);
    const bool own = manager != m_sharedManager;
    if (!reply) {
        if (own)
            manager->deleteLater();
        sendResponse(request, QStringLiteral("400"), QStringLiteral("Bad Request"));
        return;
    }

    auto exchange = QSharedPointer<Exchange>::create();
    const auto end = [manager, reply, own] {
        reply->disconnect();
        reply->deleteLater();
        if (own)
            manager->deleteLater();
    };

    QTimer::singleShot(m_replyTimeoutMs, reply, [this, reply, request, exchange, end] {
        if (std::exchange(exchange->answered, true))
            return;
        qCWarning(lcHttpService) << "We didn't get HTTP response in 3.5s we will abort it";
        reply->abort();
        end();
        sendResponse(request, QStringLiteral("408"), QStringLiteral("Request Timeout"));
    });

    // The device's answer is held whole: a larger one is cut off.
    const auto checkSize = [this, reply, request, exchange, end](qint64 received) {
        if (received <= maxBodySize || exchange->answered)
            return;
        exchange->answered = true;
        qCWarning(lcHttpService) << "The device's answer is larger than" << maxBodySize << "bytes";
        reply->abort();
        end();
        sendResponse(request, QStringLiteral("502"), QStringLiteral("Bad Gateway"));
    };
    connect(reply, &QNetworkReply::metaDataChanged, this,
        [reply, checkSize] { checkSize(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(
        reply, &QNetworkReply::downloadProgress, this, [checkSize](qint64 received) { checkSize(received); });

    if (withCredentials) {
        // The credentials answer this reply's first challenge only; a second one means they were
        // refused, and the device's refusal is relayed.
        connect(manager, &QNetworkAccessManager::authenticationRequired, reply,
            [reply, exchange, user, password](QNetworkReply* challenged, QAuthenticator* authenticator) {
                if (challenged != reply || std::exchange(exchange->credentialsGiven, true))
                    return;
                authenticator->setUser(user);
                authenticator->setPassword(password);
            });
    }

    connect(reply, &QNetworkReply::finished, this, [this, reply, request, exchange, end] {
        if (std::exchange(exchange->answered, true))
            return;
        onHttpReplyFinished(reply, request);
        end();
    });
}

void HttpService::onHttpReplyFinished(QNetworkReply* reply, const RequestData& request)
{
    ResponseData response;
    response.body = reply->readAll();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        response.statusCode = QString::number(status.toInt());
    response.statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    sendResponse(request, response);
}

void HttpService::sendResponse(const RequestData& request, const QString& status, const QString& text)
{
    ResponseData response;
    response.statusCode = status;
    response.statusText = text;
    sendResponse(request, response);
}

void HttpService::sendResponse(const RequestData& request, const ResponseData& response)
{
    qCDebug(lcHttpService).noquote() << "Sending Response. Status: " + response.statusCode + " "
            + response.statusText;
    qv::proto::message::ClientMessage message;
    message.set_id(request.requestId);
    auto* answer = message.mutable_httpresponse();
    for (auto it = response.headers.cbegin(); it != response.headers.cend(); ++it) {
        auto* header = answer->add_headers();
        header->set_key(it.key().toStdString());
        header->set_value(it.value().toStdString());
    }
    bool ok = false;
    const int status = response.statusCode.toInt(&ok);
    answer->set_status(ok ? status : 0);
    answer->set_statustext(response.statusText.toStdString());
    answer->set_body(response.body.toStdString());
    m_connectionService->sendEvent(message);
}

} // namespace service
