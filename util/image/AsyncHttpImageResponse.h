#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuickImageResponse>
#include <QRunnable>
#include <QSize>
#include <QString>
#include <QUrl>

namespace util {

// One picture from a web address, fetched on a pool thread with the network access manager. The
// URL's credentials are offered when the server asks for them; when it still refuses them on a
// plain http address, one hand-made HTTP/1.0 request over TCP sends them with Basic
// authentication. Only http and https are fetched, the body is limited to MaxBodyBytes and the
// decoded picture to MaxImageMegabytes, and the log never shows user information or the query.
// finished() comes exactly once, from the pool thread; the QML engine owns the response.
class AsyncHttpImageResponse : public QQuickImageResponse, public QRunnable
{
    Q_OBJECT

public:
    static constexpr int TransferTimeoutMs = 5000;
    static constexpr int ConnectTimeoutMs = 5000;
    static constexpr int ReadTimeoutMs = 3000;
    static constexpr quint16 DefaultPort = 80;
    static constexpr qint64 MaxBodyBytes = 10 * 1024 * 1024;
    static constexpr int MaxImageMegabytes = 64;

    AsyncHttpImageResponse(const QString& url, const QSize& requestedSize);
    ~AsyncHttpImageResponse() override;

    void run() override;

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override { return m_error; }
    QImage image() const { return m_image; }

    // The raw fallback: true when the server answered status 200 with a body.
    bool fetchViaTcp(const QUrl& url);

    // The bytes of the raw request for the URL, with credentials when withCredentials is set.
    static QByteArray rawRequest(const QUrl& url, bool withCredentials);
    // A URL as the log may show it: no user information, query or fragment.
    static QString loggable(const QUrl& url);

private:
    struct RawReply
    {
        int status = 0;
        QByteArray body;
    };
    RawReply sendRaw(const QUrl& url, bool withCredentials) const;
    // Decodes the body within the limits; a null image when it is none.
    static QImage decode(const QByteArray& body);
    void scaleToRequest();

    QString m_url;
    QSize m_requestedSize;
    QImage m_image;
    QString m_error;
};

} // namespace util
