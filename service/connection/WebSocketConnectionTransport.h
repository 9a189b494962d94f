#pragma once

#include "api.pb.h"
#include "data/connection/Failed.h"
#include "service/connection/AbstractConnectionTransport.h"
#include "service/connection/ConnectionTimings.h"
#include "service/connection/ThreadedWebSocket.h"
#include "util/net/WebSocketWatchdog.h"

#include <QHostAddress>
#include <QPointer>
#include <QSharedPointer>
#include <QSslError>
#include <QTimer>

#include <deque>

namespace service {

class Authv3Handler;
class ConnectionService;
class ToastService;

// The whole conversation with the PBX over one secure WebSocket: runs the HTTPS authentication,
// opens the socket at the API token's URL (with the token as its subprotocol), numbers and sends
// requests (odd ids from 3, one counter for the life of the process), sends events, decodes every
// received frame and hands it on, keeps the connection alive with the watchdog, and reports every
// failure as failed() to the transport state machine.
//
// The socket lives on a thread of its own (ThreadedWebSocket); the frames are decoded and handled
// here, on the thread of the transport.
//
// One open attempt tries the configured route (through the proxy or direct) and, when that fails,
// once more the other one. An upgrade the server refuses with HTTP 401 has been refused for the
// token: when both routes were refused so, the attempt ends as CredentialsInvalid, so that the user
// is asked to sign in instead of the client retrying with the refused token for ever.
class WebSocketConnectionTransport : public AbstractConnectionTransport
{
    Q_OBJECT

public:
    explicit WebSocketConnectionTransport(Registry* registry);
    ~WebSocketConnectionTransport() override;

    QString sendRequest(ClientMessage& msg) override;
    // silent: neither logged nor warned about (the log upload).
    QString sendRequest(ClientMessage& msg, bool silent);
    QString sendSilentRequest(ClientMessage& msg);
    void sendEvent(const ClientMessage& msg) override;
    void login() override;
    void logout() override;
    bool isConnected() const override;
    void init() override;
    void deinit() override;

    // The client's runtime state for the session request; the caller owns it.
    qv::proto::api::RuntimeAppInfo* createRuntimeAppInfo() const;
    QHostAddress peerAddress() const;

    void onMessage(const qv::proto::api::ApiTokenRefreshEvent& event);
    void onMessage(const qv::proto::api::ApiError& error);

    Authv3Handler* authHandler() const { return m_auth.data(); }
    util::WebSocketWatchdog* watchdog() { return &m_watchdog; }

Q_SIGNALS:
    void failed(data::transportstates::Failed failure);
    void connected();
    // The client closes the connection itself (a graceful close): what was sent before arrives.
    void loggingOut();

private Q_SLOTS:
    void onAuthFinished();
    void openWebSocket();
    void onWebSocketConnected();
    void onWebSocketDisconnected();
    void onWebSocketError(QAbstractSocket::SocketError error);
    void onWebSocketBinaryMessageReceived(const QByteArray& message);
    void onTurnEnded();

private:
    struct OpenAttempt
    {
        QString jwt;
        QString wsUrl;
        bool useProxy = false;
        bool retried = false;
        // The routes on which the server refused the token at the upgrade (HTTP 401): bit 0 the
        // first route, bit 1 the other one.
        unsigned refusedRoutes = 0;
    };

    bool maySend(const ClientMessage& msg) const;
    void handleFrame(const QByteArray& message);
    // handleFrame, its time counted to the turn's.
    void handleFrameInTurn(const QByteArray& message);
    void postTurnEnd();
    // Handles every waiting frame now (the socket closed after them), or drops them (the client
    // drops the socket: nothing more of it is handled).
    void flushWaitingFrames();
    void dropWaitingFrames();
    void open(const OpenAttempt& attempt);
    void onOpenTimeout();
    void onOpenError(QAbstractSocket::SocketError error);
    void discardOpenTimer();
    void cutSocketHandlers();
    void updateWatchdog();
    void onWatchdogTimeout();
    void onSslErrors(const QList<QSslError>& errors);
    void reportFailure(data::transportstates::Failed::Outcome outcome, int retryAfter = 0);
    bool logMessages() const;
    const ConnectionTimings& timings() const;

    ThreadedWebSocket m_socket;
    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<ToastService> m_toastService;
    QSharedPointer<Authv3Handler> m_auth;
    quint64 m_requestCounter = 1;
    QPointer<QTimer> m_openTimer;
    OpenAttempt m_attempt;
    util::WebSocketWatchdog m_watchdog;
    // The frames are handled as they come until they took frameBudgetNs of one turn of the event
    // loop; those that come after wait and are handled in the turns that follow (a catch-up's pages
    // read at once would hold the window for a tenth of a second). A turn's end is posted once its
    // frames took turnEndAfterNs: the posted event lets the due timers (animations, frames) run
    // before the next frames when the server keeps the socket busy with answer after answer, which
    // the event loop would otherwise serve first. The time is the frames' own, summed until the
    // posted end runs.
    static constexpr qint64 frameBudgetNs = 8'000'000;
    static constexpr qint64 turnEndAfterNs = 2'000'000;
    std::deque<QByteArray> m_waitingFrames;
    qint64 m_turnSpentNs = 0;
    bool m_turnEndPosted = false;
    QMetaObject::Connection m_disconnectedHandle;
    QMetaObject::Connection m_errorHandle;
};

} // namespace service
