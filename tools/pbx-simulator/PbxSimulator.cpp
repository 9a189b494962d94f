/*
 * Plays the server side of a phone system for a client under test: one TLS listener takes
 * authentication requests, file transfers and the WebSocket on which protobuf messages travel.
 * Request heads pass gate(), where injected faults act, and upgrades also pass checkUpgrade(). A
 * successful authentication mints the token that the upgrade must then carry in its subprotocol
 * header. Each decoded frame is recorded, may meet a fault or the intake rule, and is answered by
 * a script, an area or a default failure. Sockets, stall marks and logins share one connection
 * number and are dropped together when the socket disconnects.
 */
#include "PbxSimulator.h"

#include "SlowAnswer.h"
#include "TestCertificateAuthority.h"
#include "areas/AccountArea.h"
#include "areas/AssetArea.h"
#include "areas/BlfSetArea.h"
#include "areas/CallArea.h"
#include "areas/ChatArea.h"
#include "areas/ContactArea.h"
#include "areas/EventArea.h"
#include "areas/ExtensionSwitchArea.h"
#include "areas/FaxArea.h"
#include "areas/GroupArea.h"
#include "areas/HttpRelayArea.h"
#include "areas/JournalArea.h"
#include "areas/LabelArea.h"
#include "areas/LocationArea.h"
#include "areas/LoggingArea.h"
#include "areas/MediaArea.h"
#include "areas/MobileArea.h"
#include "areas/PhoneArea.h"
#include "areas/PhonebookArea.h"
#include "areas/ProfileArea.h"
#include "areas/QueueArea.h"
#include "areas/RecordingArea.h"
#include "areas/RouteArea.h"
#include "areas/SessionArea.h"
#include "areas/VoicemailArea.h"
#include "areas/WhatsappArea.h"
#include "proto/Envelope.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QWebSocket>

#include <google/protobuf/util/json_util.h>
#include <limits>

namespace pbxsim {

Q_LOGGING_CATEGORY(lcSim, "pbxsim.PbxSimulator")

namespace {

using qv::proto::auth::AuthResponseV3;

// Compared byte for byte with the client's Content-Type and Accept headers, so a value with a
// parameter appended, such as "application/x-protobuf; v=1", is refused by handleAuth().
const QByteArray protobufType = QByteArrayLiteral("application/x-protobuf");
const QString webSocketPath = QStringLiteral("/ws");
const QString subprotocol = QStringLiteral("x-ws-authorization");

// The first header of that name wins, whatever its case. An absent header and an empty one both
// give an empty array, so callers can't tell them apart.
QByteArray headerValue(const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString randomId()
{
    // The bytes start uninitialized and are filled as 16 / 4 = 4 words of 32 bits, which toHex()
    // turns into 32 digits. A size that is no multiple of 4 would leave its last bytes unfilled.
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

// DebugString() ends its text with a line break, which would leave empty lines in the log without
// the trim.
QString debugText(const google::protobuf::Message& message)
{
    return QString::fromStdString(message.DebugString()).trimmed();
}

} // namespace

// Routes, upgrade check, gate and areas are all in place before start() opens the listener, so the
// first request already finds them.
PbxSimulator::PbxSimulator(QObject* parent)
    : QObject(parent)
{
    setUpRoutes();
    m_front.bindHttpServer(&m_http);
    m_front.setUpgradeCheck(
        [this](const HttpRequestHead& head, QString* reason) { return checkUpgrade(head, reason); });
    connect(&m_front, &FrontServer::webSocketConnected, this, &PbxSimulator::onWebSocket);
    connect(&m_front, &FrontServer::connectionRefused, this, &PbxSimulator::connectionRefused);
    m_front.setGate([this](const HttpRequestHead& head) { return gate(head); });
    // The order of these calls decides conflicts: addArea() keeps the first area registered for a
    // message case, and claimant() asks the areas in this same order.
    addArea(std::make_unique<SessionArea>());
    addArea(std::make_unique<ContactArea>());
    addArea(std::make_unique<EventArea>());
    addArea(std::make_unique<LoggingArea>());
    addArea(std::make_unique<PhoneArea>());
    addArea(std::make_unique<AccountArea>());
    addArea(std::make_unique<ChatArea>());
    addArea(std::make_unique<AssetArea>());
    addArea(std::make_unique<CallArea>());
    addArea(std::make_unique<RouteArea>());
    addArea(std::make_unique<QueueArea>());
    addArea(std::make_unique<BlfSetArea>());
    addArea(std::make_unique<GroupArea>());
    addArea(std::make_unique<RecordingArea>());
    addArea(std::make_unique<JournalArea>());
    addArea(std::make_unique<PhonebookArea>());
    addArea(std::make_unique<VoicemailArea>());
    addArea(std::make_unique<LabelArea>());
    addArea(std::make_unique<LocationArea>());
    addArea(std::make_unique<MobileArea>());
    addArea(std::make_unique<ExtensionSwitchArea>());
    addArea(std::make_unique<ProfileArea>());
    addArea(std::make_unique<MediaArea>());
    addArea(std::make_unique<WhatsappArea>());
    addArea(std::make_unique<FaxArea>());
    addArea(std::make_unique<HttpRelayArea>());
}

// Attaches the area before asking it anything, then enters it for its message cases. A case that
// an earlier area has taken stays with that area.
void PbxSimulator::addArea(std::unique_ptr<SimulatorArea> area)
{
    area->attach(this);
    for (const ClientMessage::MsgCase msgCase : area->cases()) {
        if (!m_areaByCase.contains(msgCase))
            m_areaByCase.insert(msgCase, area.get());
    }
    // The map above holds plain pointers. They stay valid because moving the unique_ptr hands over
    // ownership without moving the area itself.
    m_areas.push_back(std::move(area));
}

// Lets an area take a message by its content rather than its case. The first area that claims it
// wins; null sends onBinaryMessage() on to the lookup by case.
SimulatorArea* PbxSimulator::claimant(const ClientMessage& message) const
{
    for (const auto& area : m_areas) {
        if (area->claims(message))
            return area.get();
    }
    return nullptr;
}

PbxSimulator::~PbxSimulator()
{
    // The sockets, open or closed and waiting for deletion, go before the servers whose
    // connections they use.
    m_sockets.clear();
    // onWebSocket() makes each socket a child of the simulator, so this also finds those that have
    // left m_sockets but still wait for their deferred deletion.
    const QList<QWebSocket*> sockets = findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly);
    for (QWebSocket* socket : sockets) {
        // Deleting an open socket can emit signals, which must not call back into a simulator that
        // is being destroyed.
        disconnect(socket, nullptr, this, nullptr);
        delete socket;
    }
}

void PbxSimulator::addUser(const QString& userName, const QString& password)
{
    m_users.insert(userName, password);
}

// Such a token is accepted as a bearer credential by handleAuth() only. A WebSocket upgrade needs
// a minted token, since checkUpgrade() doesn't look in this set.
void PbxSimulator::addAccessToken(const QString& token)
{
    m_accessTokens.insert(token);
}

// Restarts if already listening. Host, address and port are stored before listening because the
// URLs and the minted tokens are built from them; after a failure they keep the new values and
// m_error tells why.
bool PbxSimulator::start(
    const QString& hostName, const QHostAddress& address, const QSslConfiguration& tls, quint16 port)
{
    stop();
    m_hostName = hostName;
    m_address = address;
    m_port = port;
    if (!m_front.listen(address, port, tls)) {
        m_error = m_front.errorString();
        return false;
    }
    qCInfo(lcSim).noquote() << "Listening on" << authUrl().toString(QUrl::RemovePath) << "at"
                            << address.toString() << port << "for instance" << m_instanceName;
    return true;
}

// The number n selects both the host name and the address, so hosts with different numbers can be
// prepared side by side. The aliases go to the certificate authority as further names of the host.
// Without a usable TLS configuration nothing is started and the authority's error is kept.
bool PbxSimulator::startTestHost(int n, const QStringList& aliases)
{
    TestCertificateAuthority authority;
    const QString host = TestCertificateAuthority::testHostName(n);
    const QHostAddress address = TestCertificateAuthority::testAddress(n);
    const QSslConfiguration tls = authority.prepareHost(host, address, aliases);
    if (tls.isNull()) {
        m_error = authority.errorString();
        return false;
    }
    return start(host, address, tls);
}

// Does nothing when not listening, which lets start() call it unconditionally. The listener closes
// before the open sockets do, so a client that reconnects as soon as it is closed finds no server.
void PbxSimulator::stop()
{
    if (!m_front.isListening())
        return;
    m_front.close();
    closeConnections(QWebSocketProtocol::CloseCodeGoingAway);
    qCInfo(lcSim) << "Stopped";
}

// Names the port only when it differs from the default. The addresses of files and uploads are
// made from this one by replacing its path.
QUrl PbxSimulator::authUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_hostName);
    if (m_port != defaultPort)
        url.setPort(m_port);
    url.setPath(QStringLiteral("/v3/auth"));
    return url;
}

QUrl PbxSimulator::webSocketUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("wss"));
    url.setHost(m_hostName);
    // The port is always named, 443 too.
    url.setPort(m_port);
    url.setPath(webSocketPath);
    return url;
}

// Builds the claims of a token from the request and the simulator's settings. An empty identity
// means the simulator's own one. The expiry is the current second plus the lifetime: at second
// 1000000 with a lifetime of 3600 it is 1003600.
QString PbxSimulator::mintApiToken(
    const qv::proto::auth::AuthRequestV3& request, const QString& identity) const
{
    // The message becomes JSON text here and is parsed again below, so that the claim holds a
    // nested object and not a quoted string. Text that is no JSON object yields an empty one.
    std::string appInfo;
    google::protobuf::util::MessageToJsonString(request.app_info(), &appInfo);
    QStringList features;
    for (const std::string& feature : request.client_features())
        features.append(QString::fromStdString(feature));
    const QJsonObject claims {
        { QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + qint64(m_tokenLifetime.count()) },
        { QStringLiteral("ws_url"), webSocketUrl().toString() },
        { QStringLiteral("instance"), m_instanceName },
        { QStringLiteral("identity"), identity.isEmpty() ? m_identity : identity },
        { QStringLiteral("appliance_id"), m_applianceId },
        { QStringLiteral("client_identifier"),
            QString::fromStdString(request.last_known_client_identifier()) },
        { QStringLiteral("workstation"), QString::fromStdString(request.workstation()) },
        { QStringLiteral("client_version"), QString::fromStdString(request.version()) },
        { QStringLiteral("token_durability"),
            QString::fromStdString(qv::proto::auth::TokenDurability_Name(request.token_durability())) },
        { QStringLiteral("client_features"), features.join(QLatin1Char(',')) },
        { QStringLiteral("app_info"), QJsonDocument::fromJson(QByteArray::fromStdString(appInfo)).object() },
    };
    return m_minter.mint(claims);
}

// Judges the token at the present time, so one that was accepted earlier can fail later in the
// same run.
bool PbxSimulator::isValidToken(const QString& jwt) const
{
    return m_minter.verify(jwt, QDateTime::currentDateTimeUtc());
}

// --- Scripts ---

void PbxSimulator::setHandler(ClientMessage::MsgCase requestCase, Handler handler)
{
    // Replaces an earlier handler of the same case. A handler goes before every area, so a script
    // overrides the simulator's normal answer until resetScript().
    m_handlers.insert(requestCase, std::move(handler));
}

// The reply is copied into the handler, so later changes to the caller's message have no effect.
// Its id is overwritten on each use: a request with id 7 gets the answer with id 7, which lets the
// client match the two.
void PbxSimulator::setReply(ClientMessage::MsgCase requestCase, const ServerMessage& reply)
{
    setHandler(requestCase, [reply](const ClientMessage& request) {
        ServerMessage answer = reply;
        answer.set_id(request.id());
        return QList<ServerMessage> { answer };
    });
}

// Goes through setReply(), so the failure carries the id of the request it answers and stays in
// force for every later request of this case.
void PbxSimulator::setFailure(
    ClientMessage::MsgCase requestCase, qv::proto::base::Failure::Reason reason, const QString& message)
{
    ServerMessage failure;
    failure.mutable_failure()->set_reason(reason);
    failure.mutable_failure()->set_message(message.toStdString());
    setReply(requestCase, failure);
}

// A handler that returns an empty list differs from having no handler: the request is still
// recorded, but no area and no default failure answers it, so the client waits.
void PbxSimulator::setNoReply(ClientMessage::MsgCase requestCase)
{
    setHandler(requestCase, [](const ClientMessage&) { return QList<ServerMessage> {}; });
}

// Gives the case back to the areas, or to the default failure if no area takes it.
void PbxSimulator::resetScript(ClientMessage::MsgCase requestCase)
{
    m_handlers.remove(requestCase);
}

void PbxSimulator::setSessionResponse(const qv::proto::api::CreateSessionResponse& response)
{
    area<SessionArea>()->setSessionResponse(response);
}

void PbxSimulator::setContactList(const qv::proto::contact::GetContactListResponse& response)
{
    area<ContactArea>()->setContactList(response);
}

void PbxSimulator::appendEvent(qv::proto::event::Event event)
{
    area<EventArea>()->appendEvent(std::move(event));
}

QString PbxSimulator::lastEventName() const
{
    return area<EventArea>()->lastEventName();
}

// Stores the event even when nobody is connected, then sends it to the connections it concerns.
// What is sent is read back from the area, so the clients also see whatever appendEvent() changed
// in it.
void PbxSimulator::pushEvent(const qv::proto::event::Event& event)
{
    EventArea* events = area<EventArea>();
    events->appendEvent(event);
    ServerMessage message;
    *message.mutable_eventsevent()->add_events() = events->events().last();
    for (const int connection : m_sockets.keys()) {
        if (concerns(message.eventsevent().events(0), connection))
            push(message, connection);
    }
}

// --- Users ---

void PbxSimulator::setUserAccount(const QString& userName, const UserAccount& account)
{
    // The first account changes how connections are treated: from then on events are filtered by
    // user. A connection opened while there were no accounts has no login and receives no pushed
    // events afterwards.
    m_accounts.insert(userName, account);
}

// Null both for a connection without a login and for a login without an account. The pointer leads
// into m_accounts, so use it before that container changes.
const PbxSimulator::UserAccount* PbxSimulator::accountOf(int connection) const
{
    const auto login = m_connectionUsers.constFind(connection);
    if (login == m_connectionUsers.cend())
        return nullptr;
    const auto account = m_accounts.constFind(*login);
    return account == m_accounts.cend() ? nullptr : &*account;
}

QString PbxSimulator::resourceOf(int connection) const
{
    const UserAccount* account = accountOf(connection);
    return account ? account->resourceName : QString();
}

// Decides whether pushEvent() sends an event to a connection. Without accounts everyone gets
// everything; with accounts, a connection that has no user gets nothing, not even the group events
// let through further down.
bool PbxSimulator::concerns(const qv::proto::event::Event& event, int connection) const
{
    if (m_accounts.isEmpty())
        return true;
    const QString user = resourceOf(connection);
    if (user.isEmpty())
        return false;
    const QString source = QString::fromStdString(event.source());
    const QString target = QString::fromStdString(event.target());
    // A team's WhatsApp conversations reach every user of the team's company.
    if (event.payload().has_whatsapp_whatsappentry())
        return true;
    // Group events reach every user; a participant "groups/group-1/participants/user-7" is user 7.
    if (source.startsWith(QLatin1String("groups/")) || target.startsWith(QLatin1String("groups/")))
        return true;
    // An event that names neither source nor target is meant for all users. One that names only a
    // source reaches that user alone.
    return source == user || target == user || (source.isEmpty() && target.isEmpty());
}

// --- Faults ---

void PbxSimulator::injectFault(FaultPoint point, FaultKind kind)
{
    // The connections are collected first because cutting one can remove it from m_sockets during
    // the loop that applies the fault.
    QList<int> open;
    for (const int connection : m_sockets.keys()) {
        if (!m_stalled.contains(connection))
            open.append(connection);
    }
    // Idle with nobody connected: the next connection that reaches its fast-forward point.
    if (point != FaultPoint::Idle || open.isEmpty()) {
        // Queued faults wait until takeFault() is asked for their point, and each is used once.
        m_faults.append({ point, kind });
        return;
    }
    for (const int connection : std::as_const(open))
        applySocketFault(connection, point, kind, 0);
}

// Removes and returns the oldest fault queued for this point, leaving the others in order. With
// Auth/Cut, Sync/Stall and Auth/Refuse queued, two authentication requests meet Cut and then
// Refuse, while Stall still waits. The kind is left unset when the result is false.
bool PbxSimulator::takeFault(FaultPoint point, FaultKind* kind)
{
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        if (m_faults.at(i).first == point) {
            *kind = m_faults.takeAt(i).second;
            return true;
        }
    }
    return false;
}

// Silences the connections that are open now; later ones work normally. A stalled connection stays
// in m_sockets, but send() and onBinaryMessage() ignore it.
void PbxSimulator::stallConnections()
{
    for (QWebSocket* socket : std::as_const(m_sockets))
        m_front.stall(socket);
    m_stalled = QSet<int>(m_sockets.keyBegin(), m_sockets.keyEnd());
}

// Sets the count instead of adding to it, so a call with 0 cancels refusals that are still due.
void PbxSimulator::refuseNextUpgrades(int count, int status)
{
    m_refusedUpgrades = count;
    m_refusedUpgradeStatus = status;
}

// Counts authentication requests only; upgrades and file requests neither wait nor use up the
// count.
void PbxSimulator::delayNextAuth(int count, int delayMs)
{
    m_delayedAuths = count;
    m_authDelayMs = delayMs;
}

// Decides what happens to a request before it is served. Counted upgrade failures come first, then
// counted delays, then queued faults. Requests for other paths, such as files and uploads, keep
// the default decision.
FrontServer::GateDecision PbxSimulator::gate(const HttpRequestHead& head)
{
    using Decision = FrontServer::GateDecision;
    Decision decision;
    FaultKind kind;
    const bool upgrade = head.isWebSocketUpgrade();
    if (upgrade) {
        // Recorded before any decision, so refused and cut upgrades appear in the record as well.
        m_upgrades.append({ head.headers(), head.path() });
        const QByteArray protocol = head.header("Sec-WebSocket-Protocol");
        // The part after the last dot is the token's signature and is kept out of the log:
        // "x-ws-authorization, aa.bb.cc" is shown as "x-ws-authorization, aa.bb.<signature>".
        const qsizetype lastDot = protocol.lastIndexOf('.');
        qCInfo(lcSim).noquote() << "WebSocket upgrade of" << QString::fromUtf8(head.path())
                                << "with subprotocol"
                                << QString::fromUtf8(
                                       lastDot < 0 ? protocol : protocol.left(lastDot) + ".<signature>");
        emit upgradeRequested();
        // Returning here leaves the refusal count and the queued faults untouched, so they apply
        // to a later upgrade.
        if (m_wrongSubprotocolUpgrades > 0) {
            --m_wrongSubprotocolUpgrades;
            decision.action = Decision::WrongSubprotocol;
            return decision;
        }
        if (m_refusedUpgrades > 0) {
            --m_refusedUpgrades;
            decision.action = Decision::Respond;
            decision.status = m_refusedUpgradeStatus;
            return decision;
        }
    } else if (head.path() == "/v3/auth" && m_delayedAuths > 0) {
        --m_delayedAuths;
        decision.action = Decision::Delay;
        decision.delayMs = m_authDelayMs;
        return decision;
    }
    // The path is tested before takeFault() is called, because that call consumes the fault: a
    // file request must not use up one meant for authentication.
    const FaultPoint point = upgrade ? FaultPoint::Upgrade : FaultPoint::Auth;
    if ((upgrade || head.path() == "/v3/auth") && takeFault(point, &kind)) {
        qCInfo(lcSim) << "Fault at" << point << ":" << kind;
        emit faultHappened(point, kind);
        switch (kind) {
        case FaultKind::Cut:
            decision.action = Decision::Cut;
            break;
        case FaultKind::Stall:
            decision.action = Decision::Stall;
            break;
        case FaultKind::Refuse:
            decision.action = Decision::Respond;
            decision.status = 503;
            // Tells the client how long to wait before trying again. The counted refusals above
            // send their status without this header.
            decision.headers.append(
                { QByteArrayLiteral("Retry-After"), QByteArray::number(m_refusalRetryAfter) });
            break;
        }
    }
    return decision;
}

// Carries out a fault on an open WebSocket. A connection that is already gone is passed over, so
// timers may call this late. The request id matters for Refuse only; 0 means that no request is
// being answered.
void PbxSimulator::applySocketFault(int connection, FaultPoint point, FaultKind kind, quint64 requestId)
{
    QWebSocket* socket = m_sockets.value(connection);
    if (!socket)
        return;
    qCInfo(lcSim) << "Fault at" << point << ":" << kind << "on connection" << connection;
    emit faultHappened(point, kind);
    switch (kind) {
    case FaultKind::Cut:
        // Drops the connection without a closing handshake, as a network failure would, whereas
        // closeConnections() sends a close code.
        socket->abort();
        return;
    case FaultKind::Stall:
        m_front.stall(socket);
        // The front server stalls the socket itself; this mark makes the simulator drop frames
        // that still arrive and report sends as failed.
        m_stalled.insert(connection);
        return;
    case FaultKind::Refuse: {
        ServerMessage refusal;
        // With a request to answer, the refusal is a failure under that request's id. Otherwise it
        // is an unsolicited error that asks the client to retry later.
        if (requestId != 0) {
            refusal.set_id(requestId);
            refusal.mutable_failure()->set_reason(qv::proto::base::Failure::FAILURE_FORBIDDEN);
            refusal.mutable_failure()->set_message("refused by the simulator");
        } else {
            refusal.mutable_apierror()->set_outcome(qv::proto::api::ApiError::OUTCOME_RETRY_LATER);
            refusal.mutable_apierror()->set_retry_later(m_refusalRetryAfter);
        }
        send(connection, refusal);
        return;
    }
    }
}

// Each queued answer serves one authentication request, in order, and goes before all checks in
// handleAuth().
void PbxSimulator::enqueueAuthAnswer(const HttpAnswer& answer)
{
    m_authAnswers.append(answer);
}

// Wraps an outcome in the protobuf body of a normal answer, so the client learns of the rejection
// by decoding the message.
PbxSimulator::HttpAnswer PbxSimulator::authOutcome(AuthResponseV3::Outcome outcome, int retryLater)
{
    qv::proto::auth::AuthResponse response;
    response.mutable_v3()->set_outcome(outcome);
    response.mutable_v3()->set_retry_later(retryLater);
    HttpAnswer answer;
    answer.contentType = protobufType;
    answer.body = QByteArray::fromStdString(response.SerializeAsString());
    return answer;
}

// --- Files ---

namespace {

// A served file's id: random, with the file name's plain suffix, so that a client that names a
// download after its address keeps the file's type.
QString fileId(const QString& fileName)
{
    static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    // For a name without a dot, section() returns the whole name, so "README" would pass as a
    // suffix; the test for a dot prevents that. "report.tar.gz" gets an id ending in ".gz", while
    // "notes.my file" gets a bare id.
    const QString suffix = fileName.section(QLatin1Char('.'), -1);
    return fileName.contains(QLatin1Char('.')) && plainSuffix.match(suffix).hasMatch()
        ? randomId() + QLatin1Char('.') + suffix
        : randomId();
}

} // namespace

// The random id is the only key to the file, so serving the same content twice gives two
// independent addresses. The file keeps its default options and is sent at once.
QUrl PbxSimulator::serveFile(const QByteArray& content, const QString& fileName, const QByteArray& mimeType)
{
    const QString id = fileId(fileName);
    m_files.insert(id, { content, fileName, mimeType, {} });
    QUrl url = authUrl();
    url.setPath(QStringLiteral("/files/") + id);
    return url;
}

QUrl PbxSimulator::serveFile(const QByteArray& content, const QString& fileName, const FileOptions& options)
{
    const QString id = fileId(fileName);
    // A file served with options has a generic binary type; the options decide status, delay, pace
    // and whether it is shown inline.
    m_files.insert(id, { content, fileName, QByteArrayLiteral("application/octet-stream"), options });
    QUrl url = authUrl();
    url.setPath(QStringLiteral("/files/") + id);
    return url;
}

QUrl PbxSimulator::servePage(const QByteArray& html, const QString& fileName)
{
    const QString id = fileId(fileName);
    FileOptions options;
    // Sent with an inline disposition, so that a browser displays the page instead of saving it.
    options.shownInline = true;
    m_files.insert(id, { html, fileName, QByteArrayLiteral("text/html; charset=utf-8"), options });
    QUrl url = authUrl();
    url.setPath(QStringLiteral("/files/") + id);
    return url;
}

// An address must be issued here before use, since the upload route answers unknown ids with 404.
// The id is not used up, so the client may repeat an upload to it.
QUrl PbxSimulator::uploadUrl()
{
    const QString id = randomId();
    m_uploadIds.insert(id);
    QUrl url = authUrl();
    url.setPath(QStringLiteral("/uploads/") + id);
    return url;
}

// Splits a multipart body into its parts. With the boundary "b", the body "--b", headers, blank
// line, "hi", "--b--" gives one part whose body is "hi". Malformed input ends the loop, and the
// parts found so far are returned.
QList<PbxSimulator::UploadPart> PbxSimulator::multipartParts(
    const QByteArray& contentType, const QByteArray& body)
{
    QList<UploadPart> parts;
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    // Skips the 9 characters of "boundary=" and takes all that follows, so the boundary has to be
    // the header's last parameter. Surrounding quotes are not part of it.
    QByteArray boundary = contentType.mid(at + 9);
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() >= 2)
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // Two dashes right after the delimiter mark the end of the whole body.
        if (body.mid(pos, 2) == "--")
            break;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        // A blank line beyond the next delimiter belongs to a later part, so this part has no
        // complete header block. Going on would give a negative length for its body.
        if (headEnd < 0 || next < 0 || next < headEnd)
            break;
        UploadPart part;
        for (const QByteArray& line : body.mid(pos, headEnd - pos).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            // The header name is compared without regard to case, and its 20 characters, colon
            // included, are cut off. Trimming also removes the carriage return that split('\n')
            // leaves.
            if (trimmed.toLower().startsWith("content-disposition:"))
                part.disposition = trimmed.mid(20).trimmed();
        }
        // Skips the 4 bytes of the blank line and stops before the line break that belongs to the
        // delimiter. With headEnd at 50 and next at 60, the body is the 6 bytes from 54 to 59.
        part.body = body.mid(headEnd + 4, next - headEnd - 4);
        parts.append(part);
        // Steps over the line break to stand on the next delimiter, where each round of the loop
        // expects to begin.
        pos = next + 2;
    }
    return parts;
}

// Forgets what was observed but keeps the set-up: scripts, queued faults, accounts, served files
// and issued upload addresses stay in force.
void PbxSimulator::clearRecord()
{
    m_received.clear();
    m_sent.clear();
    m_authRequests.clear();
    m_upgrades.clear();
    m_uploads.clear();
    for (const auto& area : m_areas)
        area->clearRecord();
    m_rejectedFrames = 0;
}

// --- HTTPS ---

QList<QPair<QByteArray, QByteArray>> PbxSimulator::fileHeaders(const StoredFile& file)
{
    QString safeName = file.fileName;
    // A quote, a backslash or a control character would end or distort the quoted file name in the
    // header. The name a"b.txt is therefore sent as a_b.txt.
    safeName.replace(QRegularExpression(QStringLiteral("[\"\\\\\\x00-\\x1f\\x7f]")), QStringLiteral("_"));
    return {
        { QByteArrayLiteral("Content-Type"), file.mimeType },
        { QByteArrayLiteral("Content-Disposition"),
            (file.options.shownInline ? QByteArrayLiteral("inline; filename=\"")
                                      : QByteArrayLiteral("attachment; filename=\""))
                + safeName.toUtf8() + '"' },
    };
}

void PbxSimulator::setUpRoutes()
{
    m_http.route(QStringLiteral("/v3/auth"), QHttpServerRequest::Method::Post,
        [this](const QHttpServerRequest& request) { return handleAuth(request); });

    // What answers a plain GET of the WebSocket address: the client's check that the
    // server itself, and nothing in between, answers.
    m_http.route(webSocketPath, QHttpServerRequest::Method::Get, [this] {
        // A plain GET is no upgrade, hence the error status; what identifies the server is the
        // header with its host name.
        QHttpServerResponse response(QHttpServerResponse::StatusCode::BadRequest);
        response.addHeader(QByteArrayLiteral("X-QV-Host"), m_hostName.toUtf8());
        return response;
    });

    // Every request of a file comes here, the first of a connection and the later ones of a
    // kept-alive connection alike, so a file served late or slowly is so on every request.
    m_http.route(QStringLiteral("/files/<arg>"), QHttpServerRequest::Method::Get,
        [this](const QString& id, QHttpServerResponder&& responder) {
            const auto file = m_files.constFind(id);
            if (file == m_files.constEnd()) {
                qCWarning(lcSim).noquote() << "No file" << id;
                responder.write(QHttpServerResponder::StatusCode::NotFound);
                return;
            }
            const FileOptions& options = file->options;
            // Slow pieces take precedence: if both a piece size and a delay are set, the delay is
            // not used.
            if (options.trickleBytes > 0) {
                qCInfo(lcSim).noquote()
                    << "Serving file" << id << "slowly," << file->content.size() << "bytes in pieces of"
                    << options.trickleBytes << "every" << options.trickleIntervalMs << "ms";
                // Writes to the socket directly instead of through a QHttpServerResponse, so
                // status and headers, Content-Type among them, are handed over here.
                SlowAnswer::trickle(responder.socket(), options.status, fileHeaders(*file), file->content,
                    options.trickleBytes, options.trickleIntervalMs);
                return;
            }
            if (options.delayMs > 0) {
                qCInfo(lcSim).noquote() << "Serving file" << id << "after" << options.delayMs << "ms";
                SlowAnswer::delay(
                    responder.socket(), options.status, fileHeaders(*file), file->content, options.delayMs);
                return;
            }
            QHttpServerResponse response(
                file->mimeType, file->content, static_cast<QHttpServerResponse::StatusCode>(options.status));
            for (const auto& [name, value] : fileHeaders(*file)) {
                // The response already has this header from its constructor; adding it again would
                // send it twice.
                if (name != "Content-Type")
                    response.addHeader(name, value);
            }
            response.write(std::move(responder));
            qCInfo(lcSim).noquote() << "Served file" << id << file->content.size() << "bytes";
        });

    m_http.route(QStringLiteral("/uploads/<arg>"),
        QHttpServerRequest::Method::Put | QHttpServerRequest::Method::Post,
        [this](const QString& id, const QHttpServerRequest& request) {
            if (!m_uploadIds.contains(id)) {
                qCWarning(lcSim).noquote() << "Upload to an unknown address" << id;
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            }
            // Stored before the signal, so whoever handles uploadReceived() finds the upload in
            // the record.
            m_uploads.append(
                { id, headerValue(request.headers(), QByteArrayLiteral("Content-Type")), request.body() });
            qCInfo(lcSim).noquote() << "Received upload" << id << request.body().size() << "bytes";
            emit uploadReceived(id);
            // Scripted statuses are used up one per accepted upload, then 201 applies again: with
            // 500 queued, the first upload gets 500 and the next 201.
            const int status = m_uploadStatuses.isEmpty() ? 201 : m_uploadStatuses.takeFirst();
            return QHttpServerResponse(static_cast<QHttpServerResponse::StatusCode>(status));
        });

    m_http.setMissingHandler([](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        qCWarning(lcSim).noquote() << "No route for" << request.method() << request.url().path();
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    });
}

// Every authentication answer leaves through here, scripted or computed, so each request is
// recorded exactly once. The signal follows the recording, so its handlers see the new entry.
QHttpServerResponse PbxSimulator::answerAuth(AuthRecord& record, const HttpAnswer& answer)
{
    record.status = answer.status;
    qv::proto::auth::AuthResponse response;
    // Reads the outcome back from the body, so scripted answers are recorded like computed ones.
    // The size check is needed because ParseFromArray() takes an int; any other body leaves the
    // outcome at its default.
    if (answer.contentType == protobufType && answer.body.size() < std::numeric_limits<int>::max()
        && response.ParseFromArray(answer.body.constData(), int(answer.body.size()))) {
        record.outcome = response.v3().outcome();
    }
    QHttpServerResponse reply(
        answer.contentType.isEmpty() ? QByteArrayLiteral("text/plain") : answer.contentType, answer.body,
        static_cast<QHttpServerResponse::StatusCode>(answer.status));
    for (const auto& [name, value] : answer.headers)
        reply.addHeader(name, value);
    m_authRequests.append(record);
    emit authRequestHandled();
    return reply;
}

QHttpServerResponse PbxSimulator::handleAuth(const QHttpServerRequest& request)
{
    AuthRecord record;
    record.headers = request.headers();
    const QByteArray body = request.body();
    // A failed parse is not refused yet: the request has to be recorded, and a scripted answer may
    // apply to it all the same.
    record.decoded = body.size() < std::numeric_limits<int>::max()
        && record.request.ParseFromArray(body.constData(), int(body.size()));
    // A failed parse can leave some fields filled, which the record would otherwise show as
    // received.
    if (!record.decoded)
        record.request.Clear();

    // Scripted answers go before the checks, so even a malformed request or a wrong password uses
    // one up.
    if (!m_authAnswers.isEmpty()) {
        const HttpAnswer answer = m_authAnswers.takeFirst();
        qCInfo(lcSim) << "Authentication request answered as scripted with HTTP" << answer.status;
        return answerAuth(record, answer);
    }

    static const QRegularExpression userAgentPattern(
        QStringLiteral("^quvera_Client / \\S+ \\(.*\\) [0-9a-f]{32}$"));
    const QByteArray authorization = headerValue(record.headers, QByteArrayLiteral("Authorization"));
    // The checks run from the headers to the body and the first failure is reported. These are
    // errors in the form of the request and get a 400; wrong credentials are answered with a
    // protobuf outcome further down.
    QString problem;
    if (!userAgentPattern.match(QString::fromUtf8(headerValue(record.headers, "User-Agent"))).hasMatch())
        problem = QStringLiteral("User-Agent is not \"quvera_Client / <version> (<os>) <32 hex digits>\"");
    else if (headerValue(record.headers, "Content-Type") != protobufType)
        problem = QStringLiteral("Content-Type is not application/x-protobuf");
    else if (headerValue(record.headers, "Accept") != protobufType)
        problem = QStringLiteral("Accept is not application/x-protobuf");
    else if (!authorization.startsWith("Bearer ") && !authorization.startsWith("Basic "))
        problem = QStringLiteral("no Bearer or Basic authorization");
    else if (!record.decoded)
        problem = QStringLiteral("the body is no AuthRequest");
    else if (!record.request.has_v3())
        problem = QStringLiteral("the AuthRequest holds no v3 member");
    if (!problem.isEmpty()) {
        qCWarning(lcSim).noquote() << "Refused an authentication request:" << problem;
        return answerAuth(record, { 400, QByteArrayLiteral("text/plain"), problem.toUtf8(), {} });
    }

    const qv::proto::auth::AuthRequestV3& v3 = record.request.v3();
    qCDebug(lcSim).noquote() << "Authentication request:" << debugText(record.request);
    for (const auto& [name, value] : record.headers) {
        // The credential itself stays out of the log: its scheme tells what was sent.
        const QByteArray shown = name.compare("Authorization", Qt::CaseInsensitive) == 0
            ? value.left(value.indexOf(' ')) + " <credential>"
            : value;
        qCDebug(lcSim).noquote() << "Authentication header" << QString::fromLatin1(name) + ":"
                                 << QString::fromUtf8(shown);
    }
    bool authenticated = false;
    QString who;
    QString login; // the user the new token names, with accounts
    if (authorization.startsWith("Bearer ")) {
        const QString token = QString::fromLatin1(authorization.mid(7).trimmed());
        // Either a token minted here and still valid, which lets a client renew its login, or one
        // registered with addAccessToken().
        authenticated = isValidToken(token) || m_accessTokens.contains(token);
        who = QStringLiteral("a bearer token");
        // Only a minted token is read for its identity. A registered token leaves the login empty,
        // so the new token names the simulator's default identity.
        if (isValidToken(token))
            login = TokenMinter::claims(token).value(QStringLiteral("identity")).toString();
    } else {
        // Strict decoding: with invalid characters the result is false and the credentials count
        // as malformed, where lenient decoding would skip them and compare something else.
        const auto decoded = QByteArray::fromBase64Encoding(
            authorization.mid(6).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        // The first colon separates user and password, so a password may contain colons:
        // "alice:a:b" is user "alice" with password "a:b".
        const qsizetype colon = decoded ? decoded.decoded.indexOf(':') : -1;
        if (colon >= 0) {
            const QString user = QString::fromUtf8(decoded.decoded.left(colon));
            const QString password = QString::fromUtf8(decoded.decoded.mid(colon + 1));
            // The lookup alone would not do: value() gives an empty string for an unknown user,
            // which would equal an empty password.
            authenticated = m_users.contains(user) && m_users.value(user) == password;
            who = QStringLiteral("user \"%1\"").arg(user);
            login = user;
        } else {
            who = QStringLiteral("malformed basic credentials");
        }
    }
    if (!authenticated) {
        qCWarning(lcSim).noquote() << "Authentication failed for" << who;
        return answerAuth(record, authOutcome(AuthResponseV3::OUTCOME_NOT_AUTHENTICATED));
    }
    const QString instance = QString::fromStdString(v3.instance_name());
    // An empty name stands for the simulator's own instance. This is tested after the credentials,
    // so a client with a wrong password hears of that first.
    if (!instance.isEmpty() && instance != m_instanceName) {
        qCWarning(lcSim).noquote() << "No such instance:" << instance;
        return answerAuth(record, authOutcome(AuthResponseV3::OUTCOME_NO_SUCH_INSTANCE));
    }

    qv::proto::auth::AuthResponse response;
    response.mutable_v3()->set_outcome(AuthResponseV3::OUTCOME_SUCCESS);
    // A login without an account is not put into the token; the empty string makes mintApiToken()
    // use the default identity.
    const QString token = mintApiToken(v3, m_accounts.contains(login) ? login : QString());
    response.mutable_v3()->set_api_token(token.toStdString());
    // Emitted before the answer leaves, so listeners know the token before the client can present
    // it.
    emit tokenIssued(token);
    for (const QString& feature : std::as_const(m_serverFeatures))
        response.mutable_v3()->add_features(feature.toStdString());
    qCInfo(lcSim).noquote() << "Authenticated" << who << "on instance" << m_instanceName;
    return answerAuth(
        record, { 200, protobufType, QByteArray::fromStdString(response.SerializeAsString()), {} });
}

// --- WebSocket ---

int PbxSimulator::checkUpgrade(const HttpRequestHead& head, QString* reason) const
{
    // The result is 0 to accept the upgrade, otherwise the HTTP status of the refusal, with the
    // reason filled in.
    if (QString::fromUtf8(head.path()) != webSocketPath) {
        *reason = QStringLiteral("no WebSocket at %1").arg(QString::fromUtf8(head.path()));
        return 404;
    }
    // "x-ws-authorization, <token>": the token is the only credential of the upgrade.
    const QList<QByteArray> protocols = head.header(QByteArrayLiteral("Sec-WebSocket-Protocol")).split(',');
    // Exactly two entries are allowed, so a missing token and an additional protocol are both
    // refused.
    if (protocols.size() != 2 || protocols.first().trimmed() != subprotocol.toLatin1()) {
        *reason = QStringLiteral("the subprotocol header is not \"%1, <token>\"").arg(subprotocol);
        return 401;
    }
    if (!isValidToken(QString::fromLatin1(protocols.last().trimmed()))) {
        *reason = QStringLiteral("the token in the subprotocol header is not a valid token of this server");
        return 401;
    }
    return 0;
}

void PbxSimulator::onWebSocket(QWebSocket* socket)
{
    // Numbers grow with each socket, so an answer delayed for a closed connection can't end up on
    // a newer one.
    const int connection = m_nextConnection++;
    // Ownership passes to the simulator; its destructor relies on this to find sockets that are no
    // longer listed.
    socket->setParent(this);
    m_sockets.insert(connection, socket);
    if (!m_accounts.isEmpty()) {
        // "x-ws-authorization, <token>": the token names the user.
        const QList<QByteArray> protocols = socket->request().rawHeader("Sec-WebSocket-Protocol").split(',');
        // Reads the identity without verifying the token again, because checkUpgrade() has
        // verified it before the socket is handed over.
        const QString login = TokenMinter::claims(QString::fromLatin1(protocols.last().trimmed()))
                                  .value(QStringLiteral("identity"))
                                  .toString();
        if (m_accounts.contains(login))
            m_connectionUsers.insert(connection, login);
        else
            qCWarning(lcSim).noquote() << "WebSocket" << connection << "belongs to no known user:" << login;
    }
    connect(socket, &QWebSocket::binaryMessageReceived, this,
        [this, connection](const QByteArray& frame) { onBinaryMessage(connection, frame); });
    connect(socket, &QWebSocket::textMessageReceived, this, [this, connection](const QString& text) {
        // Messages travel in binary frames only. A text frame is counted and reported, but the
        // connection stays open.
        ++m_rejectedFrames;
        qCWarning(lcSim).noquote() << "Ignored a text frame of" << text.size() << "characters on connection"
                                   << connection;
        emit frameRejected(QStringLiteral("text frame"));
    });
    connect(socket, &QWebSocket::disconnected, this, [this, connection, socket] {
        // Skips a socket that is no longer listed under its number, so the clean-up and the signal
        // below happen once.
        if (m_sockets.value(connection) != socket)
            return;
        m_sockets.remove(connection);
        m_stalled.remove(connection);
        m_connectionUsers.remove(connection);
        qCInfo(lcSim) << "WebSocket" << connection << "closed:" << socket->closeCode()
                      << socket->closeReason();
        // The socket is still emitting its signal here, so it may only be deleted once control is
        // back in the event loop.
        socket->deleteLater();
        emit disconnected(connection);
    });
    qCInfo(lcSim) << "WebSocket" << connection << "open from" << socket->peerAddress().toString();
    // Comes last, when the socket is listed and its signals are connected, so a handler may push
    // to the new connection at once.
    emit connected(connection);
}

// Takes one frame through decoding, recording, faults, intake rule and answering. The request is
// recorded before faults apply, so it shows up in the record even if it is never answered.
void PbxSimulator::onBinaryMessage(int connection, const QByteArray& frame)
{
    // Frames of a stalled connection are neither recorded nor answered, as if they had never
    // arrived.
    if (m_stalled.contains(connection))
        return;
    ClientMessage message;
    if (!qv::proto::parseEnvelope(frame, message)) {
        ++m_rejectedFrames;
        const QString reason = QStringLiteral("undecodable frame of %1 bytes").arg(frame.size());
        qCWarning(lcSim).noquote() << "Dropped an" << reason << "on connection" << connection;
        emit frameRejected(reason);
        return;
    }
    m_received.append({ connection, message.id(), message });
    qCInfo(lcSim).noquote() << QStringLiteral("R <- \"%1\" id: %2 connection: %3")
                                   .arg(qv::proto::messageName(message))
                                   .arg(message.id())
                                   .arg(connection);
    qCDebug(lcSim).noquote() << debugText(message);
    emit messageReceived(connection, message.id(), message.msg_case());

    FaultKind kind;
    const bool handshake = message.msg_case() == ClientMessage::kCreateSessionRequest;
    const bool sync = message.msg_case() == ClientMessage::kGetContactListRequest
        || message.msg_case() == ClientMessage::kGetEventsRequest;
    // The message kind is tested first because takeFault() consumes the fault. A fault takes the
    // place of the answer: neither a script nor an area sees the request.
    if ((handshake && takeFault(FaultPoint::Handshake, &kind))
        || (sync && takeFault(FaultPoint::Sync, &kind))) {
        applySocketFault(
            connection, handshake ? FaultPoint::Handshake : FaultPoint::Sync, kind, message.id());
        return;
    }

    const Intake intake = m_intakeRule ? m_intakeRule(connection, message) : Intake::Take;
    // The connection breaks before the request takes effect, unlike CutAfter below, where it is
    // carried out and only the answers are lost. A client that retries must cope with both.
    if (intake == Intake::CutBefore) {
        applySocketFault(connection, FaultPoint::Idle, FaultKind::Cut, 0);
        return;
    }

    QList<ServerMessage> answers;
    // The first match answers: a script, an area that claims this very message, the area
    // registered for its case, and last the default failure, which a message without an id doesn't
    // get.
    const auto handler = m_handlers.constFind(message.msg_case());
    if (handler != m_handlers.constEnd())
        answers = (*handler)(message);
    else if (SimulatorArea* area = claimant(message))
        answers = area->answer(message, connection);
    else if (SimulatorArea* area = m_areaByCase.value(message.msg_case()))
        answers = area->answer(message, connection);
    else if (message.id() != 0)
        answers = defaultAnswer(message);
    // Only a session that really started brings the areas' follow-up messages; after a scripted
    // failure or silence there are none. They join the same list and so arrive after the session
    // response.
    if (handshake && !answers.isEmpty() && answers.constFirst().has_createsessionresponse()) {
        for (const auto& area : m_areas)
            answers.append(area->afterSessionStart(connection));
    }
    if (intake == Intake::CutAfter) {
        applySocketFault(connection, FaultPoint::Idle, FaultKind::Cut, 0);
        return;
    }
    if (m_replyDelayMs <= 0) {
        sendAnswers(connection, answers);
        return;
    }
    // The answers are computed now and only their sending is delayed. If the connection closes
    // meanwhile, send() returns false and they are dropped.
    QTimer::singleShot(
        m_replyDelayMs, this, [this, connection, answers] { sendAnswers(connection, answers); });
}

void PbxSimulator::sendAnswers(int connection, const QList<ServerMessage>& answers)
{
    for (const ServerMessage& answer : answers) {
        // A closed or stalled connection takes no more messages, so the rest of the list is given
        // up.
        if (!send(connection, answer))
            break;
        if (answer.msg_case() == ServerMessage::kFastForwardEvent) {
            FaultKind kind;
            // At most one fault is used for each fast-forward message, and FastForward goes before
            // Idle. The former acts at once, so a cut stops the answers that follow; the latter
            // waits 50 ms, so the rest of the list is sent first.
            if (takeFault(FaultPoint::FastForward, &kind))
                applySocketFault(connection, FaultPoint::FastForward, kind, 0);
            else if (takeFault(FaultPoint::Idle, &kind))
                QTimer::singleShot(50, this,
                    [this, connection, kind] { applySocketFault(connection, FaultPoint::Idle, kind, 0); });
        }
    }
}

// An explicit failure under the request's id ends the client's wait and names the message that has
// no handler.
QList<PbxSimulator::ServerMessage> PbxSimulator::defaultAnswer(const ClientMessage& request) const
{
    ServerMessage reply;
    reply.set_id(request.id());
    reply.mutable_failure()->set_message(QStringLiteral("%1 is not handled by the simulator")
                                             .arg(qv::proto::messageName(request))
                                             .toStdString());
    return { reply };
}

// A negative connection number means all connections. The result counts the sends that succeeded,
// so closed and stalled connections are left out. The targets are a copy, which stays intact if a
// connection drops during the loop.
int PbxSimulator::push(const ServerMessage& message, int connection)
{
    const QList<int> targets = connection < 0 ? m_sockets.keys() : QList<int> { connection };
    int count = 0;
    for (const int target : targets) {
        if (send(target, message))
            ++count;
    }
    return count;
}

// Sends the bytes as they are, which allows frames that are no valid message. Unlike push(), it
// adds nothing to the record of sent messages.
int PbxSimulator::pushFrame(const QByteArray& frame, int connection)
{
    const QList<int> targets = connection < 0 ? m_sockets.keys() : QList<int> { connection };
    int count = 0;
    for (const int target : targets) {
        QWebSocket* socket = m_sockets.value(target);
        if (!socket || m_stalled.contains(target))
            continue;
        socket->sendBinaryMessage(frame);
        ++count;
    }
    return count;
}

void PbxSimulator::closeConnections(QWebSocketProtocol::CloseCode code)
{
    // Works on a copy because closing a socket can lead to its removal from m_sockets.
    const QList<QWebSocket*> sockets = m_sockets.values();
    for (QWebSocket* socket : sockets)
        socket->close(code);
}

// Messages built by the simulator go out through here, which keeps m_sent in the order of sending.
// False means that the connection is closed or stalled and that nothing was sent or recorded.
bool PbxSimulator::send(int connection, const ServerMessage& message)
{
    QWebSocket* socket = m_sockets.value(connection);
    if (!socket || m_stalled.contains(connection))
        return false;
    socket->sendBinaryMessage(QByteArray::fromStdString(message.SerializeAsString()));
    m_sent.append({ connection, message });
    // An id of 0 marks a message that answers no request, so the log line leaves the id out.
    if (message.id() != 0) {
        qCInfo(lcSim).noquote() << QStringLiteral("S -> \"%1\" id: %2 connection: %3")
                                       .arg(qv::proto::messageName(message))
                                       .arg(message.id())
                                       .arg(connection);
    } else {
        qCInfo(lcSim).noquote() << QStringLiteral("S -> \"%1\" connection: %2")
                                       .arg(qv::proto::messageName(message))
                                       .arg(connection);
    }
    return true;
}

} // namespace pbxsim
