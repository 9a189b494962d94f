#include "service/connection/TransportStateMachine.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/device/Device.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/Credentials.h"
#include "service/connection/LeavePermanentFailureStateTransition.h"
#include "service/connection/LeaveTemporaryFailureStateTransition.h"
#include "service/connection/StoredCredentials.h"
#include "service/connection/WebSocketConnectionTransport.h"
#include "service/platform/PlatformService.h"
#include "service/secrets/SecretStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "util/Rng.h"
#include "util/token/ApiToken.h"

#include <QLoggingCategory>
#include <QState>
#include <QStateMachine>

#include <random>

namespace service {

Q_LOGGING_CATEGORY(lcTsm, "service.TransportStateMachine")

namespace {

using data::Account;
using data::transportstates::Failed;

int drawMs(int minMs, int maxMs)
{
    std::uniform_int_distribution<int> distribution(minMs, qMax(minMs, maxMs));
    return distribution(util::rng::random_number_generator());
}

Account::ConnectionStateEnum stateOf(const std::optional<Failed>& failure)
{
    if (!failure)
        return Account::ConnectionFailed;
    switch (failure->outcome) {
    case Failed::Outcome::UnsupportedVersion:
    case Failed::Outcome::NoSuchInstance:
        return Account::ConnectionError;
    case Failed::Outcome::RateLimit:
        return Account::ConnectionFailedRateLimit;
    case Failed::Outcome::CredentialsInvalid:
        return Account::ConnectionCredentialsInvalid;
    case Failed::Outcome::NoCredentials:
        return Account::ConnectionNoCredentials;
    case Failed::Outcome::UnspecifiedFailure:
        return Account::ConnectionFailed;
    }
    return Account::ConnectionFailed;
}

} // namespace

TransportStateMachine::TransportStateMachine() = default;

TransportStateMachine::~TransportStateMachine() = default;

void TransportStateMachine::init()
{
    AbstractService::init();
    Registry* registry = getRegistry();
    m_toastService = registry->get<ToastService>();
    m_connectionService = registry->get<ConnectionService>();

    if (auto* transport = qobject_cast<WebSocketConnectionTransport*>(m_connectionService->transport())) {
        connect(transport, &WebSocketConnectionTransport::failed, this, &TransportStateMachine::onFailure);
        connect(transport, &WebSocketConnectionTransport::connected, this,
            &TransportStateMachine::enterHandShakeState);
    }
    connect(m_connectionService.data(), &ConnectionService::resynchronize, this,
        &TransportStateMachine::enterFailureState);
    connect(m_connectionService.data(), &ConnectionService::serverMessageReceived, this,
        &TransportStateMachine::onServerMessage);
    if (registry->has<PlatformService>()) {
        const auto platform = registry->get<PlatformService>();
        connect(platform.data(), &PlatformService::sleep, this, &TransportStateMachine::enterSleepState);
        connect(platform.data(), &PlatformService::wakeup, this, &TransportStateMachine::enterWakeupState);
    }
    // The sign-in, the session handshake and the event stream sit above the connection: their
    // services drive enterConnectingState, enterSyncingState and enterFastForwardState.
    if (registry->has<StoreService>()) {
        connect(registry->get<StoreService>().data(), &StoreService::databaseReset, this,
            [this] { onFailure(Failed(Failed::Outcome::NoCredentials)); });
    }
    connect(account(), &Account::storeStateChanged, this, &TransportStateMachine::startWhenReady);
    if (registry->has<SecretStore>()) {
        connect(registry->get<SecretStore>().data(), &SecretStore::loaded, this,
            &TransportStateMachine::startWhenReady);
    }

    m_offlineTimer.setSingleShot(true);
    connect(&m_offlineTimer, &QTimer::timeout, this, [this] {
        emit m_toastService->addCustomToast(lcTsm(), data::ui::Toast::Error, tr("You appear to be offline"),
            -1, QStringLiteral("qvComponents/OfflineToast.qml"), QStringLiteral("connectionOfflineError"),
            true);
    });
    m_reconnectTimer.setSingleShot(false);
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        qCInfo(lcTsm) << "try reconnect";
        emit enterConnectingState();
    });
    m_stageTimer.setSingleShot(true);
    connect(&m_stageTimer, &QTimer::timeout, this, &TransportStateMachine::onStageTimeout);

    buildMachine();
    startWhenReady();
}

QState* TransportStateMachine::addState(QState* parent, const QString& name)
{
    auto* state = new QState(parent);
    connect(state, &QState::entered, this, [this, name] {
        m_stateName = name;
        qCDebug(lcTsm).noquote() << "Entered" << name;
        emit stateEntered(name);
    });
    return state;
}

void TransportStateMachine::buildMachine()
{
    m_machine = new QStateMachine(this);

    auto* failure = addState(nullptr, QStringLiteral("Failure"));
    auto* decision = addState(failure, QStringLiteral("FailureDecision"));
    failure->setInitialState(decision);
    auto* temporary = addState(failure, QStringLiteral("FailureTemporary"));
    auto* permanent = addState(failure, QStringLiteral("FailurePermanent"));
    auto* loss = addState(failure, QStringLiteral("Loss"));
    connect(decision, &QState::entered, this, &TransportStateMachine::onFailureStateEntered);
    connect(temporary, &QState::entered, this, &TransportStateMachine::onFailureTemporaryStateEntered);
    connect(permanent, &QState::entered, this, &TransportStateMachine::onFailurePermanentStateEntered);
    connect(loss, &QState::entered, this, &TransportStateMachine::onLossStateEntered);
    connect(failure, &QState::exited, this, &TransportStateMachine::onFailureStateExited);
    decision->addTransition(this, &TransportStateMachine::enterFailureTemporaryState, temporary);
    decision->addTransition(this, &TransportStateMachine::enterFailurePermanentState, permanent);
    decision->addTransition(this, &TransportStateMachine::enterLossState, loss);
    m_machine->addState(failure);

    auto* initial = addState(m_machine, QStringLiteral("Initial"));
    auto* connecting = addState(m_machine, QStringLiteral("Connecting"));
    auto* handShake = addState(m_machine, QStringLiteral("HandShake"));
    auto* syncing = addState(m_machine, QStringLiteral("Syncing"));
    auto* fastForward = addState(m_machine, QStringLiteral("FastForward"));
    auto* sleep = addState(m_machine, QStringLiteral("Sleep"));
    connect(initial, &QState::entered, this, &TransportStateMachine::onInitialStateEntered);
    connect(connecting, &QState::entered, this, &TransportStateMachine::onConnectingStateEntered);
    connect(handShake, &QState::entered, this, &TransportStateMachine::onHandShakeStateEntered);
    connect(syncing, &QState::entered, this, &TransportStateMachine::onSyncingStateEntered);
    connect(fastForward, &QState::entered, this, [this] {
        m_stageTimer.stop();
        setConnectionState(Account::ConnectionFastForward);
    });
    connect(sleep, &QState::entered, this, &TransportStateMachine::onSleepStateEntered);

    initial->addTransition(this, &TransportStateMachine::enterConnectingState, connecting);
    initial->addTransition(this, &TransportStateMachine::enterFailureState, failure);
    connecting->addTransition(this, &TransportStateMachine::enterHandShakeState, handShake);
    connecting->addTransition(this, &TransportStateMachine::enterSleepState, sleep);
    connecting->addTransition(this, &TransportStateMachine::enterFailureState, failure);
    handShake->addTransition(this, &TransportStateMachine::enterSyncingState, syncing);
    handShake->addTransition(this, &TransportStateMachine::enterSleepState, sleep);
    handShake->addTransition(this, &TransportStateMachine::enterFailureState, failure);
    syncing->addTransition(this, &TransportStateMachine::enterFastForwardState, fastForward);
    syncing->addTransition(this, &TransportStateMachine::enterSleepState, sleep);
    syncing->addTransition(this, &TransportStateMachine::enterFailureState, failure);
    fastForward->addTransition(this, &TransportStateMachine::enterSleepState, sleep);
    fastForward->addTransition(this, &TransportStateMachine::enterFailureState, failure);
    sleep->addTransition(this, &TransportStateMachine::enterWakeupState, connecting);
    failure->addTransition(this, &TransportStateMachine::enterSleepState, sleep);

    const auto clock = [registry = QPointer<Registry>(getRegistry())] {
        return ConnectionService::timingsOf(registry).now();
    };
    auto* leaveTemporary
        = new LeaveTemporaryFailureStateTransition(this, SIGNAL(enterConnectingState()), clock);
    leaveTemporary->setTargetState(connecting);
    temporary->addTransition(leaveTemporary);
    m_leaveTemporaryTransition = leaveTemporary;
    auto* leavePermanent
        = new LeavePermanentFailureStateTransition(this, SIGNAL(enterConnectingState()), account());
    leavePermanent->setTargetState(connecting);
    permanent->addTransition(leavePermanent);
    // The server's wait holds in Loss too.
    auto* leaveLoss = new LeaveTemporaryFailureStateTransition(this, SIGNAL(enterConnectingState()), clock);
    leaveLoss->setTargetState(connecting);
    loss->addTransition(leaveLoss);
    m_leaveLossTransition = leaveLoss;

    m_machine->setInitialState(initial);
}

void TransportStateMachine::startWhenReady()
{
    if (!m_machine || m_machine->isRunning())
        return;
    if (account()->storeState() != Account::StoreReady)
        return;
    if (getRegistry()->has<SecretStore>() && !getRegistry()->get<SecretStore>()->isLoaded())
        return;
    m_machine->start();
}

QString TransportStateMachine::currentStateName() const
{
    return m_stateName;
}

QDateTime TransportStateMachine::blockedUntil() const
{
    if (!m_leaveTemporaryTransition || !m_leaveTemporaryTransition->isBlocked())
        return {};
    return m_leaveTemporaryTransition->blockedUntil();
}

void TransportStateMachine::setConnectionState(int state)
{
    account()->setConnectionState(Account::ConnectionStateEnum(state));
}

void TransportStateMachine::showConnectionErrorToast(const QString& text)
{
    emit m_toastService->addCustomToast(lcTsm(), data::ui::Toast::Critical, text, -1,
        QStringLiteral("qvComponents/ConnectionErrorToast.qml"), QStringLiteral("ConnectionError"), true);
}

void TransportStateMachine::onFailure(const Failed& failed)
{
    qCInfo(lcTsm) << "Connection failure:" << failed;
    // The closing socket that follows a verdict of the server reports a plain failure as well:
    // it does not overwrite the verdict before the machine has judged it.
    const bool verdictPending = m_lastFailure
        && (m_lastFailure->isPermanent() || m_lastFailure->outcome == Failed::Outcome::RateLimit);
    if (!(verdictPending && failed.outcome == Failed::Outcome::UnspecifiedFailure))
        m_lastFailure = failed;
    if (failed.retryAfter != 0) {
        const QDateTime until = ConnectionService::timingsOf(getRegistry()).now().addSecs(failed.retryAfter);
        if (m_leaveTemporaryTransition)
            m_leaveTemporaryTransition->setBlockedUntil(until);
        if (m_leaveLossTransition)
            m_leaveLossTransition->setBlockedUntil(until);
    }
    emit enterFailureState();
}

void TransportStateMachine::onInitialStateEntered()
{
    setConnectionState(Account::ConnectionInitial);
    Registry* registry = getRegistry();
    SettingsStore* settings
        = registry->has<SettingsStore>() ? registry->get<SettingsStore>().data() : nullptr;
    SecretStore* secrets = registry->has<SecretStore>() ? registry->get<SecretStore>().data() : nullptr;
    data::Environment* environment = account()->environment();
    if (loadStoredCredentials(
            settings, secrets, *environment, ConnectionService::timingsOf(registry).now())) {
        emit enterConnectingState();
        return;
    }
    onFailure(Failed(
        hasToken(*environment) ? Failed::Outcome::CredentialsInvalid : Failed::Outcome::NoCredentials));
}

void TransportStateMachine::onConnectingStateEntered()
{
    setConnectionState(Account::ConnectionConnecting);
    m_lastFailure.reset();
    m_stageTimer.stop();
    // Never before the server's wait is over, whichever way the machine came here (a wake-up).
    if (m_leaveTemporaryTransition && m_leaveTemporaryTransition->isBlocked()) {
        const qint64 seconds = ConnectionService::timingsOf(getRegistry()).now().secsTo(blockedUntil());
        qCInfo(lcTsm) << "The server asked to wait, not connecting for" << seconds << "s";
        onFailure(Failed(Failed::Outcome::RateLimit));
        return;
    }
    if (AbstractConnectionTransport* transport = m_connectionService->transport())
        transport->login();
}

void TransportStateMachine::onHandShakeStateEntered()
{
    m_lossRounds = 0;
    m_offlineTimer.stop();
    emit m_toastService->removeByTag(QStringLiteral("ConnectionError"));
    emit m_toastService->removeByTag(QStringLiteral("connectionLossError"));
    setConnectionState(Account::ConnectionHandShake);
    qv::proto::message::ClientMessage message;
    qv::proto::api::CreateSessionRequest* request = message.mutable_createsessionrequest();
    data::Environment* environment = account()->environment();
    environment->setLoginDetailsInstanceName(environment->apiToken().instanceName());
    if (auto* transport = qobject_cast<WebSocketConnectionTransport*>(m_connectionService->transport()))
        request->set_allocated_runtime_app_info(transport->createRuntimeAppInfo());
    m_sessionRequestId = m_connectionService->sendRequestInternal(message, false);
    m_stageTimer.start(ConnectionService::timingsOf(getRegistry()).stageTimeoutMs);
}

void TransportStateMachine::onSyncingStateEntered()
{
    emit m_toastService->removeByTag(QStringLiteral("connectionOfflineError"));
    setConnectionState(Account::ConnectionSyncing);
    m_sessionRequestId.clear();
    m_stageTimer.start(ConnectionService::timingsOf(getRegistry()).stageTimeoutMs);
}

void TransportStateMachine::onServerMessage(const QString& id, const qv::proto::message::ServerMessage& msg)
{
    // A refused session ends the handshake as a failed connection.
    if (m_sessionRequestId.isEmpty() || id != m_sessionRequestId
        || msg.msg_case() != qv::proto::message::ServerMessage::kFailure)
        return;
    qCWarning(lcTsm).noquote() << "The server refused the session:"
                               << QString::fromStdString(msg.failure().message());
    m_sessionRequestId.clear();
    m_stageTimer.stop();
    onFailure(Failed(Failed::Outcome::UnspecifiedFailure));
    m_connectionService->logout();
}

void TransportStateMachine::onStageTimeout()
{
    if (m_stateName != QLatin1String("HandShake") && m_stateName != QLatin1String("Syncing"))
        return;
    qCWarning(lcTsm).noquote() << "No answer from the server in" << m_stateName << "in time, reconnecting";
    m_sessionRequestId.clear();
    onFailure(Failed(Failed::Outcome::UnspecifiedFailure));
    m_connectionService->logout();
}

void TransportStateMachine::onFailureStateEntered()
{
    m_stageTimer.stop();
    m_sessionRequestId.clear();
    const bool permanent = m_lastFailure && m_lastFailure->isPermanent();
    // The server's explicit wait is not a loss to recover from at once.
    const bool serverWait = m_lastFailure && m_lastFailure->outcome == Failed::Outcome::RateLimit
        && m_lastFailure->retryAfter > 0;
    if (!permanent && !serverWait && account()->calls()->callsCount() > 0 && m_lossRounds <= 9) {
        emit enterLossState();
        return;
    }
    if (permanent) {
        account()->environment()->setApiToken(util::token::ApiToken());
        setConnectionState(stateOf(m_lastFailure));
        emit enterFailurePermanentState();
        return;
    }
    setConnectionState(stateOf(m_lastFailure));
    emit enterFailureTemporaryState();
}

void TransportStateMachine::onFailureStateExited()
{
    m_reconnectTimer.stop();
}

void TransportStateMachine::onFailureTemporaryStateEntered()
{
    emit m_toastService->removeByTag(QStringLiteral("connectionLossError"));
    const ConnectionTimings& timings = ConnectionService::timingsOf(getRegistry());
    const int delay = drawMs(timings.reconnectMinMs, timings.reconnectMaxMs);
    qCInfo(lcTsm) << "scheduled a reconnect after" << delay << "ms";
    m_reconnectTimer.start(delay);
    m_offlineTimer.start(timings.offlineToastMs);
}

void TransportStateMachine::onFailurePermanentStateEntered()
{
    if (!m_lastFailure)
        return;
    switch (m_lastFailure->outcome) {
    case Failed::Outcome::UnsupportedVersion:
        showConnectionErrorToast(tr("Please update the client, server doesn't support installed version"));
        emit scheduleImmediateUpdateCheck();
        break;
    case Failed::Outcome::NoSuchInstance:
        showConnectionErrorToast(tr("Server instance not available"));
        break;
    default:
        break;
    }
}

void TransportStateMachine::onSleepStateEntered()
{
    m_stageTimer.stop();
    setConnectionState(Account::ConnectionDisconnected);
    m_connectionService->logout();
}

void TransportStateMachine::onLossStateEntered()
{
    setConnectionState(Account::ConnectionLoss);
    const ConnectionTimings& timings = ConnectionService::timingsOf(getRegistry());
    m_reconnectTimer.start(drawMs(timings.lossMinMs, timings.lossMaxMs));
    ++m_lossRounds;
    emit m_toastService->error(
        lcTsm(), tr("Connection lost. Reconnecting…"), QStringLiteral("connectionLossError"), -1, false);
    for (const QSharedPointer<data::call::Phonecall>& call : account()->calls()->allCalls()) {
        if (const QSharedPointer<data::Device> device = call->currentDevice())
            call->setIsLossRecoveryEnabled(device->isIntegratedSoftphone());
    }
}

} // namespace service
