#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QWebSocket>

#include <functional>

namespace platform::epos {

// The WebSocket to the EPOS / Sennheiser application: sends requests, routes the application's
// notifications by their "Event" to the signals below, and runs the opening handshake
// ("EstablishConnection", then "SPLoggedIn") and the closing one ("SPLoggedOut", then
// "TerminateConnection", then the socket closes). Each handshake step is one dispatcher; a step
// that fails or stays unanswered ends the handshake there. A closing handshake that the
// application does not complete within the close time-out closes the socket all the same.
class SennheiserConnection : public QObject
{
    Q_OBJECT

public:
    explicit SennheiserConnection(QObject* parent = nullptr);
    ~SennheiserConnection() override;

    bool logMessages() const { return m_logMessages; }
    void setLogMessages(bool log) { m_logMessages = log; }
    bool connectToPro() const { return m_connectToPro; }
    void setConnectToPro(bool pro) { m_connectToPro = pro; }

    // How long a request waits for its acknowledgement (5000 ms) and the closing handshake for
    // its end (3000 ms).
    int requestTimeout() const { return m_requestTimeoutMs; }
    void setRequestTimeout(int ms) { m_requestTimeoutMs = ms; }
    void setCloseTimeout(int ms) { m_closeTimer.setInterval(ms); }

    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

Q_SIGNALS:
    void acceptPressed(int callId);
    void hangupPressed(int callId);
    void holdPressed(int callId);
    void unholdPressed(int callId);
    void mutePressed();
    void unmutePressed();
    void responseReceived(const QJsonObject& response);
    void socketConnected();
    void socketDisconnected();
    void connectionEstablished();
    void connectionTerminated();
    void loggedIn();
    void loggedOut();
    void headsetAttached(const QString& deviceName, const QString& devicePath);
    void headsetDetached(const QString& deviceName);

public Q_SLOTS:
    void doConnect(const QString& address);
    void doDisconnect();
    void doTerminateConnection();
    void doLogin();
    void doLogout();
    void sendMessage(const QJsonObject& jsonMsg);
    void onMessageReceived(const QString& message);

    void onSocketConnected(const QJsonObject& object);
    void onAcceptIncommingCall(const QJsonObject& object);
    void onCallEnded(const QJsonObject& object);
    void onCallMuted(const QJsonObject& object);
    void onCallUnmuted(const QJsonObject& object);
    void onCallHold(const QJsonObject& object);
    void onCallUnhold(const QJsonObject& object);
    void onHeadsetConnected(const QJsonObject& object);
    void onHeadsetDisconnected(const QJsonObject& object);

private:
    // Sends the request through a dispatcher of its own; then() runs on its success.
    void dispatch(const QJsonObject& request, const std::function<void()>& then);
    void closeSocket();
    void onCloseTimeout();

    QHash<QString, std::function<void(const QJsonObject&)>> m_notifications;
    QWebSocket m_socket;
    QTimer m_closeTimer;
    bool m_logMessages = false;
    bool m_connectToPro = false;
    int m_requestTimeoutMs = 5000;
};

} // namespace platform::epos
