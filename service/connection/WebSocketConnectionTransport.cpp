/*
 * Turns a finished sign-in into an open socket and carries protobuf messages over it in both
 * directions. login() leads through onAuthFinished() to openWebSocket(), which prepares one
 * attempt and hands it to open(); from there onWebSocketConnected(), onOpenError() or
 * onOpenTimeout() decides how it goes on. The open timer doubles as the mark of an upgrade under
 * way, so whatever ends an attempt discards it. Received frames pass a time-budgeted queue on
 * their way to handleFrame(), which emits them as commands or plain messages. init() comes before
 * login(), since it fetches the services and wires the watchdog.
 */
#include "service/connection/WebSocketConnectionTransport.h"

#include "cmd/factory/CommandFactory.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "proto/Envelope.h"
#include "proto/EnvelopeArena.h"
#include "service/connection/Authv3Handler.h"
#include "service/connection/CloudService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/Credentials.h"
#include "service/platform/ProxyService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "util/log/LogLine.h"
#include "util/log/Redaction.h"
#include "util/token/ApiToken.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringBuilder>
#include <QUrl>

#include <limits>
#include <utility>

namespace service {

Q_LOGGING_CATEGORY(lcTransport, "service.WebSocketConnectionTransport")
Q_LOGGING_CATEGORY(lcWs, "proto.ws")

namespace {

using data::transportstates::Failed;
using qv::proto::api::ApiError;

// The first of the two comma-separated values in the subprotocol header, the token being the
// second. onWebSocketConnected() compares the server's choice with it.
const QString subprotocolName = QStringLiteral("x-ws-authorization");

// The states in which maySend() lets ordinary messages out. ConnectionLoss is among them, so in
// that state a message is held back only when the socket itself is not connected.
bool isSendState(data::Account::ConnectionStateEnum state)
{
    return state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
        || state == data::Account::ConnectionLoss;
}

// The HTTP status with which the server refused an upgrade, read from the socket's error text
// (the socket tells it no other way); 0 when the text names none.
int refusedUpgradeStatus(const QString& errorText)
{
    // "status code: 401" gives 401. The word boundary demands exactly three digits, so "status
    // code: 4010" does not match and gives 0.
    static const QRegularExpression pattern(QStringLiteral("status code: (\\d{3})\\b"));
    const QRegularExpressionMatch match = pattern.match(errorText);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

template<typename Message>
QString redactedText(const Message& msg)
{
    // Redaction changes the message in place, so it works on a copy: the callers still serialize
    // or hand on the original after logging it. Copying and printing a large message costs time,
    // which is why they ask logMessages() first.
    Message copy = msg;
    redactMessageForLog(copy);
    return QString::fromStdString(copy.DebugString());
}

} // namespace

WebSocketConnectionTransport::WebSocketConnectionTransport(Registry* registry)
    : AbstractConnectionTransport(registry)
    , m_auth(QSharedPointer<Authv3Handler>::create(registry))
{
    // The connections made here last as long as the transport. The handlers for a connected socket
    // are added for each connection in onWebSocketConnected() and cut again by
    // cutSocketHandlers().
    connect(m_auth.data(), &Authv3Handler::finished, this, &WebSocketConnectionTransport::onAuthFinished);
    connect(m_auth.data(), &Authv3Handler::failed, this, &WebSocketConnectionTransport::failed);
    connect(
        &m_socket, &ThreadedWebSocket::connected, this, &WebSocketConnectionTransport::onWebSocketConnected);
    connect(&m_socket, &ThreadedWebSocket::binaryMessageReceived, this,
        &WebSocketConnectionTransport::onWebSocketBinaryMessageReceived);
    connect(&m_socket, &ThreadedWebSocket::sslErrors, this, &WebSocketConnectionTransport::onSslErrors);
    // This stays connected after the upgrade too; onOpenError() tells an upgrade under way from a
    // connected socket by the open timer.
    connect(&m_socket, &ThreadedWebSocket::error, this, &WebSocketConnectionTransport::onOpenError);
}

WebSocketConnectionTransport::~WebSocketConnectionTransport()
{
    // Members are destroyed in reverse order of declaration, so the socket outlives the frame
    // queue, the attempt and the watchdog. A signal it sends while going down would otherwise
    // reach slots that use members already gone.
    disconnect(&m_socket, nullptr, this, nullptr);
    m_watchdog.disable();
}

const ConnectionTimings& WebSocketConnectionTransport::timings() const
{
    return ConnectionService::timingsOf(getRegistry());
}

bool WebSocketConnectionTransport::logMessages() const
{
    // Before init() and after deinit() there is no connection service, and logging of message
    // contents counts as off.
    return m_connectionService && m_connectionService->logMessages();
}

void WebSocketConnectionTransport::init()
{
    m_auth->init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    m_toastService = getRegistry()->get<ToastService>();
    // The transport listens to its own incoming messages here: a token refresh and an API error
    // come back to the onMessage() overloads through the connection service.
    m_connectionService->messageListener.addListener<qv::proto::api::ApiTokenRefreshEvent>(
        qv::proto::message::ServerMessage::kApiTokenRefreshEvent, this);
    m_connectionService->messageListener.addListener<ApiError>(
        qv::proto::message::ServerMessage::kApiError, this);
    // A pong proves the connection alive just as a received frame does, which pets the watchdog in
    // onWebSocketBinaryMessageReceived(). The watchdog asks for the pings itself, so the transport
    // needs no timer for them.
    connect(&m_socket, &ThreadedWebSocket::pong, &m_watchdog, &util::WebSocketWatchdog::pet);
    connect(&m_watchdog, &util::WebSocketWatchdog::pingRequested, this, [this] { m_socket.ping(); });
    connect(&m_watchdog, &util::WebSocketWatchdog::watchdogTimeout, this,
        &WebSocketConnectionTransport::onWatchdogTimeout);
    data::call::PhonecallList* calls = account()->calls();
    // The watchdog has one rhythm for calls and one for idle times, so a change in the calls has
    // to reconfigure it while the socket is up.
    connect(calls, &data::call::PhonecallList::callsCountChanged, this,
        &WebSocketConnectionTransport::updateWatchdog);
    connect(calls, &data::call::PhonecallList::newPhonecallInitialized, this,
        &WebSocketConnectionTransport::updateWatchdog);
}

void WebSocketConnectionTransport::deinit()
{
    m_connectionService.reset();
    m_toastService.reset();
}

void WebSocketConnectionTransport::login()
{
    m_auth->login();
}

void WebSocketConnectionTransport::logout()
{
    qCInfo(lcTransport) << "logout()";
    // Emitted while the socket is still connected, so listeners can react before the close begins.
    if (isConnected())
        emit loggingOut();
    m_socket.close(QWebSocketProtocol::CloseCodeNormal);
    // A logout during an upgrade ends the attempt as well: without its timer neither the second
    // route nor a timeout failure follows, and a queued step from onOpenError() finds its timer
    // gone.
    discardOpenTimer();
    m_watchdog.disable();
}

bool WebSocketConnectionTransport::isConnected() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

QHostAddress WebSocketConnectionTransport::peerAddress() const
{
    return m_socket.peerAddress();
}

qv::proto::api::RuntimeAppInfo* WebSocketConnectionTransport::createRuntimeAppInfo() const
{
    // Allocated with new and handed out raw. A protobuf set_allocated call is the usual taker; any
    // other caller has to delete it.
    auto* info = new qv::proto::api::RuntimeAppInfo;
    info->mutable_linux_runtime_app_info()->set_rdp_mode_enabled(account()->environment()->isRdpMode());
    return info;
}

void WebSocketConnectionTransport::onAuthFinished()
{
    qCDebug(lcTransport) << "AuthV3 finished, opening websocket";
    openWebSocket();
}

void WebSocketConnectionTransport::reportFailure(Failed::Outcome outcome, int retryAfter)
{
    emit failed(Failed(outcome, retryAfter));
}

// Ends the waiting of an open attempt; calling it with no timer does nothing. The timer goes by
// deleteLater() because this also runs from the timer's own timeout slot, where deleting it at
// once would destroy the sender during its signal. Clearing the pointer tells the other methods
// that no upgrade is under way.
void WebSocketConnectionTransport::discardOpenTimer()
{
    if (!m_openTimer)
        return;
    qCDebug(lcTransport) << "Stopping and cleaning up websocket open timeout";
    m_openTimer->stop();
    m_openTimer->deleteLater();
    m_openTimer = nullptr;
}

// Takes off the two handlers that belong to a connected socket. Handles that were not set yet are
// no connection, and disconnecting them changes nothing.
void WebSocketConnectionTransport::cutSocketHandlers()
{
    disconnect(m_disconnectedHandle);
    disconnect(m_errorHandle);
}

void WebSocketConnectionTransport::openWebSocket()
{
    // An active timer means that an attempt is running. A second call must not replace m_attempt,
    // or the memory of the routes already refused would be lost.
    if (m_openTimer && m_openTimer->isActive()) {
        qCInfo(lcTransport) << "still connecting, ignoring openWebSocket() call";
        return;
    }
    discardOpenTimer();
    const util::token::ApiToken token = account()->environment()->apiToken();
    // A token without an address or past its validity cannot open anything. The attempt ends
    // before a timer exists, so the failure is reported exactly once.
    if (token.wsUrl().isEmpty() || !token.isValid(timings().now())) {
        reportFailure(Failed::Outcome::UnspecifiedFailure);
        return;
    }
    // The token is the only credential of the upgrade: it goes over TLS only.
    if (QUrl(token.wsUrl(), QUrl::TolerantMode).scheme() != QLatin1String("wss")) {
        qCWarning(lcTransport)
            << "The WebSocket address of the token is not a wss:// address, not connecting";
        reportFailure(Failed::Outcome::UnspecifiedFailure);
        return;
    }
    cutSocketHandlers();
    // A watchdog of the previous connection must not fail this attempt.
    m_watchdog.disable();
    // The timer is only prepared here. open() starts it, and starts it afresh for the second
    // route, so each route gets the full openTimeoutMs.
    m_openTimer = new QTimer(this);
    m_openTimer->setSingleShot(true);
    m_openTimer->setInterval(timings().openTimeoutMs);
    connect(m_openTimer, &QTimer::timeout, this, &WebSocketConnectionTransport::onOpenTimeout);
    // The token is copied into the attempt, so both routes use the same one even if a refresh
    // event replaces it in the environment meanwhile. refusedRoutes is not named and starts at 0.
    m_attempt = { token.jwt(), token.wsUrl(), readUseProxy(getRegistry()), false };
    open(m_attempt);
}

void WebSocketConnectionTransport::open(const OpenAttempt& attempt)
{
    // What the previous socket still reports as it goes is no answer to this upgrade: it goes
    // before the open timer runs again.
    dropWaitingFrames();
    // NoProxy is set explicitly for the direct route: a default-constructed QNetworkProxy would
    // mean the application-wide proxy instead. The same direct route is taken when no ProxyService
    // is registered.
    const QNetworkProxy proxy = attempt.useProxy && getRegistry() && getRegistry()->has<ProxyService>()
        ? getRegistry()->get<ProxyService>()->proxy()
        : QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(attempt.wsUrl, QUrl::TolerantMode));
    // The header reads "x-ws-authorization,<token>". The token travels here as an offered
    // subprotocol, so it must not be written to the log with the request.
    request.setRawHeader(
        "Sec-WebSocket-Protocol", (subprotocolName + QLatin1Char(',') + attempt.jwt).toUtf8());
    qCDebug(lcTransport) << "Opening websocket. Current proxy configuration: " << proxy.type()
                         << proxy.hostName() << proxy.port();
    if (m_openTimer)
        m_openTimer->start();
    // The socket of an earlier attempt goes with it.
    m_socket.open(request, proxy);
}

void WebSocketConnectionTransport::onOpenError(QAbstractSocket::SocketError error)
{
    // Only an upgrade under way; the errors of a connected socket go to onWebSocketError, and what
    // else fails while opening is left to the open timer.
    if (!m_openTimer || !m_openTimer->isActive() || refusedUpgradeStatus(m_socket.errorString()) != 401)
        return;
    // The first route sets bit 0 and the second bit 1. Refused on both gives 1 | 2 = 3, the value
    // onOpenTimeout() looks for; a refusal on one and a timeout on the other leaves 1 or 2.
    m_attempt.refusedRoutes |= m_attempt.retried ? 2u : 1u;
    qCWarning(lcTransport) << "The server refused the token at the WebSocket upgrade:" << error;
    // The open timer's step follows at once (the other route, or the end of the attempt), once the
    // socket has finished with the refused handshake; what the socket reports until then (the
    // server closing the connection) is not another answer.
    m_openTimer->stop();
    QMetaObject::invokeMethod(
        this,
        [this, timer = m_openTimer] {
            // The captured pointer is compared with the current one: a logout or a new attempt in
            // between has discarded or replaced the timer, and this step then belongs to nobody.
            if (timer && timer == m_openTimer)
                onOpenTimeout();
        },
        Qt::QueuedConnection);
}

// The single place where an attempt moves on, reached by the timer or at once after a 401. The
// first call switches the route and opens again. The second ends the attempt, as
// CredentialsInvalid when both routes were refused and otherwise through
// onWebSocketDisconnected(). For example, a proxy that times out followed by a direct 401 gives
// refusedRoutes 2, an ordinary failure that does not ask the user to sign in.
void WebSocketConnectionTransport::onOpenTimeout()
{
    if (m_attempt.retried && m_attempt.refusedRoutes == 3u) {
        qCWarning(lcTransport) << "The server refused the token on both routes, the user must sign in again";
        discardOpenTimer();
        m_watchdog.disable();
        m_socket.abort();
        reportFailure(Failed::Outcome::CredentialsInvalid);
        return;
    }
    if (!m_attempt.retried) {
        qCDebug(lcTransport) << "Timeout while establishing Websocket. Trying again";
        // Set before open(), because onOpenError() reads it to choose the bit of the route.
        m_attempt.retried = true;
        m_attempt.useProxy = !m_attempt.useProxy;
        open(m_attempt);
        return;
    }
    qCWarning(lcTransport) << "Could not open web socket with or without proxy, giving up";
    discardOpenTimer();
    m_watchdog.disable();
    // The attempt ends here: a late handshake must not bring a socket up behind the machine's back.
    m_socket.abort();
    // Called directly, since the disconnected signal is not connected to it before an upgrade
    // succeeds.
    onWebSocketDisconnected();
}

void WebSocketConnectionTransport::onWebSocketConnected()
{
    qCInfo(lcTransport) << "WebSocket connected";
    // Discarded first: from here on errors belong to onWebSocketError(), and a timer left running
    // would tear down the new connection.
    discardOpenTimer();
    // The server may answer with no subprotocol or with ours; anything else is not our server.
    const QString subprotocol = m_socket.subprotocol();
    if (!subprotocol.isEmpty() && subprotocol != subprotocolName) {
        qCWarning(lcTransport) << "The server chose an unknown WebSocket subprotocol, closing";
        m_socket.abort();
        reportFailure(Failed::Outcome::UnspecifiedFailure);
        return;
    }
    // Old handles are cut before new ones are made, so a reconnect does not leave two handlers
    // that report one failure twice.
    cutSocketHandlers();
    m_disconnectedHandle = connect(&m_socket, &ThreadedWebSocket::disconnected, this,
        &WebSocketConnectionTransport::onWebSocketDisconnected);
    m_errorHandle = connect(
        &m_socket, &ThreadedWebSocket::error, this, &WebSocketConnectionTransport::onWebSocketError);
    // The rhythms are set before the timers are configured from them, and the watchdog runs before
    // connected() is emitted, so listeners start on a connection already watched.
    m_watchdog.setRhythms(timings().watchdogInCall, timings().watchdogIdle);
    m_watchdog.reconfigureTimers(account()->calls()->callsCount() > 0);
    emit connected();
}

void WebSocketConnectionTransport::onWebSocketDisconnected()
{
    // What came before the close is handled before it.
    flushWaitingFrames();
    qCInfo(lcTransport) << "WebSocket disconnected";
    m_watchdog.disable();
    // A state of ConnectionDisconnected means that the close was wanted and is no failure. In any
    // other state the state machine has to hear of it.
    if (account() && account()->connectionState().value() != data::Account::ConnectionDisconnected)
        reportFailure(Failed::Outcome::UnspecifiedFailure);
}

void WebSocketConnectionTransport::onWebSocketError(QAbstractSocket::SocketError error)
{
    flushWaitingFrames();
    m_watchdog.disable();
    qCWarning(lcTransport) << "WebSocket error: " << error;
    // An internal TLS error too: a broken secure channel is a failed connection.
    reportFailure(Failed::Outcome::UnspecifiedFailure);
}

// Tells the user about the first real error and returns, so a list of several errors shows one
// toast. The errors are not ignored or turned into a failure here; that is left to the socket and
// the open timer.
void WebSocketConnectionTransport::onSslErrors(const QList<QSslError>& errors)
{
    for (const QSslError& error : errors) {
        if (error.error() == QSslError::NoError)
            continue;
        qCWarning(lcTransport) << "Got ssl error: " << error;
        if (m_toastService) {
            emit m_toastService->critical(lcTransport(),
                tr("Could not establish a secure connection to %1.")
                    .arg(QString::fromLatin1(CloudServiceDomain)),
                QStringLiteral("sslError"), -1, false);
        }
        return;
    }
}

void WebSocketConnectionTransport::onWatchdogTimeout()
{
    qCWarning(lcTransport) << "Websocket timeout, going to loss state";
    // The silent socket goes: nothing more may arrive on it once the failure is reported.
    m_watchdog.disable();
    // Cut before abort(), or the disconnected signal it causes would flush frames and report the
    // same loss a second time.
    cutSocketHandlers();
    dropWaitingFrames();
    m_socket.abort();
    reportFailure(Failed::Outcome::UnspecifiedFailure);
}

void WebSocketConnectionTransport::updateWatchdog()
{
    // Calls can change while no socket is up. Starting the watchdog then would time out a
    // connection that does not exist.
    if (isConnected())
        m_watchdog.reconfigureTimers(account()->calls()->callsCount() > 0);
    else
        m_watchdog.disable();
}

// The session request passes in any state, because it is what starts the session; everything else
// waits for one of the sending states.
bool WebSocketConnectionTransport::maySend(const ClientMessage& msg) const
{
    return isSendState(account()->connectionState().value())
        || msg.msg_case() == ClientMessage::kCreateSessionRequest;
}

QString WebSocketConnectionTransport::sendRequest(ClientMessage& msg)
{
    return sendRequest(msg, false);
}

QString WebSocketConnectionTransport::sendSilentRequest(ClientMessage& msg)
{
    return sendRequest(msg, true);
}

// Sends one message and returns its id as text, by which the caller recognizes the answer in
// receivedResponse(). An empty string means that nothing was sent, because of the socket or the
// state. An id already set by the caller is kept; otherwise one is written into msg.
QString WebSocketConnectionTransport::sendRequest(ClientMessage& msg, bool silent)
{
    if (!isConnected())
        return {};
    if (!maySend(msg)) {
        if (!silent) {
            qCWarning(lcTransport).noquote() << "Tried to send request in invalid connection state \""
                    + qv::proto::messageName(msg) + "\"";
        }
        return {};
    }
    if (msg.id() == 0) {
        // The counter starts at 1 and grows by 2, so the first ids are 3, 5 and 7. Near the upper
        // end it goes back to 1 before the addition, so it cannot overflow to an even number or to
        // 0, which stands for no id.
        if (m_requestCounter == 0 || m_requestCounter >= std::numeric_limits<quint64>::max() - 3)
            m_requestCounter = 1;
        m_requestCounter += 2;
        msg.set_id(m_requestCounter);
    }
    const QString id = QString::number(msg.id());
    if (!silent) {
        if (logMessages()) {
            qCDebug(lcWs).noquote() << "S -> \"" + qv::proto::messageName(msg) + "\" id: " + id
                    + " content: " + redactedText(msg);
        } else if (shouldLogClientMessage(msg)) {
            qCInfo(lcWs).noquote() << "S -> \"" + qv::proto::messageName(msg) + "\" id: " + id;
        }
    }
    // ByteSizeLong() also stores the sizes of nested messages that
    // SerializeWithCachedSizesToArray() relies on, so it has to run right before it, after the id
    // is set. The buffer may stay uninitialized because serializing fills it completely.
    QByteArray frame(qsizetype(msg.ByteSizeLong()), Qt::Uninitialized);
    msg.SerializeWithCachedSizesToArray(reinterpret_cast<quint8*>(frame.data()));
    m_socket.sendBinaryMessage(frame);
    return id;
}

// An event gets no id and no result: a message that may not be sent is dropped, with a warning
// when the state forbids it.
void WebSocketConnectionTransport::sendEvent(const ClientMessage& msg)
{
    if (!isConnected())
        return;
    if (!maySend(msg)) {
        qCWarning(lcTransport).noquote()
            << "Tried to send event in invalid connection state \"" + qv::proto::messageName(msg) + "\"";
        return;
    }
    if (logMessages()) {
        qCDebug(lcWs).noquote() << "S -> \"" + qv::proto::messageName(msg)
                + "\" content: " + redactedText(msg);
    } else if (shouldLogClientMessage(msg)) {
        qCInfo(lcWs).noquote() << "S -> \"" + qv::proto::messageName(msg) + "\"";
    }
    QByteArray frame(qsizetype(msg.ByteSizeLong()), Qt::Uninitialized);
    msg.SerializeWithCachedSizesToArray(reinterpret_cast<quint8*>(frame.data()));
    m_socket.sendBinaryMessage(frame);
}

void WebSocketConnectionTransport::onWebSocketBinaryMessageReceived(const QByteArray& message)
{
    m_watchdog.pet();
    // A frame also waits when others wait already, even with budget left; handled at once it would
    // overtake them and break the order of the server's messages.
    if (!m_waitingFrames.empty() || m_turnSpentNs >= frameBudgetNs) {
        m_waitingFrames.push_back(message);
        postTurnEnd();
        return;
    }
    handleFrameInTurn(message);
}

// With frames of 3 ms each, the first brings the turn to 3 ms and posts its end, and the third
// brings it to 9 ms, over the budget of 8. A fourth arriving before the posted end waits in the
// queue.
void WebSocketConnectionTransport::handleFrameInTurn(const QByteArray& message)
{
    QElapsedTimer clock;
    clock.start();
    handleFrame(message);
    m_turnSpentNs += clock.nsecsElapsed();
    if (m_turnSpentNs >= turnEndAfterNs)
        postTurnEnd();
}

void WebSocketConnectionTransport::postTurnEnd()
{
    // At most one end is posted at a time; exchange() sets the mark and tells whether it was set
    // before.
    if (std::exchange(m_turnEndPosted, true))
        return;
    QMetaObject::invokeMethod(this, &WebSocketConnectionTransport::onTurnEnded, Qt::QueuedConnection);
}

void WebSocketConnectionTransport::onTurnEnded()
{
    // Both are reset before any frame is handled, so that handleFrameInTurn() can count this turn
    // from zero and post the next end.
    m_turnEndPosted = false;
    m_turnSpentNs = 0;
    // This turn goes to the frames that waited, at least to one of them.
    while (!m_waitingFrames.empty()) {
        // The frame leaves the queue before it is handled: a handler may drop or flush the queue,
        // and must find neither this frame nor a reference into it.
        const QByteArray message = std::move(m_waitingFrames.front());
        m_waitingFrames.pop_front();
        handleFrameInTurn(message);
        if (m_turnSpentNs >= frameBudgetNs)
            break;
    }
    if (!m_waitingFrames.empty())
        postTurnEnd();
}

// Runs outside the time budget, because the failure reported after it must not overtake frames
// that came before the close.
void WebSocketConnectionTransport::flushWaitingFrames()
{
    while (!m_waitingFrames.empty()) {
        const QByteArray message = std::move(m_waitingFrames.front());
        m_waitingFrames.pop_front();
        handleFrame(message);
    }
}

void WebSocketConnectionTransport::dropWaitingFrames()
{
    m_waitingFrames.clear();
}

void WebSocketConnectionTransport::handleFrame(const QByteArray& message)
{
    // The raw bytes go out before decoding, so listeners see frames that fail to parse as well.
    emit binaryMessageReceived(message);
    qv::proto::EnvelopeArena envelope;
    ServerMessage& msg = envelope.message();
    // A frame that does not decode is dropped whole: nothing half-decoded reaches a handler.
    if (!qv::proto::parseEnvelope(message, msg)) {
        qCCritical(lcTransport) << "Could not parse protobuf bytes into ServerMessage!" << message.size()
                                << "bytes";
        return;
    }
    // Pushed messages carry no id: their one id text is shared instead of made for every frame.
    static const QString noId = QString::number(0);
    const QString id = msg.id() == 0 ? noId : QString::number(msg.id());
    // Emitted before the message is handled, so whoever waits for this id learns of the answer
    // even when it turns into a command.
    emit receivedResponse(id);
    const CommandPtr command = qv::cmd::CommandFactory::Instance().Create(msg);
    if (logMessages()) {
        qCDebug(lcWs).noquote() << "R <- \"" + qv::proto::messageName(msg)
                + "\" content: " + redactedText(msg);
    } else if (shouldLogServerMessage(msg) && lcWs().isInfoEnabled()) {
        util::log::LogLine::info(
            lcWs(), QLatin1String("R <- \"") % qv::proto::messageName(msg) % QLatin1Char('"'));
    }
    if (command) {
        emit commandReceived(command);
        return;
    }
    // Messages for which the factory made no command go out whole. They live in the local
    // envelope, so a receiver that needs one after this signal has to keep a copy.
    emit serverMessageReceived(id, msg);
}

// Replaces the stored token and leaves the open socket alone; openWebSocket() reads the new one at
// the next connection.
void WebSocketConnectionTransport::onMessage(const qv::proto::api::ApiTokenRefreshEvent& event)
{
    account()->environment()->setApiToken(
        util::token::ApiToken::fromJwt(QString::fromStdString(event.api_token())));
}

void WebSocketConnectionTransport::onMessage(const ApiError& error)
{
    switch (error.outcome()) {
    case ApiError::OUTCOME_RETRY_LATER:
        // A negative delay from the server counts as 0.
        reportFailure(Failed::Outcome::RateLimit, qMax(0, error.retry_later()));
        break;
    case ApiError::OUTCOME_REAUTHENTICATE:
        // Emptied before the failure is reported, so that listeners reacting to it do not find the
        // rejected token again.
        account()->environment()->setApiToken(util::token::ApiToken());
        reportFailure(Failed::Outcome::CredentialsInvalid);
        break;
    case ApiError::OUTCOME_CLIENT_TOO_OLD:
        reportFailure(Failed::Outcome::UnsupportedVersion);
        break;
    default:
        qCWarning(lcTransport).noquote() << "Received unknown api error, treating as temporary failure: \""
                + QString::fromStdString(error.DebugString()) + "\"";
        reportFailure(Failed::Outcome::UnspecifiedFailure);
        break;
    }
    // Asked after the report, because a listener of failed() may have closed the connection
    // already.
    if (isConnected())
        logout();
}

} // namespace service
