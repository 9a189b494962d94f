#include "service/connection/ConnectionService.h"

#include "cmd/core/Command.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/connection/AbstractConnectionTransport.h"
#include "service/connection/IQDispatcher.h"
#include "service/connection/WebSocketConnectionTransport.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"
#include "util/net/TcpPortChecker.h" // lcConnectionService

#include <QCommandLineOption>
#include <QLoggingCategory>

#include <memory>

namespace service {

ConnectionService* ConnectionService::createAndRegister(
    Registry* registry, AbstractConnectionTransport* transport)
{
    auto* service = new ConnectionService(transport);
    registry->add<ConnectionService>(service);
    return service;
}

ConnectionService::ConnectionService(AbstractConnectionTransport* transport)
    : m_transport(transport)
{
    if (!transport)
        return;
    // The global table first, then the service's own signal, to which the dispatchers listen.
    connect(transport, &AbstractConnectionTransport::serverMessageReceived, &messageListener,
        [this](const QString&, const ServerMessage& msg) { messageListener.handle(msg); });
    connect(transport, &AbstractConnectionTransport::receivedResponse, this,
        &ConnectionService::receivedResponse);
    connect(
        transport, &AbstractConnectionTransport::commandReceived, this, &ConnectionService::commandReceived);
    connect(transport, &AbstractConnectionTransport::serverMessageReceived, this,
        &ConnectionService::serverMessageReceived);
}

ConnectionService::~ConnectionService() = default;

const ConnectionTimings& ConnectionService::timingsOf(Registry* registry)
{
    static const ConnectionTimings defaults;
    if (!registry || !registry->has<ConnectionService>())
        return defaults;
    return registry->get<ConnectionService>()->timings();
}

void ConnectionService::configure()
{
    AbstractService::configure();
    QCommandLineOption option(QStringLiteral("logMessages"),
        QStringLiteral("Log complete Messages. Via Environment: Set QV_LOG_MESSAGES to any value."));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    SettingsStore::cmdLineParser()->addOption(option);
}

void ConnectionService::init()
{
    AbstractService::init();
    if (m_transport)
        m_transport->init();
    m_self = getRegistry()->get<ConnectionService>();
    if (getRegistry()->has<SettingsStore>())
        m_settingsStore = getRegistry()->get<SettingsStore>();
    // A resynchronisation starts from an empty cache: the next event fetch asks from the start.
    if (getRegistry()->has<StoreService>()) {
        connect(this, &ConnectionService::resynchronize, getRegistry()->get<StoreService>().data(),
            &StoreService::clearCacheTables);
    }
    data::Environment* environment = account()->environment();
    connect(
        environment, &data::Environment::isRdpModeChanged, this, &ConnectionService::onUpdateRuntimeAppInfo);
    setupLogger();
    // The global listeners see a command before any request dispatcher does.
    connect(
        this, &ConnectionService::commandReceived, &commandDispatcher, &util::cmd::CommandDispatcher::handle);
    connect(environment, &data::Environment::debugModeChanged, this, &ConnectionService::setupLogger);
}

void ConnectionService::sendCommand(qv::cmd::Command* cmd, bool notifyUi)
{
    sendCommand(QSharedPointer<qv::cmd::Command>(cmd), notifyUi);
}

void ConnectionService::sendCommand(QSharedPointer<qv::cmd::Command> cmd, bool notifyUi)
{
    auto* dispatcher = new IQDispatcher(m_self.toStrongRef(), this);
    dispatcher->sendCommand(std::move(cmd), notifyUi);
}

QString ConnectionService::sendCommandInternal(QSharedPointer<qv::cmd::Command> cmd, bool notifyUi)
{
    if (!m_transport || !cmd)
        return {};
    ClientMessage message;
    QString error;
    // A command without a wire form is refused rather than sent as an empty envelope.
    if (!cmd->writeEnvelope(message, &error)) {
        qCWarning(lcConnectionService).noquote() << error;
        return {};
    }
    return sendRequestInternal(message, notifyUi);
}

void ConnectionService::sendResponse(const qv::cmd::Command& request, qv::cmd::Command* response)
{
    const std::unique_ptr<qv::cmd::Command> owned(response);
    const int state = account()->connectionState().value();
    if (state < data::Account::ConnectionHandShake || state > data::Account::ConnectionNoEventReplication) {
        qCWarning(lcConnectionService).noquote()
            << "Could not send response to " + request.iqId() + ": currently offline";
        return;
    }
    if (!owned || !m_transport)
        return;
    owned->setIqId(request.iqId());
    qCDebug(lcConnectionService).noquote() << "Send response to iq: " + request.iqId();
    ClientMessage message;
    message.set_id(owned->iqIdNumber());
    QString error;
    if (!owned->writeEnvelope(message, &error)) {
        qCWarning(lcConnectionService).noquote() << error;
        return;
    }
    message.set_id(owned->iqIdNumber());
    m_transport->sendRequest(message);
}

void ConnectionService::stop()
{
    if (m_transport) {
        m_transport->logout();
        m_transport->deinit();
    }
    AbstractService::stop();
}

bool ConnectionService::isConnected() const
{
    return m_transport && m_transport->isConnected();
}

QString ConnectionService::sendRequestInternal(ClientMessage& msg, bool notifyUi)
{
    if (!m_transport)
        return {};
    const QString id = m_transport->sendRequest(msg);
    if (notifyUi && !id.isEmpty())
        emit sendingRequest(id, msg.msg_case());
    return id;
}

void ConnectionService::sendEvent(ClientMessage& msg)
{
    if (m_transport)
        m_transport->sendEvent(msg);
}

void ConnectionService::setupLogger()
{
    const bool optionSet = m_settingsStore
        && m_settingsStore->isSet(QStringLiteral("logMessages"), QString(), QStringLiteral("LOG_MESSAGES"));
    m_logMessages = optionSet || account()->environment()->debugMode();
}

void ConnectionService::logout()
{
    if (m_transport)
        m_transport->logout();
}

void ConnectionService::onUpdateRuntimeAppInfo()
{
    auto* transport = qobject_cast<WebSocketConnectionTransport*>(m_transport.data());
    if (!transport)
        return;
    ClientMessage message;
    message.mutable_setruntimeappinfoevent()->set_allocated_info(transport->createRuntimeAppInfo());
    transport->sendEvent(message);
}

} // namespace service
