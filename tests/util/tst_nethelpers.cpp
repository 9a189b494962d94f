// The small network helpers: the synchronous TCP port check and the system proxy query.
#include "util/net/ProxyDetector.h"
#include "util/net/TcpPortChecker.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QThreadPool>

class TestNetHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openPort()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        TcpPortChecker checker;
        QVERIFY(checker.check(QStringLiteral("127.0.0.1"), server.serverPort(), 1000));
        QCOMPARE(checker.remoteAddress(), QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(checker.remoteProtocol(), QAbstractSocket::IPv4Protocol);
        QCOMPARE(checker.localProtocol(), QAbstractSocket::IPv4Protocol);
    }

    // A closed port fails at once, with one warning; what an earlier success stored stays.
    void closedPort()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();
        server.close();
        TcpPortChecker checker;
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^Timeout when checking 127.0.0.1:%1 after 1000$").arg(port)));
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!checker.check(QStringLiteral("127.0.0.1"), port, 1000));
        QVERIFY(elapsed.elapsed() < 900);
        QCOMPARE(checker.remoteProtocol(), QAbstractSocket::UnknownNetworkLayerProtocol);
        QVERIFY(checker.remoteAddress().isNull());
    }

    // The system's answer, unchanged; the pool leaves the detector to its creator.
    void proxyQuery()
    {
        qunsetenv("http_proxy");
        qunsetenv("https_proxy");
        qunsetenv("all_proxy");
        auto* detector = new util::ProxyDetector(QStringLiteral("pbx.example"));
        QSignalSpy detected(detector, &util::ProxyDetector::proxiesDetected);
        QThreadPool::globalInstance()->start(detector);
        QVERIFY(detected.wait(10000));
        QThreadPool::globalInstance()->waitForDone();
        const auto proxies = detected.first().first().value<QList<QNetworkProxy>>();
        QVERIFY(proxies.isEmpty() || proxies.first().type() == QNetworkProxy::NoProxy);
        // Still alive after the run: its creator deletes it.
        QVERIFY(!detector->autoDelete());
        delete detector;
    }
};

QTEST_GUILESS_MAIN(TestNetHelpers)
#include "tst_nethelpers.moc"
