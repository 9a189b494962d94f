/*
 * Runs PbxSimulator inside the test program and checks it from outside, over real TLS, HTTP and
 * WebSocket connections. One shared simulator is started on the test host; its record is cleared
 * before each test or data row and its scripts are reset afterwards. The usual path is to log in
 * as alice over HTTP, take the token from the answer, open a WebSocket with it and compare the
 * collected messages by position. Tests of event catch-up and of the demo data use simulators of
 * their own. Waits run Qt event loops with time limits, so a missing answer fails a test instead
 * of hanging it.
 */
#include "DemoDataSet.h"
#include "DoorIntercom.h"
#include "PbxSimulator.h"
#include "TestCertificateAuthority.h"
#include "TokenMinter.h"
#include "areas/AccountArea.h"
#include "areas/CallArea.h"
#include "areas/ContactArea.h"
#include "areas/EventArea.h"
#include "areas/LocationArea.h"
#include "areas/QueueArea.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <functional>
#include <memory>

using pbxsim::PbxSimulator;
using qv::proto::auth::AuthResponseV3;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

namespace {

// The first and last event numbers of each EventsEvent message.
using Pages = QList<QPair<int, int>>;

// This program's own loopback address, so that it runs in parallel with the others.
constexpr int hostNumber = 20;

const QByteArray protobufType = QByteArrayLiteral("application/x-protobuf");
// The identifier of 32 hexadecimal digits has to stand at the very end:
// authenticationChecks_data() expects a 400 for a user agent without it and for one with text
// after it.
const QByteArray userAgent
    = QByteArrayLiteral("quvera_Client / 121.R5172_afee97e09 (Debian GNU/Linux 12 (bookworm)) "
                        "0123456789abcdef0123456789abcdef");

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// What is left of a finished reply, copied so that it outlives the reply object. The status stays
// 0 when no HTTP answer came at all, in which case the error tells why.
struct HttpResult
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// A complete, valid request. Several of its values come back as claims of the token and are
// compared literally in bringsClientOnline(), so a change here needs the same change there.
qv::proto::auth::AuthRequest authRequest(const QString& instance = QStringLiteral("quvera-test"))
{
    qv::proto::auth::AuthRequest request;
    auto* v3 = request.mutable_v3();
    v3->set_instance_name(instance.toStdString());
    v3->set_version("121.R5172_afee97e09");
    v3->add_client_features("ZK-12566_registerless");
    v3->add_client_features("second");
    v3->set_last_known_client_identifier("0123456789abcdef0123456789abcdef");
    v3->mutable_app_info()->mutable_linux_app_info()->set_os("linux");
    v3->mutable_app_info()->mutable_linux_app_info()->set_os_version("12");
    v3->set_token_durability(qv::proto::auth::DURABILITY_EXTENDED);
    v3->set_workstation("desk-7");
    return request;
}

// User and password are joined by a colon before encoding, so "alice" and "secret" are sent as the
// base64 form of "alice:secret".
QByteArray basic(const QByteArray& user, const QByteArray& password)
{
    return "Basic " + (user + ':' + password).toBase64();
}

// Builds the smallest message of the given case. Calling the mutable accessor is what selects the
// case, even where no field is set; without it the message would go out with an id and no request
// in it.
ClientMessage request(quint64 id, ClientMessage::MsgCase msgCase)
{
    ClientMessage message;
    message.set_id(id);
    switch (msgCase) {
    case ClientMessage::kCreateSessionRequest:
        message.mutable_createsessionrequest()->mutable_runtime_app_info()->mutable_linux_runtime_app_info();
        break;
    case ClientMessage::kGetContactListRequest:
        message.mutable_getcontactlistrequest();
        break;
    case ClientMessage::kGetEventsRequest:
        // The value "0" stands for a client that has nothing cached; eventCatchUp() overwrites it
        // with the names of real events.
        message.mutable_geteventsrequest()->set_last_cached_event("0");
        break;
    case ClientMessage::kGetBlfSetRequest:
        message.mutable_getblfsetrequest();
        break;
    case ClientMessage::kRelocateUser:
        message.mutable_relocateuser();
        break;
    case ClientMessage::kSessionUpdateEvent:
        message.mutable_sessionupdateevent()->set_session_state(qv::proto::contact::SESSION_AWAY);
        break;
    default:
        // A case that is not listed ends the program, so a test cannot go on with an empty message
        // by mistake.
        qFatal("no test request for case %d", msgCase);
    }
    return message;
}

QByteArray frame(const ClientMessage& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

// A client of plain Qt sockets with TLS verification on.
class TestSocket
{
public:
    // Collecting starts with the object, before the socket is opened, so messages that arrive
    // right after the handshake are kept. A frame that does not parse still takes a place in the
    // list, which keeps positions and counts true to what was received.
    TestSocket()
    {
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            ServerMessage message;
            if (message.ParseFromArray(bytes.constData(), int(bytes.size())))
                messages.append(message);
            else
                messages.append(ServerMessage()); // shows up as a message without case
        });
    }

    // Tells whether the WebSocket handshake succeeded. A null header leaves the subprotocol field
    // out of the request altogether, which the refusal tests need.
    bool open(const QUrl& url, const QByteArray& subprotocolHeader)
    {
        QNetworkRequest request(url);
        if (!subprotocolHeader.isNull())
            request.setRawHeader("Sec-WebSocket-Protocol", subprotocolHeader);
        // The event loop below quits for success and failure alike, so this spy is what tells the
        // two apart afterwards.
        QSignalSpy connected(&socket, &QWebSocket::connected);
        // Until the socket connects, is closed or fails, at most five seconds.
        QEventLoop loop;
        QObject::connect(&socket, &QWebSocket::connected, &loop, &QEventLoop::quit);
        QObject::connect(&socket, &QWebSocket::disconnected, &loop, &QEventLoop::quit);
        QObject::connect(&socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), &loop,
            &QEventLoop::quit);
        // The loop is the timer's context object: once the function has returned and the loop is
        // gone, a late timeout calls nothing.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        // The connections above are in place before the socket opens, so no outcome can slip by
        // and leave the loop waiting for its five seconds.
        socket.open(request);
        loop.exec();
        return !connected.isEmpty();
    }

    void send(const ClientMessage& message) { socket.sendBinaryMessage(frame(message)); }

    // The count is the total since the socket was made, not the number of further messages. With
    // two held and a count of 4, two more have to come; the call returns at once when enough are
    // there already.
    bool waitForMessages(int count)
    {
        QSignalSpy received(&socket, &QWebSocket::binaryMessageReceived);
        // Each further message gets its own five seconds, so the whole wait can last longer. The
        // constructor's handler was connected before this spy, so a message is in the list by the
        // time the wait returns.
        while (messages.size() < count && received.wait(5000)) { }
        return messages.size() >= count;
    }

    QWebSocket socket;
    QList<ServerMessage> messages;
};

} // namespace

class TestPbxSimulator : public QObject
{
    Q_OBJECT

private:
    // Sends one request with any verb and blocks until the reply is finished or ten seconds have
    // passed. It serves GET and PUT as well, through the last parameter. HTTP errors such as 400
    // or 404 are ordinary results here, with the status and body filled in.
    HttpResult post(const QUrl& url, const QList<QPair<QByteArray, QByteArray>>& headers,
        const QByteArray& body, const QByteArray& verb = QByteArrayLiteral("POST"))
    {
        QNetworkRequest request(url);
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, verb, body));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A reply that has already finished does not signal again, and waiting for it would use up
        // the full ten seconds.
        if (!reply->isFinished())
            finished.wait(10000);
        HttpResult result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.contentType = reply->rawHeader("Content-Type");
        result.body = reply->readAll();
        result.headers = reply->rawHeaderPairs();
        result.error = reply->error();
        return result;
    }

    // The four fields an authentication request needs. authenticationChecks_data() swaps single
    // values by name, so the spelling of the names here has to match the one used there.
    QList<QPair<QByteArray, QByteArray>> authHeaders(const QByteArray& authorization)
    {
        return { { "User-Agent", userAgent }, { "Content-Type", protobufType }, { "Accept", protobufType },
            { "Authorization", authorization } };
    }

    HttpResult authenticate(
        const QByteArray& authorization, const qv::proto::auth::AuthRequest& body = authRequest())
    {
        return post(m_sim->authUrl(), authHeaders(authorization),
            QByteArray::fromStdString(body.SerializeAsString()));
    }

    // Performs a real login, so each call adds an entry to the simulator's authentication record
    // and would use up a scripted answer waiting in the queue. If the login fails, the token is
    // empty and the error shows later, when the token is used.
    QString loginToken()
    {
        const HttpResult result = authenticate(basic("alice", "secret"));
        qv::proto::auth::AuthResponse response;
        response.ParseFromString(result.body.toStdString());
        return QString::fromStdString(response.v3().api_token());
    }

    // The subprotocol field carries the token as the second item after a fixed name, since it is
    // the place where the client hands over its credential.
    QByteArray subprotocol(const QString& token) { return "x-ws-authorization, " + token.toLatin1(); }

    // Logs in and opens a WebSocket on the shared simulator. It returns null if the connection
    // fails, so callers check the pointer before using it.
    std::unique_ptr<TestSocket> connectedSocket()
    {
        auto socket = std::make_unique<TestSocket>();
        if (!socket->open(m_sim->webSocketUrl(), subprotocol(loginToken())))
            return {};
        return socket;
    }

    QNetworkAccessManager m_network;
    std::unique_ptr<PbxSimulator> m_sim;

private Q_SLOTS:
    void initTestCase()
    {
        // The shared simulator lives through all tests of the class. What a test changes on it
        // beyond the record and the scripts has to be put back by that test, as with the idle
        // timeout and the session response.
        m_sim = std::make_unique<PbxSimulator>();
        QVERIFY2(m_sim->startTestHost(hostNumber), qPrintable(m_sim->errorString()));
        QCOMPARE(m_sim->hostName(), pbxsim::TestCertificateAuthority::testHostName(hostNumber));
        m_sim->addUser(QStringLiteral("alice"), QStringLiteral("secret"));
    }

    // Runs before each test and each data row. The cleared record lets tests compare exact counts,
    // such as one authentication request per row. Clearing the access cache drops kept-open
    // connections and remembered credentials, so no row builds on the connection of the one
    // before.
    void init()
    {
        m_sim->clearRecord();
        m_network.clearAccessCache();
    }

    // Runs after a failed test too, so a script that a test has set cannot answer the requests of
    // the next one. A test that scripts another message case has to add that case to this list.
    void cleanup()
    {
        for (const auto msgCase : { ClientMessage::kCreateSessionRequest,
                 ClientMessage::kGetContactListRequest, ClientMessage::kGetEventsRequest,
                 ClientMessage::kGetBlfSetRequest, ClientMessage::kSessionUpdateEvent }) {
            m_sim->resetScript(msgCase);
        }
    }

    // Takes the simulator down while the application and its event loop still exist.
    void cleanupTestCase() { m_sim.reset(); }

    // Walks the whole way of a client: login, token, WebSocket, session, contacts, events. The
    // expected messages are addressed by position, so an additional message from the simulator
    // would shift the later checks.
    void bringsClientOnline()
    {
        // Authentication.
        const HttpResult auth = authenticate(basic("alice", "secret"));
        QCOMPARE(auth.error, QNetworkReply::NoError);
        QCOMPARE(auth.status, 200);
        QCOMPARE(auth.contentType, protobufType);
        qv::proto::auth::AuthResponse response;
        QVERIFY(response.ParseFromString(auth.body.toStdString()));
        QCOMPARE(response.v3().outcome(), AuthResponseV3::OUTCOME_SUCCESS);
        const QString token = QString::fromStdString(response.v3().api_token());

        // The claims the client reads and compares.
        QCOMPARE(token.count(QLatin1Char('.')), 2);
        // From here on the test uses what the token says, as a client would. The claims mirror the
        // fields that authRequest() filled in.
        const QJsonObject claims = pbxsim::TokenMinter::claims(token);
        QCOMPARE(claims.value("ws_url").toString(),
            QStringLiteral("wss://%1:443/ws")
                .arg(pbxsim::TestCertificateAuthority::testHostName(hostNumber)));
        QVERIFY(claims.value("exp").toInteger() > QDateTime::currentSecsSinceEpoch());
        QCOMPARE(claims.value("instance").toString(), QStringLiteral("quvera-test"));
        QVERIFY(!claims.value("identity").toString().isEmpty());
        QVERIFY(claims.value("appliance_id").isDouble());
        QCOMPARE(claims.value("workstation").toString(), QStringLiteral("desk-7"));
        QCOMPARE(claims.value("client_version").toString(), QStringLiteral("121.R5172_afee97e09"));
        QCOMPARE(claims.value("token_durability").toString(), QStringLiteral("DURABILITY_EXTENDED"));
        // The two features of the request come back as one string, joined by a comma in the order
        // in which they were added.
        QCOMPARE(claims.value("client_features").toString(), QStringLiteral("ZK-12566_registerless,second"));
        QCOMPARE(claims.value("app_info")
                     .toObject()
                     .value("linuxAppInfo")
                     .toObject()
                     .value("osVersion")
                     .toString(),
            QStringLiteral("12"));

        // The socket, with the token as its only credential.
        TestSocket client;
        QSignalSpy connected(m_sim.get(), &PbxSimulator::connected);
        // The address comes from the token's own claim and not from the simulator object, so this
        // also proves that the claim leads to a working socket.
        QVERIFY(client.open(QUrl(claims.value("ws_url").toString()), subprotocol(token)));
        QCOMPARE(connected.size(), 1);

        client.send(request(3, ClientMessage::kCreateSessionRequest));
        QVERIFY(client.waitForMessages(1));
        QCOMPARE(client.messages.at(0).id(), 3u);
        QCOMPARE(client.messages.at(0).msg_case(), ServerMessage::kCreateSessionResponse);

        client.send(request(5, ClientMessage::kGetContactListRequest));
        QVERIFY(client.waitForMessages(2));
        QCOMPARE(client.messages.at(1).id(), 5u);
        QCOMPARE(client.messages.at(1).msg_case(), ServerMessage::kGetContactListResponse);

        client.send(request(7, ClientMessage::kGetEventsRequest));
        // The count goes from 2 to 4 because the events request brings two messages: the answer
        // with the request's id, then the fast-forward event with id 0.
        QVERIFY(client.waitForMessages(4));
        QCOMPARE(client.messages.at(2).id(), 7u);
        // Number 0 is the name for an empty log. This holds as long as nothing has been logged on
        // the shared simulator, so a test that pushes events has to come later.
        QCOMPARE(client.messages.at(2).geteventsresponse().last_known_event(), "events/event-0");
        QCOMPARE(client.messages.at(3).id(), 0u);
        QCOMPARE(client.messages.at(3).fastforwardevent().last_known_event(), "events/event-0");

        // Anything else is refused with the request's id; an event gets no answer.
        client.send(request(0, ClientMessage::kSessionUpdateEvent));
        client.send(request(9, ClientMessage::kRelocateUser));
        // Two messages were sent but one more is expected. If the event with id 0 were answered,
        // its answer would stand at index 4 and the id check below would fail.
        QVERIFY(client.waitForMessages(5));
        QCOMPARE(client.messages.at(4).id(), 9u);
        QCOMPARE(client.messages.at(4).msg_case(), ServerMessage::kFailure);

        // The record holds every message the client sent, in order, and every answer.
        const QList<PbxSimulator::Received> received = m_sim->received();
        QCOMPARE(received.size(), 5);
        const QList<QPair<quint64, int>> expected { { 3, ClientMessage::kCreateSessionRequest },
            { 5, ClientMessage::kGetContactListRequest }, { 7, ClientMessage::kGetEventsRequest },
            { 0, ClientMessage::kSessionUpdateEvent }, { 9, ClientMessage::kRelocateUser } };
        // The id is compared twice, once as the record's own field and once inside the stored
        // message, so the two cannot drift apart.
        for (int i = 0; i < received.size(); ++i) {
            QCOMPARE(received.at(i).id, expected.at(i).first);
            QCOMPARE(int(received.at(i).message.msg_case()), expected.at(i).second);
            QCOMPARE(received.at(i).message.id(), expected.at(i).first);
        }
        QCOMPARE(
            received.at(3).message.sessionupdateevent().session_state(), qv::proto::contact::SESSION_AWAY);
        // The simulator's list of sent messages and the client's list of received ones must have
        // the same length, so nothing was lost or went unrecorded.
        QCOMPARE(m_sim->sent().size(), client.messages.size());
        const QList<PbxSimulator::AuthRecord> auths = m_sim->authRequests();
        QCOMPARE(auths.size(), 1);
        QVERIFY(auths.first().decoded);
        QCOMPARE(auths.first().request.v3().workstation(), "desk-7");
    }

    // Two kinds of refusal are told apart. A well-formed request with bad credentials or an
    // unknown instance gets 200 and an outcome in its body; a malformed one gets 400 and no
    // outcome, marked by -1 in the last column.
    void authenticationChecks_data()
    {
        QTest::addColumn<HeaderList>("headers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("outcome");

        const QByteArray good = QByteArray::fromStdString(authRequest().SerializeAsString());
        const auto headers = authHeaders(basic("alice", "secret"));
        // Returns a copy of the good fields with one value changed, so each row has a single
        // reason to be refused. A name that is not among the fields changes nothing.
        auto with = [&headers](const QByteArray& name, const QByteArray& value) {
            auto changed = headers;
            for (auto& header : changed) {
                if (header.first == name)
                    header.second = value;
            }
            return changed;
        };
        const int none = -1;

        QTest::newRow("basic") << headers << good << 200 << int(AuthResponseV3::OUTCOME_SUCCESS);
        QTest::newRow("wrong password") << with("Authorization", basic("alice", "wrong")) << good << 200
                                        << int(AuthResponseV3::OUTCOME_NOT_AUTHENTICATED);
        QTest::newRow("unknown user") << with("Authorization", basic("bob", "secret")) << good << 200
                                      << int(AuthResponseV3::OUTCOME_NOT_AUTHENTICATED);
        // The decoded text is "alice" with no colon to split it at; this counts as failed
        // authentication, not as a malformed request.
        QTest::newRow("basic without colon")
            << with("Authorization", "Basic " + QByteArray("alice").toBase64()) << good << 200
            << int(AuthResponseV3::OUTCOME_NOT_AUTHENTICATED);
        // The expiry lies far ahead, so the token can fail only because another minter made it and
        // not the simulator.
        QTest::newRow("foreign bearer token")
            << with("Authorization",
                   "Bearer " + pbxsim::TokenMinter().mint({ { "exp", qint64(4102444800) } }).toLatin1())
            << good << 200 << int(AuthResponseV3::OUTCOME_NOT_AUTHENTICATED);
        QTest::newRow("bearer garbage") << with("Authorization", "Bearer abc") << good << 200
                                        << int(AuthResponseV3::OUTCOME_NOT_AUTHENTICATED);
        QTest::newRow("unknown instance")
            << headers
            << QByteArray::fromStdString(authRequest(QStringLiteral("elsewhere")).SerializeAsString()) << 200
            << int(AuthResponseV3::OUTCOME_NO_SUCH_INSTANCE);
        QTest::newRow("user agent without identifier")
            << with("User-Agent", "quvera_Client / 121.R1 (linux)") << good << 400 << none;
        QTest::newRow("user agent with trailing text")
            << with("User-Agent", userAgent + " extra") << good << 400 << none;
        // The content type has to match exactly; even a harmless parameter after it leads to a
        // 400.
        QTest::newRow("content type with parameter")
            << with("Content-Type", protobufType + "; charset=utf-8") << good << 400 << none;
        QTest::newRow("accept json") << with("Accept", "application/json") << good << 400 << none;
        QTest::newRow("digest authorization") << with("Authorization", "Digest x") << good << 400 << none;
        QTest::newRow("garbage body") << headers << QByteArray("\xff\xff\xff\x0f garbage", 12) << 400 << none;
        // The outer length of the message now promises three more bytes than there are, so
        // decoding fails.
        QTest::newRow("truncated body") << headers << good.left(good.size() - 3) << 400 << none;
        // No bytes at all are a valid encoding of a message with nothing set, yet the request is
        // refused.
        QTest::newRow("empty body") << headers << QByteArray() << 400 << none;
    }

    void authenticationChecks()
    {
        QFETCH(HeaderList, headers);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, outcome);

        // The expected warning has to be announced before the request is sent. An announced
        // warning that never comes fails the test, so these lines also check that the simulator
        // logs the refusal.
        if (status == 400)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Refused an authentication request: "));
        else if (outcome == AuthResponseV3::OUTCOME_NOT_AUTHENTICATED)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Authentication failed for "));
        else if (outcome == AuthResponseV3::OUTCOME_NO_SUCH_INSTANCE)
            QTest::ignoreMessage(QtWarningMsg, "No such instance: elsewhere");

        const HttpResult result = post(m_sim->authUrl(), headers, body);
        QCOMPARE(result.status, status);
        // A refused request is recorded as well, with the status that was sent. The count of 1
        // relies on init() having cleared the record for this row.
        QCOMPARE(m_sim->authRequests().size(), 1);
        QCOMPARE(m_sim->authRequests().first().status, status);
        // A 400 carries no encoded response, so the checks of the body apply to the 200 rows
        // alone.
        if (outcome < 0)
            return;
        QCOMPARE(result.contentType, protobufType);
        qv::proto::auth::AuthResponse response;
        QVERIFY(response.ParseFromString(result.body.toStdString()));
        QCOMPARE(int(response.v3().outcome()), outcome);
        // A token comes with success and with no other outcome; the comparison covers both
        // directions.
        QCOMPARE(response.v3().api_token().empty(), outcome != AuthResponseV3::OUTCOME_SUCCESS);
    }

    // A bearer token is accepted either because the simulator minted it and it has not expired, or
    // because it was registered as an access token. The rows take one case each, and two ways to
    // spoil a minted token.
    void bearerTokens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("outcome");
        QTest::newRow("minted api token") << "minted" << int(AuthResponseV3::OUTCOME_SUCCESS);
        QTest::newRow("expired api token") << "expired" << int(AuthResponseV3::OUTCOME_NOT_AUTHENTICATED);
        QTest::newRow("tampered api token") << "tampered" << int(AuthResponseV3::OUTCOME_NOT_AUTHENTICATED);
        QTest::newRow("registered access token") << "access" << int(AuthResponseV3::OUTCOME_SUCCESS);
    }

    void bearerTokens()
    {
        QFETCH(QString, kind);
        QFETCH(int, outcome);

        QString token;
        if (kind == "minted") {
            token = loginToken();
        } else if (kind == "expired") {
            // The expiry lies one second in the past and the signature is good, so the time alone
            // decides.
            token = m_sim->mintToken({ { "exp", QDateTime::currentSecsSinceEpoch() - 1 } });
        } else if (kind == "tampered") {
            // Another payload under the signature of a good token.
            const QStringList good = loginToken().split(QLatin1Char('.'));
            const QStringList other
                = m_sim->mintToken({ { "exp", qint64(4102444800) }, { "identity", "mallory" } })
                      .split(QLatin1Char('.'));
            // The first and third parts come from the good token and the middle one from another.
            // Both tokens were minted by the same simulator and neither has expired, so only the
            // mismatch of payload and signature can give it away.
            token = QStringList { good.at(0), other.at(1), good.at(2) }.join(QLatin1Char('.'));
        } else {
            // This text has no token structure at all; registering it is what makes it acceptable.
            token = QStringLiteral("identity-provider-token");
            m_sim->addAccessToken(token);
        }
        if (outcome != AuthResponseV3::OUTCOME_SUCCESS)
            QTest::ignoreMessage(QtWarningMsg, "Authentication failed for a bearer token");

        const HttpResult result = authenticate("Bearer " + token.toLatin1());
        QCOMPARE(result.status, 200);
        qv::proto::auth::AuthResponse response;
        QVERIFY(response.ParseFromString(result.body.toStdString()));
        QCOMPARE(int(response.v3().outcome()), outcome);
    }

    // Queued answers replace the normal check of a login, one per request and in the order in
    // which they were queued. The credentials are right in all three requests, so the differing
    // results can come from the queue alone.
    void scriptedAuthAnswers()
    {
        PbxSimulator::HttpAnswer busy;
        // The two ways to ask for patience differ: this one is a bare HTTP status with a
        // Retry-After field, the second is a 200 whose body holds the outcome and a delay of 30.
        busy.status = 429;
        busy.headers = { { "Retry-After", "120" } };
        m_sim->enqueueAuthAnswer(busy);
        m_sim->enqueueAuthAnswer(PbxSimulator::authOutcome(AuthResponseV3::OUTCOME_RETRY_LATER, 30));

        const HttpResult first = authenticate(basic("alice", "secret"));
        QCOMPARE(first.status, 429);
        QCOMPARE(first.headers.contains({ "Retry-After", "120" }), true);

        const HttpResult second = authenticate(basic("alice", "secret"));
        QCOMPARE(second.status, 200);
        qv::proto::auth::AuthResponse response;
        QVERIFY(response.ParseFromString(second.body.toStdString()));
        QCOMPARE(response.v3().outcome(), AuthResponseV3::OUTCOME_RETRY_LATER);
        QCOMPARE(response.v3().retry_later(), 30);

        // Used up: the next request is checked as usual.
        QCOMPARE(authenticate(basic("alice", "secret")).status, 200);
        // Scripted answers are recorded like real ones, each with what was actually sent: 429
        // first, then the two outcomes.
        QCOMPARE(m_sim->authRequests().size(), 3);
        QCOMPARE(m_sim->authRequests().at(0).status, 429);
        QCOMPARE(m_sim->authRequests().at(1).outcome, AuthResponseV3::OUTCOME_RETRY_LATER);
        QCOMPARE(m_sim->authRequests().at(2).outcome, AuthResponseV3::OUTCOME_SUCCESS);
    }

    // The header column uses words that webSocketRefused() replaces with real tokens. A null
    // string there means that the field is left out of the request.
    void webSocketRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("header"); // "<token>" stands for a good token
        QTest::addColumn<QString>("reason");

        const QString badToken = QStringLiteral("the token in the subprotocol header is not a valid token");
        // This is just the beginning of the reason; the test compares with startsWith, so the rest
        // of the text may vary.
        const QString badHeader = QStringLiteral("the subprotocol header is not");
        QTest::newRow("no subprotocol") << "/ws" << QString() << badHeader;
        QTest::newRow("token only") << "/ws"
                                    << "<token>" << badHeader;
        QTest::newRow("other subprotocol") << "/ws"
                                           << "x-other, <token>" << badHeader;
        QTest::newRow("foreign token") << "/ws"
                                       << "x-ws-authorization, foreign" << badToken;
        QTest::newRow("expired token") << "/ws"
                                       << "x-ws-authorization, expired" << badToken;
        // Header and token are good in this row, so the path is the sole reason for the refusal.
        QTest::newRow("other path") << "/other"
                                    << "x-ws-authorization, <token>"
                                    << "no WebSocket at /other";
    }

    void webSocketRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, header);
        QFETCH(QString, reason);

        QString value = header;
        // A row without one of the three words is left as it is by that replacement. The last one
        // mints a properly signed token whose expiry is long past.
        value.replace(QStringLiteral("<token>"), loginToken());
        value.replace(
            QStringLiteral("foreign"), pbxsim::TokenMinter().mint({ { "exp", qint64(4102444800) } }));
        value.replace(QStringLiteral("expired"), m_sim->mintToken({ { "exp", 1 } }));
        // The reason is escaped because it is put into a regular expression, where characters such
        // as a dot would match more than themselves.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^Refused a connection from .*") + QRegularExpression::escape(reason)));

        // Watching both signals shows that a refused connection is never reported as connected in
        // between.
        QSignalSpy connected(m_sim.get(), &PbxSimulator::connected);
        QSignalSpy refused(m_sim.get(), &PbxSimulator::connectionRefused);
        QUrl url = m_sim->webSocketUrl();
        url.setPath(path);
        TestSocket client;
        // The null check is made on the table's value, so the row without a subprotocol passes a
        // null array and open() does not set the field.
        QVERIFY(!client.open(url, header.isNull() ? QByteArray() : value.toLatin1()));
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused.first().first().toString().startsWith(reason));
        QCOMPARE(connected.size(), 0);
        QVERIFY(m_sim->received().isEmpty());
    }

    // The last column chooses the frame type. The first three rows are binary frames that do not
    // decode; the fourth is refused for being text, whatever it says.
    void badFrames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");

        const QByteArray good = frame(request(11, ClientMessage::kCreateSessionRequest));
        // Two bytes are missing at the end of an otherwise valid request, so the length inside the
        // message points past the end of the frame.
        QTest::newRow("truncated") << good.left(good.size() - 2) << false;
        QTest::newRow("garbage") << QByteArray("\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff", 11) << false;
        QTest::newRow("bad string") << QByteArray::fromHex("0803f201041a02c328") << false;
        QTest::newRow("text frame") << QByteArray("hello") << true;
    }

    // A bad frame is counted and reported, but it does not enter the list of received messages and
    // does not end the connection.
    void badFrames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);

        auto client = connectedSocket();
        QVERIFY(client);
        // The spy is set up before the frame goes out, because the rejection comes later, while
        // the event loop runs.
        QSignalSpy rejected(m_sim.get(), &PbxSimulator::frameRejected);
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(text ? "^Ignored a text frame" : "^Dropped an undecodable frame"));
        if (text)
            client->socket.sendTextMessage(QString::fromLatin1(bytes));
        else
            client->socket.sendBinaryMessage(bytes);
        QVERIFY(rejected.wait(5000));
        QCOMPARE(m_sim->rejectedFrames(), 1);
        QVERIFY(m_sim->received().isEmpty());

        // The connection stays usable.
        client->send(request(13, ClientMessage::kCreateSessionRequest));
        QVERIFY(client->waitForMessages(1));
        QCOMPARE(client->messages.first().id(), 13u);
        // The good request is now the sole entry, which confirms that the bad frame left no trace
        // in the record.
        QCOMPARE(m_sim->received().size(), 1);
    }

    // These frames break the WebSocket protocol itself and not just the message inside, so the
    // connection cannot go on. The last column says whether the client ends it or the simulator
    // has to.
    void brokenWebSocketFrames_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("clientCloses");

        // Client frames: FIN and opcode, then the mask bit with the length, then the mask.
        const QByteArray mask("\x00\x00\x00\x00", 4);
        // The header announces 100 bytes but 10 follow, and then the client closes. The unfinished
        // frame must not be delivered as a message. A mask of zeros leaves the payload bytes
        // unchanged.
        QTest::newRow("cut short, then closed")
            << QByteArray("\x82") + char(0x80 | 100) + mask << QByteArray(10, '\x08') << true;
        // The low four bits are 3, a data opcode that the WebSocket standard reserves; the high
        // bit marks a final frame.
        QTest::newRow("reserved opcode")
            << QByteArray("\x83") + char(0x80 | 2) + mask << QByteArray("\x08\x03") << false;
        // The byte 0xf2 is a normal binary opcode 2 with the final bit and all three reserved bits
        // set, which is an error when no extension was agreed.
        QTest::newRow("reserved bits")
            << QByteArray("\xf2") + char(0x80 | 2) + mask << QByteArray("\x08\x03") << false;
    }

    void brokenWebSocketFrames()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, payload);
        QFETCH(bool, clientCloses);

        // A WebSocket opened by hand, so that the frames can be anything.
        QSslSocket socket;
        QSignalSpy connected(m_sim.get(), &PbxSimulator::connected);
        QSignalSpy encrypted(&socket, &QSslSocket::encrypted);
        socket.connectToHostEncrypted(m_sim->hostName(), PbxSimulator::defaultPort);
        QVERIFY(encrypted.wait(5000));
        // The handshake is written out in full because a WebSocket class would not send broken
        // frames. It still needs a valid token, since the connection has to be accepted before the
        // frames are tried.
        socket.write("GET /ws HTTP/1.1\r\nHost: " + m_sim->hostName().toLatin1()
            + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
              "Sec-WebSocket-Protocol: "
            + subprotocol(loginToken()) + "\r\n\r\n");
        // Peeking leaves the bytes in the buffer, so the next line can still read the answer from
        // its beginning.
        QTRY_VERIFY_WITH_TIMEOUT(socket.peek(4096).contains("\r\n\r\n"), 5000);
        QVERIFY(socket.readAll().startsWith("HTTP/1.1 101"));
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 5000);
        // The signal's first argument is the connection's number, by which the test later sees
        // whether the simulator has let go of it.
        const int connection = connected.first().first().toInt();

        socket.write(header + payload);
        // Closing sends the bytes still waiting to be written first, so the cut-off frame does
        // reach the simulator.
        if (clientCloses)
            socket.disconnectFromHost();
        // In the rows where the client does not close, this can succeed only if the simulator
        // drops the connection on its own.
        QTRY_VERIFY_WITH_TIMEOUT(!m_sim->connections().contains(connection), 5000);
        QVERIFY(m_sim->received().isEmpty());

        // The simulator goes on serving.
        auto client = connectedSocket();
        QVERIFY(client);
        client->send(request(15, ClientMessage::kCreateSessionRequest));
        QVERIFY(client->waitForMessages(1));
    }

    // Each input is refused with an HTTP status, although the peer may not speak HTTP. The
    // expected text ends with the space after the code, so the wording of the reason stays open.
    void notHttp_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::newRow("garbage line") << QByteArray("\x01\x02 garbage\r\n") << QByteArray("HTTP/1.1 400 ");
        QTest::newRow("bare line feeds")
            << QByteArray("GET / HTTP/1.1\nHost: x\n\n\r\n\r\n") << QByteArray("HTTP/1.1 400 ");
        QTest::newRow("bare line feeds only")
            << QByteArray("GET / HTTP/1.1\nHost: x\n\n") << QByteArray("HTTP/1.1 400 ");
        // The length counts three binary bytes and the seven letters; it is needed because the
        // first byte is zero.
        QTest::newRow("garbage without line end")
            << QByteArray("\x00\xfe\x07garbage", 10) << QByteArray("HTTP/1.1 400 ");
        // More than 20000 bytes arrive without an end of the head. The answer is 431, so the
        // simulator has a limit and does not go on collecting.
        QTest::newRow("endless head")
            << "GET / HTTP/1.1\r\nX: " + QByteArray(20000, 'a') << QByteArray("HTTP/1.1 431 ");
    }

    void notHttp()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, statusLine);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Refused a connection from "));
        QSslSocket socket;
        QSignalSpy encrypted(&socket, &QSslSocket::encrypted);
        socket.connectToHostEncrypted(m_sim->hostName(), PbxSimulator::defaultPort);
        QVERIFY2(encrypted.wait(5000), qPrintable(socket.errorString()));
        socket.write(bytes);
        // The test waits for the simulator to close the connection, not just for the answer. What
        // has been received stays in the socket's buffer and can be read after the close.
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 5000);
        const QByteArray answer = socket.readAll();
        QVERIFY2(answer.startsWith(statusLine), answer.constData());
    }

    // A connection that never sends a complete head is closed after the idle time.
    void idleConnectionsAreClosed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("half a request line") << QByteArray("GET /v3/au");
    }

    // The short timeout makes the test quick. The row with half a request line shows that a few
    // bytes do not keep a connection open for good.
    void idleConnectionsAreClosed()
    {
        QFETCH(QByteArray, bytes);
        m_sim->setIdleTimeout(300);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("^Refused a connection from .*no request head in time"));
        QSslSocket socket;
        QSignalSpy encrypted(&socket, &QSslSocket::encrypted);
        socket.connectToHostEncrypted(m_sim->hostName(), PbxSimulator::defaultPort);
        QVERIFY2(encrypted.wait(5000), qPrintable(socket.errorString()));
        socket.write(bytes);
        // The clock starts after the TLS handshake, when the simulator may already be counting, so
        // the lower limit is 250 ms and not the full 300.
        QElapsedTimer elapsed;
        elapsed.start();
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 5000);
        QVERIFY(elapsed.elapsed() >= 250);
        QVERIFY(socket.readAll().startsWith("HTTP/1.1 408 "));
        // The simulator is shared, so the usual timeout has to return before other tests open
        // their connections.
        m_sim->setIdleTimeout(pbxsim::FrontServer::defaultIdleTimeoutMs);
    }

    // The second column counts the messages that the scripted request brings, without the answer
    // to the request sent after it.
    void scriptedAnswers_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("answerCase");

        QTest::newRow("reply") << "reply" << 1 << int(ServerMessage::kGetBlfSetResponse);
        QTest::newRow("failure") << "failure" << 1 << int(ServerMessage::kFailure);
        QTest::newRow("no reply") << "none" << 0 << 0;
        QTest::newRow("handler with two messages")
            << "handler" << 2 << int(ServerMessage::kGetBlfSetResponse);
        // The key-set area answers again.
        QTest::newRow("reset to default") << "reset" << 1 << int(ServerMessage::kGetBlfSetResponse);
    }

    void scriptedAnswers()
    {
        QFETCH(QString, script);
        QFETCH(int, answers);
        QFETCH(int, answerCase);

        // The reply is prepared without an id. With setReply() the simulator fills in the id of
        // the request, as the check for 21 below shows.
        ServerMessage blfSet;
        blfSet.mutable_getblfsetresponse();
        if (script == "reply") {
            m_sim->setReply(ClientMessage::kGetBlfSetRequest, blfSet);
        } else if (script == "failure") {
            m_sim->setFailure(ClientMessage::kGetBlfSetRequest, qv::proto::base::Failure::FAILURE_FORBIDDEN,
                QStringLiteral("not yours"));
        } else if (script == "none") {
            m_sim->setNoReply(ClientMessage::kGetBlfSetRequest);
        } else if (script == "handler") {
            // The handler stays installed until cleanup() resets it, after this function's
            // variables are gone, so it holds its own copy of the reply.
            m_sim->setHandler(ClientMessage::kGetBlfSetRequest, [blfSet](const ClientMessage& request) {
                ServerMessage reply = blfSet;
                // A handler builds its messages itself, so it also has to copy the request's id;
                // the event after it keeps the id 0.
                reply.set_id(request.id());
                ServerMessage event;
                event.mutable_updateevent()->set_target_version("122.R1");
                return QList<ServerMessage> { reply, event };
            });
        } else {
            m_sim->setReply(ClientMessage::kGetBlfSetRequest, blfSet);
            m_sim->resetScript(ClientMessage::kGetBlfSetRequest);
        }

        auto client = connectedSocket();
        QVERIFY(client);
        client->send(request(21, ClientMessage::kGetBlfSetRequest));
        // A request that follows shows that everything for the first one has arrived.
        client->send(request(23, ClientMessage::kCreateSessionRequest));
        // For the row without a reply this waits for one message and for the handler for three.
        // Comparing the exact size afterwards shows that no unexpected message came before the
        // last answer.
        QVERIFY(client->waitForMessages(answers + 1));
        QCOMPARE(client->messages.size(), answers + 1);
        QCOMPARE(client->messages.last().id(), 23u);
        if (answers == 0)
            return;
        QCOMPARE(client->messages.first().id(), 21u);
        QCOMPARE(int(client->messages.first().msg_case()), answerCase);
        if (script == "failure") {
            QCOMPARE(
                client->messages.first().failure().reason(), qv::proto::base::Failure::FAILURE_FORBIDDEN);
            QCOMPARE(client->messages.first().failure().message(), "not yours");
        }
        if (script == "handler")
            QCOMPARE(client->messages.at(1).id(), 0u);
    }

    // A client names the last event it holds and gets the later ones in messages of limited size.
    // The page size is taken from the simulator, so the rows stay right if it changes.
    void eventCatchUp_data()
    {
        constexpr int page = pbxsim::EventArea::eventsPerMessage;
        QTest::addColumn<int>("logSize");
        QTest::addColumn<QString>("lastCached");
        // The events of each EventsEvent message, by their numbers: first and last.
        QTest::addColumn<Pages>("messages");
        QTest::newRow("nothing cached") << 3 << "0" << Pages { { 1, 3 } };
        QTest::newRow("one cached") << 3 << "events/event-1" << Pages { { 2, 3 } };
        QTest::newRow("all cached") << 3 << "events/event-3" << Pages {};
        // A client that claims more than the log holds gets no events and no error, just as one
        // that is up to date.
        QTest::newRow("cached beyond the log") << 3 << "events/event-9" << Pages {};
        // With a page of 10 the log would hold 22 events and the client the first. The other 21
        // then come as 2 to 11, 12 to 21 and a last message with 22 alone.
        QTest::newRow("a long log in messages of a page")
            << 2 * page + 2 << "events/event-1"
            << Pages { { 2, page + 1 }, { page + 2, 2 * page + 1 }, { 2 * page + 2, 2 * page + 2 } };
        // A log that fills one page exactly must not bring an empty second message.
        QTest::newRow("exactly a page") << page << "0" << Pages { { 1, page } };
    }

    // The log has to have an exact length, so the test cannot use the shared simulator, where
    // other tests add events.
    void eventCatchUp()
    {
        QFETCH(int, logSize);
        QFETCH(QString, lastCached);
        QFETCH(Pages, messages);

        // A simulator of its own, on the test host's address and another port.
        PbxSimulator sim;
        QVERIFY2(sim.start(m_sim->hostName(), m_sim->address(),
                     pbxsim::TestCertificateAuthority().serverConfiguration(m_sim->hostName()), 8443),
            qPrintable(sim.errorString()));
        for (int i = 0; i < logSize; ++i) {
            qv::proto::event::Event event;
            event.mutable_payload()->mutable_chat_textmessage()->set_message("hello");
            sim.appendEvent(event);
        }
        const QString last = QStringLiteral("events/event-%1").arg(logSize);
        // Numbers are given in the order of appending and start at 1, so the last name ends in the
        // size of the log.
        QCOMPARE(sim.lastEventName(), last);

        TestSocket client;
        // The token is minted directly, without a login, so this simulator needs no users.
        QVERIFY(client.open(sim.webSocketUrl(), subprotocol(sim.mintApiToken(authRequest().v3()))));

        ClientMessage fetch = request(31, ClientMessage::kGetEventsRequest);
        fetch.mutable_geteventsrequest()->set_last_cached_event(lastCached.toStdString());
        client.send(fetch);
        // The two additional messages are the answer that comes first and the fast-forward event
        // that comes last; the pages lie between them.
        QVERIFY(client.waitForMessages(int(messages.size()) + 2));
        QCOMPARE(client.messages.first().geteventsresponse().last_known_event(), last.toStdString());
        QCOMPARE(client.messages.last().fastforwardevent().last_known_event(), last.toStdString());
        Pages received;
        // The first and last messages are left out. With three pages there are five messages, and
        // the loop visits the indexes 1 to 3.
        for (qsizetype i = 1; i + 1 < client.messages.size(); ++i) {
            // This check also protects the next step: if no page is expected, an unexpected
            // message fails here before the first expected page is read.
            QVERIFY(i <= messages.size());
            const auto& events = client.messages.at(i).eventsevent().events();
            QVERIFY(!events.empty());
            // The expected number runs on from one message to the next, so a gap or a repeated
            // event is found within a page as well as between pages.
            int expectedNumber = received.isEmpty() ? messages.first().first : received.last().second + 1;
            for (const auto& event : events)
                QCOMPARE(pbxsim::EventArea::eventNumber(event.name()), quint64(expectedNumber++));
            // Each message is reduced to its first and last number, the form in which the table
            // gives the pages.
            received.append({ int(pbxsim::EventArea::eventNumber(events.begin()->name())),
                int(pbxsim::EventArea::eventNumber(events.rbegin()->name())) });
        }
        QCOMPARE(received, messages);
    }

    // Logs in to a simulator filled with the demo data and follows its answers through contacts,
    // events, files and the door camera. All messages arrive on one socket, so the expected total
    // grows step by step and each check depends on the ones before.
    void demoDataSet()
    {
        PbxSimulator demo;
        pbxsim::DemoDataSet::apply(demo, QStringLiteral("carol"), QStringLiteral("pass"));
        QVERIFY2(demo.start(m_sim->hostName(), m_sim->address(),
                     pbxsim::TestCertificateAuthority().serverConfiguration(m_sim->hostName()), 8444),
            qPrintable(demo.errorString()));
        const HttpResult auth = post(demo.authUrl(), authHeaders(basic("carol", "pass")),
            QByteArray::fromStdString(authRequest().SerializeAsString()));
        qv::proto::auth::AuthResponse response;
        QVERIFY(response.ParseFromString(auth.body.toStdString()));
        QCOMPARE(response.v3().outcome(), AuthResponseV3::OUTCOME_SUCCESS);

        TestSocket client;
        QVERIFY(
            client.open(demo.webSocketUrl(), subprotocol(QString::fromStdString(response.v3().api_token()))));
        client.send(request(3, ClientMessage::kCreateSessionRequest));
        client.send(request(5, ClientMessage::kGetContactListRequest));
        ClientMessage subscribe;
        subscribe.set_id(7);
        // Three contacts are subscribed in one request; their descriptions come back together in a
        // single event.
        for (const char* favorite : { "contacts/user-2", "contacts/user-3", "contacts/user-5" })
            subscribe.mutable_subscribecontactchangedrequest()->add_contacts()->set_contact(favorite);
        client.send(subscribe);
        client.send(request(9, ClientMessage::kGetEventsRequest));
        // Four requests bring eight messages: the session and the profiles, the contact list, the
        // subscription's answer and the described contacts, then the events answer, one page of
        // events and the fast-forward event.
        QVERIFY(client.waitForMessages(8));

        const auto& session = client.messages.at(0).createsessionresponse().user_info();
        // The user's presence profiles follow the session answer.
        QCOMPARE(client.messages.at(1).full_profile_list_event().entries_size(), 5);
        QCOMPARE(session.identity().username(), "carol");
        const auto& roster = client.messages.at(2).getcontactlistresponse().contactlist();
        // Favourites first, then a role folder per department, a plain folder and the groups.
        QCOMPARE(roster.contactfolders(0).name(), "users/user-1/contactlist/favorites");
        QCOMPARE(roster.contactfolders(0).contactitems_size(), 5);
        int people = 0;
        for (const auto& folder : roster.contactfolders()) {
            // The favourites and groups are left out of the count; with the five favourites added,
            // the sum would go past 300.
            if (QString::fromStdString(folder.name()).startsWith(u"roles/"))
                people += folder.contactitems_size();
        }
        QCOMPARE(people, 300);
        QCOMPARE(client.messages.at(3).id(), 7u);
        QCOMPARE(client.messages.at(3).subscribecontactchangedresponse().outcome(),
            qv::proto::contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS);
        // Every subscribed contact is described.
        QCOMPARE(client.messages.at(4).contact_contactschangedevent().contacts_size(), 3);
        QCOMPARE(client.messages.at(5).id(), 9u);
        const auto& events = client.messages.at(6).eventsevent().events();
        QVERIFY(events.size() >= 4);
        // Catching up ends at the newest event delivered, so the client can store this name as its
        // last cached one.
        QCOMPARE(client.messages.at(7).fastforwardevent().last_known_event(), events.rbegin()->name());

        // The demo voicemail's audio, as playing it downloads it: a WAV of the message's length.
        ClientMessage asset;
        asset.set_id(11);
        asset.mutable_getassetrequest()->set_name("voicemail//voicemail-1");
        client.send(asset);
        QVERIFY(client.waitForMessages(9));
        // Its address was made before the server knew its host: the client puts it on the login host.
        QUrl audio = demo.authUrl();
        // The path alone is taken from the answer; scheme, host and port come from the login
        // address.
        audio.setPath(QUrl(QString::fromStdString(client.messages.at(8).getassetresponse().url())).path());
        QVERIFY(audio.path().startsWith(QLatin1String("/files/")));
        const HttpResult wav = post(audio, {}, {}, "GET");
        QCOMPARE(wav.status, 200);
        QCOMPARE(wav.body.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.body.mid(8, 4), QByteArray("WAVE"));
        // A header of 44 bytes is followed by 41 seconds of 8000 samples with two bytes each, so
        // 656044 bytes in all.
        QCOMPARE(wav.body.size(), 44 + 41 * 8000 * 2);

        // The received fax's document: a PDF whose cross-reference table lies where its trailer says,
        // with every object at the offset the table gives, under an address that keeps ".pdf".
        ClientMessage fax;
        fax.set_id(13);
        fax.mutable_getassetrequest()->set_name("faxserver/received/demo-10.pdf");
        client.send(fax);
        QVERIFY(client.waitForMessages(10));
        QUrl document = demo.authUrl();
        document.setPath(QUrl(QString::fromStdString(client.messages.at(9).getassetresponse().url())).path());
        // The address is made by the server but keeps the file type, from which a viewer can tell
        // what it gets.
        QVERIFY(document.path().endsWith(QLatin1String(".pdf")));
        const HttpResult pdf = post(document, {}, {}, "GET");
        QCOMPARE(pdf.status, 200);
        QVERIFY(pdf.body.startsWith("%PDF-1.4\n"));
        QVERIFY(pdf.body.endsWith("%%EOF\n"));
        const QList<QByteArray> tail = pdf.body.trimmed().split('\n');
        // After trimming, the last line is the end mark and the line before it holds the offset of
        // the table in bytes from the start of the file.
        const qsizetype xref = tail.at(tail.size() - 2).toLongLong();
        QCOMPARE(pdf.body.mid(xref, 5), QByteArray("xref\n"));
        const QList<QByteArray> table = pdf.body.mid(xref).split('\n');
        // The table's second line reads "0 n", where n counts the unused entry 0 too. With n = 6
        // the real objects are numbered 1 to 5, which is why the loop stops before n.
        const int objects = table.at(1).split(' ').at(1).toInt();
        QVERIFY(objects > 1);
        for (int i = 1; i < objects; ++i) {
            const qsizetype at = table.at(2 + i).left(10).toLongLong();
            QVERIFY2(pdf.body.mid(at).startsWith(QByteArray::number(i) + " 0 obj\n"),
                qPrintable(QString::number(i)));
        }
        // The voicemail call's own hop names the caller's phonebook entry, which the book finds.
        ClientMessage chain;
        chain.set_id(14);
        chain.mutable_findchain()->set_chain("demo-5");
        client.send(chain);
        QVERIFY(client.waitForMessages(11));
        const auto& hops = client.messages.at(10).phonecallrecordlist();
        QCOMPARE(hops.phonecallrecords_size(), 1);
        QCOMPARE(hops.phonecallrecords(0).id(), 1);
        const int caller = hops.phonecallrecords(0).srcphonebookentryid();
        // A zero would mean that no phonebook entry is linked; the number found is then used to
        // ask for the entry itself.
        QVERIFY(caller != 0);
        ClientMessage find;
        find.set_id(15);
        find.mutable_findphonebookentry()->set_phonebookentryid(caller);
        client.send(find);
        QVERIFY(client.waitForMessages(12));
        QCOMPARE(client.messages.at(11).phonebookentry().displayname(), "Hoffmann Lena");

        // The front door's camera is a device of its own beside the PBX: its addresses carry the
        // device's credentials; without them it asks for them, with them the still is a JPEG.
        pbxsim::DoorIntercom intercom;
        intercom.setCredentials(QStringLiteral("door"), QStringLiteral("open sesame"));
        QVERIFY(intercom.listen(QHostAddress::LocalHost));
        pbxsim::DemoDataSet::applyDoorbellImage(demo, intercom);
        ClientMessage door;
        door.set_id(17);
        door.mutable_subscribecontactchangedrequest()->add_contacts()->set_contact("contacts/doorbell-1");
        client.send(door);
        // The total goes from 12 to 14: the answer to the subscription at index 12 and the
        // description of the contact at 13.
        QVERIFY(client.waitForMessages(14));
        const auto& described = client.messages.at(13).contact_contactschangedevent();
        QCOMPARE(described.contacts_size(), 1);
        QVERIFY(described.contacts(0).doorbellcontact().can_open_door().value());
        const QUrl still(QString::fromStdString(described.contacts(0).doorbellcontact().image_url().value()));
        QCOMPARE(still, intercom.stillUrl());
        QCOMPARE(still.scheme(), QStringLiteral("http"));
        QCOMPARE(still.userName(), QStringLiteral("door"));
        // Without the user name and password in the address, the network manager has nothing with
        // which to answer the challenge on its own, so the 401 reaches the test.
        const QUrl bare = still.adjusted(QUrl::RemoveUserInfo);
        const HttpResult refused = post(bare, {}, {}, "GET");
        QCOMPARE(refused.status, 401);
        // HTTP field names may come in any case, so the name is lowered before it is compared.
        const auto challenge = std::find_if(refused.headers.cbegin(), refused.headers.cend(),
            [](const auto& header) { return header.first.toLower() == "www-authenticate"; });
        QVERIFY(challenge != refused.headers.cend() && challenge->second.startsWith("Basic "));
        const QByteArray credentials = "Basic " + QByteArray("door:open sesame").toBase64();
        const HttpResult picture = post(bare, { { "Authorization", credentials } }, {}, "GET");
        QCOMPARE(picture.status, 200);
        QCOMPARE(picture.contentType, QByteArray("image/jpeg"));
        QCOMPARE(QImage::fromData(picture.body, "JPEG").size(), QSize(320, 240));
        // Two requests were made and one picture was delivered; the refused request does not
        // count.
        QCOMPARE(intercom.stillsServed(), 1);

        // The live view is Motion JPEG: one part per frame, each a picture, for as long as one watches.
        const QUrl video(QString::fromStdString(described.contacts(0).doorbellcontact().video_url().value()));
        QCOMPARE(video, intercom.videoUrl());
        // A short interval between frames lets three of them arrive quickly.
        intercom.setFrameInterval(50);
        // The video answer has no end, so post() would wait for its time limit in vain. A plain
        // socket lets the test read while the data is still coming.
        QTcpSocket stream;
        stream.connectToHost(video.host(), quint16(video.port()));
        QVERIFY(stream.waitForConnected(5000));
        stream.write("GET " + video.path().toUtf8() + " HTTP/1.1\r\nHost: " + video.host().toUtf8()
            + "\r\nAuthorization: " + credentials + "\r\n\r\n");
        QByteArray received;
        QVERIFY(QTest::qWaitFor(
            [&] {
                received += stream.readAll();
                // The outer content type is multipart and is not counted. Once three part headers
                // are there, the first picture is certain to be followed by another boundary.
                return received.count("Content-Type: image/jpeg") >= 3;
            },
            10000));
        QVERIFY(received.startsWith("HTTP/1.1 200 OK\r\n"));
        QVERIFY(received.contains("Content-Type: multipart/x-mixed-replace; boundary=intercomframe"));
        const qsizetype first = received.indexOf("--intercomframe\r\n");
        // The picture starts after the blank line of its part header, four bytes past the place
        // found, and ends before the line break that leads the next boundary. Cutting it out
        // exactly lets the JPEG decoder judge the whole part.
        const qsizetype body = received.indexOf("\r\n\r\n", first) + 4;
        const qsizetype next = received.indexOf("\r\n--intercomframe", body);
        QVERIFY(first > 0 && body > first && next > body);
        QCOMPARE(QImage::fromData(received.mid(body, next - body), "JPEG").size(), QSize(320, 240));
    }

    // The larger data sets add what their size asks for on top of the demo's data: colleagues in the
    // department folders, each described; chat texts to and from the user, never into a group;
    // history entries; in the log's order in time, and the same in every run.
    void demoDataSetSizes()
    {
        // Counts the events of a simulator that a given condition accepts. It reads the event area
        // directly, so the simulators below are filled but never started and need no port.
        const auto count = [](const PbxSimulator& simulator, auto&& matches) {
            const QList<qv::proto::event::Event> events = simulator.area<pbxsim::EventArea>()->events();
            return std::count_if(events.cbegin(), events.cend(), matches);
        };
        const auto texts
            = [](const qv::proto::event::Event& event) { return event.payload().has_chat_textmessage(); };
        const auto entries
            = [](const qv::proto::event::Event& event) { return event.payload().has_call_journalentry(); };
        // Counts contacts in the role folders alone, as the demo test does, so both tests mean the
        // same by the number of people.
        const auto people = [](const PbxSimulator& simulator) {
            int count = 0;
            const auto list = simulator.area<pbxsim::ContactArea>()->contactList();
            for (const auto& folder : list.contactfolders()) {
                if (QString::fromStdString(folder.name()).startsWith(u"roles/"))
                    count += folder.contactitems_size();
            }
            return count;
        };
        PbxSimulator demo;
        pbxsim::DemoDataSet::apply(demo, QStringLiteral("carol"), QStringLiteral("pass"));
        pbxsim::DemoDataSet::Size size;
        // The contacts are given as a total, 1234 instead of the demo's 300, whereas the chat
        // messages and history entries are added to what the demo has.
        size.contacts = 1234;
        size.chatMessages = 1500;
        size.historyEntries = 40;
        PbxSimulator large;
        pbxsim::DemoDataSet::apply(large, QStringLiteral("carol"), QStringLiteral("pass"), QString(), size);
        // A second simulator with the same size serves to show that the generated data does not
        // change from run to run.
        PbxSimulator again;
        pbxsim::DemoDataSet::apply(again, QStringLiteral("carol"), QStringLiteral("pass"), QString(), size);

        QCOMPARE(people(demo), 300);
        QCOMPARE(people(large), 1234);
        const auto* contacts = large.area<pbxsim::ContactArea>();
        // The demo user is user-1, so 1234 colleagues numbered from 2 end with user-1235. Testing
        // the last one shows that the descriptions reach as far as the folders do.
        const qv::proto::contact::Contact last = contacts->contact(QStringLiteral("contacts/user-1235"));
        QVERIFY(last.has_usercontact());
        QVERIFY(!last.display_name().value().empty());
        QCOMPARE(last.display_name().value(),
            again.area<pbxsim::ContactArea>()
                ->contact(QStringLiteral("contacts/user-1235"))
                .display_name()
                .value());
        QCOMPARE(count(large, texts), count(demo, texts) + 1500);
        QCOMPARE(count(large, entries), count(demo, entries) + 40);
        const QList<qv::proto::event::Event> events = large.area<pbxsim::EventArea>()->events();
        QCOMPARE(events.size(), again.area<pbxsim::EventArea>()->events().size());
        // The generated events come first; of each kind in the order of time and older than the demo's.
        const auto demoEvents = demo.area<pbxsim::EventArea>()->events();
        // The larger log is the demo's log with generated events in front, so the difference in
        // size is also the index at which the demo's own events begin.
        const qsizetype generated = events.size() - demoEvents.size();
        // The texts and history entries alone make 1540; the larger set has to bring still more
        // events of other kinds.
        QVERIFY(generated > 1500 + 40);
        for (qsizetype i = 0; i < generated; ++i) {
            const auto& event = events.at(i);
            if (event.payload().has_chat_textmessage())
                QVERIFY2(QString::fromStdString(event.source() + event.target()).contains(u"users/user-1"),
                    event.name().c_str());
            // Both sides must agree: if the target is a group, the source has to be one as well,
            // and the other way round.
            QVERIFY2(QString::fromStdString(event.target()).startsWith(u"groups/")
                    == QString::fromStdString(event.source()).startsWith(u"groups/"),
                event.name().c_str());
        }
        const auto kind = [](const qv::proto::event::Event& event) { return event.payload().payload_case(); };
        // Holds the latest time seen for each kind of event. A kind that has not occurred yet
        // gives 0, so its first event passes.
        QHash<int, qint64> newest;
        for (qsizetype i = 0; i < generated; ++i) {
            const qint64 time = events.at(i).update_time().seconds();
            // Equal times are allowed; only a step back within the same kind fails. Different
            // kinds may overlap in time.
            QVERIFY2(time >= newest.value(kind(events.at(i))), events.at(i).name().c_str());
            newest[kind(events.at(i))] = time;
        }
        // The latest generated times are not updated here, so each demo event is compared with the
        // end of the generated ones of its kind and not with its neighbours.
        for (const auto& event : demoEvents)
            QVERIFY2(event.update_time().seconds() >= newest.value(kind(event)), event.name().c_str());
    }

    // The demo's answers to the call control: a dialled call rings and is answered a few seconds
    // later; the agent requests name the login, which is the demo user; a team's waiting call
    // transferred to the user rings the user's phones and leaves the team's list; a picked-up call
    // names the caller and its pickup entry goes; the legacy redirection change is answered.
    void demoCallAnswers()
    {
        // The answers come with delays and pushes in between, so this test searches the messages
        // for what it expects instead of relying on fixed positions.
        PbxSimulator demo;
        pbxsim::DemoDataSet::apply(demo, QStringLiteral("carol"), QStringLiteral("pass"));
        QVERIFY2(demo.start(m_sim->hostName(), m_sim->address(),
                     pbxsim::TestCertificateAuthority().serverConfiguration(m_sim->hostName()), 8445),
            qPrintable(demo.errorString()));
        const HttpResult auth = post(demo.authUrl(), authHeaders(basic("carol", "pass")),
            QByteArray::fromStdString(authRequest().SerializeAsString()));
        qv::proto::auth::AuthResponse response;
        QVERIFY(response.ParseFromString(auth.body.toStdString()));
        TestSocket client;
        QVERIFY(
            client.open(demo.webSocketUrl(), subprotocol(QString::fromStdString(response.v3().api_token()))));
        client.send(request(1, ClientMessage::kCreateSessionRequest));
        // Waiting for the session first makes sure that the connection is open before its number
        // is looked up.
        QVERIFY(client.waitForMessages(1));
        // The PBX names the user by the login, as the agent requests do.
        QCOMPARE(client.messages.at(0).createsessionresponse().user_info().name(), "carol");
        // The client is the only one on this simulator, so the first number is its own. The
        // fallback of -1 turns an empty list into a failed check.
        const int connection = demo.connections().value(0, -1);
        QVERIFY(connection >= 0);

        // What came since the mark that matches; waits up to `ms` for it.
        qsizetype mark = client.messages.size();
        const auto arrived
            = [&client, &mark](const std::function<bool(const ServerMessage&)>& matches, int ms = 5000) {
                  const auto seen = [&] {
                      return std::any_of(client.messages.cbegin() + mark, client.messages.cend(), matches);
                  };
                  QSignalSpy received(&client.socket, &QWebSocket::binaryMessageReceived);
                  QElapsedTimer timer;
                  timer.start();
                  // The list is examined before each wait, so a message that has already come is
                  // found at once. The wait gets the time that is left: after 1200 ms of 5000 it
                  // is 3800, and unrelated messages do not extend the limit.
                  while (!seen() && timer.elapsed() < ms)
                      received.wait(int(ms - timer.elapsed()));
                  return seen();
              };
        // Builds a condition for the search: a channel event of the given type and, if a source is
        // given, from that caller. The texts are held as pointers, so they have to outlive the
        // condition, as string literals do.
        const auto channel = [](const char* type, const char* source = nullptr) {
            return [type, source](const ServerMessage& message) {
                return message.has_channelevent() && message.channelevent().eventtype() == type
                    && (!source || message.channelevent().sourcename() == source);
            };
        };
        const auto answered = [](quint64 id) {
            return [id](const ServerMessage& message) { return message.id() == id && message.has_success(); };
        };

        ClientMessage dial;
        dial.set_id(2);
        dial.mutable_dial()->set_target("0301234567");
        dial.mutable_dial()->set_device(std::to_string(pbxsim::DemoDataSet::deskPhoneId));
        client.send(dial);
        QVERIFY(arrived(answered(2)));
        QVERIFY(arrived(channel("ringing")));
        // The mark is moved after the ringing was seen, so the busy event has to come after it.
        mark = client.messages.size();
        // The call is answered after a set delay, so the limit is that delay plus three seconds of
        // reserve.
        QVERIFY(arrived(channel("busy"), pbxsim::DemoDataSet::answerDelayMs + 3000));

        ClientMessage login;
        login.set_id(3);
        login.mutable_agentlogin()->set_agent("carol");
        login.mutable_agentlogin()->set_queue("Support Hotline");
        client.send(login);
        QVERIFY(arrived(answered(3)));
        const auto members = demo.area<pbxsim::QueueArea>()->queue(QStringLiteral("queues/queue-2")).members;
        // The agent was named by the login "carol", but the queue lists members by resource name,
        // so the request must have been mapped to users/user-1.
        QVERIFY(std::any_of(members.cbegin(), members.cend(),
            [](const auto& member) { return member.name() == "users/user-1" && member.loggedin(); }));
        // A login that added the user a second time, instead of changing the existing member,
        // would show in this number.
        QCOMPARE(members.size(), 2);

        ClientMessage watch;
        watch.set_id(4);
        watch.mutable_subscribequeuerequest()->set_name("queues/queue-1");
        watch.mutable_subscribequeuerequest()->set_subscribe_calls(true);
        client.send(watch);
        // The list event carries the whole list of waiting calls, so its length is enough to see a
        // call leave.
        const auto waitingCalls = [](int count) {
            return [count](const ServerMessage& message) {
                return message.has_queuecallentrylistevent()
                    && message.queuecallentrylistevent().call_entries_size() == count;
            };
        };
        // Four calls wait at first; the transfer below takes one away, after which a list of three
        // has to come.
        QVERIFY(arrived(waitingCalls(4)));
        mark = client.messages.size();
        ClientMessage transfer;
        transfer.set_id(5);
        transfer.mutable_transfer()->set_phonecall(7101);
        transfer.mutable_transfer()->set_target("101");
        client.send(transfer);
        QVERIFY(arrived(answered(5)));
        QVERIFY(arrived(waitingCalls(3)));
        // The ringing must belong to the transferred call and not to a new one: it has the same
        // number 7101 and still names the original caller and the queue the call came from.
        QVERIFY(arrived([](const ServerMessage& message) {
            return message.has_channelevent() && message.channelevent().eventtype() == "ringing"
                && message.channelevent().phonecallid() == 7101 && message.channelevent().device() == "desk"
                && message.channelevent().sourcename() == "Northwind Traders"
                && message.channelevent().fromresource() == "queues/queue-1";
        }));

        pbxsim::CallArea::PickupCall ringing;
        ringing.eventId = QStringLiteral("pickup-1");
        ringing.sourceName = QStringLiteral("Erin Evans");
        ringing.sourceNumber = QStringLiteral("0891234567");
        ringing.target = QStringLiteral("103");
        // The call is made to ring on the simulator's side, for this connection, since no client
        // request leads to it.
        demo.area<pbxsim::CallArea>()->ringPickup(connection, ringing);
        QVERIFY(arrived([](const ServerMessage& message) {
            return message.has_pickupevent() && message.pickupevent().eventtype() == "ringing";
        }));
        mark = client.messages.size();
        ClientMessage pickup;
        pickup.set_id(6);
        pickup.mutable_pickup()->set_target("103");
        pickup.mutable_pickup()->set_device(std::to_string(pbxsim::DemoDataSet::deskPhoneId));
        client.send(pickup);
        QVERIFY(arrived(answered(6)));
        // The caller's name is part of the condition, so the busy event of another call cannot be
        // taken for the picked-up one.
        QVERIFY(arrived(channel("busy", "Erin Evans")));
        QVERIFY(arrived([](const ServerMessage& message) {
            // The event id ties the removal to the entry that was ringing before.
            return message.has_pickupevent() && message.pickupevent().eventtype() == "gone"
                && message.pickupevent().eventid() == "pickup-1";
        }));

        ClientMessage redirect;
        redirect.set_id(7);
        redirect.mutable_modifyown()->set_target("+4930123");
        client.send(redirect);
        QVERIFY(arrived(answered(7)));
        // The answer alone does not prove a change, so the stored target is read back from the
        // account area.
        QCOMPARE(demo.area<pbxsim::AccountArea>()->redirectionTarget(), QStringLiteral("+4930123"));
    }

    // A message can be pushed to one connection or an event to all of them; the differing counts
    // of the two clients show who got what.
    void pushes()
    {
        auto first = connectedSocket();
        auto second = connectedSocket();
        QVERIFY(first && second);
        const QList<int> connections = m_sim->connections();
        // At least two are asked for and not exactly two, since sockets of earlier tests may still
        // be closing.
        QVERIFY(connections.size() >= 2);

        ServerMessage refresh;
        refresh.mutable_apitokenrefreshevent()->set_api_token("x.y.z");
        // The second client connected last, so its number stands at the end. The return value
        // tells how many connections were reached.
        QCOMPARE(m_sim->push(refresh, connections.last()), 1);
        QVERIFY(second->waitForMessages(1));
        QCOMPARE(second->messages.first().msg_case(), ServerMessage::kApiTokenRefreshEvent);
        QCOMPARE(second->messages.first().id(), 0u);

        qv::proto::event::Event event;
        event.mutable_payload()->mutable_chat_textmessage()->set_message("live");
        m_sim->pushEvent(event);
        QVERIFY(first->waitForMessages(1));
        // The second client already holds the refresh event, so the pushed event is its second
        // message but the first client's first.
        QVERIFY(second->waitForMessages(2));
        QCOMPARE(
            first->messages.first().eventsevent().events(0).payload().chat_textmessage().message(), "live");
        // The simulator names the event when it logs it, and the clients receive it under that
        // same name.
        QCOMPARE(QString::fromStdString(second->messages.last().eventsevent().events(0).name()),
            m_sim->lastEventName());
        // A number without a connection is no error; the message just reaches nobody.
        QCOMPARE(m_sim->push(refresh, 999), 0);
    }

    // The locations: all of them on request; a change answers its outcome and, when it succeeds,
    // pushes the static and the new dynamic location; a logout pushes the static one alone.
    void locations_data()
    {
        // The last column lists the location names to be pushed after the change. An empty list
        // means that the change fails and nothing is pushed.
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("pushed");
        QTest::newRow("dynamic") << "locations/location-2"
                                 << int(qv::proto::user::ChangeUserLocationResponse::OUTCOME_SUCCESS)
                                 << QStringList { "Office", "Meeting room" };
        QTest::newRow("static") << "locations/location-1"
                                << int(qv::proto::user::ChangeUserLocationResponse::OUTCOME_SUCCESS)
                                << QStringList { "Office" };
        QTest::newRow("unknown") << "locations/location-9"
                                 << int(qv::proto::user::ChangeUserLocationResponse::OUTCOME_FAILED)
                                 << QStringList {};
        // A location has to be given by its resource name; the text shown to the user is not
        // accepted in its place.
        QTest::newRow("display name")
            << "Meeting room" << int(qv::proto::user::ChangeUserLocationResponse::OUTCOME_FAILED)
            << QStringList {};
    }

    void locations()
    {
        QFETCH(QString, target);
        QFETCH(int, outcome);
        QFETCH(QStringList, pushed);
        qv::proto::api::CreateSessionResponse session;
        // The static location comes with the session's user data, while the dynamic one is set on
        // the area below. Their ids 1 and 2 are what the names location-1 and location-2 in the
        // table refer to.
        qv::proto::legacy::Location* office
            = session.mutable_user_info()->mutable_locationlist()->add_locations();
        office->set_id(1);
        office->set_name("Office");
        office->set_isstatic(true);
        m_sim->setSessionResponse(session);
        // The area is asked for by type and checked before use, because the pointer is needed both
        // for the setup and for the recorded requests at the end.
        auto* area = m_sim->area<pbxsim::LocationArea>();
        QVERIFY(area);
        qv::proto::legacy::Location room;
        room.set_id(2);
        room.set_name("Meeting room");
        room.add_deviceentries()->mutable_phonedevice()->set_name("meeting-conf");
        area->setDynamicLocations({ room });
        const auto names = [](const qv::proto::legacy::LocationList& list) {
            QStringList result;
            for (const auto& location : list.locations())
                result << QString::fromStdString(location.name());
            return result;
        };

        auto client = connectedSocket();
        QVERIFY(client);
        ClientMessage find;
        find.set_id(3);
        find.mutable_getdynamiclocationsrequest();
        client->send(find);
        QVERIFY(client->waitForMessages(1));
        QCOMPARE(client->messages.at(0).id(), 3u);
        // The static location comes first and the dynamic ones follow, the same order as in the
        // pushed lists.
        QCOMPARE(names(client->messages.at(0).locationlist()), (QStringList { "Office", "Meeting room" }));
        QCOMPARE(client->messages.at(0).locationlist().locations(1).deviceentries(0).phonedevice().name(),
            "meeting-conf");

        ClientMessage change;
        change.set_id(5);
        change.mutable_changeuserlocationrequest()->set_name(target.toStdString());
        client->send(change);
        QVERIFY(client->waitForMessages(2));
        QCOMPARE(client->messages.at(1).id(), 5u);
        QCOMPARE(int(client->messages.at(1).changeuserlocationresponse().outcome()), outcome);

        ClientMessage logout;
        logout.set_id(7);
        logout.mutable_logoutuser();
        client->send(logout);
        // Three messages always come: the list, the answer to the change and the push after the
        // logout. A successful change adds its own push before the last one, which makes four.
        const int expected = pushed.isEmpty() ? 3 : 4;
        QVERIFY(client->waitForMessages(expected));
        if (!pushed.isEmpty()) {
            QCOMPARE(client->messages.at(2).msg_case(), ServerMessage::kSetLocation);
            // A push belongs to no request, so its id is 0, although the change caused it.
            QCOMPARE(client->messages.at(2).id(), 0u);
            QCOMPARE(names(client->messages.at(2).setlocation().locationlist()), pushed);
        }
        // The logout's push is the last message in both cases, at index 2 or 3. The dynamic
        // location must be gone from it.
        const ServerMessage& afterLogout = client->messages.at(expected - 1);
        QCOMPARE(afterLogout.msg_case(), ServerMessage::kSetLocation);
        QCOMPARE(names(afterLogout.setlocation().locationlist()), QStringList { "Office" });

        const auto requests = area->requests();
        // The record includes a change that failed, with the target as the client wrote it.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(1).kind, ClientMessage::kChangeUserLocationRequest);
        QCOMPARE(requests.at(1).location, target);
        QCOMPARE(requests.at(2).kind, ClientMessage::kLogoutUser);
        // Gives the shared simulator an empty session response again, so that the location set
        // here does not show up in other tests.
        m_sim->setSessionResponse({});
    }

    // After the client closes, the connection has to leave the list, be reported by a signal and
    // no longer take pushes.
    void disconnects()
    {
        auto client = connectedSocket();
        QVERIFY(client);
        const int connection = m_sim->connections().last();
        // The spy is set up before the close, so the signal cannot be missed while the test waits
        // for the list to change.
        QSignalSpy disconnected(m_sim.get(), &PbxSimulator::disconnected);
        client->socket.close();
        // Sockets of earlier tests may still be closing: look for this one.
        QTRY_VERIFY_WITH_TIMEOUT(!m_sim->connections().contains(connection), 5000);
        bool reported = false;
        for (const QList<QVariant>& arguments : std::as_const(disconnected))
            reported = reported || arguments.first().toInt() == connection;
        QVERIFY(reported);

        ServerMessage message;
        message.mutable_updateevent();
        QCOMPARE(m_sim->push(message, connection), 0);
    }

    // Covers downloads and uploads: a known address works, and an unknown one of either kind gets
    // 404 and a logged warning.
    void files()
    {
        const QUrl download = m_sim->serveFile(
            "%PDF-1.4 fax", QStringLiteral("fax \"1\".pdf"), QByteArrayLiteral("application/pdf"));
        QCOMPARE(download.host(), m_sim->hostName());
        // The address keeps the file's type, never the rest of its name.
        QVERIFY(download.path().endsWith(QLatin1String(".pdf")));
        QVERIFY(!download.path().contains(QLatin1String("fax")));
        const HttpResult file = post(download, {}, {}, "GET");
        QCOMPARE(file.status, 200);
        QCOMPARE(file.body, QByteArray("%PDF-1.4 fax"));
        QCOMPARE(file.contentType, QByteArray("application/pdf"));
        // The file name goes into a quoted field value, so its own quotation marks are replaced by
        // underscores; left in, they would end the value too early.
        QVERIFY(file.headers.contains({ "Content-Disposition", "attachment; filename=\"fax _1_.pdf\"" }));

        // The copy keeps scheme, host and port, so the request reaches the same simulator and
        // fails for its path alone.
        QUrl missing = download;
        missing.setPath(QStringLiteral("/files/0000"));
        QTest::ignoreMessage(QtWarningMsg, "No file 0000");
        QCOMPARE(post(missing, {}, {}, "GET").status, 404);

        QSignalSpy uploaded(m_sim.get(), &PbxSimulator::uploadReceived);
        const QUrl upload = m_sim->uploadUrl();
        QCOMPARE(post(upload, { { "Content-Type", "audio/wav" } }, "RIFF....", "PUT").status, 201);
        // The upload has been reported by the time its 201 is back, so no further wait is needed.
        QCOMPARE(uploaded.size(), 1);
        QCOMPARE(m_sim->uploads().size(), 1);
        QCOMPARE(m_sim->uploads().first().body, QByteArray("RIFF...."));
        QCOMPARE(m_sim->uploads().first().contentType, QByteArray("audio/wav"));

        QUrl unknown = upload;
        unknown.setPath(QStringLiteral("/uploads/0000"));
        QTest::ignoreMessage(QtWarningMsg, "Upload to an unknown address 0000");
        QCOMPARE(post(unknown, {}, "x", "PUT").status, 404);
    }

    // A file served late or slowly is so on every request, also on a connection that an earlier
    // request left open (the front server sees only a connection's first request).
    void slowFilesOnAKeptAliveConnection_data()
    {
        // The last column is the least time in milliseconds that the download must take.
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("trickleBytes");
        QTest::addColumn<int>("leastMs");
        QTest::newRow("delayed") << 300 << 0 << 300;
        // Sixteen bytes in pieces of four make four pieces with three pauses between them, so at
        // least 3 * 100 = 300 ms.
        QTest::newRow("in four pieces 100 ms apart") << 0 << 4 << 300;
    }

    void slowFilesOnAKeptAliveConnection()
    {
        QFETCH(int, delayMs);
        QFETCH(int, trickleBytes);
        QFETCH(int, leastMs);
        // This file is served without any options and so comes at once; its purpose is to open the
        // connection.
        const QUrl first
            = m_sim->serveFile("first", QStringLiteral("first.txt"), QByteArrayLiteral("text/plain"));
        PbxSimulator::FileOptions options;
        options.delayMs = delayMs;
        options.trickleBytes = trickleBytes;
        options.trickleIntervalMs = 100;
        const QUrl slow = m_sim->serveFile("0123456789abcdef", QStringLiteral("slow.txt"), options);
        // Both on one connection: the reply of the first keeps it open.
        QCOMPARE(post(first, {}, {}, "GET").body, QByteArray("first"));
        QElapsedTimer clock;
        // The clock starts after the first download, so the time measured belongs to the slow file
        // alone.
        clock.start();
        const HttpResult result = post(slow, {}, {}, "GET");
        QCOMPARE(result.status, 200);
        QCOMPARE(result.body, QByteArray("0123456789abcdef"));
        // Only the lower limit is checked, since a busy machine can make the download slower but
        // not faster.
        QVERIFY2(clock.elapsed() >= leastMs, qPrintable(QString::number(clock.elapsed())));
    }

    void plainGetOfTheSocketAddress()
    {
        // What the client's reachability check looks for: the server's own 400.
        QUrl url = m_sim->webSocketUrl();
        // Host, port and path stay those of the WebSocket address; just the scheme changes, so
        // that the network manager sends an ordinary request without an upgrade.
        url.setScheme(QStringLiteral("https"));
        const HttpResult result = post(url, {}, {}, "GET");
        QCOMPARE(result.status, 400);
        bool found = false;
        // The field name is compared without regard to case, as HTTP allows. The field is what
        // tells the simulator's own 400 from one that something else might send.
        for (const auto& [name, value] : result.headers)
            found = found || name.compare("X-QV-Host", Qt::CaseInsensitive) == 0;
        QVERIFY(found);
    }
};

// The event loop of a core application is enough here; the images are only decoded and never
// shown, so no display is needed.
QTEST_GUILESS_MAIN(TestPbxSimulator)
#include "tst_pbxsimulator.moc"
