#include "engine/ZkSoftphone.h"

#include "call.pb.h"
#include "cmd/phone/Register.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "engine/CallQualityMeasurement.h"
#include "engine/SipLogWriter.h"
#include "engine/ZkTonePlayer.h"
#include "event.pb.h"
#include "message.pb.h"
#include "service/call/PhonecallService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/platform/PlatformService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "sipstack/SipStack.h"
#include "sipstack/SipStackFactory.h"
#include "util/ClientVersion.h"
#include "util/authv3/MachineInfo.h"
#include "util/phone/NumberCanonicalizer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSysInfo>

namespace qv {

Q_LOGGING_CATEGORY(lcSoftphone, "service.ZkSoftphone")

namespace {

const QString optionSipDebugLogging = QStringLiteral("sipDebugLogging");
const QString optionCallWavFile = QStringLiteral("callWavFile");
const QString settingHdAudio = QStringLiteral("zksoftphone~HdAudio");
const QString toastTagConnectionLost = QStringLiteral("SipConnectionLost");
constexpr int toastIntervalMs = 5000;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString pickupDestination(qint64 phonecallId)
{
    return QStringLiteral("***#%1").arg(phonecallId);
}

SipHeaderList pickupHeaders(const QString& channel)
{
    return { { QStringLiteral("P-OFFHOOK-CHANNEL"), channel } };
}

} // namespace

ZkSoftphone::ZkSoftphone(SipStack* stack, QObject* parent)
    : service::AbstractService(parent)
    , m_stack(stack)
{
    m_cleanupTimer.setSingleShot(true);
    m_cleanupTimer.setInterval(10000);
    connect(&m_cleanupTimer, &QTimer::timeout, this, &ZkSoftphone::cleanupCalls);
    m_reportExpiryTimer.setSingleShot(true);
    m_reportExpiryTimer.setInterval(60000);
    connect(&m_reportExpiryTimer, &QTimer::timeout, this, [this] { m_pendingReports.clear(); });
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (m_hasAccount && m_registrationWanted && !m_registered && m_stack) {
            qCInfo(lcSoftphone) << "Trying the registration again";
            m_registrationInProgress = true;
            m_stack->refreshRegistration();
        }
    });
    if (m_stack)
        connectStack();
}

ZkSoftphone::~ZkSoftphone()
{
    m_calls.clear();
    delete m_tonePlayer;
    delete m_ownStack;
}

ZkTonePlayer* ZkSoftphone::tonePlayer() const
{
    return m_tonePlayer;
}

SipStack* ZkSoftphone::stack()
{
    if (!m_stack && !m_unavailable) {
        m_ownStack = SipStackFactory::create();
        if (!m_ownStack) {
            // Said once: the softphone stays without a stack for the rest of the run.
            m_unavailable = true;
            qCCritical(lcSoftphone).noquote()
                << "The SIP stack module could not be loaded, the softphone is unavailable:"
                << SipStackFactory::error();
            return nullptr;
        }
        m_stack = m_ownStack;
        connectStack();
    }
    return m_stack;
}

bool ZkSoftphone::stackWanted() const
{
    // Without a softphone device nothing uses the stack. With one, its account serves the selected
    // softphone, calls without registration and the PBX's remote control of the device, selected
    // or not.
    return !softphoneDevice().isNull();
}

bool ZkSoftphone::softphoneSelected() const
{
    const data::Account* user = signedInAccount();
    const data::DevicePtr selected = user ? user->devices()->selectedDevice() : data::DevicePtr();
    return selected
        && (selected->isIntegratedSoftphone()
            || (selected->isIntegratedExternalPhone() && !selected->gsmOnly()));
}

void ZkSoftphone::connectStack()
{
    connect(m_stack, &SipStack::stackStateChanged, this, &ZkSoftphone::onStackState);
    connect(m_stack, &SipStack::registrationChanged, this, &ZkSoftphone::onRegistration);
    connect(m_stack, &SipStack::incomingCall, this, &ZkSoftphone::onNewIncomingCall);
    connect(m_stack, &SipStack::logLine, this, [](const SipLogLine& line) { SipLogWriter::write(line); });
    connect(m_stack, &SipStack::callStateChanged, this, [this](const SipCallEvent& event) {
        if (const ZkCallPtr call = findCall(event.callId))
            call->onStackEvent(event);
    });
    connect(m_stack, &SipStack::transferProgress, this, [this](const SipTransferEvent& event) {
        if (const ZkCallPtr call = findCall(event.callId))
            call->onTransferProgress(event.statusCode, event.final);
    });
    connect(m_stack, &SipStack::streamEnded, this, [this](const SipStreamStats& stats) {
        if (const ZkCallPtr call = findCall(stats.callId)) {
            call->onStreamEnded(stats);
        } else if (const auto report = CallQualityMeasurement::measure(stats, generateStatsPrefix())) {
            onCallQualityReportCreated(*report);
        }
    });
}

data::Account* ZkSoftphone::signedInAccount() const
{
    return getRegistry() ? account() : nullptr;
}

void ZkSoftphone::configure()
{
    service::AbstractService::configure();
    QCommandLineParser* parser = service::SettingsStore::cmdLineParser();
    if (!parser)
        return;
    QCommandLineOption debugLogging(optionSipDebugLogging,
        QStringLiteral("Set sip debug logging. Via Environment: Set QV_SIP_DEBUG_LOGGING to any value."));
    debugLogging.setFlags(QCommandLineOption::HiddenFromHelp);
    parser->addOption(debugLogging);
    QCommandLineOption wavFile(optionCallWavFile,
        QStringLiteral("Set a wav file that will be played in an infinite loop during calls. Via "
                       "Environment: Set QV_CALLWAVFILE to desired value"),
        optionCallWavFile, QString());
    wavFile.setFlags(QCommandLineOption::HiddenFromHelp);
    parser->addOption(wavFile);
}

void ZkSoftphone::init()
{
    service::AbstractService::init();
    qRegisterMetaType<ZkCall::CallState>("ZkCall::CallState");
    qRegisterMetaType<CallQualityReport>("qv::CallQualityReport");
    qRegisterMetaType<ZkSoftphoneConfig>("qv::ZkSoftphoneConfig");

    service::Registry* registry = getRegistry();
    if (!registry)
        return;
    if (registry->has<service::ToastService>())
        m_toasts = registry->get<service::ToastService>();
    if (registry->has<service::SettingsStore>())
        m_settings = registry->get<service::SettingsStore>();
    if (registry->has<service::ConnectionService>())
        m_connection = registry->get<service::ConnectionService>();
    if (registry->has<service::PhonecallService>()) {
        const auto calls = registry->get<service::PhonecallService>();
        connect(calls.data(), &service::PhonecallService::busyToneWanted, this, &ZkSoftphone::playBusyTone);
        connect(calls.data(), &service::PhonecallService::resumeCallWanted, this,
            &ZkSoftphone::scheduleResumeCall);
    }
    data::Account* user = account();
    data::Environment* environment = user->environment();

    connect(environment, &data::Environment::featureFlagsChanged, this, &ZkSoftphone::initPjsip);
    connect(user, &data::Account::storeStateChanged, this, [this, user] {
        if (user->storeState() == data::Account::StoreReady)
            initPjsip();
    });
    connect(user, &data::Account::connectionStateChanged, this, [this, user] {
        switch (user->connectionState().value()) {
        case data::Account::ConnectionSyncing:
            initSipAccount();
            break;
        case data::Account::ConnectionFailed:
        case data::Account::ConnectionDisconnected:
            destroySipAccount(true);
            break;
        case data::Account::ConnectionLoss:
            stopPjSip(true);
            break;
        default:
            break;
        }
        removeConnectionLostToast();
    });

    if (m_connection) {
        // The server tells which user agent holds the registration of a SIP peer.
        m_connection->commandDispatcher.addListener<cmd::phone::Register>(
            [this](const cmd::phone::Register& command) {
                onRegisterEvent(command.peerName(), command.userAgent());
            });
        // The call-journal entries among the server's events release the pending quality reports.
        m_connection->messageListener.addListener<qv::proto::event::EventsEvent, ZkSoftphone>(
            qv::proto::message::ServerMessage::kEventsEvent, this);
    }

    if (m_settings) {
        m_callWavFile
            = m_settings->getValue(optionCallWavFile, QString(), QStringLiteral("CALLWAVFILE"), QString())
                  .toString();
        m_sipDebugOption
            = m_settings->isSet(optionSipDebugLogging, QString(), QStringLiteral("SIP_DEBUG_LOGGING"));
    }

    connect(environment, &data::Environment::debugModeChanged, this, &ZkSoftphone::reinitializeSipAccount);
    // The devices arrive with the locations, also after the connection is up; their credentials may
    // change with any later list. Queued: the device for the user's calls is chosen on the same
    // change of the locations, and the new account registers when that is the softphone. Once the
    // account exists, the softphone controller follows the selection.
    connect(user->devices(), &data::DeviceList::listChanged, this, &ZkSoftphone::followSoftphoneDevice,
        Qt::QueuedConnection);
    connect(user->devices(), &data::DeviceList::selectedDeviceChanged, this,
        &ZkSoftphone::followSoftphoneDevice, Qt::QueuedConnection);
    connect(user, &data::Account::clearData, this, [this] { stopPjSip(false); });

    // SIP calls that outlive every call the server reports are ended after a while.
    data::call::PhonecallList* calls = user->calls();
    connect(calls, &data::call::PhonecallList::callsCountChanged, this, [this, calls] {
        if (calls->callsCount() != 0) {
            qCDebug(lcSoftphone) << "Call list is non-zero, stopping cleanup timer";
            m_cleanupTimer.stop();
        } else if (!m_calls.isEmpty()) {
            qCDebug(lcSoftphone)
                << "Call list dropped to 0 but there are still sip calls, starting cleanup timer";
            m_cleanupTimer.start();
        }
    });
}

bool ZkSoftphone::sipDebugging() const
{
    const data::Account* user = signedInAccount();
    return m_sipDebugOption || (user && user->environment()->debugMode());
}

QString ZkSoftphone::createSipUserAgent() const
{
    const data::Account* user = signedInAccount();
    const QString login = user ? user->userInfo().name() : QString();
    const QString instance = user ? user->environment()->loginDetailsInstanceName() : QString();
    return QStringLiteral("%1@%2/%3")
        .arg(login, instance, service::SettingsStore::installationId().toString(QUuid::Id128));
}

bool ZkSoftphone::thisClientRegistered() const
{
    return m_registeredUserAgent.isEmpty() || m_registeredUserAgent == createSipUserAgent();
}

QString ZkSoftphone::generateStatsPrefix() const
{
    return QStringLiteral("v=%1 os=%2 osv=%3 rdp=%4 datev=%5")
        .arg(util::clientVersion(), util::authv3::osName(), QSysInfo::productVersion(),
            boolText(service::PlatformService::IsRemoteDesktopEnvironment()), boolText(false));
}

void ZkSoftphone::initPjsip()
{
    const data::Account* user = signedInAccount();
    if (!user || user->environment()->loginDetailsInstanceName().isEmpty()) {
        qCDebug(lcSoftphone) << "Can not init pjsip, no login credentials given";
        return;
    }
    if (m_stackStarting || m_stackReady) {
        qCDebug(lcSoftphone) << "Endpoint already exists, will do nothing";
        return;
    }
    // The stack and its libraries are loaded only for a softphone that is used.
    if (!stackWanted()) {
        qCDebug(lcSoftphone) << "The softphone is not in use, the SIP stack is not started";
        return;
    }
    if (!stack())
        return;
    qCDebug(lcSoftphone) << "Initializing pjsip...";
    m_sipDebuggingApplied = sipDebugging();
    qCDebug(lcSoftphone) << "SIP debugging enabled:" << boolText(m_sipDebuggingApplied);
    if (m_settings)
        m_hdAudio = m_settings->getValueAsBool(settingHdAudio, true);

    SipStackConfig config;
    config.dataDirectory = dataDirectory();
    config.userAgent = createSipUserAgent();
    config.logLevel = m_sipDebuggingApplied ? SipLogLevel::Debug : SipLogLevel::Error;
    config.messageLogging = m_sipDebuggingApplied;
    config.rootCertificateFile = m_rootCertificateFile;
    config.ipv6 = true;
    config.useFiles = !m_callWavFile.isEmpty() || m_useFiles;
    config.playFile = m_callWavFile;
    config.codecs = codecSettings(m_hdAudio);
    m_stackStarting = true;
    m_stack->start(config);
}

SipCodecSettings ZkSoftphone::codecSettings(bool hdAudio)
{
    SipCodecSettings codecs;
    codecs.codecs = {
        { QStringLiteral("speex"), 16000, false },
        { QStringLiteral("speex"), 8000, false },
        { QStringLiteral("speex"), 32000, false },
        { QStringLiteral("GSM"), 8000, false },
        { QStringLiteral("opus"), 48000, hdAudio },
        { QStringLiteral("G722"), 8000, hdAudio },
    };
    // 24 kHz, one channel, whatever the choice.
    codecs.opusRecvFmtp = QStringLiteral("maxplaybackrate=24000; sprop-maxcapturerate=24000; stereo=0");
    codecs.opusSendFmtp = codecs.opusRecvFmtp;
    return codecs;
}

QString ZkSoftphone::dataDirectory() const
{
    // The stack's state belongs to the user directory's client alone: two clients of one user with
    // user directories of their own must not share or rewrite each other's.
    return m_dataDirectory.isEmpty() ? service::SettingsStore::findUserDir().filePath(QStringLiteral("sip"))
                                     : m_dataDirectory;
}

QString ZkSoftphone::busyToastText(int statusCode)
{
    switch (statusCode) {
    case 486:
    case 600:
        return tr("Line is busy");
    case 480:
        return tr("Temporarily not available");
    case 403:
        return tr("Call rejected");
    case 404:
        return tr("Destination not found");
    default:
        return {};
    }
}

data::DevicePtr ZkSoftphone::softphoneDevice() const
{
    const data::Account* user = signedInAccount();
    return user ? user->devices()->softphoneDevice() : data::DevicePtr();
}

void ZkSoftphone::followSoftphoneDevice()
{
    const data::Account* user = signedInAccount();
    if (!user)
        return;
    const auto state = user->connectionState().value();
    if (state != data::Account::ConnectionSyncing && state != data::Account::ConnectionFastForward)
        return;
    const data::DevicePtr device = softphoneDevice();
    if (!device)
        return;
    if (m_hasAccount) {
        if (device->peeruser() == m_peerUser && device->peerpass() == m_peerPassword)
            return;
        qCInfo(lcSoftphone)
            << "The SIP credentials of the softphone device changed, creating the SIP account again";
        destroySipAccount(true);
    } else if (m_accountWanted) {
        // Created as soon as the stack runs, with the device's credentials of that moment.
        return;
    }
    initSipAccount();
}

ZkSoftphone::CallModelFacts ZkSoftphone::callModelFacts() const
{
    CallModelFacts facts;
    const data::Account* user = signedInAccount();
    if (!user)
        return facts;
    const data::call::PhonecallList* model = user->calls();
    facts.callWaiting = model->callWaitingEnabled();
    facts.waitingCall = !model->waitingCall().isNull();
    facts.groupCall = model->hasGroupCall();
    facts.callsCount = model->callsCount();
    return facts;
}

void ZkSoftphone::setHdAudio(bool enabled)
{
    m_hdAudio = enabled;
    qCDebug(lcSoftphone) << "Opus / HD Audio enabled: " << boolText(enabled);
    if (m_stackReady)
        m_stack->setCodecs(codecSettings(enabled));
}

void ZkSoftphone::onStackState(const SipStackEvent& event)
{
    switch (event.state) {
    case SipStackState::Running: {
        m_stackStarting = false;
        m_stackReady = true;
        const data::Account* user = signedInAccount();
        if (!(user && user->environment()->isRdpMode()) && !m_tonePlayer) {
            m_tonePlayer = new ZkTonePlayer(m_stack, dataDirectory() + QStringLiteral("/tones"));
            m_tonePlayer->init();
        }
        emit pjSipReady();
        if (m_accountWanted)
            initSipAccount();
        break;
    }
    case SipStackState::Failed:
        // Never ready: the next trigger starts the stack again.
        qCCritical(lcSoftphone).noquote() << "Can't initialize pjsip" << event.error;
        m_stackStarting = false;
        m_stackReady = false;
        break;
    case SipStackState::Stopped:
        // An orderly stop was already taken into account; a start asked for since goes on.
        if (!m_stackStarting)
            m_stackReady = false;
        break;
    case SipStackState::Starting:
        break;
    }
}

void ZkSoftphone::stopPjSip(bool silent)
{
    qCDebug(lcSoftphone) << "ZkSoftphone::stopPjSip(), silent: " << boolText(silent);
    if (!m_stackStarting && !m_stackReady) {
        qCDebug(lcSoftphone) << "Can't stop pjsip, endpoint does not exist";
        return;
    }
    qCInfo(lcSoftphone) << "Shutdown, silent: " << boolText(silent);
    if (m_tonePlayer) {
        qCDebug(lcSoftphone) << "stop beeper sound";
        m_tonePlayer->stop();
        delete m_tonePlayer;
    }
    emit pjSipShutdown();
    // Silent: the stack goes down without a word, so the account is not removed from it first
    // (which would unregister it and end its calls).
    if (silent)
        forgetSipAccount();
    else
        destroySipAccount(true);
    m_accountWanted = false;
    m_stack->stop(silent ? SipStack::StopMode::Silent : SipStack::StopMode::Orderly);
    m_stackStarting = false;
    m_stackReady = false;
    const bool hadCalls = !m_calls.isEmpty();
    m_calls.clear();
    if (hadCalls)
        emit callsCountChanged();
}

void ZkSoftphone::stop()
{
    stopPjSip(false);
}

void ZkSoftphone::reinitializeSipAccount()
{
    const data::Account* user = signedInAccount();
    if (!user)
        return;
    const bool debugMode = user->environment()->debugMode();
    if (debugMode == m_sipDebuggingApplied)
        return;
    qCInfo(lcSoftphone) << "ZkSoftphone::updateDebugMode: changed from" << boolText(m_sipDebuggingApplied)
                        << "to" << boolText(debugMode);
    m_sipDebuggingApplied = debugMode;
    if (m_toasts)
        m_toasts->blockSignals(true);
    stopPjSip(false);
    QTimer::singleShot(m_rebuildDelayMs, this, [this] {
        initPjsip();
        const data::Account* user = signedInAccount();
        const auto state = user ? user->connectionState().value() : data::Account::ConnectionInitial;
        if (state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
            || state == data::Account::ConnectionLoss)
            initSipAccount();
        if (m_toasts)
            m_toasts->blockSignals(false);
    });
}

void ZkSoftphone::setAcceptEnabled(bool enabled)
{
    if (m_acceptEnabled == enabled)
        return;
    m_acceptEnabled = enabled;
    emit acceptEnabledChanged();
}

// --- Account and registration ---

SipAccountConfig ZkSoftphone::accountConfig(const QString& peerUser, const QString& peerPassword,
    const QString& serverAddress, const QString& instanceName)
{
    const QString registrar = QHostAddress(serverAddress).protocol() == QAbstractSocket::IPv6Protocol
        ? QStringLiteral("sip:[%1]").arg(serverAddress)
        : QStringLiteral("sip:%1").arg(serverAddress);
    SipAccountConfig config;
    config.identity = SipStack::userUri(peerUser, instanceName);
    config.registrar = registrar;
    config.outboundProxy = registrar + QStringLiteral(";transport=tls");
    config.contactUriParameters
        = QStringLiteral("p-xs=%1").arg(service::SettingsStore::installationId().toString(QUuid::Id128));
    config.authUser = peerUser;
    config.password = peerPassword;
    config.registerEnabled = false;
    config.expires = 300;
    return config;
}

bool ZkSoftphone::initSipAccount()
{
    if (!m_stackStarting && !m_stackReady)
        initPjsip();
    const data::Account* user = signedInAccount();
    if (!user)
        return false;
    const data::DevicePtr device = softphoneDevice();
    const QString serverAddress = user->environment()->currentServerAddress();
    const QString instanceName = user->environment()->loginDetailsInstanceName();
    if (!m_hasAccount) {
        if (!device) {
            qCInfo(lcSoftphone) << "Can't enable softphone because user doesn't have softphone device";
            return false;
        }
        if (serverAddress.isEmpty()) {
            qCDebug(lcSoftphone)
                << "Can't enable softphone because connection is not correctly established yet";
            return false;
        }
        if (!device->hasPeerInfo()) {
            qCCritical(lcSoftphone) << "Can't register softphone because user doesn't have peer info";
            return false;
        }
        if (!m_stackReady) {
            // The account follows as soon as the stack runs (a failed start leaves it wanted for the
            // next start).
            m_accountWanted = true;
            return false;
        }
        qCDebug(lcSoftphone) << "Initializing softphone";
        qCDebug(lcSoftphone) << "Setting SIP peer user:" << device->peeruser();
        m_config = { device->name(), device->id() };
        m_peerUser = device->peeruser();
        m_peerPassword = device->peerpass();
        const SipAccountConfig config
            = accountConfig(m_peerUser, m_peerPassword, serverAddress, instanceName);
        qCDebug(lcSoftphone) << "idUri:" << config.identity << "registrarUri:" << config.registrar
                             << "proxy:" << config.outboundProxy;
        m_stack->setAccount(config);
        m_hasAccount = true;
        m_registered = false;
        m_registrationInProgress = false;
    }
    m_accountWanted = false;
    if (softphoneSelected() && !user->environment()->featureFlagRegisterless()) {
        qCDebug(lcSoftphone) << "Softphone is selected device, register it";
        registerSoftphone(true);
    }
    emit sipAccountInitialized();
    return true;
}

void ZkSoftphone::destroySipAccount(bool hangupCalls)
{
    qCDebug(lcSoftphone) << "ZkSoftphone::destroySipAccount()";
    m_accountWanted = false;
    if (!m_hasAccount) {
        qCDebug(lcSoftphone) << "No sip account to destroy";
        return;
    }
    if (hangupCalls) {
        const QList<ZkCallPtr> calls = m_calls;
        for (const ZkCallPtr& call : calls)
            call->hangup();
    }
    qCDebug(lcSoftphone) << "deleting sip account";
    m_stack->removeAccount();
    forgetSipAccount();
}

void ZkSoftphone::forgetSipAccount()
{
    m_accountWanted = false;
    m_cleanupTimer.stop();
    m_retryTimer.stop();
    m_registrationInProgress = false;
    m_registrationWanted = false;
    m_hasAccount = false;
    m_registered = false;
    m_peerUser.clear();
    m_peerPassword.clear();
}

bool ZkSoftphone::registerSoftphone(bool newRegisterState)
{
    qCDebug(lcSoftphone).nospace() << "ZkSoftphone::registerSoftphone(" << boolText(newRegisterState) << ")";
    const data::Account* user = signedInAccount();
    if (user && user->environment()->featureFlagRegisterless()) {
        qCCritical(lcSoftphone) << "registerSoftphone() called, but softphone is in registerless mode";
        return false;
    }
    if (user && user->environment()->isRdpMode()) {
        qCDebug(lcSoftphone) << "RDP mode is active, disable softphone registration";
        return false;
    }
    if (!m_hasAccount) {
        qCDebug(lcSoftphone) << "Can't register softphone, SIP account is not initialized yet";
        return false;
    }
    if (m_registered == newRegisterState) {
        qCDebug(lcSoftphone) << "Softphone is logically already in the correct register state, doing nothing";
        return false;
    }
    if (m_registrationInProgress) {
        qCDebug(lcSoftphone) << "Registration is already in progress, ignoring duplicate request";
        return false;
    }
    qCInfo(lcSoftphone) << "Changing register state to:" << boolText(newRegisterState);
    m_registrationInProgress = true;
    m_registrationWanted = newRegisterState;
    m_retryTimer.stop();
    m_stack->setRegistration(newRegisterState);
    return true;
}

void ZkSoftphone::onRegistration(const SipRegistrationEvent& event)
{
    if (!m_hasAccount)
        return;
    switch (event.state) {
    case SipRegistrationState::Registered:
    case SipRegistrationState::Cleared:
    case SipRegistrationState::Failed:
        break;
    case SipRegistrationState::None:
    case SipRegistrationState::Progress:
        return;
    }
    m_registered = event.registered();
    qCInfo(lcSoftphone).nospace() << "Sip registration changed, regStatus: " << event.statusCode
                                  << ", regStatusText: \"" << event.reason
                                  << "\", isRegistered: " << boolText(m_registered)
                                  << ", Retry-After: " << event.retryAfter;
    registered(m_registered, event.retryAfter);
}

void ZkSoftphone::registered(bool isRegistered, int retryAfter)
{
    m_registrationInProgress = false;
    if (!isRegistered && m_registrationWanted) {
        // The stack does not try again by itself: after the retry interval and a random tenth of it,
        // or after the server's Retry-After when that is longer.
        const int randomMs = int(QRandomGenerator::global()->bounded(m_retryIntervalMs / 4 + 1));
        const qint64 waitMs = std::max<qint64>(qint64(retryAfter) * 1000, m_retryIntervalMs + randomMs);
        m_retryTimer.start(int(std::min<qint64>(waitMs, std::numeric_limits<int>::max())));
    }
    emit registerStateChanged(isRegistered, thisClientRegistered(), m_registrationError);
}

void ZkSoftphone::onRegisterEvent(const QString& peerName, const QString& userAgent)
{
    const data::Account* user = signedInAccount();
    if (user && user->environment()->isRdpMode()) {
        removeConnectionLostToast();
        m_registrationError = false;
        return;
    }
    if (user && user->environment()->featureFlagRegisterless()) {
        qCDebug(lcSoftphone) << "registerless mode, ignoring register cmd";
        return;
    }
    const data::DevicePtr device = softphoneDevice();
    if (!device || peerName.isEmpty() || peerName != device->peeruser())
        return;
    m_registeredUserAgent = userAgent;
    const bool thisClient = thisClientRegistered();
    qCInfo(lcSoftphone) << "Register event received. This device: " << boolText(thisClient);
    emit registerStateChanged(isRegistered(), thisClient, m_registrationError);
}

// --- Calls ---

ZkCallPtr ZkSoftphone::findCall(int id) const
{
    for (const ZkCallPtr& call : m_calls) {
        if (call->id() == id)
            return call;
    }
    return {};
}

ZkCallPtr ZkSoftphone::findCall(const QString& sipcallid) const
{
    // An empty id names the only call, whatever its Call-ID; beside other calls it names none. A
    // call whose Call-ID has not arrived yet (an outgoing call before the stack reported it) has
    // none, and no call without a Call-ID is the one an empty id means.
    if (sipcallid.isEmpty()) {
        if (m_calls.size() == 1)
            return m_calls.first();
    } else {
        for (const ZkCallPtr& call : m_calls) {
            if (call->sipCallId() == sipcallid)
                return call;
        }
    }
    qCDebug(lcSoftphone) << "ZkCall with sipCallID" << sipcallid << "not found";
    return {};
}

QList<int> ZkSoftphone::allCallIds() const
{
    QList<int> ids;
    for (const ZkCallPtr& call : m_calls)
        ids.append(call->id());
    return ids;
}

QStringList ZkSoftphone::allSipCallIds() const
{
    QStringList ids;
    for (const ZkCallPtr& call : m_calls)
        ids.append(call->sipCallId());
    return ids;
}

int ZkSoftphone::countCalls() const
{
    return int(m_calls.size());
}

void ZkSoftphone::addCall(const ZkCallPtr& call)
{
    m_calls.append(call);
    connect(call.data(), &ZkCall::callState, this, &ZkSoftphone::onCallState);
    connect(call.data(), &ZkCall::audioStarted, this, &ZkSoftphone::onCallStartedAudio);
    connect(call.data(), &ZkCall::callQualityReportCreated, this, &ZkSoftphone::onCallQualityReportCreated,
        Qt::QueuedConnection);
    // A new call starts as the view shows the microphone.
    if (m_muted)
        call->setMuted(true);
}

void ZkSoftphone::onNewIncomingCall(const SipIncomingCall& incoming)
{
    const ZkCallPtr call(new ZkCall(m_stack, incoming.callId, true, incoming.remoteUri, incoming.sipCallId));
    call->setStatsPrefix(generateStatsPrefix());
    addCall(call);
    qCDebug(lcSoftphone).nospace() << "Add inbound call id " << call->id() << ", now " << m_calls.size()
                                   << " calls";
    emit callsCountChanged();

    const CallModelFacts facts = callModelFacts();
    const bool callWaiting = facts.callWaiting;
    const bool waitingCall = facts.waitingCall;
    const bool groupCall = facts.groupCall;
    const qsizetype count = m_calls.size();
    int status = 180;
    if (count >= 2 && !callWaiting) {
        status = 603;
        qCInfo(lcSoftphone).nospace()
            << "Auto decline inbound call id " << call->id() << ", no call waiting support!";
    } else if (callWaiting && count >= 3 && waitingCall) {
        status = 603;
        qCInfo(lcSoftphone).nospace() << "Auto decline second waiting call with id " << call->id();
    } else if (callWaiting && groupCall) {
        status = 603;
        qCWarning(lcSoftphone).nospace()
            << "Auto decline waiting call with id " << call->id() << ", group call is active";
    }
    if (status == 180) {
        emit newCall(call);
        m_stack->ring(call->id());
    } else {
        m_stack->decline(call->id(), status);
    }
}

bool ZkSoftphone::accept(const QString& sipcallid)
{
    const data::Account* user = signedInAccount();
    if (user && user->environment()->featureFlagRegisterless()) {
        qCCritical(lcSoftphone) << "Registerfull accept() called, but softphone is in registerless mode";
        return false;
    }
    return accept(findCall(sipcallid));
}

bool ZkSoftphone::accept(const ZkCallPtr& call)
{
    if (!call || call->getCallState() != ZkCall::Ringing || !call->isInbound())
        return false;
    call->accept();
    return true;
}

bool ZkSoftphone::accept(const QString& channel, qint64 phonecallId)
{
    const data::Account* user = signedInAccount();
    if (!(user && user->environment()->featureFlagRegisterless())) {
        qCCritical(lcSoftphone) << "Registerless accept() called, but softphone is not in registerless mode";
        return false;
    }
    return !dial(pickupDestination(phonecallId), pickupHeaders(channel)).isNull();
}

bool ZkSoftphone::hasOutboundRingingCall() const
{
    for (const ZkCallPtr& call : m_calls) {
        if (!call->isInbound() && call->getCallState() == ZkCall::Ringing)
            return true;
    }
    return false;
}

ZkCallPtr ZkSoftphone::dial(const QString& destination, const SipHeaderList& headers)
{
    if (!m_hasAccount || !m_stack)
        return {};
    const data::Account* user = signedInAccount();
    if (user && user->environment()->isRdpMode()) {
        qCWarning(lcSoftphone) << "Cannot dial in rdp mode";
        return {};
    }
    if (!holdAll({}))
        return {};
    const QString instance = user ? user->environment()->loginDetailsInstanceName() : QString();
    // The destination is the user part of the URI, escaped: nothing in it can add parameters or
    // headers to the request.
    const QString uri = SipStack::userUri(destination, instance);
    stopTone("stop beeper sound before dial");
    const int id = m_stack->dial(uri, headers);
    if (id == 0) {
        qCCritical(lcSoftphone) << "Exception on dial: the call could not be started";
        return {};
    }
    const ZkCallPtr call(new ZkCall(m_stack, id, false, uri));
    call->setStatsPrefix(generateStatsPrefix());
    addCall(call);
    qCDebug(lcSoftphone) << "Add outbound call id" << id << ", now calls" << m_calls.size();
    emit newCall(call);
    emit callsCountChanged();
    return call;
}

bool ZkSoftphone::hangup(const QString& sipcallid)
{
    const ZkCallPtr call = findCall(sipcallid);
    if (!call)
        return false;
    call->hangup();
    return true;
}

bool ZkSoftphone::toggleHold(const QString& sipcallid)
{
    const ZkCallPtr call = findCall(sipcallid);
    if (!call)
        return false;
    if (call->getCallState() == ZkCall::OnHold) {
        if (!holdAll(call))
            return false;
        call->unhold();
        return true;
    }
    if (call->getCallState() != ZkCall::Busy)
        return false;
    call->hold();
    return true;
}

bool ZkSoftphone::holdAll(const ZkCallPtr& except)
{
    for (const ZkCallPtr& call : m_calls) {
        if (call->getCallState() != ZkCall::Busy && call->getCallState() != ZkCall::OnHold) {
            qCInfo(lcSoftphone) << "Tried to change hold state while call with id" << call->id()
                                << "is still in progress";
            return false;
        }
    }
    const QList<ZkCallPtr> calls = m_calls;
    for (const ZkCallPtr& call : calls) {
        if (!except || call->id() != except->id())
            call->hold(true);
    }
    return true;
}

void ZkSoftphone::scheduleResumeCall(const QString& channel, qint64 phonecallId)
{
    if (m_hasAccount) {
        dial(pickupDestination(phonecallId), pickupHeaders(channel));
        return;
    }
    auto* context = new QObject(this);
    connect(this, &ZkSoftphone::sipAccountInitialized, context, [this, context, channel, phonecallId] {
        qCInfo(lcSoftphone) << "executing delayed resume call";
        context->deleteLater();
        disconnect(this, nullptr, context, nullptr);
        dial(pickupDestination(phonecallId), pickupHeaders(channel));
    });
}

bool ZkSoftphone::transfer(const QString& sipcallid)
{
    if (!sipcallid.isEmpty() || m_calls.size() != 2)
        return false;
    ZkCallPtr target;
    ZkCallPtr transferred;
    for (const ZkCallPtr& call : m_calls) {
        if (call->getCallState() == ZkCall::OnHold)
            target = target ? ZkCallPtr() : call;
        else
            transferred = transferred ? ZkCallPtr() : call;
    }
    if (!target || !transferred || transferred->getCallState() != ZkCall::Busy)
        return false;
    transferred->hold(true);
    m_stack->transferAttended(transferred->id(), target->id());
    return true;
}

bool ZkSoftphone::dtmf(const QString& sipcallid, const QString& digits)
{
    const ZkCallPtr call = findCall(sipcallid);
    if (!call || call->getCallState() != ZkCall::Busy)
        return false;
    if (!SipStack::isAcceptableDtmf(digits)) {
        qCCritical(lcSoftphone) << "Exception on dtmf: not DTMF digits";
        return false;
    }
    m_stack->sendDtmf(call->id(), digits);
    return true;
}

void ZkSoftphone::mute(bool mute)
{
    qCDebug(lcSoftphone) << "Changing mute state for all calls to: " << boolText(mute);
    m_muted = mute;
    // Every call, held or not: a held call comes back as the view shows the microphone.
    for (const ZkCallPtr& call : m_calls)
        call->setMuted(mute);
}

bool ZkSoftphone::createConference()
{
    if (m_calls.size() < 2)
        return false;
    ZkCallPtr held;
    ZkCallPtr busy;
    for (const ZkCallPtr& call : m_calls) {
        if (!held && call->getCallState() == ZkCall::OnHold)
            held = call;
        else if (!busy && call->getCallState() == ZkCall::Busy)
            busy = call;
    }
    if (!held || !busy) {
        qCWarning(lcSoftphone) << "Cannot create conference because can't find one BUSY and one OnHold call";
        return false;
    }
    held->unhold();
    m_stack->createConference({ held->id(), busy->id() });
    return true;
}

void ZkSoftphone::playBusyTone()
{
    if (m_tonePlayer)
        m_tonePlayer->playBusy();
}

void ZkSoftphone::restartTransmit()
{
    qCDebug(lcSoftphone) << "restarting audio transmit on all calls";
    if (m_tonePlayer)
        m_tonePlayer->restartAudioTransmit();
}

void ZkSoftphone::stopTone(const char* why)
{
    if (m_tonePlayer) {
        qCDebug(lcSoftphone) << why;
        m_tonePlayer->stop();
    }
}

void ZkSoftphone::removeConnectionLostToast()
{
    if (m_toasts)
        Q_EMIT m_toasts->removeByTag(toastTagConnectionLost);
}

void ZkSoftphone::showWarning(const QString& text)
{
    if (m_toasts)
        Q_EMIT m_toasts->warning(lcSoftphone(), text, QString(), toastIntervalMs);
}

void ZkSoftphone::onCallState(int id, ZkCall::CallState state, int lastStatusCode)
{
    const ZkCallPtr call = findCall(id);
    if (!call) {
        qCWarning(lcSoftphone) << "Could not find call with id" << id;
        return;
    }
    if (state == ZkCall::Disconnected) {
        qCDebug(lcSoftphone).nospace()
            << "Removing call id " << id << ", now " << m_calls.size() - 1 << " calls";
        m_calls.removeAll(call);
        emit callsCountChanged();
    }
    if (!m_tonePlayer)
        return;

    bool stepX = false;
    bool stepY = false;
    if (state == ZkCall::Disconnected) {
        stopTone("stop beeper sound");
        if (m_busyToneCodes.contains(lastStatusCode)) {
            showWarning(busyToastText(lastStatusCode));
            qCDebug(lcSoftphone) << "Start busy tone";
            m_tonePlayer->playBusy();
        }
        stepX = true;
    } else if (state == ZkCall::Ringing && !call->isInbound()) {
        if (lastStatusCode == 180) {
            if (!call->got183()) {
                qCDebug(lcSoftphone) << "Start ringback tone";
                m_tonePlayer->playRingback();
            }
            return;
        }
        if (lastStatusCode == 183) {
            if (call->isAudioActive() && m_tonePlayer->isPlaying())
                stopTone("stop beeper sound");
            return;
        }
        if (lastStatusCode == 487 || lastStatusCode == 603)
            stepY = true;
        else
            return;
    } else {
        const bool callWaiting = callModelFacts().callWaiting;
        if (m_calls.size() >= 2 && callWaiting && call->isInbound() && state == ZkCall::Ringing) {
            if (m_tonePlayer->isPlaying())
                stopTone("stop beeper sound");
            qCDebug(lcSoftphone) << "Start call waiting ringback tone";
            m_tonePlayer->playCallWaiting();
            return;
        }
        stepX = true;
    }
    if (stepX)
        stepY = lastStatusCode == 603 || lastStatusCode == 487;
    if (stepY) {
        stopTone("stop beeper sound");
        if (!m_calls.isEmpty() && hasOutboundRingingCall()) {
            qCDebug(lcSoftphone) << "Start ringback tone";
            m_tonePlayer->playRingback();
            return;
        }
    }
    if (state == ZkCall::Ringing || state == ZkCall::Disconnected)
        return;
    stopTone("stop beeper sound");
}

void ZkSoftphone::onCallStartedAudio()
{
    if (m_tonePlayer) {
        stopTone("stop beeper sound");
        m_tonePlayer->restartAudioTransmit();
    }
    emit callStartedAudio();
}

void ZkSoftphone::cleanupCalls()
{
    if (callModelFacts().callsCount > 0) {
        qCInfo(lcSoftphone) << "cleanupCalls() - but there are still data::Phonecall calls, doing nothing";
        return;
    }
    if (m_calls.isEmpty())
        return;
    qCWarning(lcSoftphone) << "cleanupCalls(), there are no data::Phonecalls left, but still"
                           << m_calls.size() << "ZkCalls. Cleaning up";
    const QList<int> ids = allCallIds();
    for (int id : ids) {
        if (const ZkCallPtr call = findCall(id))
            call->hangup();
    }
}

// --- Call quality ---

void ZkSoftphone::onCallQualityReportCreated(const CallQualityReport& report)
{
    if (report.participantNumber.isEmpty()) {
        qCWarning(lcSoftphone) << "Ignoring call quality report without participant number";
        return;
    }
    m_pendingReports.append(report);
    m_reportExpiryTimer.start();
}

void ZkSoftphone::onMessage(const qv::proto::event::EventsEvent& event)
{
    if (m_pendingReports.isEmpty())
        return;
    QList<JournalEntry> entries;
    for (const auto& item : event.events()) {
        if (!item.has_payload() || !item.payload().has_call_journalentry())
            continue;
        const auto& entry = item.payload().call_journalentry();
        entries.append({ entry.inbound(), QString::fromStdString(entry.number()),
            QString::fromStdString(entry.record()) });
    }
    onJournalEntries(entries);
}

void ZkSoftphone::fillCallQualityRequest(
    const CallQualityReport& report, const QString& record, qv::proto::message::ClientMessage& message)
{
    auto* request = message.mutable_callqualitystatsrequest();
    request->set_record(record.toStdString());
    request->set_codec(report.codec.toStdString());
    request->set_rtcp_duration(report.rtcpDuration);
    request->set_rtcp_rtt_mean(report.rtcpRttMean);
    request->set_jitter_avg(report.jitterAvg);
    request->set_jitter_min(report.jitterMin);
    request->set_jitter_max(report.jitterMax);
    request->set_jitter_lost(report.jitterLost);
    const auto fill = [](const CallQualityRtcpStats& from, auto* to) {
        to->set_packets(from.packets);
        to->set_loss(from.loss);
        to->set_mos(from.mos);
        to->set_r_factor(from.rFactor);
        to->set_jitter_mean(from.jitterMean);
    };
    fill(report.rx, request->mutable_rx());
    fill(report.tx, request->mutable_tx());
    request->set_emodel_delay(report.emodelDelay);
    request->set_emodel_rx_burst_ratio(report.emodelRxBurstRatio);
    request->set_emodel_tx_burst_ratio(report.emodelTxBurstRatio);
}

void ZkSoftphone::onJournalEntries(const QList<JournalEntry>& entries)
{
    if (m_pendingReports.isEmpty())
        return;
    // Newest report first; each goes with the first entry that names its call, and an entry may
    // serve several reports (the streams of one call).
    for (qsizetype i = m_pendingReports.size() - 1; i >= 0; --i) {
        const CallQualityReport report = m_pendingReports.at(i);
        for (const JournalEntry& entry : entries) {
            if (report.participantNumber.isEmpty() || report.inbound != entry.inbound
                || util::canonicalizeNumber(entry.number) != report.participantNumber)
                continue;
            m_pendingReports.removeAt(i);
            qCDebug(lcSoftphone) << "Sending call quality report for" << entry.record
                                 << "participantNumber:" << report.participantNumber
                                 << "inbound:" << boolText(report.inbound);
            if (m_reportSender)
                m_reportSender(report, entry.record);
            else
                sendCallQualityReport(report, entry.record);
            break;
        }
    }
}

void ZkSoftphone::sendCallQualityReport(const CallQualityReport& report, const QString& record)
{
    if (!m_connection)
        return;
    // Deletes itself when the request ends.
    auto* dispatcher = new service::ServerMessageDispatcher(m_connection, this);
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [record](const QString& reason, int code) {
            qCWarning(lcSoftphone) << "Failed to send call quality report for" << record
                                   << "reason:" << reason << "code:" << code;
        });
    dispatcher->messageListener.addListener<qv::proto::call::SendCallQualityStatsResponse>(
        qv::proto::message::ServerMessage::kCallQualityStatsResponse,
        std::function<void(const qv::proto::call::SendCallQualityStatsResponse&)>(
            [record](const qv::proto::call::SendCallQualityStatsResponse& answer) {
                if (answer.outcome() == qv::proto::call::SendCallQualityStatsResponse::OUTCOME_SUCCESS)
                    qCDebug(lcSoftphone) << "Call quality report sent successfully for" << record;
                else
                    qCWarning(lcSoftphone)
                        << "Call quality report failed for" << record << "outcome:" << int(answer.outcome());
            }));
    qv::proto::message::ClientMessage message;
    fillCallQualityRequest(report, record, message);
    dispatcher->sendMessage(message);
}

} // namespace qv
