/*
 * Each table row starts a fresh loopback server on the main thread, runs
 * util::AsyncHttpImageResponse on a pool thread and then compares image, error text, texture,
 * recorded requests and log lines with the row. The server answers by mode and keeps the hand-made
 * requests, so a row can state how often the fallback ran and whether it carried credentials. The
 * log is filled from several threads through an installed message handler and is cleared at the
 * start of each row. The server's sockets need the main thread's event loop, so the test must wait
 * with a loop that processes events and must not simply block.
 */
#include "util/image/AsyncHttpImageResponse.h"

#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every log line of the test, whatever its thread.
QMutex s_logMutex;
// Guarded by s_logMutex, since messages arrive from the pool thread as well as the main thread.
QStringList s_log;
QtMessageHandler s_previousHandler = nullptr;

// Keeps a copy of the message and passes it on, so the normal test output still appears. The inner
// braces release the mutex before the previous handler runs.
void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        const QMutexLocker locker(&s_logMutex);
        s_log << message;
    }
    s_previousHandler(type, context, message);
}

// Encodes a plain red picture in memory. The buffer writes straight into bytes, so no file is
// needed.
QByteArray png(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The header line without its line end, so that a check can append "\r\n" and match the complete
// value. The blank in the user name and the colon in the password are deliberate edge cases: Basic
// authentication splits at the first colon only.
const QByteArray CREDENTIALS = "Authorization: Basic " + QByteArray("al ice:s3cr:t").toBase64();

// A small HTTP server on loopback. Requests of the network access manager (HTTP/1.1) and the
// hand-made ones (HTTP/1.0) are told apart, so each mode can answer them differently.
class PictureServer : public QTcpServer
{
public:
    enum Mode {
        Picture, // 200 with the picture
        NoPicture, // 200 with text
        BasicChallenge, // 401 with a Basic challenge until the credentials come
        CustomChallenge, // 401 with a challenge of an unknown scheme until the credentials come
        Refuse, // 401 with a challenge of an unknown scheme, always
        RawWithoutEmptyLine, // 401 to the manager; to the hand-made request a status line and no empty line
        TooLarge, // announces a body larger than the limit
    };

    explicit PictureServer(Mode mode)
        : m_mode(mode)
    {
        // One signal can stand for several waiting connections, so the loop runs until
        // nextPendingConnection() returns null. The socket is the context object of the inner
        // connection, which therefore ends with the socket.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        });
    }

    // In order of arrival, headers included. Filled and read on the main thread, so it needs no
    // lock.
    QList<QByteArray> rawRequests;
    QByteArray picture = png(QSize(400, 200));

private:
    // Called for each piece of data that arrives. It collects the pieces per socket and answers
    // once the empty line that ends the headers is there.
    void serve(QTcpSocket* socket)
    {
        // A reference into the hash, created empty on first use, so the clear() below empties the
        // stored bytes and not a copy.
        QByteArray& request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const bool raw = request.contains(" HTTP/1.0\r\n");
        if (raw)
            rawRequests << request;
        const bool authorized = request.contains(CREDENTIALS + "\r\n");
        QByteArray answer;
        switch (m_mode) {
        case Picture:
            answer = ok(picture);
            break;
        case NoPicture:
            answer = ok("<html>no picture here, but a page that is long enough to be cut in the log</html>");
            break;
        case BasicChallenge:
            answer = authorized ? ok(picture) : challenge("Basic realm=\"cam\"");
            break;
        case CustomChallenge:
            answer = authorized ? ok(picture) : challenge("Custom realm=\"cam\"");
            break;
        case Refuse:
            answer = challenge("Custom realm=\"cam\"");
            break;
        case RawWithoutEmptyLine:
            // The picture follows the status line directly, so the client finds no end of the
            // headers. The matching row expects one hand-made request and the authentication
            // error.
            answer = raw ? "HTTP/1.0 200 OK\r\n" + picture : challenge("Custom realm=\"cam\"");
            break;
        case TooLarge:
            // Announces 20000000 bytes and sends only the small picture. The connection stays open
            // and the body stays incomplete, so the client has to judge by the announced length.
            answer
                = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 20000000\r\n\r\n" + picture;
            socket->write(answer);
            return; // the rest never comes
        }
        // The network access manager may send its next request, now with credentials, over the
        // same connection. Old bytes left here would already contain an empty line, and part of
        // the new request would be answered too early.
        request.clear();
        socket->write(answer);
        // The hand-made request asks for "Connection: close". disconnectFromHost() first sends
        // what is still waiting to be written.
        if (raw)
            socket->disconnectFromHost();
    }

    // Declares image/png for any body, also for the HTML of NoPicture, so that the content type
    // cannot give away that there is no picture.
    static QByteArray ok(const QByteArray& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    // The zero length tells the client that the reply is complete although the connection stays
    // open.
    static QByteArray challenge(const QByteArray& scheme)
    {
        return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: " + scheme + "\r\nContent-Length: 0\r\n\r\n";
    }

    Mode m_mode;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

} // namespace

// Pictures from web addresses: the network access manager with the URL's credentials, the raw
// HTTP/1.0 fallback with Basic authentication, the errors, the scaling and the limits.
class TestAsyncHttpImageResponse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first row, so the messages of every row pass through recordMessage.
    void initTestCase() { s_previousHandler = qInstallMessageHandler(recordMessage); }

    void fetch_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("address"); // %1 is host and port
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expectedSize");
        QTest::addColumn<QString>("expectedError");
        // One entry for each expected hand-made request, true if it carries the credentials. An
        // empty list means that the fallback must not run.
        QTest::addColumn<QList<bool>>("rawWithCredentials");
        // Percent-encoded on purpose: "al%20ice" and "s3cr%3At" must be decoded to "al ice" and
        // "s3cr:t" before they are encoded for the header, or CREDENTIALS will not match.
        const QString user = u"http://al%20ice:s3cr%3At@%1"_s;
        const QSize none(-1, -1);
        QTest::newRow("plain") << int(PictureServer::Picture) << u"http://%1/snap.jpg?token=q"_s << none
                               << QSize(400, 200) << QString() << QList<bool>();
        // The picture is fitted into the box with its proportions kept: 400x200 into 100x100 is
        // scaled by 0.25 and gives 100x50.
        QTest::newRow("scaled") << int(PictureServer::Picture) << u"http://%1/snap.jpg"_s << QSize(100, 100)
                                << QSize(100, 50) << QString() << QList<bool>();
        QTest::newRow("basic challenge met") << int(PictureServer::BasicChallenge) << user + u"/snap.jpg"_s
                                             << none << QSize(400, 200) << QString() << QList<bool>();
        QTest::newRow("raw fallback")
            << int(PictureServer::CustomChallenge) << user + u"/snap.jpg"_s << QSize(100, 100)
            << QSize(100, 50) << QString() << QList<bool> { true };
        // Credentials that are refused lead to one more hand-made request and no third. Without a
        // user, as in the next row, there is a single one.
        QTest::newRow("raw fallback refused twice")
            << int(PictureServer::Refuse) << user + u"/snap.jpg"_s << none << QSize(0, 0)
            << u"Host requires authentication"_s << QList<bool> { true, true };
        QTest::newRow("no user, no retry")
            << int(PictureServer::Refuse) << u"http://%1/snap.jpg"_s << none << QSize(0, 0)
            << u"Host requires authentication"_s << QList<bool> { false };
        QTest::newRow("raw reply without empty line")
            << int(PictureServer::RawWithoutEmptyLine) << user + u"/snap.jpg"_s << none << QSize(0, 0)
            << u"Host requires authentication"_s << QList<bool> { true };
        // Data that cannot be decoded gives an empty image but no error text.
        QTest::newRow("no picture") << int(PictureServer::NoPicture) << u"http://%1/x"_s << none
                                    << QSize(0, 0) << QString() << QList<bool>();
        QTest::newRow("too large") << int(PictureServer::TooLarge) << u"http://%1/big.png"_s << none
                                   << QSize(0, 0) << u"Picture too large"_s << QList<bool>();
        QTest::newRow("not http") << int(PictureServer::Picture) << u"file:///etc/passwd"_s << none
                                  << QSize(0, 0) << u"Unsupported address"_s << QList<bool>();
    }

    void fetch()
    {
        QFETCH(int, mode);
        QFETCH(QString, address);
        QFETCH(QSize, requested);
        QFETCH(QSize, expectedSize);
        QFETCH(QString, expectedError);
        QFETCH(QList<bool>, rawWithCredentials);
        PictureServer server { PictureServer::Mode(mode) };
        QVERIFY(server.listen(QHostAddress(u"127.0.0.111"_s)));
        // arg() replaces only the lowest-numbered place marker. In "al%20ice:s3cr%3At@%1" that is
        // %1, so the percent codes, which look like markers 20 and 3, stay as they are.
        const QString url
            = address.contains(u"%1"_s) ? address.arg(u"127.0.0.111:%1"_s.arg(server.serverPort())) : address;
        {
            const QMutexLocker locker(&s_logMutex);
            s_log.clear();
        }

        // On a pool thread, as the image provider runs it.
        util::AsyncHttpImageResponse response(url, requested);
        std::atomic<int> finished = 0;
        // The response object belongs to the main thread but finishes on the pool thread. A direct
        // connection counts the signal at once on the emitting thread, hence the atomic counter; a
        // queued one could still be undelivered when the count is compared.
        connect(
            &response, &QQuickImageResponse::finished, &response, [&finished] { ++finished; },
            Qt::DirectConnection);
        QThreadPool::globalInstance()->start(&response);
        // The main thread serves while it waits.
        QTRY_VERIFY_WITH_TIMEOUT(finished > 0, 20000);
        // After this the run is over and the count is final, so a second finished signal would be
        // noticed. The response is on the stack and must not be left while the pool still uses it.
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(int(finished), 1);

        QCOMPARE(response.image().size(), expectedSize);
        QCOMPARE(response.errorString(), expectedError);
        std::unique_ptr<QQuickTextureFactory> texture(response.textureFactory());
        // No picture must mean a null texture factory, not a factory for an empty image.
        QCOMPARE(bool(texture), !expectedSize.isEmpty());

        QCOMPARE(server.rawRequests.size(), rawWithCredentials.size());
        for (int i = 0; i < rawWithCredentials.size(); ++i) {
            const QByteArray& request = server.rawRequests.at(i);
            QVERIFY2(
                request.startsWith("GET /snap.jpg HTTP/1.0\r\nHost: 127.0.0.111\r\nConnection: close\r\n"),
                request.constData());
            // With the empty line appended, this also requires the authorization to be the last
            // header.
            QCOMPARE(request.contains(CREDENTIALS + "\r\n\r\n"), rawWithCredentials.at(i));
            QVERIFY(request.endsWith("\r\n\r\n"));
        }

        // Neither password nor query reaches the log.
        const QMutexLocker locker(&s_logMutex);
        // An empty log would let the loop below pass without checking anything.
        QVERIFY(!s_log.isEmpty());
        for (const QString& line : std::as_const(s_log)) {
            QVERIFY2(!line.contains(u"s3cr"_s) && !line.contains(u"token"_s) && !line.contains(u"al ice"_s),
                qPrintable(line));
        }
    }

    void rawRequestBytes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("withCredentials");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("port, query, fragment")
            << u"http://cam.example:8080/a?x=1#frag"_s << false
            << QByteArray("GET /a?x=1 HTTP/1.0\r\nHost: cam.example\r\nConnection: close\r\n\r\n");
        // An empty path is requested as "/", and a missing password still leaves the colon in
        // "bob:".
        QTest::newRow("empty path, empty password")
            << u"http://bob@cam.example"_s << true
            << QByteArray("GET / HTTP/1.0\r\nHost: cam.example\r\nConnection: close\r\nAuthorization: Basic "
                   + QByteArray("bob:").toBase64() + "\r\n\r\n");
    }

    void rawRequestBytes()
    {
        QFETCH(QString, url);
        QFETCH(bool, withCredentials);
        QFETCH(QByteArray, expected);
        QCOMPARE(util::AsyncHttpImageResponse::rawRequest(QUrl(url), withCredentials), expected);
    }
};

QTEST_MAIN(TestAsyncHttpImageResponse)
#include "tst_asynchttpimageresponse.moc"
