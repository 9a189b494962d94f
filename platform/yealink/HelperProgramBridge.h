#pragma once

#include "util/net/HelperConnection.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <functional>

class QWebSocket;
class QWebSocketServer;

namespace qv::proto::adapter {
class LogMessage;
}

namespace platform::yealink {

// Runs a helper program as a child process and talks to it over a WebSocket that the bridge
// serves on 127.0.0.1: the helper gets its log level ("4" in debug mode, else "2"), its log target
// ("stdout") and the server's address as its arguments, and a random token for each server in its
// environment (util::HelperConnection), which it must send in its handshake, so that only the
// helper that the bridge started can connect. Frames and messages past the helpers' largest size
// end a connection, and a handshake that does not complete within 10 s is dropped. The helper's
// standard output (base64 log records) goes to the log sink that its owner sets (the client's
// log), each line that is no record to the debug log. The bridge pings the
// connection, kills a helper that stops answering, and shuts the helper down with its owner's last
// message; it never restarts a helper itself, it reports that the helper ended (processFinished)
// and leaves the decision to its owner. The state is derived from the server, the process and the
// connection that exist. Main thread only.
class HelperProgramBridge : public QObject
{
    Q_OBJECT

public:
    enum WebSocketAdapterState {
        Stopped = 0,
        Starting = 1,
        Started = 2,
        Stopping = 3,
    };
    Q_ENUM(WebSocketAdapterState)

    // The exit code reported when the helper could not be started at all.
    static constexpr int FailedToStartExitCode = -1;

    HelperProgramBridge(QObject* parent, int port);
    ~HelperProgramBridge() override;

    void setProgramName(const QString& program, const QString& shortName);
    QString programName() const { return m_programName; }
    // The last message sent to a helper before its connection closes; an empty function is ignored.
    void setShutdownMessageGenerator(std::function<QByteArray()> generator);
    // Where the helper's log records go: the helper's short name, its process id, the record. Without
    // a sink they go to the debug log as they came.
    using LogSink
        = std::function<void(const QString&, const QString&, const qv::proto::adapter::LogMessage&)>;
    void setLogSink(LogSink sink);
    void setDebug(bool debug);
    bool debug() const { return m_debug; }
    bool enabled() const { return m_enabled; }
    WebSocketAdapterState state() const;
    // The server's address as the helper gets it (empty while no server listens).
    QString serverUrl() const;
    // The helper's process id, 0 while none runs.
    qint64 processId() const { return m_process ? m_process->processId() : 0; }

    void start();
    void stop();
    void ping();
    void sendBinaryMessage(const QByteArray& message);

    // Test timings: the pong wait (10000 ms), the shutdown wait (5000 ms) and the keep-alive
    // interval's bounds (40000 to 50000 ms).
    void setTimings(int pongTimeoutMs, int shutdownTimeoutMs, int keepaliveMinMs, int keepaliveMaxMs);
    // For the servers started from now on (10000 ms).
    void setHandshakeTimeout(int ms);

public Q_SLOTS:
    void onDebugModeChanged();

Q_SIGNALS:
    void binaryMessageReceived(const QByteArray& bytes);
    void adapterStateChanged();
    void processError();
    void processFinished(int exitCode);
    void connected();
    void disconnected();

private:
    void startAdapterProcess();
    void onNewConnection();
    void onProcessStandardOutput();
    void onProcessFinished(int exitCode, QProcess::ExitStatus status);
    void onProcessErrorOccurred(QProcess::ProcessError error);
    void releaseProcess(int exitCode);
    void scheduleKeepalive();
    void onKeepaliveTimeout();
    void onPong(quint64 elapsedTime, const QByteArray& payload);
    void onPingTimeout();
    void onShutdownTimeout();
    void sendShutdownMessage(QWebSocket* socket);
    void releaseRefused(QWebSocket* socket);

    QPointer<QWebSocketServer> m_server;
    QPointer<QProcess> m_process;
    QPointer<QWebSocket> m_socket;
    QTimer m_pongTimeoutTimer;
    QTimer m_keepaliveTimer;
    QByteArray m_pingPayload;
    bool m_enabled = false;
    bool m_debug = false;
    bool m_retryDebugModeChange = false;
    // Counts start() and stop(): a shutdown wait acts only for the stop() that began it.
    quint64 m_generation = 0;
    int m_port = 0;
    int m_shutdownTimeoutMs = 5000;
    int m_handshakeTimeoutMs = util::HelperConnection::handshakeTimeoutMs;
    int m_keepaliveMinMs = 40000;
    int m_keepaliveMaxMs = 50000;
    QString m_programName;
    QString m_shortName;
    // What the helper's handshake must carry: a new random token for each server.
    QString m_token;
    std::function<QByteArray()> m_generateShutdownMessage;
    LogSink m_logSink;
};

} // namespace platform::yealink
