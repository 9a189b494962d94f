#include "util/image/AsyncHttpImageResponse.h"

#include <QAuthenticator>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcAsyncHttpImageResponse, "util.AsyncHttpImageResponse")

namespace util {

namespace {

// The status of a raw reply: the (up to) three digits after the first space, 0 when none.
int statusOf(const QByteArray& bytes)
{
    const qsizetype space = bytes.indexOf(' ');
    if (space < 0)
        return 0;
    bool ok = false;
    const int status = bytes.mid(space + 1, 3).toInt(&ok);
    return ok ? status : 0;
}

// A text of the network stack with the address it names replaced by its loggable form.
QString withoutQuery(QString text, const QUrl& address)
{
    text.replace(address.toString(), AsyncHttpImageResponse::loggable(address));
    return text;
}

} // namespace

AsyncHttpImageResponse::AsyncHttpImageResponse(const QString& url, const QSize& requestedSize)
    : m_url(url)
    , m_requestedSize(requestedSize)
{
    setAutoDelete(false);
}

AsyncHttpImageResponse::~AsyncHttpImageResponse() = default;

QString AsyncHttpImageResponse::loggable(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QQuickTextureFactory* AsyncHttpImageResponse::textureFactory() const
{
    return m_image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_image);
}

void AsyncHttpImageResponse::run()
{
    const QUrl url(m_url, QUrl::TolerantMode);
    qCDebug(lcAsyncHttpImageResponse).noquote() << "Fetching URL" << loggable(url);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCWarning(lcAsyncHttpImageResponse).noquote()
            << "Refusing to fetch a picture of scheme" << url.scheme();
        m_error = tr("Unsupported address");
        Q_EMIT finished();
        return;
    }
    const QUrl address = url.adjusted(QUrl::RemoveUserInfo);

    QEventLoop loop;
    QNetworkAccessManager manager;
    QObject::connect(
        &manager, &QNetworkAccessManager::authenticationRequired, &manager,
        [&url](QNetworkReply*, QAuthenticator* authenticator) {
            authenticator->setUser(url.userName(QUrl::FullyDecoded));
            authenticator->setPassword(url.password(QUrl::FullyDecoded));
        },
        Qt::DirectConnection);
    QNetworkRequest request(address);
    request.setTransferTimeout(TransferTimeoutMs);
    QNetworkReply* started = manager.get(request);
    const QPointer<QNetworkReply> reply(started);
    bool authFailed = false;
    bool tooLarge = false;
    QObject::connect(
        started, &QNetworkReply::downloadProgress, started,
        [&reply, &tooLarge](qint64 received, qint64 total) {
            if (reply && (received > MaxBodyBytes || total > MaxBodyBytes)) {
                tooLarge = true;
                reply->abort();
            }
        },
        Qt::DirectConnection);
    QObject::connect(
        started, &QNetworkReply::finished, started,
        [&] {
            if (reply && reply->error() == QNetworkReply::NoError) {
                const QByteArray body = reply->readAll();
                m_image = decode(body);
                if (m_image.isNull()) {
                    // The start of the body tells what came instead of a picture.
                    qCWarning(lcAsyncHttpImageResponse).noquote()
                        << "Could not load image from response:"
                        << body.left(qMax<qsizetype>(0, body.size() - 50)).left(256);
                }
                scaleToRequest();
            } else {
                authFailed = reply && reply->error() == QNetworkReply::AuthenticationRequiredError;
                const QString replyError = reply ? withoutQuery(reply->errorString(), address) : QString();
                if (tooLarge)
                    m_error = tr("Picture too large");
                else if (!authFailed)
                    m_error = reply ? replyError : tr("No reply");
                qCDebug(lcAsyncHttpImageResponse).noquote().nospace()
                    << "QNAM failed: " << replyError << " (authFailed=" << (authFailed ? "true" : "false")
                    << ")";
            }
            loop.quit();
        },
        Qt::DirectConnection);
    loop.exec();
    delete reply.data();

    if (authFailed) {
        if (scheme != QLatin1String("https")) {
            qCDebug(lcAsyncHttpImageResponse) << "QNAM auth failed, retrying via raw TCP";
            if (fetchViaTcp(url))
                scaleToRequest();
            else
                m_error = tr("Host requires authentication");
        } else {
            m_error = tr("Host requires authentication");
        }
    }
    Q_EMIT finished();
}

void AsyncHttpImageResponse::scaleToRequest()
{
    const int width = m_requestedSize.width();
    const int height = m_requestedSize.height();
    if (m_image.isNull() || width < 0 || height < 0 || (width == 0 && height == 0))
        return;
    // One dimension 0 keeps the picture's aspect at the other one.
    const QSize target = width == 0 ? QSize(INT_MAX, height)
        : height == 0               ? QSize(width, INT_MAX)
                                    : m_requestedSize;
    m_image = m_image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage AsyncHttpImageResponse::decode(const QByteArray& body)
{
    QByteArray bytes = body;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(MaxImageMegabytes);
    return reader.read();
}

QByteArray AsyncHttpImageResponse::rawRequest(const QUrl& url, bool withCredentials)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    QByteArray request = "GET " + target + " HTTP/1.0\r\n";
    request += "Host: " + url.host(QUrl::FullyDecoded).toUtf8() + "\r\n";
    request += "Connection: close\r\n";
    if (withCredentials) {
        const QByteArray credentials
            = (url.userName(QUrl::FullyDecoded) + u':' + url.password(QUrl::FullyDecoded)).toUtf8();
        request += "Authorization: Basic " + credentials.toBase64() + "\r\n";
    }
    request += "\r\n";
    return request;
}

AsyncHttpImageResponse::RawReply AsyncHttpImageResponse::sendRaw(const QUrl& url, bool withCredentials) const
{
    RawReply reply;
    QTcpSocket socket;
    socket.connectToHost(url.host(QUrl::FullyDecoded), quint16(url.port(DefaultPort)));
    if (!socket.waitForConnected(ConnectTimeoutMs)) {
        qCWarning(lcAsyncHttpImageResponse).noquote() << "TCP connection failed:" << socket.errorString();
        return reply;
    }
    socket.write(rawRequest(url, withCredentials));
    QByteArray received;
    while (socket.state() != QAbstractSocket::UnconnectedState && received.size() <= MaxBodyBytes) {
        if (!socket.waitForReadyRead(ReadTimeoutMs))
            break;
        received += socket.readAll();
    }
    received += socket.readAll();
    reply.status = statusOf(received);
    const qsizetype headerEnd = received.indexOf("\r\n\r\n");
    if (headerEnd >= 0)
        reply.body = received.mid(headerEnd + 4);
    return reply;
}

bool AsyncHttpImageResponse::fetchViaTcp(const QUrl& url)
{
    const bool hasUser = !url.userName().isEmpty();
    RawReply reply = sendRaw(url, hasUser);
    if (reply.status == 401 && hasUser) {
        qCDebug(lcAsyncHttpImageResponse) << "TCP: got 401, retrying with Basic Auth";
        reply = sendRaw(url, true);
    }
    if (reply.status == 200 && !reply.body.isEmpty() && reply.body.size() <= MaxBodyBytes) {
        m_image = decode(reply.body);
        if (m_image.isNull())
            qCWarning(lcAsyncHttpImageResponse)
                << "TCP: could not parse image, body size:" << reply.body.size();
        return true;
    }
    qCWarning(lcAsyncHttpImageResponse) << "TCP fallback failed, HTTP status:" << reply.status;
    return false;
}

} // namespace util
