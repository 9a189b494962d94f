#pragma once

#include "FrontServer.h"
#include "SimulatorArea.h"
#include "TokenMinter.h"
#include "api.pb.h"
#include "auth.pb.h"
#include "base.pb.h"
#include "contact.pb.h"
#include "event.pb.h"
#include "message.pb.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QHttpServer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSslConfiguration>
#include <QStringList>
#include <QUrl>
#include <QWebSocketProtocol>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QHttpServerRequest;
class QWebSocket;

namespace pbxsim {

// A PBX on one loopback address that speaks the real protocol: HTTPS authentication at
// "/v3/auth", one secure WebSocket per client with one protobuf envelope per binary
// frame, and files for download and upload. A test scripts what it answers to each
// request by the request's case, pushes messages, and reads back every message it
// received, in order, with its envelope id.
//
// The messages of each area (session, contacts, events, log upload, ...) are answered by a
// SimulatorArea registered with the core; a script set for a case takes precedence. Without a
// script it answers the exchange that brings a client online: the session handshake, the
// contact list and the event fetch with its fast-forward point. A request that no area and no
// script takes is answered with a failure carrying the request's id; events get no answer.
//
// Faults can be injected at every point of that exchange: the connection cut, stalled (held
// open without a word, pongs included) or refused, at the authentication, the upgrade, the
// handshake, the synchronisation, the fast-forward point or while idle.
class PbxSimulator : public QObject
{
    Q_OBJECT

public:
    using ClientMessage = qv::proto::message::ClientMessage;
    using ServerMessage = qv::proto::message::ServerMessage;
    // Everything sent back for one received message, in order. A reply must carry the
    // request's id itself; an event carries none.
    using Handler = std::function<QList<ServerMessage>(const ClientMessage& request)>;

    struct HttpAnswer
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    struct AuthRecord
    {
        QList<QPair<QByteArray, QByteArray>> headers;
        qv::proto::auth::AuthRequest request;
        bool decoded = false;
        int status = 0; // the HTTP status it was answered with
        qv::proto::auth::AuthResponseV3::Outcome outcome = qv::proto::auth::AuthResponseV3::OUTCOME_UNKNOWN;
    };

    struct Received
    {
        int connection = 0;
        quint64 id = 0;
        ClientMessage message;
    };

    struct Sent
    {
        int connection = 0;
        ServerMessage message;
    };

    struct Upload
    {
        QString id;
        QByteArray contentType;
        QByteArray body;
    };

    struct UpgradeRecord
    {
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray path;
    };

    // One user of a simulator that serves several: the resource name the user is known by
    // ("users/user-7"), the session answer and the contact list of that user.
    struct UserAccount
    {
        QString resourceName;
        qv::proto::api::CreateSessionResponse session;
        qv::proto::contact::GetContactListResponse contactList;
    };

    // What becomes of a received message: taken as usual, or its connection cut before the
    // server takes it, or right after (the server acted on it; its answers are lost).
    enum class Intake { Take, CutBefore, CutAfter };
    using IntakeRule = std::function<Intake(int connection, const ClientMessage& message)>;

    enum class FaultPoint { Auth, Upgrade, Handshake, Sync, FastForward, Idle };
    Q_ENUM(FaultPoint)
    enum class FaultKind { Cut, Stall, Refuse };
    Q_ENUM(FaultKind)

    static constexpr quint16 defaultPort = 443;

    explicit PbxSimulator(QObject* parent = nullptr);
    ~PbxSimulator() override;

    // The instance and the user that the tokens name.
    void setInstanceName(const QString& name) { m_instanceName = name; }
    QString instanceName() const { return m_instanceName; }
    void setIdentity(const QString& identity) { m_identity = identity; }
    void setApplianceId(qint64 id) { m_applianceId = id; }
    // Login details accepted as basic authentication.
    void addUser(const QString& userName, const QString& password);
    // Gives a login of addUser an account of its own. With accounts, a token names the user it
    // was issued to, each connection belongs to the user of its token, and that user's session
    // answer, contact list and events (those whose source or target is the user, or a group) are
    // what the connection gets.
    void setUserAccount(const QString& userName, const UserAccount& account);
    // The resource name of the user on a connection; empty without accounts.
    QString resourceOf(int connection) const;
    // True when the event belongs to the log of the user on the connection.
    bool concerns(const qv::proto::event::Event& event, int connection) const;
    const UserAccount* accountOf(int connection) const;
    // Bearer tokens of the identity provider accepted besides the API tokens it minted.
    void addAccessToken(const QString& token);
    void setTokenLifetime(std::chrono::seconds lifetime) { m_tokenLifetime = lifetime; }
    // Server feature flags sent with a successful authentication.
    void setServerFeatures(const QStringList& features) { m_serverFeatures = features; }

    bool start(const QString& hostName, const QHostAddress& address, const QSslConfiguration& tls,
        quint16 port = defaultPort);
    // Prepares the test host n ("pbx<n>.quvera.test" on 127.0.0.<n>: certificate, trust,
    // hosts entry) and starts on it. Aliases are further names of the host (the login host of an
    // identity provider on the same listener).
    bool startTestHost(int n, const QStringList& aliases = {});
    void stop();
    bool isRunning() const { return m_front.isListening(); }
    QString errorString() const { return m_error; }
    QString hostName() const { return m_hostName; }
    QHostAddress address() const { return m_address; }
    quint16 port() const { return m_port; }
    QUrl authUrl() const;
    QUrl webSocketUrl() const;
    // The HTTP server behind the listener, for the routes of other servers on the same host.
    QHttpServer& httpServer() { return m_http; }

    // Tokens.
    QString mintToken(const QJsonObject& claims) const { return m_minter.mint(claims); }
    QString mintApiToken(
        const qv::proto::auth::AuthRequestV3& request, const QString& identity = QString()) const;
    bool isValidToken(const QString& jwt) const;

    // Areas. The simulator owns them; the first area registered for a case answers it.
    void addArea(std::unique_ptr<SimulatorArea> area);
    template<typename T>
    T* area() const
    {
        for (const auto& area : m_areas) {
            if (auto* typed = dynamic_cast<T*>(area.get()))
                return typed;
        }
        return nullptr;
    }

    // Scripting the socket: the answer to every message of a case, until reset.
    void setHandler(ClientMessage::MsgCase requestCase, Handler handler);
    void setReply(ClientMessage::MsgCase requestCase, const ServerMessage& reply);
    void setFailure(ClientMessage::MsgCase requestCase,
        qv::proto::base::Failure::Reason reason = qv::proto::base::Failure::FAILURE_UNKNOWN,
        const QString& message = {});
    void setNoReply(ClientMessage::MsgCase requestCase);
    void resetScript(ClientMessage::MsgCase requestCase);
    // Answers on the socket go out this much later (0: at once).
    void setReplyDelay(int ms) { m_replyDelayMs = ms; }

    // Faults. Each injected fault happens once, at the next time the exchange reaches its point;
    // an idle fault happens at once on every open connection (with none open, 50 ms after the next
    // fast-forward point).
    void injectFault(FaultPoint point, FaultKind kind);
    // Asked for every received message (after it is recorded): cuts at chosen points of an exchange.
    void setIntakeRule(IntakeRule rule) { m_intakeRule = std::move(rule); }
    void clearFaults() { m_faults.clear(); }
    bool hasPendingFaults() const { return !m_faults.isEmpty(); }
    // Holds every open WebSocket silent (no frames, no pongs) while its TCP connection stays.
    void stallConnections();
    // How the authentication or an upgrade is refused, and with what wait.
    void setRefusalRetryAfter(int seconds) { m_refusalRetryAfter = seconds; }
    // The next upgrades: refused with this HTTP status, or completed with an unoffered subprotocol.
    void refuseNextUpgrades(int count, int status = 503);
    void answerNextUpgradeWithWrongSubprotocol() { m_wrongSubprotocolUpgrades = 1; }
    // The next authentication requests are answered after the delay.
    void delayNextAuth(int count, int delayMs);
    // How long a connection may take to send its first request head.
    void setIdleTimeout(int ms) { m_front.setIdleTimeout(ms); }
    // The data of the default answers.
    void setSessionResponse(const qv::proto::api::CreateSessionResponse& response);
    void setContactList(const qv::proto::contact::GetContactListResponse& response);
    // Appends to the event log; an unnamed event is named "events/event-<n>".
    void appendEvent(qv::proto::event::Event event);
    QString lastEventName() const;
    // Appends the event and pushes it as an EventsEvent to every connected client it concerns.
    void pushEvent(const qv::proto::event::Event& event);

    // Scripting the authentication: each answer is used once, in order, before the checks.
    void enqueueAuthAnswer(const HttpAnswer& answer);
    static HttpAnswer authOutcome(qv::proto::auth::AuthResponseV3::Outcome outcome, int retryLater = 0);

    // Sends a message to one connection, or to all with -1; returns how many got it.
    int push(const ServerMessage& message, int connection = -1);
    // Sends raw bytes as one binary frame (to test what a client makes of a broken frame).
    int pushFrame(const QByteArray& frame, int connection = -1);
    QList<int> connections() const { return m_sockets.keys(); }
    void closeConnections(QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal);

    // Files: an address that serves the content, and an address that accepts uploads.
    // A file may be served with another status (its content then is the error body), after a
    // delay, or slowly, so that a transfer is still running when a test cancels it.
    struct FileOptions
    {
        int status = 200;
        int delayMs = 0;
        // When set, the body goes out in pieces of this many bytes, the first at once and then one
        // every trickleIntervalMs: a body of n pieces takes at least n - 1 intervals to arrive.
        qsizetype trickleBytes = 0;
        int trickleIntervalMs = 20;
        // Shown where it is opened (a page), not offered as a download.
        bool shownInline = false;
    };
    QUrl serveFile(const QByteArray& content, const QString& fileName,
        const QByteArray& mimeType = QByteArrayLiteral("application/octet-stream"));
    QUrl serveFile(const QByteArray& content, const QString& fileName, const FileOptions& options);
    // A web page that a browser shows (a door intercom's live view, say).
    QUrl servePage(const QByteArray& html, const QString& fileName);
    QUrl uploadUrl();
    // The status of the next uploads, one each, in order; 201 once the list is used up.
    void enqueueUploadStatus(int status) { m_uploadStatuses.append(status); }
    // The multipart upload taken apart: its parts' headers and bodies.
    struct UploadPart
    {
        QByteArray disposition;
        QByteArray body;
    };
    static QList<UploadPart> multipartParts(const QByteArray& contentType, const QByteArray& body);

    // What it saw.
    QList<Received> received() const { return m_received; }
    QList<Sent> sent() const { return m_sent; }
    QList<AuthRecord> authRequests() const { return m_authRequests; }
    QList<UpgradeRecord> upgrades() const { return m_upgrades; }
    QList<Upload> uploads() const { return m_uploads; }
    int rejectedFrames() const { return m_rejectedFrames; }
    void clearRecord();

signals:
    void authRequestHandled();
    void connected(int connection);
    void disconnected(int connection);
    void messageReceived(int connection, quint64 id, int msgCase);
    void frameRejected(const QString& reason);
    void connectionRefused(const QString& reason);
    void uploadReceived(const QString& id);
    void upgradeRequested();
    // A successful authentication issued this API token.
    void tokenIssued(const QString& jwt);
    void faultHappened(pbxsim::PbxSimulator::FaultPoint point, pbxsim::PbxSimulator::FaultKind kind);

private:
    struct StoredFile
    {
        QByteArray content;
        QString fileName;
        QByteArray mimeType;
        FileOptions options;
    };

    static QList<QPair<QByteArray, QByteArray>> fileHeaders(const StoredFile& file);
    void setUpRoutes();
    QHttpServerResponse handleAuth(const QHttpServerRequest& request);
    QHttpServerResponse answerAuth(AuthRecord& record, const HttpAnswer& answer);
    int checkUpgrade(const HttpRequestHead& head, QString* reason) const;
    void onWebSocket(QWebSocket* socket);
    void onBinaryMessage(int connection, const QByteArray& frame);
    QList<ServerMessage> defaultAnswer(const ClientMessage& request) const;
    SimulatorArea* claimant(const ClientMessage& message) const;
    bool send(int connection, const ServerMessage& message);
    FrontServer::GateDecision gate(const HttpRequestHead& head);
    bool takeFault(FaultPoint point, FaultKind* kind);
    void applySocketFault(int connection, FaultPoint point, FaultKind kind, quint64 requestId);
    void sendAnswers(int connection, const QList<ServerMessage>& answers);

    QHttpServer m_http;
    FrontServer m_front;
    TokenMinter m_minter;
    QString m_error;
    QString m_hostName;
    QHostAddress m_address;
    quint16 m_port = defaultPort;

    QString m_instanceName = QStringLiteral("quvera-test");
    QString m_identity = QStringLiteral("alice");
    qint64 m_applianceId = 4711;
    QHash<QString, QString> m_users;
    QSet<QString> m_accessTokens;
    std::chrono::seconds m_tokenLifetime { 3600 };
    QStringList m_serverFeatures;

    QHash<int, Handler> m_handlers;
    std::vector<std::unique_ptr<SimulatorArea>> m_areas;
    QHash<int, SimulatorArea*> m_areaByCase;
    QList<HttpAnswer> m_authAnswers;
    int m_replyDelayMs = 0;
    QList<QPair<FaultPoint, FaultKind>> m_faults;
    int m_refusalRetryAfter = 1;
    int m_refusedUpgrades = 0;
    int m_refusedUpgradeStatus = 503;
    int m_wrongSubprotocolUpgrades = 0;
    int m_delayedAuths = 0;
    int m_authDelayMs = 0;

    QHash<QString, UserAccount> m_accounts; // by login
    QHash<int, QString> m_connectionUsers; // connection to login, with accounts
    IntakeRule m_intakeRule;
    QMap<int, QWebSocket*> m_sockets;
    QSet<int> m_stalled;
    int m_nextConnection = 1;
    QHash<QString, StoredFile> m_files;
    QSet<QString> m_uploadIds;
    QList<int> m_uploadStatuses;

    QList<Received> m_received;
    QList<Sent> m_sent;
    QList<AuthRecord> m_authRequests;
    QList<UpgradeRecord> m_upgrades;
    QList<Upload> m_uploads;
    int m_rejectedFrames = 0;
};

} // namespace pbxsim
