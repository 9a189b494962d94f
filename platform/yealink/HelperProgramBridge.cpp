/*
 * Opens a local WebSocket server, launches the helper with the server's address and a token, and
 * takes one connection that presents the right path and token. Control runs from start() through
 * startAdapterProcess() to onNewConnection(), after which a chain of pings guards the connection.
 * Server, process and socket sit in QPointers and are deleted through the event loop, so the state
 * follows from which of them still exist, together with m_enabled. A process that ends or fails to
 * start goes through releaseProcess(), which reports processFinished only once the process object
 * is gone.
 */
#include "platform/yealink/HelperProgramBridge.h"

#include "adapter.pb.h"
#include "util/Rng.h"
#include "util/net/HelperConnection.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>

#include <array>
#include <random>

Q_LOGGING_CATEGORY(lcWebSocketAdapter, "util.WebSocketAdapter")
Q_LOGGING_CATEGORY(lcAdapterRawLog, "adapter.rawLog")

namespace platform::yealink {

namespace {

// The path of the helper's address; the token goes through the helper's environment.
const QString kPath = QStringLiteral("/helper");

// 256 bits from the operating system's random source, URL-safe.
QString newToken()
{
    std::array<quint32, 8> words {};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), qsizetype(sizeof(words)));
    // The 32 random bytes become 43 characters without the trailing padding, all plain ASCII, so
    // the token can travel unchanged in an environment variable and a handshake header.
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

// The default generator returns an empty message, which sendShutdownMessage() does not send. As
// the setter ignores an empty function, the generator can be called without a check.
HelperProgramBridge::HelperProgramBridge(QObject* parent, int port)
    : QObject(parent)
    , m_port(port)
    , m_generateShutdownMessage([] { return QByteArray(); })
{
    m_pongTimeoutTimer.setSingleShot(true);
    m_pongTimeoutTimer.setInterval(10000);
    connect(&m_pongTimeoutTimer, &QTimer::timeout, this, &HelperProgramBridge::onPingTimeout);
    // Single shot because scheduleKeepalive() draws a new interval for each round.
    m_keepaliveTimer.setSingleShot(true);
    connect(&m_keepaliveTimer, &QTimer::timeout, this, &HelperProgramBridge::onKeepaliveTimeout);
}

// The QObject base destructor deletes the children after this class's own members are destroyed,
// so a slot run by one of their last signals would touch dead members.
HelperProgramBridge::~HelperProgramBridge()
{
    // The children go with the bridge; their last signals reach nobody.
    for (QObject* child : { static_cast<QObject*>(m_server.data()), static_cast<QObject*>(m_socket.data()),
             static_cast<QObject*>(m_process.data()) }) {
        if (child)
            child->disconnect(this);
    }
}

void HelperProgramBridge::setProgramName(const QString& program, const QString& shortName)
{
    m_programName = program;
    m_shortName = shortName;
}

void HelperProgramBridge::setShutdownMessageGenerator(std::function<QByteArray()> generator)
{
    if (generator)
        m_generateShutdownMessage = std::move(generator);
}

void HelperProgramBridge::setLogSink(LogSink sink)
{
    m_logSink = std::move(sink);
}

void HelperProgramBridge::setHandshakeTimeout(int ms)
{
    m_handshakeTimeoutMs = ms;
}

void HelperProgramBridge::setTimings(
    int pongTimeoutMs, int shutdownTimeoutMs, int keepaliveMinMs, int keepaliveMaxMs)
{
    m_pongTimeoutTimer.setInterval(pongTimeoutMs);
    m_shutdownTimeoutMs = shutdownTimeoutMs;
    m_keepaliveMinMs = keepaliveMinMs;
    m_keepaliveMaxMs = keepaliveMaxMs;
}

// With the server and process there but no connection yet, an enabled bridge is Starting. After
// stop(), it stays Stopping until the last of the three objects has been destroyed.
HelperProgramBridge::WebSocketAdapterState HelperProgramBridge::state() const
{
    const bool all = m_server && m_process && m_socket;
    const bool any = m_server || m_process || m_socket;
    if (m_enabled)
        return all ? Started : Starting;
    return any ? Stopping : Stopped;
}

QString HelperProgramBridge::serverUrl() const
{
    if (!m_server || !m_server->isListening())
        return QString();
    // The port is read from the server, not from m_port: when m_port is 0 the system picks a free
    // port, and the helper must get that one.
    return QStringLiteral("ws://%1:%2%3")
        .arg(m_server->serverAddress().toString())
        .arg(m_server->serverPort())
        .arg(kPath);
}

void HelperProgramBridge::setDebug(bool debug)
{
    // Without this check, setting the same mode again would send the shutdown message to a running
    // helper.
    if (debug == m_debug)
        return;
    m_debug = debug;
    onDebugModeChanged();
}

void HelperProgramBridge::start()
{
    // m_process stays set until the process object is destroyed, not merely until the program
    // exits. A start() made from a processFinished handler comes after that and passes this check.
    if (m_process) {
        qCDebug(lcWebSocketAdapter).noquote() << m_programName << "process already running";
        return;
    }
    m_enabled = true;
    ++m_generation;
    qCDebug(lcWebSocketAdapter).noquote() << m_programName << "initialize websocket server";
    // The end of a helper leaves the server in place, so a new start() finds the previous one here
    // and replaces it, along with its token.
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
    }
    m_server = new QWebSocketServer(m_programName, QWebSocketServer::NonSecureMode, this);
    m_server->setHandshakeTimeout(m_handshakeTimeoutMs);
    qCDebug(lcWebSocketAdapter).noquote() << m_programName << "start listening on websocket";
    if (!m_server->listen(QHostAddress::LocalHost, quint16(m_port))) {
        qCWarning(lcWebSocketAdapter).noquote()
            << m_programName << "could not listen:" << m_server->errorString();
        return;
    }
    // Must be set before startAdapterProcess(), which copies it into the helper's environment;
    // onNewConnection() compares handshakes with the same value.
    m_token = newToken();
    qCInfo(lcWebSocketAdapter).noquote()
        << m_programName << "started websocket on:" << m_server->serverUrl().toString();
    QWebSocketServer* server = m_server;
    connect(server, &QWebSocketServer::closed, this,
        [this] { qCInfo(lcWebSocketAdapter).noquote() << m_programName << "websocket server closed!"; });
    connect(server, &QObject::destroyed, this, &HelperProgramBridge::adapterStateChanged);
    connect(server, &QWebSocketServer::newConnection, this, &HelperProgramBridge::onNewConnection);
    startAdapterProcess();
}

void HelperProgramBridge::startAdapterProcess()
{
    const QStringList arguments { m_debug ? QStringLiteral("4") : QStringLiteral("2"),
        QStringLiteral("stdout"), serverUrl() };
    auto* process = new QProcess(this);
    // Set before the process starts, because the error and output handlers reach the process
    // through this pointer.
    m_process = process;
    // The token in the helper's environment, which other users cannot read (its command line
    // they can).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(util::HelperConnection::tokenVariable), m_token);
    process->setProcessEnvironment(environment);
    process->setReadChannel(QProcess::StandardOutput);
    // What the helper writes before its logger runs (a wrong command line) reaches our standard error.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QObject::destroyed, this, &HelperProgramBridge::adapterStateChanged);
    connect(process, &QProcess::started, this, [this] {
        qCDebug(lcWebSocketAdapter).noquote() << m_programName << "process started";
        Q_EMIT adapterStateChanged();
    });
    connect(process, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
        qCDebug(lcWebSocketAdapter).noquote() << m_programName << "process state changed to:" << state;
    });
    connect(process, &QProcess::errorOccurred, this, &HelperProgramBridge::onProcessErrorOccurred);
    connect(process, &QProcess::finished, this, &HelperProgramBridge::onProcessFinished);
    connect(process, &QProcess::readyReadStandardOutput, this, &HelperProgramBridge::onProcessStandardOutput);
    qCDebug(lcWebSocketAdapter).noquote() << m_programName << "starting with arguments: " << arguments;
    // Comes after all the connections, since a failure to start can be reported during this very
    // call.
    process->start(m_programName, arguments, QIODevice::ReadWrite);
}

// Errors other than FailedToStart raise processError and release nothing here: a crashed process,
// for instance, still emits finished, and onProcessFinished() does the release.
void HelperProgramBridge::onProcessErrorOccurred(QProcess::ProcessError error)
{
    qCDebug(lcWebSocketAdapter).noquote()
        << m_programName << "process error occured:" << error
        << "Message: " << (m_process ? m_process->errorString() : QString());
    Q_EMIT processError();
    // A helper that never ran reports no finish: it ends here, so that the owner can decide.
    if (error == QProcess::FailedToStart) {
        qCWarning(lcWebSocketAdapter).noquote() << m_programName << "could not be started";
        releaseProcess(FailedToStartExitCode);
    }
}

void HelperProgramBridge::onProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    qCDebug(lcWebSocketAdapter).noquote()
        << m_programName << "process finished with exit code:" << exitCode << status;
    // Reads the complete lines still buffered before releaseProcess() cuts the output signal; the
    // helper's last log records would otherwise be lost.
    onProcessStandardOutput();
    releaseProcess(exitCode);
}

void HelperProgramBridge::releaseProcess(int exitCode)
{
    QProcess* process = m_process;
    if (!process)
        return;
    // Has to come before the connect below, which it would otherwise undo. It also removes the
    // earlier link from destroyed to adapterStateChanged, so that signal is raised once for this
    // process.
    process->disconnect(this);
    // QPointers are emptied before destroyed is emitted, so handlers of both signals see a state()
    // without the process and may call start().
    connect(process, &QObject::destroyed, this, [this, exitCode] {
        Q_EMIT adapterStateChanged();
        Q_EMIT processFinished(exitCode);
    });
    process->deleteLater();
}

void HelperProgramBridge::onProcessStandardOutput()
{
    QProcess* process = m_process;
    if (!process)
        return;
    const QString pid = QString::number(process->processId());
    // A line that has arrived only in part stays in the process's buffer until its end comes with
    // a later read.
    while (process->canReadLine()) {
        const QByteArray line = process->readLine();
        const auto decoded
            = QByteArray::fromBase64Encoding(line.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        qv::proto::adapter::LogMessage record;
        // A blank line decodes without error to zero bytes, which can parse as a record with no
        // fields set; the isEmpty() test sends it to the debug log instead.
        if (m_logSink && decoded && !decoded.decoded.isEmpty()
            && record.ParseFromArray(decoded.decoded.constData(), int(decoded.decoded.size()))) {
            m_logSink(m_shortName, pid, record);
        } else {
            qCDebug(lcAdapterRawLog).noquote() << QString::fromUtf8(line.trimmed());
        }
    }
}

void HelperProgramBridge::onNewConnection()
{
    if (!m_server) {
        qCDebug(lcWebSocketAdapter).noquote()
            << m_programName << "newConnection available but server is already stopped, ignoring";
        return;
    }
    const QByteArray expected = util::HelperConnection::tokenScheme + m_token.toLatin1();
    while (m_server->hasPendingConnections()) {
        QWebSocket* pending = m_server->nextPendingConnection();
        if (!pending)
            return;
        // Before its first frame is read: the helpers' messages are small.
        pending->setMaxAllowedIncomingFrameSize(util::HelperConnection::maxMessageSize);
        pending->setMaxAllowedIncomingMessageSize(util::HelperConnection::maxMessageSize);
        if (pending->requestUrl().path() != kPath
            || pending->request().rawHeader(util::HelperConnection::tokenHeader) != expected) {
            // Only the helper that this bridge started knows the token.
            qCWarning(lcWebSocketAdapter).noquote()
                << m_programName << "refused a connection without the helper's token";
            pending->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Refused"));
            releaseRefused(pending);
            continue;
        }
        // A surplus connection with the right token gets the shutdown message instead of a close
        // frame, and m_socket keeps the first connection.
        if (m_socket) {
            qCCritical(lcWebSocketAdapter).noquote() << "reject new connection to " + m_programName
                    + " websocket as there is already an existing connection";
            sendShutdownMessage(pending);
            releaseRefused(pending);
            continue;
        }
        m_socket = pending;
        // The server owns the sockets it hands out. Without a new parent, deleting the server
        // would delete the live connection with it.
        pending->setParent(this);
        Q_EMIT adapterStateChanged();
        scheduleKeepalive();
        connect(pending, &QWebSocket::pong, this, &HelperProgramBridge::onPong);
        connect(
            pending, &QWebSocket::binaryMessageReceived, this, &HelperProgramBridge::binaryMessageReceived);
        connect(pending, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
            qCDebug(lcWebSocketAdapter).noquote() << m_programName << "websocket state changed to:" << state;
        });
        connect(pending, &QWebSocket::aboutToClose, this,
            [this] { qCDebug(lcWebSocketAdapter).noquote() << m_programName << "websocket aboutToClose"; });
        // The socket is captured because m_socket empties only at the deferred deletion. Until
        // then a further connection counts as surplus.
        connect(pending, &QWebSocket::disconnected, this, [this, pending] {
            qCDebug(lcWebSocketAdapter).noquote() << m_programName << "websocket disconnected";
            Q_EMIT disconnected();
            pending->deleteLater();
        });
        connect(pending, &QObject::destroyed, this, &HelperProgramBridge::adapterStateChanged);
        // Raised last, when m_socket and the message connections are in place, so a receiver can
        // send from its handler.
        Q_EMIT connected();
    }
}

void HelperProgramBridge::releaseRefused(QWebSocket* socket)
{
    // What was sent to it leaves before it goes: at its disconnection, or a second later.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    // The socket is the timer's context, so nothing happens if the disconnection has already
    // deleted it.
    QTimer::singleShot(1000, socket, &QObject::deleteLater);
}

void HelperProgramBridge::sendShutdownMessage(QWebSocket* socket)
{
    const QByteArray message = m_generateShutdownMessage();
    if (socket && !message.isEmpty())
        socket->sendBinaryMessage(message);
}

void HelperProgramBridge::scheduleKeepalive()
{
    m_keepaliveTimer.stop();
    // Both bounds are included, and the lower must not exceed the upper. With the defaults, the
    // next ping comes 40 to 50 s from now.
    std::uniform_int_distribution<int> interval(m_keepaliveMinMs, m_keepaliveMaxMs);
    const int ms = interval(util::rng::random_number_generator());
    qCDebug(lcWebSocketAdapter).noquote()
        << m_programName << " schedule next websocket ping (keepalive) in " << ms << "ms";
    m_keepaliveTimer.start(ms);
}

void HelperProgramBridge::onKeepaliveTimeout()
{
    // Returning without a new schedule ends the chain after stop(); the next accepted connection
    // begins it again. While enabled, the chain goes on even without a socket, when ping() sends
    // nothing.
    if (!m_enabled)
        return;
    ping();
    scheduleKeepalive();
}

void HelperProgramBridge::ping()
{
    // A non-empty payload marks a ping still waiting for its pong. A second ping would overwrite
    // it, and the first pong would then no longer match.
    if (!m_pingPayload.isEmpty()) {
        qCDebug(lcWebSocketAdapter).noquote() << m_programName << "a ping is already sent";
        return;
    }
    if (!m_socket)
        return;
    // A fresh UUID ties the pong to this ping. Its 38 characters fit the 125 bytes that a
    // WebSocket control frame may carry.
    m_pingPayload = QUuid::createUuid().toByteArray();
    qCDebug(lcWebSocketAdapter).noquote() << m_programName << "send ping with payload" << m_pingPayload;
    m_socket->ping(m_pingPayload);
    m_pongTimeoutTimer.start();
}

void HelperProgramBridge::onPong(quint64 elapsedTime, const QByteArray& payload)
{
    qCDebug(lcWebSocketAdapter).noquote()
        << "received pong after " << elapsedTime << "ms, payload: " << payload;
    // A peer may send pongs unasked, so only the payload of the pending ping stops the timer. With
    // no ping pending, an empty pong also matches, and both calls then change nothing.
    if (payload == m_pingPayload) {
        m_pongTimeoutTimer.stop();
        m_pingPayload.clear();
    } else {
        qCDebug(lcWebSocketAdapter).noquote() << "received unsolicited pong";
    }
}

// With the default timings, a helper that falls silent just after a pong is killed about 60 s
// later at most: up to 50 s until the next ping, then 10 s of waiting. A connection lost while its
// ping is pending ends here too, as the disconnection does not stop this timer.
void HelperProgramBridge::onPingTimeout()
{
    if (!m_enabled)
        return;
    qCWarning(lcWebSocketAdapter).noquote() << m_programName << "ping timeout";
    m_pingPayload.clear();
    if (m_process) {
        qCWarning(lcWebSocketAdapter).noquote() << m_programName << "restart bridge process";
        // The kill makes the process emit finished, so the owner hears of it through
        // processFinished, as after an ordinary exit.
        m_process->kill();
    }
}

void HelperProgramBridge::stop()
{
    // Cleared first, so that state() reads Stopping or Stopped in the handlers of the signals that
    // follow. The keep-alive timer is left to run out, and onKeepaliveTimeout() then does nothing.
    m_enabled = false;
    m_pongTimeoutTimer.stop();
    m_pingPayload.clear();
    if (m_socket) {
        qCDebug(lcWebSocketAdapter).noquote() << m_programName << "closing websocket connection";
        // Must precede close(), after which no more data can be sent on the connection.
        sendShutdownMessage(m_socket);
        m_socket->close(QWebSocketProtocol::CloseCodeNormal);
        m_socket->deleteLater();
    }
    if (m_server) {
        qCDebug(lcWebSocketAdapter).noquote() << m_programName << "closing websocket server";
        m_server->close();
        m_server->deleteLater();
    }
    Q_EMIT adapterStateChanged();
    // After start() makes the count 1 and stop() makes it 2, a new start() makes it 3, and the
    // wait holding 2 does nothing when it fires. A repeated stop() likewise replaces the earlier
    // wait with a full new one.
    const quint64 generation = ++m_generation;
    QTimer::singleShot(m_shutdownTimeoutMs, this, [this, generation] {
        if (generation == m_generation)
            onShutdownTimeout();
    });
}

void HelperProgramBridge::onShutdownTimeout()
{
    // The usual way out is a helper that has ended by itself by now; only one still running after
    // the wait is killed.
    if (m_enabled || !m_process || m_process->state() != QProcess::Running)
        return;
    qCCritical(lcWebSocketAdapter).noquote()
        << m_programName
        << "process still running after its shutdown timeout elapsed, will kill the process now";
    m_process->kill();
}

void HelperProgramBridge::sendBinaryMessage(const QByteArray& message)
{
    // A message given while no connection is open is dropped, not queued.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->sendBinaryMessage(message);
}

void HelperProgramBridge::onDebugModeChanged()
{
    if (!m_enabled)
        return;
    switch (state()) {
    case Started:
        // The log level is a start argument, so a running helper cannot take the new one. It is
        // only asked to shut down: m_enabled and the server stay, and the next
        // startAdapterProcess() reads m_debug.
        sendShutdownMessage(m_socket);
        break;
    case Starting:
        // One waiter is enough however often the mode flips during the start, since m_debug
        // already holds the latest value.
        if (!m_retryDebugModeChange) {
            m_retryDebugModeChange = true;
            auto* context = new QObject(this);
            connect(this, &HelperProgramBridge::adapterStateChanged, context, [this, context] {
                context->deleteLater();
                // The context's deletion is deferred, so without this disconnect another state
                // change before it would run the lambda again.
                QObject::disconnect(this, nullptr, context, nullptr);
                // Cleared before the retry, which may find the state still Starting and must be
                // able to wait for the next change.
                m_retryDebugModeChange = false;
                onDebugModeChanged();
            });
        }
        break;
    default:
        break;
    }
}

} // namespace platform::yealink
