// The relay of the PBX's HTTP requests: the simulator on 127.0.0.234 sends requests with ids from
// the top of the 64-bit range, the client performs them against a small HTTP device with Digest
// authentication on 127.0.0.233 (digest_device.py) and answers under the same id. Binary bodies
// stay bytes, credentials go only to the device's own challenge, targets and schemes outside
// the relay's reach are refused, redirects are relayed, large answers are cut and a late device
// gets exactly one time-out answer. The test runs in a network namespace of its own, where this
// machine has a further address (10.234.0.1 on a virtual Ethernet device) that the relay refuses
// like its loopback.
#include "../connection/ConnectionFixture.h"
#include "TestCertificateAuthority.h"
#include "areas/HttpRelayArea.h"
#include "service/http/HttpService.h"
#include "support/PrivateNetwork.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>

using pbxsim::HttpRelayArea;
using Method = qv::proto::http::Request::Method;

namespace {

constexpr int hostNumber = 234;
const QString kDevice = QStringLiteral("127.0.0.233");
const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("pa:ss:word");
// This machine's own address beside its loopback, and a name of it.
const QString kOwnAddress = QStringLiteral("10.234.0.1");
const QString kOwnName = QStringLiteral("self.pbx234.quvera.test");
// Whether the program has its own network namespace (entered before any thread starts).
bool s_privateNetwork = false;

QString digest(const QString& user, const QString& password)
{
    return QStringLiteral("Digest ")
        + QString::fromLatin1((user + QLatin1Char(':') + password).toUtf8().toBase64());
}

} // namespace

class TestHttpRelay : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::HttpService* m_service = nullptr;
    QProcess m_device;
    QList<QJsonObject> m_seen; // what the device received, in order
    bool m_deviceReady = false;

    HttpRelayArea* relay() const { return f->sim->area<HttpRelayArea>(); }

    // Sends a request and waits for its answer.
    HttpRelayArea::Answer ask(const QString& path, Method method = qv::proto::http::Request::GET,
        const QList<QPair<QString, QString>>& headers = {}, const QByteArray& body = {})
    {
        const QString url
            = path.contains(QLatin1String("://")) ? path : QStringLiteral("http://%1%2").arg(kDevice, path);
        const quint64 id = relay()->send(url, method, headers, body);
        if (!QTest::qWaitFor([&] { return !relay()->answersTo(id).isEmpty(); }, 15000))
            return {};
        return relay()->answersTo(id).first();
    }

    QList<QJsonObject> seenAt(const QString& path) const
    {
        QList<QJsonObject> result;
        for (const QJsonObject& note : m_seen) {
            if (note.value(QStringLiteral("path")).toString() == path)
                result.append(note);
        }
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(s_privateNetwork, "the test needs a network namespace of its own (run it as root)");
        QVERIFY(testsupport::PrivateNetwork::bringUpLoopback());
        QVERIFY(testsupport::PrivateNetwork::addAddress(
            QStringLiteral("qvself"), kOwnAddress + QStringLiteral("/24")));
        QVERIFY(pbxsim::TestCertificateAuthority().addHostEntry(kOwnName, QHostAddress(kOwnAddress)));
        m_device.setProgram(QStringLiteral("python3"));
        m_device.setArguments(
            { QStringLiteral(QV_DIGEST_DEVICE), kDevice, QStringLiteral("80"), kUser, kPassword });
        m_device.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_device, &QProcess::readyReadStandardOutput, this, [this] {
            while (m_device.canReadLine()) {
                const QByteArray line = m_device.readLine().trimmed();
                m_deviceReady = m_deviceReady || line == "ready";
                const QJsonObject note = QJsonDocument::fromJson(line).object();
                if (!note.isEmpty())
                    m_seen.append(note);
            }
        });
        m_device.start();
        QVERIFY(m_device.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(m_deviceReady, 10000);

        f = std::make_unique<ConnectionFixture>(hostNumber);
        QVERIFY(f->startSimulator());
        m_service = f->add(new service::HttpService, 100);
        // The device stands on a loopback address of this machine; every other one stays refused.
        m_service->setAllowedLoopbackAddresses(
            { QHostAddress(kDevice), QHostAddress(QStringLiteral("127.0.0.235")) });
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        QVERIFY(f->goOnline());
    }

    void cleanupTestCase()
    {
        f.reset();
        m_device.kill();
        m_device.waitForFinished(5000);
    }

    void init() { m_seen.clear(); }

    // The device's challenge is answered with the user and the password, colons and all; the
    // device never sees the relayed value itself, and the answer carries the request's id.
    void digestDevice()
    {
        const HttpRelayArea::Answer answer = ask(QStringLiteral("/digest"), qv::proto::http::Request::GET,
            { { "Authorization", digest(kUser, kPassword) } });
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.statusText, QStringLiteral("OK"));
        QCOMPARE(answer.body, QByteArray("hello admin"));
        // The first request of the run carries the largest id there is.
        QCOMPARE(answer.id, ~quint64(0));
        // Headers of one name arrive joined, as the network library gives them.
        QVERIFY(answer.headers.contains({ QStringLiteral("X-Device"), QStringLiteral("one, two") }));
        const QList<QJsonObject> seen = seenAt(QStringLiteral("/digest"));
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.at(0).value(QStringLiteral("authorization")).toString(), QString());
        QVERIFY(seen.at(1)
                    .value(QStringLiteral("authorization"))
                    .toString()
                    .startsWith(QLatin1String("Digest username=\"admin\"")));

        // The next request without credentials gets none from the one before.
        const HttpRelayArea::Answer without = ask(QStringLiteral("/digest"));
        QCOMPARE(without.status, 401);
        QCOMPARE(seenAt(QStringLiteral("/digest")).size(), 3);
        QCOMPARE(seenAt(QStringLiteral("/digest")).last().value(QStringLiteral("authorization")).toString(),
            QString());
    }

    // Credentials that are refused or not of the Digest form: the device's refusal is relayed.
    void refusedCredentials_data()
    {
        QTest::addColumn<QString>("authorization");
        QTest::newRow("wrong password") << digest(kUser, QStringLiteral("nope"));
        QTest::newRow("lower-case scheme") << QStringLiteral("digest ") + digest(kUser, kPassword).mid(7);
        QTest::newRow("no user") << digest(QString(), kPassword);
        QTest::newRow("basic") << QStringLiteral("Basic ") + digest(kUser, kPassword).mid(7);
    }

    void refusedCredentials()
    {
        QFETCH(QString, authorization);
        const HttpRelayArea::Answer answer = ask(
            QStringLiteral("/digest"), qv::proto::http::Request::GET, { { "Authorization", authorization } });
        QCOMPARE(answer.status, 401);
        QCOMPARE(answer.body, QByteArray("unauthorized"));
        for (const QJsonObject& note : seenAt(QStringLiteral("/digest"))) {
            const QString sent = note.value(QStringLiteral("authorization")).toString();
            QVERIFY2(sent.isEmpty() || sent.startsWith(QLatin1String("Digest username=")), qPrintable(sent));
        }
    }

    // Requests without credentials that the device challenges, one after the other: each gets the
    // device's refusal, and none answers the challenge of the one before.
    void challengesWithoutCredentials()
    {
        for (int i = 0; i < 3; ++i) {
            const HttpRelayArea::Answer answer = ask(QStringLiteral("/digest"));
            QCOMPARE(answer.status, 401);
        }
        const QList<QJsonObject> seen = seenAt(QStringLiteral("/digest"));
        QCOMPARE(seen.size(), 3);
        for (const QJsonObject& note : seen)
            QCOMPARE(note.value(QStringLiteral("authorization")).toString(), QString());
    }

    void digestCredentials_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("colons in the password") << digest("u", "a:b:c").toLatin1() << true << "u"
                                                << "a:b:c";
        QTest::newRow("empty password") << digest("u", "").toLatin1() << true << "u"
                                        << "";
        QTest::newRow("a colon alone") << QByteArray("Digest ") + QByteArray(":").toBase64() << false << ""
                                       << "";
        QTest::newRow("no colon") << QByteArray("Digest ") + QByteArray("user").toBase64() << false << ""
                                  << "";
        QTest::newRow("other scheme") << QByteArray("Bearer abc") << false << ""
                                      << "";
    }

    void digestCredentials()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, valid);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QString gotUser;
        QString gotPassword;
        QCOMPARE(service::HttpService::digestCredentials(value, &gotUser, &gotPassword), valid);
        QCOMPARE(gotUser, user);
        QCOMPARE(gotPassword, password);
    }

    // Bodies travel as bytes both ways; the method reaches the device; no cookie of one request
    // goes with the next.
    void methodsAndBodies_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("seenMethod");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("unknown is GET") << int(qv::proto::http::Request::UNKNOWN) << "GET" << QByteArray();
        QTest::newRow("POST binary") << int(qv::proto::http::Request::POST) << "POST"
                                     << QByteArray::fromHex("00fffe80c328ef");
        QTest::newRow("PUT text") << int(qv::proto::http::Request::PUT) << "PUT"
                                  << QByteArray("key=value\xc3\xa4");
        QTest::newRow("DELETE") << int(qv::proto::http::Request::VERB_DELETE) << "DELETE" << QByteArray();
    }

    void methodsAndBodies()
    {
        QFETCH(int, method);
        QFETCH(QString, seenMethod);
        QFETCH(QByteArray, body);
        ask(QStringLiteral("/echo"), qv::proto::http::Request::GET); // sets a cookie
        const HttpRelayArea::Answer answer = ask(QStringLiteral("/echo"), Method(method), {}, body);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body, body);
        const QJsonObject seen = seenAt(QStringLiteral("/echo")).last();
        QCOMPARE(seen.value(QStringLiteral("method")).toString(), seenMethod);
        QCOMPARE(QByteArray::fromHex(seen.value(QStringLiteral("body")).toString().toLatin1()), body);
        QCOMPARE(seen.value(QStringLiteral("cookie")).toString(), QString());
    }

    // What the relay does not reach, and a device that is not there.
    void refusedTargets_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("ftp") << "ftp://127.0.0.233/file" << 400 << "Bad Request";
        QTest::newRow("file") << "file:///etc/passwd" << 400 << "Bad Request";
        QTest::newRow("loopback") << "http://127.0.0.1/" << 400 << "Bad Request";
        QTest::newRow("loopback v6") << "http://[::1]/" << 400 << "Bad Request";
        QTest::newRow("localhost by name") << "http://localhost/" << 400 << "Bad Request";
        QTest::newRow("link-local") << "http://169.254.10.1/" << 400 << "Bad Request";
        QTest::newRow("multicast") << "http://224.0.0.251/" << 400 << "Bad Request";
        QTest::newRow("nobody listening") << "http://127.0.0.235:8080/" << 404 << "Device not found";
    }

    void refusedTargets()
    {
        QFETCH(QString, url);
        QFETCH(int, status);
        QFETCH(QString, text);
        const HttpRelayArea::Answer answer = ask(url);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.statusText, text);
        QVERIFY(answer.body.isEmpty());
    }

    // An address of this machine on another interface than the loopback reaches the machine's own
    // servers just as well: refused by address and by a name that resolves to it, before a
    // connection is tried. A server listens there, and sees nothing.
    void ownAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("own address") << QStringLiteral("http://%1:8234/status").arg(kOwnAddress);
        QTest::newRow("own address, https") << QStringLiteral("https://%1:8234/").arg(kOwnAddress);
        QTest::newRow("name of an own address") << QStringLiteral("http://%1:8234/status").arg(kOwnName);
    }

    void ownAddressesAreRefused()
    {
        QFETCH(QString, url);
        QTcpServer server;
        QVERIFY2(server.listen(QHostAddress(kOwnAddress), 8234), qPrintable(server.errorString()));
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                socket->deleteLater();
            }
        });
        const HttpRelayArea::Answer answer = ask(url);
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.statusText, QStringLiteral("Bad Request"));
        // The device on the loopback is still reached; by then the refused request had its turn.
        QCOMPARE(ask(QStringLiteral("/echo")).status, 200);
        QCOMPARE(connections, 0);
    }

    // A redirect is relayed as it is, not followed; an answer over the cap is cut off.
    void redirectsAndLargeAnswers()
    {
        const HttpRelayArea::Answer redirect = ask(QStringLiteral("/redirect"));
        QCOMPARE(redirect.status, 302);
        QVERIFY(redirect.headers.contains({ QStringLiteral("Location"), QStringLiteral("/echo") }));
        const HttpRelayArea::Answer big = ask(QStringLiteral("/big"));
        QCOMPARE(big.status, 502);
        QVERIFY(big.body.isEmpty());
        // The redirect's target was never asked for.
        QVERIFY(f->roundTrip());
        QCOMPARE(seenAt(QStringLiteral("/echo")).size(), 0);
    }

    // A device that answers after 4 s: the request is aborted and exactly one answer goes back.
    void lateDeviceOneTimeout()
    {
        const quint64 id
            = relay()->send(QStringLiteral("http://%1/slow").arg(kDevice), qv::proto::http::Request::GET);
        QTRY_COMPARE_WITH_TIMEOUT(relay()->answersTo(id).size(), 1, 10000);
        QCOMPARE(relay()->answersTo(id).first().status, 408);
        QCOMPARE(relay()->answersTo(id).first().statusText, QStringLiteral("Request Timeout"));
        // A later request is answered; the first one stays at one answer.
        const HttpRelayArea::Answer after = ask(QStringLiteral("/echo"));
        QCOMPARE(after.status, 200);
        QCOMPARE(relay()->answersTo(id).size(), 1);
    }
};

int main(int argc, char* argv[])
{
    // Before any thread starts, so that every thread and every program of the test shares it.
    s_privateNetwork = testsupport::PrivateNetwork::enter();
    QTEST_MAIN_SETUP()
    TestHttpRelay test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_httprelay.moc"
