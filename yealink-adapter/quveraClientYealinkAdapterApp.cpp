#include "quveraClientYealinkAdapterApp.h"

#include "Logger.h"
#include "YealinkSdkFactory.h"
#include "YealinkWorker.h"
#include "util/log/Redaction.h"
#include "util/net/HelperConnection.h"
#include "yealink.pb.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <cstdio>

Q_LOGGING_CATEGORY(lcAdapter, "QuveraClientYealinkAdapter")

using qv::proto::yealink::ClientToYealink;
using qv::proto::yealink::YealinkToClient;

namespace {

// The client's address for the log: its host and port.
QString loggedLocation(const QString& location)
{
    const QUrl url(location, QUrl::TolerantMode);
    return url.isValid() && !url.host().isEmpty()
        ? url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString()
        : location;
}

} // namespace

struct quveraClientYealinkAdapterApp::Private
{
    QPointer<YealinkWorker> worker;
    QPointer<QWebSocket> socket;
    QPointer<Logger> logger;
    QPointer<QThread> thread;
    quint32 logLevel = 0;
    QString logFilePath;
    QString wsLocation;
    // The client's token for this helper, from the environment.
    QByteArray token;
    QTimer handshakeTimer;
    bool debug = false;
    bool exitRequested = false;
    int exitCode = 0;
};

quveraClientYealinkAdapterApp::quveraClientYealinkAdapterApp(int& argc, char** argv)
    : QCoreApplication(argc, argv)
    , d(std::make_unique<Private>())
{
    parseArgs(argc, argv);
    // Read once, and not handed on to anything this program starts.
    d->token = qgetenv(util::HelperConnection::tokenVariable);
    qunsetenv(util::HelperConnection::tokenVariable);

    d->logger = new Logger(d->logFilePath, d->debug);
    d->logger->setParent(this);
    qCInfo(lcAdapter) << "Starting quveraClientYealinkAdapter";

    d->socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
    QWebSocket* socket = d->socket;
    // The client's messages are small: a larger frame or message ends the connection.
    socket->setMaxAllowedIncomingFrameSize(util::HelperConnection::maxMessageSize);
    socket->setMaxAllowedIncomingMessageSize(util::HelperConnection::maxMessageSize);
    connect(
        socket, &QWebSocket::binaryMessageReceived, this, &quveraClientYealinkAdapterApp::onBinaryMessage);
    connect(
        socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), socket,
        [this] { onSocketError(); }, Qt::DirectConnection);
    qCDebug(lcAdapter) << "try to connect to:" << loggedLocation(d->wsLocation);
    QNetworkRequest request(QUrl(d->wsLocation, QUrl::TolerantMode));
    if (!d->token.isEmpty())
        request.setRawHeader(
            util::HelperConnection::tokenHeader, util::HelperConnection::tokenScheme + d->token);
    // A handshake that does not complete ends the program as a failed connection does.
    d->handshakeTimer.setSingleShot(true);
    d->handshakeTimer.setInterval(util::HelperConnection::handshakeTimeoutMs);
    connect(&d->handshakeTimer, &QTimer::timeout, this, [this] {
        qCCritical(lcAdapter) << "The WebSocket handshake did not complete within"
                              << util::HelperConnection::handshakeTimeoutMs << "ms";
        requestExit(socketErrorExitCode);
        if (d->socket)
            d->socket->abort();
    });
    connect(socket, &QWebSocket::connected, &d->handshakeTimer, &QTimer::stop);
    d->handshakeTimer.start();
    socket->open(request);

    d->thread = new QThread(this);
    d->worker = new YealinkWorker(yealink::createYealinkSdk());
    d->worker->moveToThread(d->thread);

    YealinkWorker* worker = d->worker;
    connect(d->thread, &QThread::started, worker, &YealinkWorker::init);
    // The worker goes on its own thread as that thread ends.
    connect(d->thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &YealinkWorker::deviceAttached, this, &quveraClientYealinkAdapterApp::onDeviceAttached,
        Qt::QueuedConnection);
    connect(worker, &YealinkWorker::deviceDetached, this, &quveraClientYealinkAdapterApp::onDeviceDetached,
        Qt::QueuedConnection);
    connect(worker, &YealinkWorker::offHookPressed, this, &quveraClientYealinkAdapterApp::onOffHookPressed,
        Qt::QueuedConnection);
    connect(worker, &YealinkWorker::mutePressed, this, &quveraClientYealinkAdapterApp::onMutePressed,
        Qt::QueuedConnection);
    connect(worker, &YealinkWorker::flashPressed, this, &quveraClientYealinkAdapterApp::onFlashPressed,
        Qt::QueuedConnection);
    connect(worker, &YealinkWorker::rejectPressed, this, &quveraClientYealinkAdapterApp::onRejectPressed,
        Qt::QueuedConnection);
    connect(worker, &YealinkWorker::dial, this, &quveraClientYealinkAdapterApp::onDial, Qt::QueuedConnection);
    connect(
        worker, &YealinkWorker::initFailed, this, [this] { requestExit(initFailedExitCode); },
        Qt::QueuedConnection);
    connect(this, &quveraClientYealinkAdapterApp::setMediaAudioStatus, worker,
        &YealinkWorker::onSetMediaAudioStatus, Qt::QueuedConnection);
    connect(this, &quveraClientYealinkAdapterApp::setState, worker, &YealinkWorker::onSetState,
        Qt::QueuedConnection);
    connect(this, &quveraClientYealinkAdapterApp::setCurrentTalkContact, worker,
        &YealinkWorker::onSetCurrentTalkContact, Qt::QueuedConnection);
    connect(socket, &QWebSocket::connected, this, &quveraClientYealinkAdapterApp::onConnected,
        Qt::QueuedConnection);
    connect(socket, &QWebSocket::disconnected, this, &quveraClientYealinkAdapterApp::onDisconnected,
        Qt::QueuedConnection);
    connect(this, &QCoreApplication::aboutToQuit, this, &quveraClientYealinkAdapterApp::shutdownWorker);
}

quveraClientYealinkAdapterApp::~quveraClientYealinkAdapterApp()
{
    shutdownWorker();
    // The logger goes last: the socket and the thread may still log as they go.
    if (d->socket)
        delete d->socket.data();
    d.reset();
}

void quveraClientYealinkAdapterApp::parseArgs(int& argc, char** argv)
{
    if (argc != 4) {
        printHelp();
        qFatal("ERROR: Not all required startup parameters given!");
    }
    bool ok = false;
    const quint32 level = QString::fromUtf8(argv[1]).toUInt(&ok, 10);
    d->logLevel = ok ? level : 0;
    d->debug = d->logLevel >= 4;
    const QString target = QString::fromUtf8(argv[2]);
    d->logFilePath = target == QLatin1String("stdout") ? QString() : target;
    d->wsLocation = QString::fromUtf8(argv[3]);
}

void quveraClientYealinkAdapterApp::printHelp() const
{
    static const char* const help
        = "quveraClient Yealink Adapter - helper process for Yealink headset integration\n"
          "\n"
          "How to start:\n"
          "  quveraClientYealinkAdapter <LogLevel> <LogFilePath> <WsLocation>\n"
          "\n"
          "LogLevel 0-4\n"
          "  LogLevel 0: only fatal errors\n"
          "  LogLevel 1: level 0 + Critical errors\n"
          "  LogLevel 2: level 1 + Info logs\n"
          "  LogLevel 3: level 2 + Warning logs\n"
          "  LogLevel 4: level 3 + Debug logs (all)\n"
          "\n"
          "LogFilePath routes the logs into given path\n"
          "  LogFilePath: absolute path to the log file, e.g.  "
          "/home/<user>/client-userdirs/<userdir>/yealinkAdapter.log\n"
          "  the default for LogFilePath is 'stdout' which logs to the console/terminal\n"
          "\n"
          "WsLocation sets the IP/Address, Port and path of the WebSocket: 'ws://<HOST>:<PORT>/<PATH>'\n"
          "  WsLocation: e.g. 'ws://127.0.0.1:54345/helper'\n"
          "  the connection's token comes from the environment variable QV_HELPER_TOKEN\n"
          "\n";
    std::fputs(help, stdout);
    std::fflush(stdout);
}

void quveraClientYealinkAdapterApp::onBinaryMessage(const QByteArray& bytes)
{
    ClientToYealink message;
    if (!message.ParseFromArray(bytes.constData(), int(bytes.size()))) {
        qCCritical(lcAdapter) << "Could not parse protobuf bytes into yealink:Message!";
        return;
    }
    processMessage(message);
}

void quveraClientYealinkAdapterApp::processMessage(const ClientToYealink& message)
{
    const quint16 id = quint16(message.deviceid() & 0xFFFF);
    switch (message.message_case()) {
    case ClientToYealink::kSetState: {
        const auto& state = message.set_state();
        Q_EMIT setState(id, state.bring(), state.boffhook(), state.bmute(), state.bhold());
        break;
    }
    case ClientToYealink::kSetCurrentTalkContact: {
        const QString name = QString::fromStdString(message.set_current_talk_contact().name());
        const QString number = QString::fromStdString(message.set_current_talk_contact().number());
        qCDebug(lcAdapter) << "CurrentTalkContact name" << service::maskNameForLog(name) << "number"
                           << service::maskNumberForLog(number);
        Q_EMIT setCurrentTalkContact(id, name, number);
        break;
    }
    case ClientToYealink::kSetMediaAudioStatus:
        Q_EMIT setMediaAudioStatus(id, message.set_media_audio_status().bvalue());
        break;
    case ClientToYealink::kBye:
        if (d->socket)
            d->socket->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("Normal closure"));
        break;
    default:
        qCWarning(lcAdapter) << "Unknown command for yealink adapter:"
                             << QString::fromStdString(message.DebugString());
        break;
    }
}

void quveraClientYealinkAdapterApp::sendMessage(const YealinkToClient& message)
{
    if (!d->socket || d->socket->state() != QAbstractSocket::ConnectedState) {
        qCCritical(lcAdapter) << "error in connection:" << (d->socket ? d->socket->errorString() : QString());
        return;
    }
    const std::string bytes = message.SerializeAsString();
    d->socket->sendBinaryMessage(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

void quveraClientYealinkAdapterApp::onSocketError()
{
    QWebSocket* socket = d->socket;
    const auto error = socket ? socket->error() : QAbstractSocket::UnknownSocketError;
    qCCritical(lcAdapter) << "Error on the WebSocket connection occured, SocketError:"
                          << QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error)
                          << ", WebSocket errorString:" << (socket ? socket->errorString() : QString());
    requestExit(socketErrorExitCode);
}

void quveraClientYealinkAdapterApp::onConnected()
{
    qCDebug(lcAdapter) << "Thread started" << loggedLocation(d->wsLocation);
    if (d->thread)
        d->thread->start(QThread::InheritPriority);
}

void quveraClientYealinkAdapterApp::onDisconnected()
{
    qCDebug(lcAdapter) << "websocket disconnected:" << loggedLocation(d->wsLocation);
    // Closed by this end for a frame or message past the limit: a failed connection.
    const bool tooLarge = d->socket && d->socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData;
    if (tooLarge) {
        qCCritical(lcAdapter) << "closed the connection: the client sent more than"
                              << util::HelperConnection::maxMessageSize << "bytes in one frame or message";
    }
    shutdownWorker();
    requestExit(tooLarge ? socketErrorExitCode : 0);
}

void quveraClientYealinkAdapterApp::shutdownWorker()
{
    if (d->thread && d->thread->isRunning()) {
        // The worker is deleted on its thread as the thread ends (it uninitialises the SDK).
        d->thread->quit();
        d->thread->wait();
    }
    if (d->worker) {
        // Its thread never ran (or has ended): nothing else uses it now.
        d->worker->UnInitializeYealinkApi();
        delete d->worker.data();
    }
    delete d->thread.data();
}

void quveraClientYealinkAdapterApp::requestExit(int code)
{
    if (d->exitRequested)
        return;
    d->exitRequested = true;
    d->exitCode = code;
    // exit() does nothing before the loop runs: the queued call ends it once it does.
    exit(code);
    QMetaObject::invokeMethod(
        this, [this] { exit(d->exitCode); }, Qt::QueuedConnection);
}

namespace {

template<typename Member>
YealinkToClient messageFor(quint16 deviceID, Member member)
{
    YealinkToClient message;
    message.set_deviceid(deviceID);
    member(message);
    return message;
}

} // namespace

void quveraClientYealinkAdapterApp::onDeviceAttached(quint16 deviceID, const QString& deviceName)
{
    sendMessage(messageFor(deviceID,
        [&](YealinkToClient& m) { m.mutable_device_attached()->set_devicename(deviceName.toStdString()); }));
}

void quveraClientYealinkAdapterApp::onDeviceDetached(quint16 deviceID)
{
    sendMessage(messageFor(deviceID, [](YealinkToClient& m) { m.mutable_device_detached(); }));
}

void quveraClientYealinkAdapterApp::onOffHookPressed(quint16 deviceID, bool buttonInData)
{
    sendMessage(messageFor(deviceID,
        [=](YealinkToClient& m) { m.mutable_off_hook_button_pressed()->set_buttonindata(buttonInData); }));
}

void quveraClientYealinkAdapterApp::onMutePressed(quint16 deviceID, bool buttonInData)
{
    sendMessage(messageFor(deviceID,
        [=](YealinkToClient& m) { m.mutable_mute_button_pressed()->set_buttonindata(buttonInData); }));
}

void quveraClientYealinkAdapterApp::onFlashPressed(quint16 deviceID, bool buttonInData)
{
    sendMessage(messageFor(deviceID,
        [=](YealinkToClient& m) { m.mutable_flash_button_pressed()->set_buttonindata(buttonInData); }));
}

void quveraClientYealinkAdapterApp::onRejectPressed(quint16 deviceID, bool buttonInData)
{
    sendMessage(messageFor(deviceID,
        [=](YealinkToClient& m) { m.mutable_reject_button_pressed()->set_buttonindata(buttonInData); }));
}

void quveraClientYealinkAdapterApp::onDial(quint16 deviceID, const QString& number)
{
    sendMessage(messageFor(
        deviceID, [&](YealinkToClient& m) { m.mutable_dial()->set_number(number.toStdString()); }));
}
