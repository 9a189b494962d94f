/*
 * Drives a WebSocket conversation as a chain of signals. Text frames arrive in
 * onMessageReceived(), which hands notifications to the handler table and acknowledgements to the
 * waiting dispatchers through responseReceived. Opening starts with the application's
 * "SocketConnected" notification, not with the socket's own connected signal. Each acknowledged
 * step emits a signal whose slot sends the next request. doDisconnect() starts the closing chain,
 * with m_closeTimer as the limit on how long it may take.
 */
#include "platform/epos/SennheiserConnection.h"

#include "platform/epos/SennheiserDispatcher.h"
#include "platform/epos/SennheiserMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSennheiserConnection, "sennheiser.SennheiserConnection")

namespace platform::epos {

namespace {

const QString kCallIdKey = QStringLiteral("CallID");

} // namespace

SennheiserConnection::SennheiserConnection(QObject* parent)
    : QObject(parent)
    , m_socket(QString(), QWebSocketProtocol::Version13)
{
    // The application is on this computer: never through the user's proxy.
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QWebSocket::connected, this, &SennheiserConnection::socketConnected);
    // The timer stops before the signal goes out, as there is nothing left to close.
    // socketDisconnected also makes the dispatchers that still wait fail, so no request outlives
    // its socket.
    connect(&m_socket, &QWebSocket::disconnected, this, [this] {
        m_closeTimer.stop();
        Q_EMIT socketDisconnected();
    });
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &SennheiserConnection::onMessageReceived);

    // These three connections are the handshakes: a step's success signal starts the next step.
    // Without the first, no login follows the established connection; without the other two, a
    // logout would leave the socket to the close timer.
    connect(this, &SennheiserConnection::connectionEstablished, this, &SennheiserConnection::doLogin);
    connect(this, &SennheiserConnection::loggedOut, this, &SennheiserConnection::doTerminateConnection);
    connect(this, &SennheiserConnection::connectionTerminated, this, &SennheiserConnection::closeSocket);

    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(3000);
    connect(&m_closeTimer, &QTimer::timeout, this, &SennheiserConnection::onCloseTimeout);

    // Wraps a member function and this into a callable for the table. The raw this is fine to keep
    // because the table is a member and goes with the object.
    const auto bind = [this](void (SennheiserConnection::*handler)(const QJsonObject&)) {
        return [this, handler](const QJsonObject& object) { (this->*handler)(object); };
    };
    // The keys are the "Event" texts of notifications and must match exactly. "CallEnded" and
    // "InCallRejected" share one handler, so a rejected incoming call is reported as hangupPressed
    // too.
    m_notifications = {
        { QStringLiteral("SocketConnected"), bind(&SennheiserConnection::onSocketConnected) },
        { QStringLiteral("HeadsetDisconnected"), bind(&SennheiserConnection::onHeadsetDisconnected) },
        { QStringLiteral("HeadsetConnected"), bind(&SennheiserConnection::onHeadsetConnected) },
        { QStringLiteral("InCallAccepted"), bind(&SennheiserConnection::onAcceptIncommingCall) },
        { QStringLiteral("CallEnded"), bind(&SennheiserConnection::onCallEnded) },
        { QStringLiteral("InCallRejected"), bind(&SennheiserConnection::onCallEnded) },
        { QStringLiteral("MuteSoftphone"), bind(&SennheiserConnection::onCallMuted) },
        { QStringLiteral("CallHold"), bind(&SennheiserConnection::onCallHold) },
        { QStringLiteral("HeldCallResumed"), bind(&SennheiserConnection::onCallUnhold) },
        { QStringLiteral("UnmuteSoftphone"), bind(&SennheiserConnection::onCallUnmuted) },
    };
}

SennheiserConnection::~SennheiserConnection()
{
    // The pending requests go first, without reports to anyone.
    m_socket.disconnect(this);
    // With the socket's signals to this object cut, the abort cannot run the disconnected lambda
    // during destruction, and so no dispatcher reports a failure. The dispatchers are children and
    // are deleted by QObject's destructor.
    m_socket.abort();
}

void SennheiserConnection::doConnect(const QString& address)
{
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        qCWarning(lcSennheiserConnection) << "Can't connect because socket is already connected";
        return;
    }
    qCDebug(lcSennheiserConnection) << "Opening WebSocket to: " + address;
    m_socket.open(QUrl(address));
}

void SennheiserConnection::doDisconnect()
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    // Started before the logout so that the socket closes even when a step fails. With the
    // defaults the 3000 ms here end before the 5000 ms a request may wait, so an unanswered logout
    // is cut short by this timer.
    m_closeTimer.start();
    doLogout();
}

void SennheiserConnection::doLogin()
{
    dispatch(loggedInMsg(), [this] { Q_EMIT loggedIn(); });
}

void SennheiserConnection::doLogout()
{
    dispatch(loggedOutMsg(), [this] { Q_EMIT loggedOut(); });
}

void SennheiserConnection::doTerminateConnection()
{
    dispatch(terminateConnection(), [this] { Q_EMIT connectionTerminated(); });
}

void SennheiserConnection::dispatch(const QJsonObject& request, const std::function<void()>& then)
{
    // The dispatcher is a child of this connection and deletes itself when its request ends, so no
    // pointer to it is kept.
    auto* dispatcher = new SennheiserDispatcher(this, request);
    // Both results are connected before the request is sent, so none can be missed. Having this as
    // the context drops the callback if the connection is destroyed first.
    connect(dispatcher, &SennheiserDispatcher::requestSuccessful, this, then);
    // The event is copied into the lambda because the request reference is gone by the time a
    // failure arrives. A failure is only logged: then() does not run, and so the handshake goes no
    // further.
    connect(dispatcher, &SennheiserDispatcher::requestFailed, this, [event = msgEvent(request)](int code) {
        qCWarning(lcSennheiserConnection) << "request" << event << "failed with" << code;
    });
    Q_EMIT dispatcher->doSendRequest();
}

void SennheiserConnection::closeSocket()
{
    qCDebug(lcSennheiserConnection) << "Closing WebSocket";
    m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void SennheiserConnection::onCloseTimeout()
{
    // The application did not end the closing handshake (or the socket's close) in time.
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        // First expiry: the socket is still open, so it is closed without waiting for the
        // remaining steps, and the timer runs once more. With 3000 ms, a socket that still hangs
        // in its closing state about 6 s after doDisconnect() is aborted by the branch below.
        qCWarning(lcSennheiserConnection) << "closing handshake not answered in time";
        closeSocket();
        m_closeTimer.start();
    } else if (m_socket.state() != QAbstractSocket::UnconnectedState) {
        m_socket.abort();
    }
}

void SennheiserConnection::sendMessage(const QJsonObject& jsonMsg)
{
    // A message for a closed socket is dropped, not queued. A dispatcher that sent it learns of
    // this only through its own time-out.
    if (m_socket.state() != QAbstractSocket::ConnectedState) {
        qCWarning(lcSennheiserConnection) << "Can't send message because socket is not connected";
        return;
    }
    const QString text = QString::fromUtf8(QJsonDocument(jsonMsg).toJson(QJsonDocument::Compact));
    m_socket.sendTextMessage(text);
    if (m_logMessages)
        qCInfo(lcSennheiserConnection).noquote() << "SENT:" << text;
}

void SennheiserConnection::onMessageReceived(const QString& message)
{
    if (m_logMessages)
        qCInfo(lcSennheiserConnection).noquote() << "RECEIVED:" << message;
    // Text that is not a JSON object yields an empty object here; its event type then matches
    // neither branch and the message is ignored.
    const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
    const QString event = msgEvent(object);
    const QString type = msgEventType(object);
    if (type == NotificationType) {
        // An event without an entry is skipped silently, so the application may send notifications
        // this class does not know.
        const auto handler = m_notifications.constFind(event);
        if (handler != m_notifications.constEnd())
            (*handler)(object);
    } else if (type == AcknowledgementType) {
        // Goes to every waiting dispatcher; each compares the event with its own request.
        Q_EMIT responseReceived(object);
    }
}

void SennheiserConnection::onSocketConnected(const QJsonObject& object)
{
    // A notification without a readable "ReturnCode" reads as -1024 and therefore stops the
    // opening here as well; only an explicit 0 goes on.
    if (msgErrorCode(object) != 0) {
        qCCritical(lcSennheiserConnection) << "Socket failed to connect";
        return;
    }
    // The application is another process with its own working directory, so the icon's path has to
    // be absolute.
    const QString icon
        = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("client16.ico"));
    // The flag is read at this moment, so setConnectToPro() has to be called before the
    // application's "SocketConnected" arrives.
    const QString name
        = m_connectToPro ? QStringLiteral("quvera Client") : QStringLiteral("Softphone::quvera Client");
    dispatch(establishConnectionMsg(icon, name), [this] { Q_EMIT connectionEstablished(); });
}

void SennheiserConnection::onAcceptIncommingCall(const QJsonObject& object)
{
    // -1 marks a notification without a "CallID", which is dropped since no call could be matched
    // to it. The other call handlers below do the same.
    const int id = valueFromJson(object, kCallIdKey, -1);
    if (id != -1)
        Q_EMIT acceptPressed(id);
}

void SennheiserConnection::onCallEnded(const QJsonObject& object)
{
    const int id = valueFromJson(object, kCallIdKey, -1);
    if (id != -1)
        Q_EMIT hangupPressed(id);
}

void SennheiserConnection::onCallHold(const QJsonObject& object)
{
    const int id = valueFromJson(object, kCallIdKey, -1);
    if (id != -1)
        Q_EMIT holdPressed(id);
}

void SennheiserConnection::onCallUnhold(const QJsonObject& object)
{
    const int id = valueFromJson(object, kCallIdKey, -1);
    if (id != -1)
        Q_EMIT unholdPressed(id);
}

void SennheiserConnection::onCallMuted(const QJsonObject&)
{
    // No call id is passed on: mute and unmute are reported for the softphone as a whole.
    Q_EMIT mutePressed();
}

void SennheiserConnection::onCallUnmuted(const QJsonObject&)
{
    Q_EMIT unmutePressed();
}

void SennheiserConnection::onHeadsetConnected(const QJsonObject& object)
{
    const QString name = valueFromJson(object, QStringLiteral("HeadsetName"), QString());
    const QString path = valueFromJson(object, QStringLiteral("HeadsetPath"), QString());
    // The path is required and the name is not: a headset without a name is still reported, with
    // an empty one.
    if (!path.isEmpty())
        Q_EMIT headsetAttached(name, path);
}

void SennheiserConnection::onHeadsetDisconnected(const QJsonObject& object)
{
    const QString name = valueFromJson(object, QStringLiteral("HeadsetName"), QString());
    // Here the name is the only thing that tells which headset went, so a notification without it
    // is dropped.
    if (!name.isEmpty())
        Q_EMIT headsetDetached(name);
}

} // namespace platform::epos
