#include "service/video/VidoraService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/roster/AvatarCache.h"
#include "data/roster/Contact.h"
#include "service/log/LoggingService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "service/toast/ToastService.h"
#include "service/video/ChannelAdapter.h"
#include "util/Emitter.h"
#include "util/log/Redaction.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QWebChannel>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

namespace service {

Q_LOGGING_CATEGORY(lcVidora, "service.VidoraService")

namespace {

const QString kStartFailedTag = QStringLiteral("vidoraStartFailed");
const QString kBackgroundKey = QStringLiteral("video~customBackground");

// The page's texts, looked up by key.
struct PageText
{
    const char* key;
    const char* text;
};

constexpr PageText kPageTexts[] = {
    { "call", QT_TRANSLATE_NOOP("vidoraTranslations", "Call") },
    { "quveraVideoConference", QT_TRANSLATE_NOOP("vidoraTranslations", "quvera Video Conference") },
    { "selectOne", QT_TRANSLATE_NOOP("vidoraTranslations", "Please select one") },
    { "cancel", QT_TRANSLATE_NOOP("vidoraTranslations", "Cancel") },
    { "no", QT_TRANSLATE_NOOP("vidoraTranslations", "No") },
    { "screen", QT_TRANSLATE_NOOP("vidoraTranslations", "Screen") },
    { "shareScreen", QT_TRANSLATE_NOOP("vidoraTranslations", "Share screen") },
    { "startCamera", QT_TRANSLATE_NOOP("vidoraTranslations", "Start camera") },
    { "window", QT_TRANSLATE_NOOP("vidoraTranslations", "Window") },
    { "yes", QT_TRANSLATE_NOOP("vidoraTranslations", "Yes") },
    { "phoneEarpiece", QT_TRANSLATE_NOOP("vidoraTranslations", "Phone") },
    { "phoneHandsfree", QT_TRANSLATE_NOOP("vidoraTranslations", "Speaker") },
    { "phoneBluetooth", QT_TRANSLATE_NOOP("vidoraTranslations", "Bluetooth") },
    { "chooseCamera", QT_TRANSLATE_NOOP("vidoraTranslations", "Choose camera") },
    { "replaceScreenshare",
        QT_TRANSLATE_NOOP("vidoraTranslations",
            "Someone else is sharing their screen. Do you really want to replace the screenshare?") },
    { "screensharePreview", QT_TRANSLATE_NOOP("vidoraTranslations", "Screenshare preview") },
    { "sharingInfo",
        QT_TRANSLATE_NOOP("vidoraTranslations",
            "Share your Screen or your Video image by clicking on one of the buttons below") },
    { "screenOrWindow",
        QT_TRANSLATE_NOOP("vidoraTranslations", "Do you want to share your screen or just a window") },
    { "cameraFailed", QT_TRANSLATE_NOOP("vidoraTranslations", "Getting the camera failed") },
    { "missingPermission",
        QT_TRANSLATE_NOOP(
            "vidoraTranslations", "Please grant permission to access your camera and microphone") },
    { "noCamOrMic", QT_TRANSLATE_NOOP("vidoraTranslations", "No camera or microphone found.") },
    { "camOrMicInUse",
        QT_TRANSLATE_NOOP(
            "vidoraTranslations", "The camera or microphone is already in use or unavailable.") },
    { "errorAccessMedia",
        QT_TRANSLATE_NOOP("vidoraTranslations", "An error occurred while accessing media devices.") },
    { "errorToastSummary", QT_TRANSLATE_NOOP("vidoraTranslations", "An error occurred") },
    { "screenShareFailed", QT_TRANSLATE_NOOP("vidoraTranslations", "Getting the screen or window failed") },
    { "backgroundFailed",
        QT_TRANSLATE_NOOP("vidoraTranslations",
            "The background could not be applied; the camera picture goes out without it") },
    { "bringClient", QT_TRANSLATE_NOOP("vidoraTranslations", "Bring client to front") },
    { "useEarpiece", QT_TRANSLATE_NOOP("vidoraTranslations", "Switch to earpiece") },
    { "useSpeaker", QT_TRANSLATE_NOOP("vidoraTranslations", "Switch to loudspeaker") },
    { "switchCamera", QT_TRANSLATE_NOOP("vidoraTranslations", "Switch between front and back camera") },
    { "closeWindowTooltip", QT_TRANSLATE_NOOP("vidoraTranslations", "Close window") },
    { "endCall", QT_TRANSLATE_NOOP("vidoraTranslations", "End the call") },
    { "hideCameraSelection", QT_TRANSLATE_NOOP("vidoraTranslations", "Hide camera selection") },
    { "mute", QT_TRANSLATE_NOOP("vidoraTranslations", "Mute yourself") },
    { "shareScreenTooltip", QT_TRANSLATE_NOOP("vidoraTranslations", "Share your screen") },
    { "showCameraSelection", QT_TRANSLATE_NOOP("vidoraTranslations", "Show camera selection") },
    { "startCameraTooltip", QT_TRANSLATE_NOOP("vidoraTranslations", "Start your camera") },
    { "stopCamera", QT_TRANSLATE_NOOP("vidoraTranslations", "Stop your camera") },
    { "stopSharingScreen", QT_TRANSLATE_NOOP("vidoraTranslations", "Stop sharing your screen") },
    { "unmute", QT_TRANSLATE_NOOP("vidoraTranslations", "Unmute yourself") },
};

quint16 portOption(const QString& text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok && value <= 65535 ? quint16(value) : quint16(0);
}

QString mimeTypeOf(const QString& path)
{
    if (path.endsWith(QLatin1String(".html")))
        return QStringLiteral("text/html; charset=utf-8");
    if (path.endsWith(QLatin1String(".wasm")))
        return QStringLiteral("application/wasm");
    if (path.endsWith(QLatin1String(".js")))
        return QStringLiteral("application/javascript");
    if (path.endsWith(QLatin1String(".css")))
        return QStringLiteral("text/css");
    return QString();
}

// A decoded request path that stays inside the page's folder: no dot-dot segment, no backslash,
// no NUL.
bool insideBundle(const QString& decodedPath)
{
    if (decodedPath.contains(QLatin1Char('\\')) || decodedPath.contains(QChar(0)))
        return false;
    const QStringList segments = decodedPath.split(QLatin1Char('/'));
    return !segments.contains(QStringLiteral(".."));
}

} // namespace

VidoraService::VidoraService(QObject* parent)
    : AbstractService(parent)
{ }

VidoraService::~VidoraService() = default;

void VidoraService::configure()
{
    AbstractService::configure();
    QCommandLineParser* parser = SettingsStore::cmdLineParser();
    if (!parser)
        return;
    const auto hidden = [parser](QCommandLineOption option) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser->addOption(option);
    };
    hidden(options::commandLineOption(options::vidoraUrl,
        QStringLiteral("The URL to the Vidora WebApplication for Video / Screensharing. Via Environment: Set "
                       "QV_VIDORA_URL to desired value.")));
    hidden(options::commandLineOption(options::vidoraExternal,
        QStringLiteral(
            "Should the client open the vidora url in an integrate webview or in an external browser "
            "window? Via Environment: Set QV_VIDORA_EXTERNAL to any value.")));
    hidden(options::commandLineOption(options::vidoraWsPort,
        QStringLiteral("The Port the Vidora WebSocket Server should listen on. Via Environment: Set "
                       "QV_VIDORA_WS_PORT to desired value.")));
    parser->addOption(options::commandLineOption(options::disableVideo,
        QStringLiteral("Turns video in calls off. Via Environment: Set QV_DISABLE_VIDEO to any value.")));
    hidden(options::commandLineOption(options::vidoraHttpPort,
        QStringLiteral("The Port the Vidora Http Server should listen on. Via Environment: Set "
                       "QV_VIDORA_HTTP_PORT to desired value.")));
}

void VidoraService::init()
{
    AbstractService::init();
    // Command line and environment only; a flag counts when its variable exists at all.
    QCommandLineParser* parser = SettingsStore::cmdLineParser();
    const QProcessEnvironment environment = SettingsStore::environment();
    const auto text = [&](const options::Option& option) {
        if (parser && parser->isSet(QString(option.name)))
            return parser->value(QString(option.name));
        return environment.value(QStringLiteral("QV_") + QString(option.envName));
    };
    m_url = text(options::vidoraUrl);
    m_customUrl = !m_url.isEmpty();
    m_external = (parser && parser->isSet(QString(options::vidoraExternal.name)))
        || environment.contains(QStringLiteral("QV_") + QString(options::vidoraExternal.envName));
    m_wsPortOption = portOption(text(options::vidoraWsPort));
    m_httpPortOption = portOption(text(options::vidoraHttpPort));

    data::Account* account = this->account();
    // Video needs the local page: none without it being allowed, none on a remote desktop.
    const bool videoDisabled = (parser && parser->isSet(QString(options::disableVideo.name)))
        || environment.contains(QStringLiteral("QV_") + QString(options::disableVideo.envName));
    data::Environment* env = account->environment();
    const auto updateVideoAvailable
        = [env, videoDisabled] { env->setVideoAvailable(!videoDisabled && !env->isRdpMode()); };
    connect(env, &data::Environment::isRdpModeChanged, this, updateVideoAvailable);
    updateVideoAvailable();
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        switch (this->account()->connectionState().value()) {
        case data::Account::ConnectionSyncing:
        case data::Account::ConnectionFastForward:
        case data::Account::ConnectionLoss:
            return;
        default:
            closeServers();
        }
    });
    data::call::PhonecallList* calls = account->calls();
    connect(calls, &data::call::PhonecallList::callsCountChanged, this, [this, calls] {
        if (calls->callsCount() == 0)
            closeServers();
    });
    connect(calls, &data::call::PhonecallList::mutedChanged, this, [this, calls] {
        ClientToVidora message;
        message.mutable_domutetrigger()->set_muted(calls->muted());
        send(message);
    });
    // The page's log lines join the client's log under the page's own name.
    connect(this, &VidoraService::log, this, [](const qv::proto::adapter::LogMessage& record) {
        log::LoggingService::logAdapter(
            QStringLiteral("vidora"), QString::number(QCoreApplication::applicationPid()), record);
    });
    if (m_external)
        startServers();
}

void VidoraService::stop()
{
    AbstractService::stop();
}

void VidoraService::publishObject(const QString& name, QObject* object)
{
    m_published.append(qMakePair(name, QPointer<QObject>(object)));
    if (m_webChannel)
        m_webChannel->registerObject(name, object);
}

void VidoraService::allowPageSignal(QObject* object, const char* signalSignature)
{
    m_pageSignals.append(qMakePair(QPointer<QObject>(object), QByteArray(signalSignature)));
    if (m_emitter)
        m_emitter->allow(object, object->metaObject()->indexOfSignal(signalSignature));
}

quint16 VidoraService::httpPort() const
{
    return m_tcpServer ? m_tcpServer->serverPort() : quint16(0);
}

quint16 VidoraService::wsPort() const
{
    return m_wsServer && m_wsServer->isListening() ? m_wsServer->serverPort() : quint16(0);
}

void VidoraService::setVidoraWsActive(bool active)
{
    if (m_wsActive == active)
        return;
    m_wsActive = active;
    Q_EMIT vidoraWsActiveChanged();
}

void VidoraService::onShowVidora()
{
    data::Account* account = this->account();
    if (account->environment()->isRdpMode()) {
        qCInfo(lcVidora) << "RDP Mode is active. Will not start vidora services";
        return;
    }
    const data::call::PhonecallPtr call = account->calls()->activeCall(QString());
    if (!call)
        return;
    if (!m_httpServer && !m_wsServer && !m_tcpServer)
        startServers();
    if (!m_wsServer || !m_wsServer->isListening() || !m_tcpServer || !m_tcpServer->isListening()) {
        // A page on port 0 could never load or connect: the toast has told the user.
        Q_EMIT startFailed(QStringLiteral("ws"));
        return;
    }

    ClientToVidora message;
    qv::proto::webrtcview::PhoneCallInfo* info = message.mutable_phonecallinfo();
    if (const QSharedPointer<data::Contact> participant = call->participant()) {
        info->set_name(participant->fullName().toStdString());
        QByteArray avatar = participant->avatar();
        if (avatar.isEmpty())
            avatar = data::AvatarCache::findAvatar(QStringLiteral("dark-person-icon"));
        info->mutable_avatar()->set_value(avatar.toStdString());
    } else {
        info->mutable_avatar();
    }
    info->mutable_start()->set_seconds(
        call->busySince().isValid() ? call->busySince().toSecsSinceEpoch() : 0);
    info->mutable_start()->set_nanos(0);
    info->set_ownname(account->name().toStdString());
    info->set_videobackground(
        (m_videoBackground ? m_videoBackground() : QStringLiteral("none")).toStdString());
    send(message);

    if (m_external)
        QDesktopServices::openUrl(QUrl(m_url));
    else
        Q_EMIT showView(m_url);
}

void VidoraService::startServers()
{
    if (auto toasts = getRegistry()->has<ToastService>() ? getRegistry()->get<ToastService>() : nullptr)
        Q_EMIT toasts->removeByTag(kStartFailedTag);

    m_httpServer = new QHttpServer(this);
    m_httpServer->setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            answer(request, std::move(responder));
        });

    m_wsServer = new QWebSocketServer(QStringLiteral("VidoraWS"), QWebSocketServer::NonSecureMode, this);
    connect(m_wsServer, &QWebSocketServer::originAuthenticationRequired, this,
        [this](QWebSocketCorsAuthenticator* authenticator) {
            authenticator->setAllowed(authenticator->origin() == expectedOrigin());
            if (!authenticator->allowed())
                qCWarning(lcVidora) << "Refused a page of the origin" << authenticator->origin();
        });
    connect(m_wsServer, &QWebSocketServer::newConnection, this, &VidoraService::onNewConnection);
    m_webChannel = new QWebChannel(this);
    m_emitter = new util::Emitter(m_webChannel);
    for (const auto& [name, object] : std::as_const(m_published)) {
        if (object)
            m_webChannel->registerObject(name, object);
    }
    m_webChannel->registerObject(QStringLiteral("emitter"), m_emitter);
    for (const auto& [object, signature] : std::as_const(m_pageSignals)) {
        if (object)
            m_emitter->allow(object, object->metaObject()->indexOfSignal(signature.constData()));
    }
    // Without any allowed signal the emitter would reach every one: allow none by naming itself.
    if (m_pageSignals.isEmpty())
        m_emitter->allow(m_emitter, -1);

    quint16 effectiveWsPort = m_wsPortOption == 0 && m_customUrl ? DefaultWsPort : m_wsPortOption;
    const quint16 effectiveHttpPort
        = m_httpPortOption == 0 && m_customUrl ? DefaultHttpPort : m_httpPortOption;
    m_token = m_customUrl ? QString()
                          : QString::number(QRandomGenerator::system()->generate64(), 16)
            + QString::number(QRandomGenerator::system()->generate64(), 16);

    setVidoraWsActive(false);
    if (m_wsServer->listen(QHostAddress::LocalHost, effectiveWsPort)) {
        effectiveWsPort = m_wsServer->serverPort();
        setVidoraWsActive(true);
    } else {
        qCCritical(lcVidora) << "Vidora WS server not started, error:" << m_wsServer->errorString();
        if (auto toasts = getRegistry()->has<ToastService>() ? getRegistry()->get<ToastService>() : nullptr) {
            Q_EMIT toasts->error(lcVidora(),
                QCoreApplication::translate(
                    "service::VidoraService", "Failed to start Vidora WS Server on Port: %1")
                    .arg(effectiveWsPort),
                kStartFailedTag, -1, false);
        }
    }

    m_tcpServer = new QTcpServer(this);
    if (!m_tcpServer->listen(QHostAddress::LocalHost, effectiveHttpPort)) {
        qCDebug(lcVidora) << "Could not listen on httpPort" << effectiveHttpPort;
        // Without it the page would be asked for on port 0: the user learns why nothing opens.
        if (auto toasts = getRegistry()->has<ToastService>() ? getRegistry()->get<ToastService>() : nullptr) {
            Q_EMIT toasts->error(lcVidora(),
                QCoreApplication::translate(
                    "service::VidoraService", "Failed to start Vidora HTTP Server on Port: %1")
                    .arg(effectiveHttpPort),
                kStartFailedTag, -1, false);
        }
    }
    m_httpServer->bind(m_tcpServer);
    m_boundHttpPort = m_tcpServer->serverPort();
    m_boundWsPort = effectiveWsPort;
    qCDebug(lcVidora) << "Started Vidora http server on port" << m_boundHttpPort;

    if (!m_customUrl) {
        m_url = QStringLiteral("http://127.0.0.1:%1/index.html?wsport=%2&debug=false&token=%3")
                    .arg(m_boundHttpPort)
                    .arg(effectiveWsPort)
                    .arg(m_token);
    }
    if (m_wsActive) {
        qCDebug(lcVidora).noquote() << "Started Vidora WS server. External: "
                                    << (m_external ? "true" : "false")
                                    << ", URL:" << QString(m_url).replace(m_token, QStringLiteral("<token>"))
                                    << ", WS Port:" << effectiveWsPort;
    }
}

QString VidoraService::expectedOrigin() const
{
    if (m_customUrl)
        return QUrl(m_url).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    return QStringLiteral("http://127.0.0.1:%1").arg(m_boundHttpPort);
}

bool VidoraService::pageAllowed(QWebSocket* socket) const
{
    if (socket->origin() != expectedOrigin())
        return false;
    if (m_token.isEmpty())
        return true;
    return socket->requestUrl().path() == QStringLiteral("/socket/") + m_token;
}

bool VidoraService::hostAllowed(const QHttpServerRequest& request) const
{
    const QByteArray host = request.value("Host");
    const QByteArray port = QByteArray::number(m_boundHttpPort);
    return host == "127.0.0.1:" + port || host == "localhost:" + port;
}

QString VidoraService::resourceRoot() const
{
    const QString root = qApp ? qApp->property("RESOURCE_PATH").toString() : QString();
    return root.isEmpty() ? QStringLiteral(":") : root;
}

QByteArray VidoraService::translations()
{
    if (m_translations.isEmpty()) {
        QJsonObject table;
        for (const PageText& text : kPageTexts)
            table.insert(
                QLatin1String(text.key), QCoreApplication::translate("vidoraTranslations", text.text));
        m_translations = QJsonDocument(table).toJson(QJsonDocument::Indented);
    }
    return m_translations;
}

void VidoraService::answer(const QHttpServerRequest& request, QHttpServerResponder&& responder)
{
    // A page of another site that reaches the port through a renamed host (DNS rebinding) gets
    // nothing.
    if (!hostAllowed(request)) {
        qCWarning(lcVidora) << "Refused a request for the host" << request.value("Host");
        responder.write(QHttpServerResponder::StatusCode::BadRequest);
        return;
    }
    const QString path = request.url().path(QUrl::FullyDecoded);
    if (path == QLatin1String("/translations")) {
        responder.write(translations(),
            { { "Content-Type", "application/json; charset=utf-8" },
                { "Access-Control-Allow-Origin", "*" } });
        return;
    }
    if (path.endsWith(QLatin1String("assets/custom-1920x1080.jpg"))) {
        QByteArray background;
        if (auto settings
            = getRegistry()->has<SettingsStore>() ? getRegistry()->get<SettingsStore>() : nullptr)
            background = settings->getValueAsByteArray(kBackgroundKey);
        responder.write(background, "image/jpg");
        return;
    }
    if (!insideBundle(path)) {
        qCWarning(lcVidora) << "Refused a path outside the page's folder";
        responder.write(QHttpServerResponder::StatusCode::BadRequest);
        return;
    }
    const QString file = resourceRoot() + QStringLiteral("/vidora")
        + (path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    qCDebug(lcVidora) << "Vidora requested file:" << file;
    QFile content(file);
    if (!content.open(QIODevice::ReadOnly) || QFileInfo(file).isDir()) {
        qCDebug(lcVidora) << "File not found: " << file;
        responder.write(QHttpServerResponder::StatusCode::BadRequest);
        return;
    }
    const QByteArray type = mimeTypeOf(path).toUtf8();
    if (type.isEmpty())
        responder.write(content.readAll(), { { "Cache-Control", "no-store" } });
    else
        responder.write(content.readAll(), { { "Content-Type", type }, { "Cache-Control", "no-store" } });
}

void VidoraService::onNewConnection()
{
    if (!m_wsServer) {
        qCDebug(lcVidora) << "New connection available but server is already stopped, ignoring";
        return;
    }
    while (m_wsServer->hasPendingConnections())
        accept(m_wsServer->nextPendingConnection());
}

void VidoraService::accept(QWebSocket* socket)
{
    // A page without the page's origin and token is refused at once, and so is a second page
    // while one is connected: the one page connection gets every message.
    if (!pageAllowed(socket)) {
        qCWarning(lcVidora) << "Refused a page connection without the page's origin and token";
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        socket->deleteLater();
        return;
    }
    if (m_pageSocket) {
        qCDebug(lcVidora) << "Reject new connection. websocket is already connected";
        socket->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("another page is connected"));
        socket->deleteLater();
        return;
    }
    qCInfo(lcVidora) << "Accepting new websocket connection";
    m_pageSocket = socket;
    socket->setParent(m_wsServer);
    auto* adapter = new ChannelAdapter(this, socket);
    m_webChannel->connectTo(adapter);

    connect(socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        qCDebug(lcVidora) << "Websocket state changed to:" << state;
        flush();
    });
    connect(socket, &QWebSocket::aboutToClose, this, [] { qCDebug(lcVidora) << "Websocket aboutToClose"; });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        qCDebug(lcVidora) << "Websocket disconnected";
        socket->deleteLater();
        if (m_pageSocket == socket)
            m_pageSocket = nullptr;
    });
    connect(socket, &QObject::destroyed, this, [this] {
        qCDebug(lcVidora) << "Websocket destroyed";
        setVidoraWsActive(false);
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this, &VidoraService::onBinaryMessageReceived);
    flush();
    qCInfo(lcVidora) << "Vidora websocket connected";
}

void VidoraService::flush()
{
    qCDebug(lcVidora) << "VidoraService::send() flush queue:" << m_queue.size() << "entries";
    if (!m_pageSocket || m_pageSocket->state() != QAbstractSocket::ConnectedState)
        return;
    const QList<ClientToVidora> queued = std::exchange(m_queue, {});
    for (const ClientToVidora& message : queued) {
        const std::string bytes = message.SerializeAsString();
        m_pageSocket->sendBinaryMessage(QByteArray::fromStdString(bytes));
    }
    setVidoraWsActive(true);
    Q_EMIT vidoraReady();
}

void VidoraService::send(const ClientToVidora& message)
{
    if (!m_pageSocket) {
        m_queue.append(message);
        return;
    }
    if (message.msg_case() != ClientToVidora::kQWebChannelMessage) {
        ClientToVidora copy = message;
        redactMessageForLog(copy);
        qCDebug(lcVidora).noquote() << "S ->" << QString::fromStdString(copy.ShortDebugString());
    }
    m_pageSocket->sendBinaryMessage(QByteArray::fromStdString(message.SerializeAsString()));
}

void VidoraService::onBinaryMessageReceived(const QByteArray& bytes)
{
    VidoraToClient message;
    if (!message.ParseFromArray(bytes.constData(), int(bytes.size()))) {
        qCCritical(lcVidora) << "Could not parse protobuf bytes into outlook message!";
        return;
    }
    if (message.msg_case() == VidoraToClient::kLogmessage) {
        Q_EMIT log(message.logmessage());
        return;
    }
    if (message.msg_case() != VidoraToClient::kQWebChannelMessage) {
        VidoraToClient copy = message;
        redactMessageForLog(copy);
        qCDebug(lcVidora).noquote() << "R <-" << QString::fromStdString(copy.ShortDebugString());
    }
    Q_EMIT viewMessageReceived(message);
}

void VidoraService::closeServers()
{
    qCDebug(lcVidora) << "stopView";
    Q_EMIT stopView();
    if (m_external)
        return;
    qCDebug(lcVidora) << "Close Vidora servers";
    // What was meant for the page of this call must not reach the page of the next one.
    m_queue.clear();
    if (m_httpServer) {
        m_httpServer->deleteLater();
        m_httpServer = nullptr;
    }
    if (m_wsServer) {
        m_wsServer->close();
        m_wsServer->deleteLater();
        m_wsServer = nullptr;
        m_pageSocket = nullptr;
        if (m_webChannel) {
            m_webChannel->deleteLater();
            m_webChannel = nullptr;
        }
        setVidoraWsActive(false);
    }
    if (m_tcpServer) {
        m_tcpServer->deleteLater();
        m_tcpServer = nullptr;
    }
}

} // namespace service
