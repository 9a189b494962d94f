#include "sipstack/LinphoneStackWorker.h"

#include "sipstack/PulseStreamMover.h"
#include "sipstack/SipLogMasker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <linphone++/linphone.hh>
#include <linphone/api/c-call-stats.h>
#include <mutex>
#include <ortp/rtp.h>

namespace qv {

Q_LOGGING_CATEGORY(lcWorker, "sipstack.LinphoneStackWorker")

namespace {

constexpr int iterateIntervalMs = 10;
// liblinphone declines an incoming call that nobody answers within this time; the PBX ends
// unanswered calls itself, so the limit is set out of reach.
constexpr int incomingTimeoutSeconds = 24 * 3600;
// More calls than the engine ever holds: the library must never answer 486 on its own.
constexpr int maxCalls = 32;

std::string toStd(const QString& text)
{
    return text.toStdString();
}

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

SipLogLevel fromLinphone(linphone::LogLevel level)
{
    switch (level) {
    case linphone::LogLevel::Debug:
        return SipLogLevel::Debug;
    case linphone::LogLevel::Trace:
        return SipLogLevel::Trace;
    case linphone::LogLevel::Message:
        return SipLogLevel::Message;
    case linphone::LogLevel::Warning:
        return SipLogLevel::Warning;
    case linphone::LogLevel::Error:
        return SipLogLevel::Error;
    case linphone::LogLevel::Fatal:
        return SipLogLevel::Fatal;
    }
    return SipLogLevel::Message;
}

linphone::LogLevel toLinphone(SipLogLevel level)
{
    switch (level) {
    case SipLogLevel::Debug:
        return linphone::LogLevel::Debug;
    case SipLogLevel::Trace:
        return linphone::LogLevel::Trace;
    case SipLogLevel::Message:
        return linphone::LogLevel::Message;
    case SipLogLevel::Warning:
        return linphone::LogLevel::Warning;
    case SipLogLevel::Error:
        return linphone::LogLevel::Error;
    case SipLogLevel::Fatal:
        return linphone::LogLevel::Fatal;
    }
    return linphone::LogLevel::Error;
}

linphone::Reason reasonForStatus(int statusCode)
{
    switch (statusCode) {
    case 403:
        return linphone::Reason::Forbidden;
    case 404:
        return linphone::Reason::NotFound;
    case 480:
        return linphone::Reason::TemporarilyUnavailable;
    case 486:
        return linphone::Reason::Busy;
    case 488:
        return linphone::Reason::NotAcceptable;
    case 603:
        return linphone::Reason::Declined;
    default:
        return linphone::Reason::Unknown;
    }
}

bool isIncomingUnanswered(linphone::Call::State state)
{
    return state == linphone::Call::State::IncomingReceived
        || state == linphone::Call::State::IncomingEarlyMedia
        || state == linphone::Call::State::PushIncomingReceived;
}

QString sipCallIdOf(const std::shared_ptr<linphone::Call>& call)
{
    const auto log = call->getCallLog();
    return log ? fromStd(log->getCallId()) : QString();
}

} // namespace

// The core's callbacks, on the stack's thread (the one that iterates the core).
class LinphoneCoreListener : public linphone::CoreListener
{
public:
    explicit LinphoneCoreListener(LinphoneStackWorker* worker)
        : m_worker(worker)
    { }

    void onCallStateChanged(const std::shared_ptr<linphone::Core>&,
        const std::shared_ptr<linphone::Call>& call, linphone::Call::State state, const std::string&) override
    {
        m_worker->onCallState(call, int(state));
    }

    void onTransferStateChanged(const std::shared_ptr<linphone::Core>&,
        const std::shared_ptr<linphone::Call>& transferred, linphone::Call::State state) override
    {
        m_worker->onTransferState(transferred, int(state));
    }

    void onAccountRegistrationStateChanged(const std::shared_ptr<linphone::Core>&,
        const std::shared_ptr<linphone::Account>& account, linphone::RegistrationState state,
        const std::string&) override
    {
        m_worker->onRegistrationState(account, int(state));
    }

    void onAudioDevicesListUpdated(const std::shared_ptr<linphone::Core>&) override
    {
        m_worker->onAudioDevicesChanged();
    }

private:
    LinphoneStackWorker* m_worker;
};

// The library's log lines, on whichever thread writes them. Each line is masked here, before it
// leaves the library's callback, and handed to the stack object on its own thread.
class LinphoneLogListener : public linphone::LoggingServiceListener
{
public:
    LinphoneLogListener(SipStack* target, bool messageLogging)
        : m_target(target)
        , m_messageLogging(messageLogging)
    { }

    void detach()
    {
        std::lock_guard lock(m_mutex);
        m_target = nullptr;
    }

    void onLogMessageWritten(const std::shared_ptr<linphone::LoggingService>&, const std::string& domain,
        linphone::LogLevel level, const std::string& message) override
    {
        // belle-sip's dumps: "channel [0x..]: message sent to [TLS://host:5061], size: [561] bytes"
        // and "channel [0x..]: received [446] new bytes from [TLS://host:5061]:", each followed by
        // the message.
        static const QRegularExpression dump(QStringLiteral(
            "^channel \\[[^\\]]*\\]: (?:message sent to|received \\[\\d+\\] new bytes from) \\["));
        SipLogLine line;
        line.text = QString::fromStdString(message);
        line.messageDump = dump.match(line.text).hasMatch();
        if (line.messageDump && !m_messageLogging)
            return;
        line.domain = QString::fromStdString(domain);
        line.level = fromLinphone(level);
        line.text = SipLogMasker::mask(line.text);

        std::lock_guard lock(m_mutex);
        if (!m_target)
            return;
        SipStack* target = m_target;
        QMetaObject::invokeMethod(
            target, [target, line] { Q_EMIT target->logLine(line); }, Qt::QueuedConnection);
    }

private:
    std::mutex m_mutex;
    SipStack* m_target;
    const bool m_messageLogging;
};

// End of a tone's file; the player may call it from the media thread.
class LinphoneToneListener : public linphone::PlayerListener
{
public:
    LinphoneToneListener(LinphoneStackWorker* worker, int toneId)
        : m_worker(worker)
        , m_toneId(toneId)
    { }

    void onEofReached(const std::shared_ptr<linphone::Player>&) override
    {
        LinphoneStackWorker* worker = m_worker;
        const int toneId = m_toneId;
        QMetaObject::invokeMethod(
            worker, [worker, toneId] { worker->onToneEnded(toneId); }, Qt::QueuedConnection);
    }

private:
    LinphoneStackWorker* m_worker;
    const int m_toneId;
};

LinphoneStackWorker::LinphoneStackWorker(SipStack* events)
    : m_events(events)
{ }

LinphoneStackWorker::~LinphoneStackWorker()
{
    // shutdown() has run on the stack's thread; nothing of liblinphone is left here.
}

template<typename Signal, typename Event>
void LinphoneStackWorker::post(Signal signal, const Event& event)
{
    SipStack* target = m_events;
    QMetaObject::invokeMethod(
        target,
        [target, signal, event] {
            Q_EMIT(target->*signal)
            (event);
        },
        Qt::QueuedConnection);
}

void LinphoneStackWorker::postState(SipStackState state, const QString& error)
{
    post(&SipStack::stackStateChanged, SipStackEvent { state, error });
}

void LinphoneStackWorker::iterateSoon()
{
    // A command's request leaves with the next iteration; run it now rather than up to 10 ms later.
    if (m_core)
        m_core->iterate();
    markDescriptors();
}

void LinphoneStackWorker::markDescriptors()
{
    m_descriptors.markNew();
}

void LinphoneStackWorker::writeConfigFile(const QString& path)
{
    // Written before the core exists: ports 0 keep several cores of a machine apart, and the
    // password never reaches the file (save_auth_info=0).
    const QByteArray text = "[sip]\n"
                            "sip_port=0\n"
                            "sip_tcp_port=0\n"
                            "sip_tls_port=0\n"
                            "save_auth_info=0\n"
                            "[video]\n"
                            "automatically_initiate=0\n"
                            "automatically_accept=0\n"
                            "capture=0\n"
                            "display=0\n"
                            "[misc]\n"
                            "tone_indications=0\n";
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text);
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.commit();
    }
}

void LinphoneStackWorker::start(const SipStackConfig& config)
{
    if (m_core) {
        qCWarning(lcWorker) << "The stack is already running";
        postState(SipStackState::Running);
        return;
    }
    const QString directory = QDir::cleanPath(config.dataDirectory);
    if (directory.isEmpty() || !QDir().mkpath(directory) || !QFileInfo(directory).isWritable()) {
        failStart(QStringLiteral("Data directory not usable: %1").arg(directory));
        return;
    }
    QFile::setPermissions(
        directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString configPath = directory + QStringLiteral("/linphonerc");
    writeConfigFile(configPath);

    // The logging service is the library's global one; it must stay alive while the core exists.
    m_loggingService = linphone::LoggingService::get();
    m_logListener = std::make_shared<LinphoneLogListener>(m_events, config.messageLogging);
    m_loggingService->addListener(m_logListener);
    m_loggingService->setLogLevel(toLinphone(config.logLevel));

    const auto factory = linphone::Factory::get();
    // The factory's directories are process-wide settings that createCore() reads: two stacks
    // starting at once must not mix them up.
    static std::mutex factoryMutex;
    std::unique_lock factoryLock(factoryMutex);
    factory->setDataDir(toStd(directory + QLatin1Char('/')));
    factory->setConfigDir(toStd(directory + QLatin1Char('/')));
    // No media plugins: the one Debian ships is a video display built on Qt 5, which must not come
    // into a Qt 6 program (it breaks the program's exit). The directory is never created.
    factory->setMspluginsDir(toStd(directory + QStringLiteral("/no-media-plugins")));
    m_descriptors.begin();
    m_core = factory->createCore(toStd(configPath), "", nullptr);
    factoryLock.unlock();
    markDescriptors();
    if (!m_core) {
        failStart(QStringLiteral("The core could not be created"));
        return;
    }
    m_coreListener = std::make_shared<LinphoneCoreListener>(this);
    m_core->addListener(m_coreListener);

    const qsizetype slash = config.userAgent.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        m_core->setUserAgent(toStd(config.userAgent), "");
    else
        m_core->setUserAgent(toStd(config.userAgent.left(slash)), toStd(config.userAgent.mid(slash + 1)));

    const auto transports = factory->createTransports();
    transports->setUdpPort(0);
    transports->setTcpPort(0);
    transports->setDtlsPort(0);
    transports->setTlsPort(-2); // client connections only
    m_core->setTransports(transports);
    m_core->enableIpv6(config.ipv6);
    // The registrar is a host name resolved to its addresses, as the system resolver does; no SRV
    // or NAPTR records are looked up (they would only add the DNS server's delays).
    m_core->enableDnsSrv(false);
    m_core->verifyServerCertificates(config.verifyServer);
    m_core->verifyServerCn(config.verifyServer);
    if (!config.rootCertificateFile.isEmpty())
        m_core->setRootCa(toStd(config.rootCertificateFile));
    m_core->setSipDscp(config.sipDscp);
    m_core->setAudioDscp(config.audioDscp);
    m_core->setAudioPort(-1);
    m_core->setMediaEncryption(linphone::MediaEncryption::SRTP);
    m_core->setMediaEncryptionMandatory(true);
    m_core->enableAutoSendRinging(false);
    m_core->setMaxCalls(maxCalls);
    m_core->setIncTimeout(incomingTimeoutSeconds);
    m_core->enableEchoCancellation(false);
    m_core->enableVideoCapture(false);
    m_core->enableVideoDisplay(false);
    // The engine plays its own tones and leaves ringing to the client's sounds.
    m_core->setRing("");
    m_core->setRingback("");
    m_core->setRingDuringIncomingEarlyMedia(false);
    if (config.useFiles || !config.playFile.isEmpty()) {
        m_core->setUseFiles(true);
        m_core->setPlayFile(toStd(config.playFile));
        if (!config.recordFile.isEmpty())
            m_core->setRecordFile(toStd(config.recordFile));
    }
    applyCodecs(config.codecs);

    const bool started = m_core->start() == 0 && m_core->getGlobalState() == linphone::GlobalState::On;
    markDescriptors();
    if (!started) {
        failStart(QStringLiteral("The core did not start"));
        return;
    }
    if (!m_iterateTimer) {
        m_iterateTimer = new QTimer(this);
        m_iterateTimer->setTimerType(Qt::PreciseTimer);
        m_iterateTimer->setInterval(iterateIntervalMs);
        connect(m_iterateTimer, &QTimer::timeout, this, [this] {
            if (m_core)
                m_core->iterate();
            markDescriptors();
        });
    }
    m_iterateTimer->start();
    qCInfo(lcWorker) << "Stack started in" << directory;
    postState(SipStackState::Running);
    emitDevices();
}

void LinphoneStackWorker::failStart(const QString& error)
{
    qCWarning(lcWorker).noquote() << "Stack start failed:" << error;
    releaseCore();
    postState(SipStackState::Failed, error);
}

void LinphoneStackWorker::releaseCore()
{
    if (m_iterateTimer)
        m_iterateTimer->stop();
    closeTone();
    if (m_core) {
        if (m_core->getGlobalState() == linphone::GlobalState::On)
            m_core->stop();
        m_core->removeListener(m_coreListener);
    }
    m_calls.clear();
    m_account.reset();
    m_pendingOutgoingId = 0;
    m_core.reset();
    m_coreListener.reset();
    if (m_loggingService && m_logListener) {
        m_logListener->detach();
        m_loggingService->removeListener(m_logListener);
    }
    m_logListener.reset();
    m_loggingService.reset();
    markDescriptors();
    m_descriptors.end();
}

void LinphoneStackWorker::stop(SipStack::StopMode mode)
{
    if (m_core) {
        qCInfo(lcWorker) << "Stopping the stack, silent:" << (mode == SipStack::StopMode::Silent);
        if (mode == SipStack::StopMode::Silent) {
            // Without a network the core sends nothing more: no BYE, no REGISTER with Expires 0.
            m_core->setNetworkReachable(false);
        }
        m_core->stop();
    }
    releaseCore();
    postState(SipStackState::Stopped);
}

void LinphoneStackWorker::shutdown()
{
    releaseCore();
    delete m_iterateTimer;
    m_iterateTimer = nullptr;
}

void LinphoneStackWorker::applyCodecs(const SipCodecSettings& codecs)
{
    if (!m_core)
        return;
    std::list<std::shared_ptr<linphone::PayloadType>> rest = m_core->getAudioPayloadTypes();
    std::list<std::shared_ptr<linphone::PayloadType>> ordered;
    for (const SipCodec& codec : codecs.codecs) {
        const auto it = std::find_if(rest.begin(), rest.end(), [&codec](const auto& pt) {
            return QString::fromStdString(pt->getMimeType()).compare(codec.mimeType, Qt::CaseInsensitive) == 0
                && (codec.clockRate == 0 || pt->getClockRate() == codec.clockRate);
        });
        if (it == rest.end()) {
            qCInfo(lcWorker) << "Codec not available:" << codec.mimeType << codec.clockRate;
            continue;
        }
        (*it)->enable(codec.enabled);
        ordered.push_back(*it);
        rest.erase(it);
    }
    ordered.splice(ordered.end(), rest);
    for (const auto& pt : ordered) {
        if (QString::fromStdString(pt->getMimeType()).compare(QLatin1String("opus"), Qt::CaseInsensitive)
            != 0)
            continue;
        if (!codecs.opusRecvFmtp.isEmpty())
            pt->setRecvFmtp(toStd(codecs.opusRecvFmtp));
        if (!codecs.opusSendFmtp.isEmpty())
            pt->setSendFmtp(toStd(codecs.opusSendFmtp));
    }
    m_core->setAudioPayloadTypes(ordered);
}

void LinphoneStackWorker::setCodecs(const SipCodecSettings& codecs)
{
    applyCodecs(codecs);
}

void LinphoneStackWorker::setAccount(const SipAccountConfig& account)
{
    if (!m_core)
        return;
    removeAccount();
    const auto factory = linphone::Factory::get();
    const auto identity = factory->createAddress(toStd(account.identity));
    const QString server = account.outboundProxy.isEmpty() ? account.registrar : account.outboundProxy;
    const auto serverAddress = factory->createAddress(toStd(server));
    if (!identity || !serverAddress) {
        qCWarning(lcWorker) << "Account not created: identity or server address does not parse";
        SipRegistrationEvent event;
        event.state = SipRegistrationState::Failed;
        event.reason = QStringLiteral("Invalid identity or server address");
        post(&SipStack::registrationChanged, event);
        return;
    }
    const auto params = m_core->createAccountParams();
    params->setIdentityAddress(identity);
    params->setServerAddress(serverAddress);
    // Every request goes through the outbound proxy: the domain of the identity (the login's
    // instance name) need not name a host.
    params->enableOutboundProxy(!account.outboundProxy.isEmpty());
    params->setContactUriParameters(toStd(account.contactUriParameters));
    params->setExpires(account.expires);
    params->enableRegister(account.registerEnabled);
    params->enablePublish(false);
    // An empty realm answers a challenge of any realm.
    m_core->addAuthInfo(
        factory->createAuthInfo(toStd(account.authUser), "", toStd(account.password), "", "", ""));
    m_account = m_core->createAccount(params);
    if (!m_account || m_core->addAccount(m_account) != 0) {
        m_account.reset();
        m_core->clearAllAuthInfo();
        SipRegistrationEvent event;
        event.state = SipRegistrationState::Failed;
        event.reason = QStringLiteral("The account could not be created");
        post(&SipStack::registrationChanged, event);
        return;
    }
    m_core->setDefaultAccount(m_account);
    iterateSoon();
}

void LinphoneStackWorker::removeAccount()
{
    if (!m_core)
        return;
    if (m_account) {
        // Removing a registered account unregisters it.
        m_core->removeAccount(m_account);
        m_account.reset();
    }
    m_core->clearAllAuthInfo();
    iterateSoon();
}

void LinphoneStackWorker::setRegistration(bool enabled)
{
    if (!m_account)
        return;
    const auto params = m_account->getParams()->clone();
    params->enableRegister(enabled);
    m_account->setParams(params);
    iterateSoon();
}

void LinphoneStackWorker::refreshRegistration()
{
    if (!m_account)
        return;
    m_account->refreshRegister();
    iterateSoon();
}

void LinphoneStackWorker::onRegistrationState(const std::shared_ptr<linphone::Account>& account, int state)
{
    if (!m_account || account->cPtr() != m_account->cPtr())
        return;
    SipRegistrationEvent event;
    const auto errorInfo = account->getErrorInfo();
    switch (linphone::RegistrationState(state)) {
    case linphone::RegistrationState::None:
        event.state = SipRegistrationState::None;
        break;
    case linphone::RegistrationState::Progress:
        event.state = SipRegistrationState::Progress;
        break;
    case linphone::RegistrationState::Ok:
        event.state = SipRegistrationState::Registered;
        event.statusCode = 200;
        break;
    case linphone::RegistrationState::Cleared:
        event.state = SipRegistrationState::Cleared;
        event.statusCode = 200;
        break;
    case linphone::RegistrationState::Failed:
        event.state = SipRegistrationState::Failed;
        if (errorInfo) {
            event.statusCode = errorInfo->getProtocolCode();
            event.reason = fromStd(errorInfo->getPhrase());
        }
        break;
    default:
        return;
    }
    if (event.state == SipRegistrationState::Failed) {
        // The error information carries no Retry-After; the account keeps the response's headers.
        static const QRegularExpression seconds(QStringLiteral("^\\s*(\\d+)"));
        const QRegularExpressionMatch match = seconds.match(fromStd(account->getCustomHeader("Retry-After")));
        bool ok = false;
        const int value = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
        event.retryAfter = ok ? value : 0;
    }
    qCInfo(lcWorker).noquote() << "Registration state" << int(event.state) << "status" << event.statusCode
                               << "Retry-After" << event.retryAfter;
    post(&SipStack::registrationChanged, event);
}

LinphoneStackWorker::CallRecord* LinphoneStackWorker::record(int callId)
{
    const auto it = m_calls.find(callId);
    return it == m_calls.end() ? nullptr : &it->second;
}

LinphoneStackWorker::CallRecord* LinphoneStackWorker::record(const std::shared_ptr<linphone::Call>& call)
{
    for (auto& [id, rec] : m_calls) {
        if (rec.call->cPtr() == call->cPtr())
            return &rec;
    }
    return nullptr;
}

void LinphoneStackWorker::failCall(int callId, const QString& reason)
{
    qCWarning(lcWorker).noquote() << "Call" << callId << "failed:" << reason;
    SipCallEvent event;
    event.callId = callId;
    event.state = SipCallState::Disconnected;
    event.reason = reason;
    post(&SipStack::callStateChanged, event);
}

void LinphoneStackWorker::dial(int callId, const QString& uri, const SipHeaderList& headers)
{
    if (!m_core || !m_account) {
        failCall(callId, QStringLiteral("No account"));
        return;
    }
    const auto address = linphone::Factory::get()->createAddress(toStd(uri));
    if (!address) {
        failCall(callId, QStringLiteral("The address does not parse"));
        return;
    }
    const auto params = m_core->createCallParams(nullptr);
    params->enableVideo(false);
    params->setMediaEncryption(linphone::MediaEncryption::SRTP);
    for (const SipHeader& header : headers)
        params->addCustomHeader(toStd(header.name), toStd(header.value));
    // The first state callback comes from inside the invite: it finds the id here.
    m_pendingOutgoingId = callId;
    const auto call = m_core->inviteAddressWithParams(address, params);
    m_pendingOutgoingId = 0;
    CallRecord* rec = call ? record(call) : nullptr;
    if (!rec) {
        if (call)
            call->terminate();
        failCall(callId, QStringLiteral("The call could not be placed"));
        return;
    }
    iterateSoon();
}

void LinphoneStackWorker::onCallState(const std::shared_ptr<linphone::Call>& call, int stateValue)
{
    using State = linphone::Call::State;
    const auto state = State(stateValue);
    CallRecord* rec = record(call);
    if (!rec) {
        if (state == State::End || state == State::Error || state == State::Released)
            return;
        const bool inbound = call->getDir() == linphone::Call::Dir::Incoming;
        const int id = !inbound && m_pendingOutgoingId ? m_pendingOutgoingId : SipStack::newId();
        CallRecord created;
        created.id = id;
        created.call = call;
        created.inbound = inbound;
        created.last.callId = id;
        rec = &m_calls.emplace(id, std::move(created)).first->second;
        if (inbound) {
            SipIncomingCall incoming;
            incoming.callId = id;
            incoming.sipCallId = sipCallIdOf(call);
            const auto remote = call->getRemoteAddress();
            incoming.remoteUri = remote ? fromStd(remote->asString()) : QString();
            incoming.displayName = remote ? fromStd(remote->getDisplayName()) : QString();
            incoming.remoteContact = fromStd(call->getRemoteContact());
            rec->last.sipCallId = incoming.sipCallId;
            rec->last.state = SipCallState::Ringing;
            post(&SipStack::incomingCall, incoming);
            return;
        }
    }

    SipCallEvent event = rec->last;
    event.sipCallId = sipCallIdOf(call);
    switch (state) {
    case State::OutgoingInit:
        event.state = SipCallState::Ringing;
        event.statusCode = 0;
        break;
    case State::OutgoingProgress:
        event.state = SipCallState::Ringing;
        event.statusCode = 100;
        break;
    case State::OutgoingRinging:
        event.state = SipCallState::Ringing;
        event.statusCode = 180;
        break;
    case State::OutgoingEarlyMedia:
        event.state = SipCallState::Ringing;
        event.statusCode = 183;
        event.earlyMedia = true;
        event.audioActive = true;
        break;
    case State::Connected:
        event.state = SipCallState::Busy;
        event.statusCode = 200;
        break;
    case State::StreamsRunning:
        event.state = SipCallState::Busy;
        event.statusCode = 200;
        event.audioActive = true;
        event.heldByRemote = false;
        break;
    case State::Pausing:
    case State::Paused:
        event.state = SipCallState::OnHold;
        event.audioActive = false;
        break;
    case State::Resuming:
        event.state = SipCallState::Busy;
        break;
    case State::PausedByRemote:
        event.state = SipCallState::Busy;
        event.heldByRemote = true;
        event.audioActive = false;
        break;
    case State::End:
    case State::Error: {
        if (rec->ended)
            return;
        rec->ended = true;
        const auto errorInfo = call->getErrorInfo();
        const int code = errorInfo ? errorInfo->getProtocolCode() : 0;
        event.state = SipCallState::Disconnected;
        event.statusCode = code == 0 && state == State::End ? 200 : code;
        event.reason = errorInfo ? fromStd(errorInfo->getPhrase()) : QString();
        event.audioActive = false;
        if (rec->streamStarted)
            emitStreamStats(*rec);
        break;
    }
    case State::Released:
        m_calls.erase(rec->id);
        return;
    default:
        return;
    }
    if (event.audioActive && !rec->streamStarted) {
        rec->streamStarted = true;
        rec->streamTimer.start();
    }
    if (event.audioActive) {
        if (const auto params = call->getCurrentParams()) {
            if (const auto payload = params->getUsedAudioPayloadType())
                rec->codec = fromStd(payload->getMimeType());
            rec->srtp = params->getMediaEncryption() == linphone::MediaEncryption::SRTP;
        }
    }
    emitCallEvent(*rec, event);

    if (state == State::Paused && rec->resumePending) {
        rec->resumePending = false;
        if (rec->call->resume() != 0)
            qCWarning(lcWorker) << "Call" << rec->id << "could not be resumed";
    } else if (state == State::StreamsRunning && rec->holdPending) {
        rec->holdPending = false;
        if (rec->call->pause() != 0)
            qCWarning(lcWorker) << "Call" << rec->id << "could not be held";
    }
}

void LinphoneStackWorker::emitCallEvent(CallRecord& rec, SipCallEvent event)
{
    const SipCallEvent& last = rec.last;
    const bool changed = event.state != last.state || event.statusCode != last.statusCode
        || event.earlyMedia != last.earlyMedia || event.audioActive != last.audioActive
        || event.heldByRemote != last.heldByRemote || event.sipCallId != last.sipCallId;
    rec.last = event;
    if (changed || event.state == SipCallState::Disconnected)
        post(&SipStack::callStateChanged, event);
}

void LinphoneStackWorker::emitStreamStats(CallRecord& rec)
{
    const auto& call = rec.call;
    SipStreamStats stats;
    stats.callId = rec.id;
    stats.sipCallId = sipCallIdOf(call);
    stats.inbound = rec.inbound;
    const auto remote = call->getRemoteAddress();
    stats.remoteUri = remote ? fromStd(remote->asString()) : QString();
    stats.remoteContact = fromStd(call->getRemoteContact());
    stats.durationMs = quint64(rec.streamTimer.elapsed());
    stats.codec = rec.codec.isEmpty() ? QStringLiteral("unknown") : rec.codec;
    stats.srtp = rec.srtp;
    if (const auto audio = call->getAudioStats()) {
        stats.roundTripUs = qint64(double(audio->getRoundTripDelay()) * 1e6);
        stats.jitterBufferAvgMs = quint32(std::max(0.0f, audio->getJitterBufferSizeMs()));
        stats.jitterBufferLost = audio->getLatePacketsCumulativeNumber();
        // The jitter and loss in our own reports describe what we receive; those in the far end's
        // reports describe what we send.
        stats.rx.jitterUs = qint64(double(audio->getSenderInterarrivalJitter()) * 1e6);
        stats.tx.jitterUs = qint64(double(audio->getReceiverInterarrivalJitter()) * 1e6);
        if (const rtp_stats_t* rtp = linphone_call_stats_get_rtp_stats(audio->cPtr())) {
            stats.rx.packets = rtp->packet_recv;
            stats.rx.loss = quint64(std::max<int64_t>(0, rtp->cum_packet_loss));
            stats.tx.packets = rtp->packet_sent;
            const double txLossRate = std::clamp(double(audio->getReceiverLossRate()), 0.0, 100.0);
            stats.tx.loss = quint64(txLossRate * double(rtp->packet_sent) / 100.0 + 0.5);
        }
    }
    post(&SipStack::streamEnded, stats);
}

void LinphoneStackWorker::onTransferState(const std::shared_ptr<linphone::Call>& call, int stateValue)
{
    using State = linphone::Call::State;
    CallRecord* rec = record(call);
    if (!rec)
        return;
    SipTransferEvent event;
    event.callId = rec->id;
    switch (State(stateValue)) {
    case State::OutgoingInit:
    case State::OutgoingProgress:
        event.statusCode = 100;
        break;
    case State::OutgoingRinging:
        event.statusCode = 180;
        break;
    case State::OutgoingEarlyMedia:
        event.statusCode = 183;
        break;
    case State::Connected:
    case State::StreamsRunning:
        event.statusCode = 200;
        event.final = true;
        break;
    case State::Error:
    case State::End:
        // The far end reports a failure without its code.
        event.statusCode = 0;
        event.final = true;
        break;
    default:
        return;
    }
    post(&SipStack::transferProgress, event);
}

void LinphoneStackWorker::ring(int callId)
{
    CallRecord* rec = record(callId);
    if (!rec || !rec->inbound || rec->call->getState() != linphone::Call::State::IncomingReceived)
        return;
    rec->call->notifyRinging();
    SipCallEvent event = rec->last;
    event.state = SipCallState::Ringing;
    event.statusCode = 180;
    emitCallEvent(*rec, event);
    iterateSoon();
}

void LinphoneStackWorker::decline(int callId, int statusCode)
{
    CallRecord* rec = record(callId);
    if (!rec || !rec->inbound || !isIncomingUnanswered(rec->call->getState()))
        return;
    const auto errorInfo = linphone::Factory::get()->createErrorInfo();
    errorInfo->set("SIP", reasonForStatus(statusCode), statusCode, "", "");
    rec->call->declineWithErrorInfo(errorInfo);
    iterateSoon();
}

void LinphoneStackWorker::answer(int callId)
{
    CallRecord* rec = record(callId);
    if (!rec || !rec->inbound || !isIncomingUnanswered(rec->call->getState()))
        return;
    rec->answered = true;
    const auto params = m_core->createCallParams(rec->call);
    params->enableVideo(false);
    rec->call->acceptWithParams(params);
    iterateSoon();
}

void LinphoneStackWorker::hangup(int callId)
{
    CallRecord* rec = record(callId);
    if (!rec || rec->ended)
        return;
    if (rec->inbound && isIncomingUnanswered(rec->call->getState())) {
        decline(callId, 603);
        return;
    }
    rec->call->terminate();
    iterateSoon();
}

void LinphoneStackWorker::hold(int callId)
{
    CallRecord* rec = record(callId);
    if (!rec)
        return;
    rec->resumePending = false;
    const auto state = rec->call->getState();
    if (state == linphone::Call::State::Resuming || state == linphone::Call::State::Updating) {
        rec->holdPending = true;
        return;
    }
    if (rec->call->pause() != 0)
        qCWarning(lcWorker) << "Call" << callId << "could not be held";
    iterateSoon();
}

void LinphoneStackWorker::resume(int callId)
{
    CallRecord* rec = record(callId);
    if (!rec)
        return;
    rec->holdPending = false;
    if (rec->call->getState() == linphone::Call::State::Pausing) {
        rec->resumePending = true;
        return;
    }
    if (rec->call->resume() != 0)
        qCWarning(lcWorker) << "Call" << callId << "could not be resumed";
    iterateSoon();
}

void LinphoneStackWorker::transferBlind(int callId, const QString& uri)
{
    CallRecord* rec = record(callId);
    if (!rec)
        return;
    const auto address = linphone::Factory::get()->createAddress(toStd(uri));
    if (!address || rec->call->transferTo(address) != 0) {
        qCWarning(lcWorker) << "Call" << callId << "could not be transferred";
        post(&SipStack::transferProgress, SipTransferEvent { callId, 0, true });
        return;
    }
    iterateSoon();
}

void LinphoneStackWorker::transferAttended(int callId, int targetCallId)
{
    CallRecord* rec = record(callId);
    CallRecord* target = record(targetCallId);
    if (!rec || !target || callId == targetCallId)
        return;
    if (rec->call->transferToAnother(target->call) != 0) {
        qCWarning(lcWorker) << "Call" << callId << "could not be transferred to call" << targetCallId;
        post(&SipStack::transferProgress, SipTransferEvent { callId, 0, true });
        return;
    }
    iterateSoon();
}

void LinphoneStackWorker::sendDtmf(int callId, const QString& digits)
{
    if (CallRecord* rec = record(callId)) {
        if (rec->call->sendDtmfs(toStd(digits)) != 0)
            qCWarning(lcWorker) << "DTMF not sent on call" << callId;
        iterateSoon();
    }
}

void LinphoneStackWorker::setMuted(int callId, bool muted)
{
    if (CallRecord* rec = record(callId))
        rec->call->setMicrophoneMuted(muted);
}

void LinphoneStackWorker::createConference(const QList<int>& callIds)
{
    if (!m_core)
        return;
    const auto params = m_core->createConferenceParams();
    params->enableVideo(false);
    params->enableLocalParticipant(true);
    const auto conference = m_core->createConferenceWithParams(params);
    if (!conference) {
        qCWarning(lcWorker) << "Conference could not be created";
        return;
    }
    for (const int callId : callIds) {
        if (CallRecord* rec = record(callId)) {
            if (conference->addParticipant(rec->call) != 0)
                qCWarning(lcWorker) << "Call" << callId << "could not join the conference";
        }
    }
    iterateSoon();
}

void LinphoneStackWorker::emitDevices(bool reloaded)
{
    if (!m_core)
        return;
    SipAudioDeviceList list;
    list.reloaded = reloaded;
    for (const auto& device : m_core->getExtendedAudioDevices()) {
        SipAudioDevice entry;
        entry.id = fromStd(device->getId());
        entry.name = fromStd(device->getDeviceName());
        entry.driver = fromStd(device->getDriverName());
        entry.canRecord = device->hasCapability(linphone::AudioDevice::Capabilities::CapabilityRecord);
        entry.canPlay = device->hasCapability(linphone::AudioDevice::Capabilities::CapabilityPlay);
        list.devices.append(entry);
    }
    if (const auto input = m_core->getDefaultInputAudioDevice())
        list.input = fromStd(input->getId());
    if (const auto output = m_core->getDefaultOutputAudioDevice())
        list.output = fromStd(output->getId());
    post(&SipStack::audioDevicesChanged, list);
}

void LinphoneStackWorker::onAudioDevicesChanged()
{
    emitDevices();
}

void LinphoneStackWorker::reloadAudioDevices()
{
    if (!m_core)
        return;
    m_core->reloadSoundDevices();
    emitDevices(true);
}

void LinphoneStackWorker::setAudioDevices(const QString& inputId, const QString& outputId)
{
    if (!m_core)
        return;
    std::shared_ptr<linphone::AudioDevice> input;
    std::shared_ptr<linphone::AudioDevice> output;
    for (const auto& device : m_core->getExtendedAudioDevices()) {
        const QString id = fromStd(device->getId());
        if (!inputId.isEmpty() && id == inputId
            && device->hasCapability(linphone::AudioDevice::Capabilities::CapabilityRecord)) {
            m_core->setDefaultInputAudioDevice(device);
            m_core->setInputAudioDevice(device);
            input = device;
        }
        if (!outputId.isEmpty() && id == outputId
            && device->hasCapability(linphone::AudioDevice::Capabilities::CapabilityPlay)) {
            m_core->setDefaultOutputAudioDevice(device);
            m_core->setOutputAudioDevice(device);
            output = device;
        }
    }
    // Every call, held and waiting ones too, opens its sound on the chosen devices from now on
    // (when it is resumed or answered).
    bool callSoundRuns = false;
    for (auto& [callId, rec] : m_calls) {
        if (rec.ended || !rec.call)
            continue;
        if (input)
            rec.call->setInputAudioDevice(input);
        if (output)
            rec.call->setOutputAudioDevice(output);
        callSoundRuns = true;
    }
    // Sound that already runs stays where it was opened: on PulseAudio the library moves no
    // stream. Its streams (the call's and the tone's) are moved on the server.
    const auto pulseName = [](const std::shared_ptr<linphone::AudioDevice>& device) {
        return device && device->getDriverName() == "PulseAudio" ? fromStd(device->getDeviceName())
                                                                 : QString();
    };
    if (callSoundRuns || m_tonePlayer)
        PulseStreamMover::move(pulseName(output), pulseName(input));
    emitDevices();
}

void LinphoneStackWorker::closeTone()
{
    if (!m_tonePlayer)
        return;
    m_tonePlayer->removeListener(m_toneListener);
    m_tonePlayer->close();
    m_tonePlayer.reset();
    m_toneListener.reset();
    post(&SipStack::toneChanged, SipToneEvent { m_toneId, false, {} });
    m_toneId = 0;
}

void LinphoneStackWorker::playTone(int toneId, const QString& wavFile, bool loop)
{
    closeTone();
    if (!m_core) {
        post(&SipStack::toneChanged,
            SipToneEvent { toneId, false, QStringLiteral("The stack is not running") });
        return;
    }
    std::string card;
    if (const auto output = m_core->getDefaultOutputAudioDevice())
        card = output->getId();
    const auto player = m_core->createLocalPlayer(card, "", nullptr);
    if (!player) {
        post(&SipStack::toneChanged, SipToneEvent { toneId, false, QStringLiteral("No playback device") });
        return;
    }
    if (player->open(toStd(wavFile)) != 0 || player->start() != 0) {
        player->close();
        post(&SipStack::toneChanged,
            SipToneEvent { toneId, false, QStringLiteral("The file could not be played") });
        return;
    }
    markDescriptors();
    m_tonePlayer = player;
    m_toneId = toneId;
    m_toneLoop = loop;
    m_toneListener = std::make_shared<LinphoneToneListener>(this, toneId);
    m_tonePlayer->addListener(m_toneListener);
    post(&SipStack::toneChanged, SipToneEvent { toneId, true, {} });
}

void LinphoneStackWorker::onToneEnded(int toneId)
{
    if (!m_tonePlayer || toneId != m_toneId)
        return;
    qCDebug(lcWorker) << "Tone" << toneId << "reached its end, looping:" << m_toneLoop;
    if (m_toneLoop && m_tonePlayer->seek(0) == 0 && m_tonePlayer->start() == 0)
        return;
    closeTone();
}

void LinphoneStackWorker::stopTone(int toneId)
{
    if (toneId == m_toneId)
        closeTone();
}

} // namespace qv
