#pragma once

#include "api.pb.h"
#include "data/connection/Failed.h"
#include "service/connection/AbstractConnectionTransport.h"
#include "service/connection/ConnectionTimings.h"
#include "util/net/WebSocketWatchdog.h"

#include <QHostAddress>
#include <QPointer>
#include <QSharedPointer>
#include <QSslError>
#include <QTimer>
#include <QWebSocket>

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

    QWebSocket m_socket;
    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<ToastService> m_toastService;
    QSharedPointer<Authv3Handler> m_auth;
    quint64 m_requestCounter = 1;
    QPointer<QTimer> m_openTimer;
    OpenAttempt m_attempt;
    util::WebSocketWatchdog m_watchdog;
    QMetaObject::Connection m_disconnectedHandle;
    QMetaObject::Connection m_errorHandle;
};

} // namespace service
