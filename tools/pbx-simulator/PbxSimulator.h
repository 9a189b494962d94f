#pragma once

#include "FrontServer.h"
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

class QHttpServerRequest;
class QWebSocket;

namespace pbxsim {

// A PBX on one loopback address that speaks the real protocol: HTTPS authentication at
// "/v3/auth", one secure WebSocket per client with one protobuf envelope per binary
// frame, and files for download and upload. A test scripts what it answers to each
// request by the request's case, pushes messages, and reads back every message it
// received, in order, with its envelope id.
//
// Without a script it answers the exchange that brings a client online: the session
// handshake, the contact list and the event fetch with its fast-forward point. Any other
// request is answered with a failure carrying the request's id; events get no answer.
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
    // Bearer tokens of the identity provider accepted besides the API tokens it minted.
    void addAccessToken(const QString& token);
    void setTokenLifetime(std::chrono::seconds lifetime) { m_tokenLifetime = lifetime; }
    // Server feature flags sent with a successful authentication.
    void setServerFeatures(const QStringList& features) { m_serverFeatures = features; }

    bool start(const QString& hostName, const QHostAddress& address, const QSslConfiguration& tls,
        quint16 port = defaultPort);
    // Prepares the test host n ("pbx<n>.quvera.test" on 127.0.0.<n>: certificate, trust,
    // hosts entry) and starts on it.
    bool startTestHost(int n);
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
    QString mintApiToken(const qv::proto::auth::AuthRequestV3& request) const;
    bool isValidToken(const QString& jwt) const;

    // Scripting the socket: the answer to every message of a case, until reset.
    void setHandler(ClientMessage::MsgCase requestCase, Handler handler);
    void setReply(ClientMessage::MsgCase requestCase, const ServerMessage& reply);
    void setFailure(ClientMessage::MsgCase requestCase,
        qv::proto::base::Failure::Reason reason = qv::proto::base::Failure::FAILURE_UNKNOWN,
        const QString& message = {});
    void setNoReply(ClientMessage::MsgCase requestCase);
    void resetScript(ClientMessage::MsgCase requestCase);

    // The data of the default answers.
    void setSessionResponse(const qv::proto::api::CreateSessionResponse& response);
    void setContactList(const qv::proto::contact::GetContactListResponse& response);
    // Appends to the event log; an unnamed event is named "events/event-<n>".
    void appendEvent(qv::proto::event::Event event);
    QString lastEventName() const;
    // Appends the event and pushes it to every connected client as an EventsEvent.
    void pushEvent(const qv::proto::event::Event& event);

    // Scripting the authentication: each answer is used once, in order, before the checks.
    void enqueueAuthAnswer(const HttpAnswer& answer);
    static HttpAnswer authOutcome(qv::proto::auth::AuthResponseV3::Outcome outcome, int retryLater = 0);

    // Sends a message to one connection, or to all with -1; returns how many got it.
    int push(const ServerMessage& message, int connection = -1);
    QList<int> connections() const { return m_sockets.keys(); }
    void closeConnections(QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal);

    // Files: an address that serves the content, and an address that accepts uploads.
    QUrl serveFile(const QByteArray& content, const QString& fileName,
        const QByteArray& mimeType = QByteArrayLiteral("application/octet-stream"));
    QUrl uploadUrl();

    // What it saw.
    QList<Received> received() const { return m_received; }
    QList<Sent> sent() const { return m_sent; }
    QList<AuthRecord> authRequests() const { return m_authRequests; }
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

private:
    struct StoredFile
    {
        QByteArray content;
        QString fileName;
        QByteArray mimeType;
    };

    void setUpRoutes();
    QHttpServerResponse handleAuth(const QHttpServerRequest& request);
    QHttpServerResponse answerAuth(AuthRecord& record, const HttpAnswer& answer);
    int checkUpgrade(const HttpRequestHead& head, QString* reason) const;
    void onWebSocket(QWebSocket* socket);
    void onBinaryMessage(int connection, const QByteArray& frame);
    QList<ServerMessage> defaultAnswer(const ClientMessage& request) const;
    QList<ServerMessage> answerEvents(const ClientMessage& request) const;
    bool send(int connection, const ServerMessage& message);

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
    qv::proto::api::CreateSessionResponse m_sessionResponse;
    qv::proto::contact::GetContactListResponse m_contactList;
    QList<qv::proto::event::Event> m_events;
    QList<HttpAnswer> m_authAnswers;

    QMap<int, QWebSocket*> m_sockets;
    int m_nextConnection = 1;
    QHash<QString, StoredFile> m_files;
    QSet<QString> m_uploadIds;

    QList<Received> m_received;
    QList<Sent> m_sent;
    QList<AuthRecord> m_authRequests;
    QList<Upload> m_uploads;
    int m_rejectedFrames = 0;
};

} // namespace pbxsim
