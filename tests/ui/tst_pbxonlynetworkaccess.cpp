// The QML engine's network access: requests go out only to the PBX's server host and the hosts
// below it; anything else is answered with an error and never reaches the network, checked against
// a local TCP server on 127.0.0.77 (an ephemeral port) standing in for a remote host.
#include "ui/network/PbxOnlyNetworkAccessManager.h"
#include "ui/network/PbxOnlyNetworkAccessManagerFactory.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QHostAddress kRemoteHost(u"127.0.0.77"_s);

// A stand-in for a web server: answers each request with an empty 200 and notes its path.
class PathServer : public QObject
{
public:
    PathServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_buffers[socket] += socket->readAll();
                    const QByteArray& buffer = m_buffers[socket];
                    if (!buffer.contains("\r\n\r\n"))
                        return;
                    paths << QString::fromLatin1(buffer.split(' ').value(1));
                    m_buffers.remove(socket);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool listen() { return m_server.listen(kRemoteHost); }
    QString base() const { return u"http://127.0.0.77:%1"_s.arg(m_server.serverPort()); }

    int connections = 0;
    QStringList paths;

private:
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace

class TestPbxOnlyNetworkAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void allowsOnlyThePbxHosts_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("allowed");

        const QString pbx = u"pbx.quvera.test"_s;
        QTest::newRow("server host") << u"https://pbx.quvera.test/avatar/1.png"_s << pbx << true;
        QTest::newRow("host below the server") << u"https://login.pbx.quvera.test/logo.png"_s << pbx << true;
        QTest::newRow("letter case and trailing dot")
            << u"https://Files.PBX.quvera.test./a.png"_s << pbx << true;
        QTest::newRow("server with a port")
            << u"https://pbx.quvera.test:8443/a.png"_s << u"pbx.quvera.test:8443"_s << true;
        QTest::newRow("server as an address") << u"https://127.0.0.2/a.png"_s << u"127.0.0.2"_s << true;
        QTest::newRow("local file") << u"file:///tmp/a.png"_s << pbx << true;
        QTest::newRow("resource") << u"qrc:/misc/a.png"_s << pbx << true;
        QTest::newRow("data") << u"data:image/png;base64,iVBORw0KGgo="_s << pbx << true;

        QTest::newRow("other host") << u"http://127.0.0.77:8/x.png"_s << pbx << false;
        QTest::newRow("name ending like the server")
            << u"https://evilpbx.quvera.test/x.png"_s << pbx << false;
        QTest::newRow("server as a sub-host elsewhere")
            << u"https://pbx.quvera.test.example.com/x.png"_s << pbx << false;
        QTest::newRow("domain above the server") << u"https://quvera.test/x.png"_s << pbx << false;
        QTest::newRow("server as user info")
            << u"https://pbx.quvera.test@example.com/x.png"_s << pbx << false;
        QTest::newRow("other scheme") << u"ftp://example.com/x.png"_s << pbx << false;
        QTest::newRow("below an address") << u"https://x.127.0.0.2/a.png"_s << u"127.0.0.2"_s << false;
        QTest::newRow("no server yet") << u"https://pbx.quvera.test/a.png"_s << QString() << false;
    }

    void allowsOnlyThePbxHosts()
    {
        QFETCH(QString, url);
        QFETCH(QString, server);
        QFETCH(bool, allowed);
        QCOMPARE(ui::PbxOnlyNetworkAccessManager::isAllowed(QUrl(url), server), allowed);
    }

    // Through the engine as the views use it: a refused request ends in an error without a
    // connection; a request to the PBX's host, sent after it, reaches the same server.
    void refusedRequestNeverReachesTheNetwork()
    {
        PathServer remote;
        QVERIFY(remote.listen());
        ui::PbxOnlyNetworkAccessManagerFactory factory;
        factory.setServer(u"pbx.quvera.test"_s);
        QQmlEngine engine;
        engine.setNetworkAccessManagerFactory(&factory);
        QNetworkAccessManager* manager = engine.networkAccessManager();
        QVERIFY(manager);

        std::unique_ptr<QNetworkReply> refused(
            manager->get(QNetworkRequest(QUrl(remote.base() + u"/x.png"_s))));
        QSignalSpy refusedDone(refused.get(), &QNetworkReply::finished);
        QVERIFY(refusedDone.wait());
        QCOMPARE(refused->error(), QNetworkReply::ContentAccessDenied);
        QVERIFY(refused->readAll().isEmpty());

        // The marker: the same server becomes the PBX's, and a request to it arrives.
        factory.setServer(u"127.0.0.77"_s);
        std::unique_ptr<QNetworkReply> marker(
            manager->get(QNetworkRequest(QUrl(remote.base() + u"/marker.png"_s))));
        QSignalSpy markerDone(marker.get(), &QNetworkReply::finished);
        QVERIFY(markerDone.wait());
        QCOMPARE(marker->error(), QNetworkReply::NoError);
        QCOMPARE(remote.paths, QStringList({ u"/marker.png"_s }));
        QCOMPARE(remote.connections, 1);
    }

    // An image of a view, loaded on the engine's image thread with a manager of its own: another
    // host's image fails to load; the PBX's image, asked for after it, is the only one requested.
    void imageOfAnotherHostFailsToLoad()
    {
        PathServer remote;
        QVERIFY(remote.listen());
        ui::PbxOnlyNetworkAccessManagerFactory factory;
        factory.setServer(u"pbx.quvera.test"_s);
        QQmlEngine engine;
        engine.setNetworkAccessManagerFactory(&factory);
        const auto image = [&engine](const QString& source) {
            QQmlComponent component(&engine);
            component.setData(
                u"import QtQuick\nImage { asynchronous: true; source: \"%1\" }"_s.arg(source).toUtf8(),
                QUrl(u"qrc:/test/Image.qml"_s));
            return std::unique_ptr<QObject>(component.create());
        };
        constexpr int kImageError = 3; // Image.Error

        std::unique_ptr<QObject> refused = image(remote.base() + u"/x.png"_s);
        QVERIFY(refused);
        QTRY_COMPARE(refused->property("status").toInt(), kImageError);

        factory.setServer(u"127.0.0.77"_s);
        std::unique_ptr<QObject> marker = image(remote.base() + u"/marker.png"_s);
        QVERIFY(marker);
        QTRY_COMPARE(remote.paths, QStringList({ u"/marker.png"_s }));
        QCOMPARE(remote.connections, 1);
    }

    void localFilesStayReadable()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("local");
        file.close();
        ui::PbxOnlyNetworkAccessManagerFactory factory;
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        std::unique_ptr<QNetworkReply> reply(
            manager->get(QNetworkRequest(QUrl::fromLocalFile(file.fileName()))));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || done.wait());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("local"));
    }
};

QTEST_MAIN(TestPbxOnlyNetworkAccess)
#include "tst_pbxonlynetworkaccess.moc"
