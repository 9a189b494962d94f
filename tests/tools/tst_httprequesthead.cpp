/*
 * Feeds raw bytes to HttpRequestHead::parse and checks the verdict and what the parsed head then
 * tells. The verdict has three values: a complete head, one that may still become complete, and
 * one that no further bytes can mend. The first two tests cover the verdict row by row and the
 * lookup of fields, the last one the recognition of a WebSocket upgrade. The inputs are plain byte
 * arrays, so no socket or server takes part.
 */
#include "HttpRequestHead.h"

#include <QTest>

using pbxsim::HttpRequestHead;

// The status travels through the test table as a QVariant, which needs the enum registered as a
// metatype.
Q_DECLARE_METATYPE(HttpRequestHead::Status)

class TestHttpRequestHead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows that do not end as Complete expect an empty method and path, so a refused or unfinished
    // head must not leave half its values behind.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<HttpRequestHead::Status>("status");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");

        using S = HttpRequestHead::Status;
        // The path stops before the query: "/ws?x=1" gives "/ws".
        QTest::newRow("get") << QByteArray("GET /ws?x=1 HTTP/1.1\r\nHost: a\r\n\r\n") << S::Complete
                             << QByteArray("GET") << QByteArray("/ws");
        // Bytes after the blank line belong to the body and do not disturb the verdict on the
        // head.
        QTest::newRow("post with body")
            << QByteArray("POST /v3/auth HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc") << S::Complete
            << QByteArray("POST") << QByteArray("/v3/auth");
        QTest::newRow("http 1.0 without fields")
            << QByteArray("GET / HTTP/1.0\r\n\r\n") << S::Complete << QByteArray("GET") << QByteArray("/");
        QTest::newRow("empty") << QByteArray() << S::Incomplete << QByteArray() << QByteArray();
        // So far this could still grow into a valid request line, so the verdict is to wait for
        // more.
        QTest::newRow("half a request line")
            << QByteArray("GET /w") << S::Incomplete << QByteArray() << QByteArray();
        // The field line is whole, but the blank line that ends the head has not come.
        QTest::newRow("fields still coming")
            << QByteArray("GET / HTTP/1.1\r\nHost: a\r\n") << S::Incomplete << QByteArray() << QByteArray();
        QTest::newRow("garbage first line")
            << QByteArray("\x16\x03\x01 hello\r\n") << S::Invalid << QByteArray() << QByteArray();
        QTest::newRow("empty line first")
            << QByteArray("\r\n\r\n") << S::Invalid << QByteArray() << QByteArray();
        QTest::newRow("http 2") << QByteArray("GET / HTTP/2\r\n\r\n") << S::Invalid << QByteArray()
                                << QByteArray();
        QTest::newRow("two spaces") << QByteArray("GET  / HTTP/1.1\r\n\r\n") << S::Invalid << QByteArray()
                                    << QByteArray();
        // One bare line feed spoils the head even though it ends with a proper blank line.
        QTest::newRow("bare line feed")
            << QByteArray("GET / HTTP/1.1\nHost: a\r\n\r\n") << S::Invalid << QByteArray() << QByteArray();
        // Refused at once instead of waited for: a client that speaks no HTTP, or ends lines
        // with bare line feeds, gets its 400 before the head could ever complete.
        QTest::newRow("bare line feeds only, unfinished")
            << QByteArray("GET / HTTP/1.1\nHost: a\n") << S::Invalid << QByteArray() << QByteArray();
        QTest::newRow("bare line feeds, blank line")
            << QByteArray("GET / HTTP/1.1\nHost: a\n\n") << S::Invalid << QByteArray() << QByteArray();
        // The length is given because the first byte is zero, where a C string would end.
        QTest::newRow("binary garbage without line end")
            << QByteArray("\x00\xff\x13garbage", 10) << S::Invalid << QByteArray() << QByteArray();
        // Forty letters without a space are refused, while the short "GET /w" above is waited for,
        // so a method cannot grow without limit.
        QTest::newRow("overlong method") << QByteArray(40, 'A') << S::Invalid << QByteArray() << QByteArray();
        QTest::newRow("leading space")
            << QByteArray(" GET / HTTP/1.1") << S::Invalid << QByteArray() << QByteArray();
        QTest::newRow("field without colon")
            << QByteArray("GET / HTTP/1.1\r\nHost a\r\n\r\n") << S::Invalid << QByteArray() << QByteArray();
        // The second line starts with a space, which would continue the field above it; such
        // folding is refused.
        QTest::newRow("folded field") << QByteArray("GET / HTTP/1.1\r\nX: a\r\n b\r\n\r\n") << S::Invalid
                                      << QByteArray() << QByteArray();
        QTest::newRow("control character in value")
            << QByteArray("GET / HTTP/1.1\r\nX: a\x01\r\n\r\n") << S::Invalid << QByteArray() << QByteArray();
        QTest::newRow("carriage return inside a line")
            << QByteArray("GET / HTTP/1.1\r\nX: a\rb\r\n\r\n") << S::Invalid << QByteArray() << QByteArray();
    }

    // Each row starts from a fresh head, so the empty method and path of a failed parse cannot
    // come from an earlier row.
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(HttpRequestHead::Status, status);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);

        HttpRequestHead head;
        QCOMPARE(HttpRequestHead::parse(bytes, &head), status);
        QCOMPARE(head.method(), method);
        QCOMPARE(head.path(), path);
    }

    void fields()
    {
        HttpRequestHead head;
        QCOMPARE(HttpRequestHead::parse(
                     "GET /ws HTTP/1.1\r\nUpgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\n"
                     "sec-websocket-protocol: x-ws-authorization\r\n"
                     "Sec-WebSocket-Protocol:  a.b.c \r\n\r\n",
                     &head),
            HttpRequestHead::Status::Complete);
        // Repeated fields join as one list, names match in any case, values are trimmed.
        QCOMPARE(head.header("SEC-WEBSOCKET-PROTOCOL"), QByteArray("x-ws-authorization, a.b.c"));
        QCOMPARE(head.header("Missing"), QByteArray());
        // Connection lists keep-alive before Upgrade, so the check has to look at each value of
        // the list, not at the field as a whole.
        QVERIFY(head.isWebSocketUpgrade());
    }

    // Both fields have to agree: an Upgrade to websocket without Connection: Upgrade does not
    // count, and neither does an upgrade to another protocol.
    void webSocketUpgrade_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("upgrade");
        QTest::newRow("both") << QByteArray("Upgrade: websocket\r\nConnection: Upgrade\r\n") << true;
        QTest::newRow("no connection upgrade")
            << QByteArray("Upgrade: websocket\r\nConnection: close\r\n") << false;
        QTest::newRow("other protocol") << QByteArray("Upgrade: h2c\r\nConnection: Upgrade\r\n") << false;
        QTest::newRow("plain request") << QByteArray("Host: a\r\n") << false;
    }

    void webSocketUpgrade()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, upgrade);
        HttpRequestHead head;
        // Each row's fields end with their own line break, so the one added here makes the blank
        // line that completes the head.
        QCOMPARE(HttpRequestHead::parse("GET /ws HTTP/1.1\r\n" + fields + "\r\n", &head),
            HttpRequestHead::Status::Complete);
        QCOMPARE(head.isWebSocketUpgrade(), upgrade);
    }
};

QTEST_GUILESS_MAIN(TestHttpRequestHead)
#include "tst_httprequesthead.moc"
