/*
 * Drives a linphone core as a SIP phone that is controlled by text lines. start() builds and
 * registers it, command() acts on one line, and the core's callbacks return through Listener and
 * leave as lines on stdout by way of report(). A 10 ms timer calls iterate(), in which the core
 * does its signalling work, so this runs in the thread of the Qt event loop. Calls are kept in
 * m_calls under small numbers, which the reports print and the commands accept. start() must have
 * succeeded before a command places a call.
 */
#include "FarEndAgent.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <linphone++/linphone.hh>
#include <linphone/api/c-call-stats.h>
#include <ortp/rtp.h>

namespace qv::farend {

namespace {

// These words go into the report lines, so changing one changes what a reader of stdout has to
// match. The switch has no default, which lets the compiler point out a state that is not listed;
// the return at the end serves values outside the enumeration, as the state arrives here from an
// int.
const char* stateName(linphone::Call::State state)
{
    using S = linphone::Call::State;
    switch (state) {
    case S::Idle:
        return "Idle";
    case S::IncomingReceived:
        return "IncomingReceived";
    case S::PushIncomingReceived:
        return "PushIncomingReceived";
    case S::OutgoingInit:
        return "OutgoingInit";
    case S::OutgoingProgress:
        return "OutgoingProgress";
    case S::OutgoingRinging:
        return "OutgoingRinging";
    case S::OutgoingEarlyMedia:
        return "OutgoingEarlyMedia";
    case S::Connected:
        return "Connected";
    case S::StreamsRunning:
        return "StreamsRunning";
    case S::Pausing:
        return "Pausing";
    case S::Paused:
        return "Paused";
    case S::Resuming:
        return "Resuming";
    case S::Referred:
        return "Referred";
    case S::Error:
        return "Error";
    case S::End:
        return "End";
    case S::PausedByRemote:
        return "PausedByRemote";
    case S::UpdatedByRemote:
        return "UpdatedByRemote";
    case S::IncomingEarlyMedia:
        return "IncomingEarlyMedia";
    case S::Updating:
        return "Updating";
    case S::Released:
        return "Released";
    case S::EarlyUpdatedByRemote:
        return "EarlyUpdatedByRemote";
    case S::EarlyUpdating:
        return "EarlyUpdating";
    }
    return "Unknown";
}

// Has a default, unlike stateName(): a registration state that is not listed is reported as
// "Other".
const char* registrationName(linphone::RegistrationState state)
{
    using R = linphone::RegistrationState;
    switch (state) {
    case R::None:
        return "None";
    case R::Progress:
        return "Progress";
    case R::Ok:
        return "Ok";
    case R::Cleared:
        return "Cleared";
    case R::Failed:
        return "Failed";
    default:
        return "Other";
    }
}

// Gives the linphone reason that goes with a SIP status of the decline command. Another code, say
// 500, becomes Unknown, but the number itself still goes into the error info beside it.
linphone::Reason reasonFor(int code)
{
    switch (code) {
    case 404:
        return linphone::Reason::NotFound;
    case 480:
        return linphone::Reason::TemporarilyUnavailable;
    case 486:
        return linphone::Reason::Busy;
    case 603:
        return linphone::Reason::Declined;
    default:
        return linphone::Reason::Unknown;
    }
}

// Passes the core's callbacks on to the agent. The pointer to the agent is a plain one, so the
// listener has to be taken off the core before the agent is gone; the destructor does that.
class Listener : public linphone::CoreListener
{
public:
    explicit Listener(FarEndAgent* agent)
        : m_agent(agent)
    { }

    void onCallStateChanged(const std::shared_ptr<linphone::Core>&,
        const std::shared_ptr<linphone::Call>& call, linphone::Call::State state, const std::string&) override
    {
        // The state travels as an int and is cast back in the agent: an enumeration nested in a
        // class cannot be named where that class is only declared in advance.
        m_agent->onCallState(call, int(state));
    }
    void onTransferStateChanged(const std::shared_ptr<linphone::Core>&,
        const std::shared_ptr<linphone::Call>& call, linphone::Call::State state) override
    {
        m_agent->onTransferState(call, int(state));
    }
    void onAccountRegistrationStateChanged(const std::shared_ptr<linphone::Core>&,
        const std::shared_ptr<linphone::Account>& account, linphone::RegistrationState state,
        const std::string&) override
    {
        // Code 0 in the report means that there was no error info, or none with a protocol code.
        const auto info = account->getErrorInfo();
        m_agent->onRegistration(int(state), info ? info->getProtocolCode() : 0);
    }
    void onDtmfReceived(const std::shared_ptr<linphone::Core>&, const std::shared_ptr<linphone::Call>& call,
        int dtmf) override
    {
        m_agent->onDtmf(call, dtmf);
    }

private:
    FarEndAgent* m_agent;
};

// Keeps the library's log on stderr, because stdout carries the report lines that another program
// may parse.
class StderrLog : public linphone::LoggingServiceListener
{
public:
    void onLogMessageWritten(const std::shared_ptr<linphone::LoggingService>&, const std::string& domain,
        linphone::LogLevel, const std::string& message) override
    {
        std::fprintf(stderr, "[%s] %s\n", domain.c_str(), message.c_str());
    }
};

// The lowest bytes come first, so cutting the buffer short keeps the low part of the value: 16000
// in 4 bytes is 80 3E 00 00, and 1 in 2 bytes is 01 00. At most 4 bytes can be asked for.
QByteArray littleEndian(quint32 value, int bytes)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    return QByteArray(buffer, bytes);
}

} // namespace

// Writes a mono WAV file of 16-bit samples. For 1000 ms that is 16000 samples or 32000 bytes of
// data. The sample count is computed in int, which holds the product up to a duration of 134217
// ms.
bool FarEndAgent::writeToneFile(const QString& path, int durationMs)
{
    constexpr int rate = 16000;
    constexpr int toneHz = 660;
    QByteArray samples;
    for (int i = 0; i < rate * durationMs / 1000; ++i) {
        // The peak of 8000 is about a quarter of the 16-bit range, and one period of the tone is
        // about 24 samples long.
        const auto value = qint16(8000 * std::sin(2 * M_PI * toneHz * i / rate));
        // The cast to quint16 keeps the bit pattern of a negative sample: -1 is written as FF FF.
        samples += littleEndian(quint16(value), 2);
    }
    // The header is 44 bytes long and the RIFF size leaves out the first 8, hence 36 plus the
    // data: 32036 for one second. The format fields are PCM, one channel, the rate, 32000 bytes
    // per second, 2 bytes per frame and 16 bits per sample; they must change together with the
    // sample loop.
    const QByteArray wav = "RIFF" + littleEndian(quint32(36 + samples.size()), 4) + "WAVEfmt "
        + littleEndian(16, 4) + littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(rate, 4)
        + littleEndian(rate * 2, 4) + littleEndian(2, 2) + littleEndian(16, 2) + "data"
        + littleEndian(quint32(samples.size()), 4) + samples;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(wav) == wav.size();
}

FarEndAgent::FarEndAgent(const Options& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    // Only set up here; start() starts it once the core runs. Without regular calls of iterate()
    // the core would neither answer the network nor report a state.
    m_iterate.setInterval(10);
    m_iterate.setTimerType(Qt::PreciseTimer);
    connect(&m_iterate, &QTimer::timeout, this, [this] {
        if (m_core)
            m_core->iterate();
    });
}

FarEndAgent::~FarEndAgent()
{
    // The order counts: the timer stops first, so that no iterate() falls into the teardown, and
    // the references to calls are given up before the core that they belong to.
    m_iterate.stop();
    m_calls.clear();
    if (m_core) {
        m_core->stop();
        m_core->removeListener(m_listener);
        m_core.reset();
    }
    // The logging service is shared by the whole process and outlives the agent, so its listener
    // has to be taken off explicitly. It is set only when logging to stderr was asked for.
    if (m_logging && m_logListener)
        m_logging->removeListener(m_logListener);
}

// The line and its newline go out in one write, followed by a flush, so that a program reading
// through a pipe gets each report at once.
void FarEndAgent::report(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// Returns false at the first step that fails and leaves what was built so far to the destructor,
// which therefore checks its pointers.
bool FarEndAgent::start()
{
    m_logging = linphone::LoggingService::get();
    if (m_options.logToStderr) {
        m_logListener = std::make_shared<StderrLog>();
        m_logging->addListener(m_logListener);
        m_logging->setLogLevel(linphone::LogLevel::Message);
    } else {
        m_logging->setLogLevel(linphone::LogLevel::Fatal);
    }
    QDir().mkpath(m_options.dataDirectory);
    // A tone is made only when the file is missing, so a recording that is already there is played
    // as it is.
    if (!m_options.playFile.isEmpty() && !QFile::exists(m_options.playFile)
        && !writeToneFile(m_options.playFile))
        return false;
    // Written anew at each start, so that settings which an earlier run left in the file do not
    // carry over.
    const QString rc = m_options.dataDirectory + QStringLiteral("/farendrc");
    QFile file(rc);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("[sip]\nsip_port=0\nsip_tcp_port=0\nsip_tls_port=0\nsave_auth_info=0\n"
               "[video]\nautomatically_initiate=0\nautomatically_accept=0\ncapture=0\ndisplay=0\n"
               "[misc]\ntone_indications=0\n");
    // Closing writes out what QFile still buffers; createCore() below reads the file by its name.
    file.close();

    const auto factory = linphone::Factory::get();
    factory->setDataDir(m_options.dataDirectory.toStdString() + "/");
    factory->setConfigDir(m_options.dataDirectory.toStdString() + "/");
    // Makes the core look for media plugins in this directory and not in that of an installed
    // library.
    factory->setMspluginsDir(m_options.dataDirectory.toStdString() + "/no-media-plugins");
    m_core = factory->createCore(rc.toStdString(), "", nullptr);
    if (!m_core)
        return false;
    m_listener = std::make_shared<Listener>(this);
    m_core->addListener(m_listener);
    m_core->setUserAgent("quvera-test-farend", "1");
    // Port 0 turns UDP, TCP and DTLS off, which leaves TLS as the one transport for signalling.
    const auto transports = factory->createTransports();
    transports->setUdpPort(0);
    transports->setTcpPort(0);
    transports->setDtlsPort(0);
    transports->setTlsPort(-2);
    m_core->setTransports(transports);
    m_core->setAudioPort(-1);
    m_core->enableIpv6(false);
    m_core->enableDnsSrv(false);
    // The second call makes encryption a condition: a call whose other side offers no SRTP fails
    // instead of running unencrypted.
    m_core->setMediaEncryption(linphone::MediaEncryption::SRTP);
    m_core->setMediaEncryptionMandatory(true);
    // An incoming call is not announced as ringing by itself: that takes the auto mode "ring" or
    // the ring command, so a test can decide when the caller hears of it.
    m_core->enableAutoSendRinging(false);
    m_core->setMaxCalls(8);
    m_core->setRing("");
    m_core->setRingback("");
    m_core->enableVideoCapture(false);
    m_core->enableVideoDisplay(false);
    // The audio comes from the play file and goes to the record file in place of a sound card, so
    // this also works on a machine without one.
    m_core->setUseFiles(true);
    m_core->setPlayFile(m_options.playFile.toStdString());
    m_core->setRecordFile(m_options.recordFile.toStdString());
    if (m_core->start() != 0)
        return false;

    const auto params = m_core->createAccountParams();
    params->setIdentityAddress(factory->createAddress(
        QStringLiteral("sip:%1@%2").arg(m_options.user, m_options.registrar.mid(4)).toStdString()));
    params->setServerAddress(factory->createAddress(m_options.proxy.toStdString()));
    params->enableRegister(true);
    params->setExpires(300);
    // The password is added before the account, so that it is at hand when the registrar
    // challenges the first registration.
    m_core->addAuthInfo(factory->createAuthInfo(
        m_options.user.toStdString(), "", m_options.password.toStdString(), "", "", ""));
    const auto account = m_core->createAccount(params);
    m_core->addAccount(account);
    m_core->setDefaultAccount(account);
    m_iterate.start();
    // Says that the core runs and takes commands, not that it is registered: the outcome of the
    // registration follows in a "registration" line.
    report(QStringLiteral("ready"));
    return true;
}

// Gives a call its number the first time it is seen and the same one afterwards. It compares the
// underlying C objects. An ended call stays in m_calls, and the reference held there keeps its
// address from being reused, so a later call cannot be mistaken for it.
int FarEndAgent::numberOf(const std::shared_ptr<linphone::Call>& call)
{
    for (const auto& [number, known] : m_calls) {
        if (known->cPtr() == call->cPtr())
            return number;
    }
    m_calls.emplace(++m_lastNumber, call);
    return m_lastNumber;
}

// A number in the command finds its call even after it has ended, so "stats 1" still works then.
// Text that is no number counts as 0. Returns null when nothing fits, also when a number is given
// but unknown: the newest call is not taken in its place.
std::shared_ptr<linphone::Call> FarEndAgent::callFor(const QStringList& words, int index)
{
    if (words.size() > index) {
        const auto it = m_calls.find(words.at(index).toInt());
        return it == m_calls.end() ? nullptr : it->second;
    }
    // The newest call that has not ended.
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it) {
        const auto state = it->second->getState();
        if (state != linphone::Call::State::End && state != linphone::Call::State::Error
            && state != linphone::Call::State::Released)
            return it->second;
    }
    return nullptr;
}

// Reports each change of state as one line and then, for a new incoming call, acts on it. The line
// is written first because accept() can bring about further states, whose lines would otherwise
// come before this one.
void FarEndAgent::onCallState(const std::shared_ptr<linphone::Call>& call, int stateValue)
{
    const auto state = linphone::Call::State(stateValue);
    const int number = numberOf(call);
    const auto info = call->getErrorInfo();
    const auto remote = call->getRemoteAddress();
    QString line = QStringLiteral("call %1 %2 code=%3 dir=%4 remote=%5")
                       .arg(number)
                       .arg(QString::fromLatin1(stateName(state)))
                       .arg(info ? info->getProtocolCode() : 0)
                       .arg(call->getDir() == linphone::Call::Dir::Incoming ? QStringLiteral("in")
                                                                            : QStringLiteral("out"))
                       .arg(remote ? QString::fromStdString(remote->asStringUriOnly()) : QString());
    if (state == linphone::Call::State::IncomingReceived) {
        if (const auto params = call->getRemoteParams())
            line += QStringLiteral(" x-test=[%1]")
                        .arg(QString::fromStdString(params->getCustomHeader("X-Test")));
        // The replaced call is named by its number, so a reader can tell which earlier call the
        // transfer takes over.
        if (call->getReplacedCall())
            line += QStringLiteral(" replaces=%1").arg(numberOf(call->getReplacedCall()));
    }
    if (state == linphone::Call::State::StreamsRunning) {
        const auto params = call->getCurrentParams();
        line += QStringLiteral(" enc=%1").arg(
            params && params->getMediaEncryption() == linphone::MediaEncryption::SRTP
                ? QStringLiteral("SRTP")
                : QStringLiteral("none"));
    }
    // Left out as long as the call has no ID, so a reader must not count on the field being in
    // every line.
    if (const auto log = call->getCallLog(); log && !log->getCallId().empty())
        line += QStringLiteral(" callid=%1").arg(QString::fromStdString(log->getCallId()));
    // The statistics go out before the line of the end, so a reader that stops at "End" or "Error"
    // already has them.
    if (state == linphone::Call::State::End || state == linphone::Call::State::Error)
        reportStats(number, call);
    report(line);

    if (state == linphone::Call::State::IncomingReceived && call->getReplacedCall()) {
        // A call that replaces one of ours (attended transfer) is taken at once, as phones do.
        call->accept();
    } else if (state == linphone::Call::State::IncomingReceived) {
        // With any other mode, such as "none", the call is left alone until a command answers,
        // rings or declines it.
        if (m_options.autoMode == QLatin1String("answer"))
            call->accept();
        else if (m_options.autoMode == QLatin1String("ring"))
            call->notifyRinging();
    }
}

void FarEndAgent::onTransferState(const std::shared_ptr<linphone::Call>& call, int state)
{
    report(QStringLiteral("transfer %1 %2").arg(numberOf(call)).arg(stateName(linphone::Call::State(state))));
}

void FarEndAgent::onRegistration(int state, int code)
{
    report(QStringLiteral("registration %1 %2")
               .arg(QString::fromLatin1(registrationName(linphone::RegistrationState(state))))
               .arg(code));
}

void FarEndAgent::onDtmf(const std::shared_ptr<linphone::Call>& call, int dtmf)
{
    // The digit arrives as a character code and is printed as that character: 53 comes out as 5.
    report(QStringLiteral("dtmf %1 %2").arg(numberOf(call)).arg(QChar(dtmf)));
}

// Each source may be missing, for instance when a call ends before it has audio. The line keeps
// its fields all the same, with 0 or "none" in them, so it can be parsed in one way.
void FarEndAgent::reportStats(int number, const std::shared_ptr<linphone::Call>& call)
{
    const auto stats = call->getAudioStats();
    const rtp_stats_t* rtp = stats ? linphone_call_stats_get_rtp_stats(stats->cPtr()) : nullptr;
    const auto params = call->getCurrentParams();
    const auto payload = params ? params->getUsedAudioPayloadType() : nullptr;
    report(QStringLiteral("stats %1 sent=%2 recv=%3 enc=%4 codec=%5 muted=%6")
               .arg(number)
               .arg(rtp ? rtp->packet_sent : 0)
               .arg(rtp ? rtp->packet_recv : 0)
               .arg(params && params->getMediaEncryption() == linphone::MediaEncryption::SRTP
                       ? QStringLiteral("SRTP")
                       : QStringLiteral("none"))
               .arg(payload ? QString::fromStdString(payload->getMimeType()) : QStringLiteral("none"))
               .arg(call->getMicrophoneMuted() ? 1 : 0));
}

// Commands, each naming a call by its number or, without one, the newest call that has not ended:
//   call <uri> [<header>=<value>]   answer [n]   ring [n]   decline <code> [n]   hangup [n]
//   hold [n]   resume [n]   dtmf <digits> [n]   transfer <uri> [n]   stats [n]
//   auto ring|answer|none   quit
void FarEndAgent::command(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString& verb = words.first();
    if (verb == QLatin1String("quit")) {
        Q_EMIT quitRequested();
        return;
    }
    // Changes only how later incoming calls are met; a call that is already ringing stays as it
    // is. The word is stored without a check.
    if (verb == QLatin1String("auto") && words.size() > 1) {
        m_options.autoMode = words.at(1);
        report(QStringLiteral("ok auto"));
        return;
    }
    // Success is not answered with an "ok" line: the call's own state lines follow and bring its
    // number.
    if (verb == QLatin1String("call") && words.size() > 1) {
        const auto address = linphone::Factory::get()->createAddress(words.at(1).toStdString());
        if (!address) {
            report(QStringLiteral("error bad address"));
            return;
        }
        const auto params = m_core->createCallParams(nullptr);
        params->enableVideo(false);
        for (qsizetype i = 2; i < words.size(); ++i) {
            // Only the first "=" separates name and value, so "X-Test=a=b" sends the value "a=b".
            // A word without one, or with nothing before it, is skipped.
            const qsizetype eq = words.at(i).indexOf(QLatin1Char('='));
            if (eq > 0)
                params->addCustomHeader(
                    words.at(i).left(eq).toStdString(), words.at(i).mid(eq + 1).toStdString());
        }
        if (!m_core->inviteAddressWithParams(address, params))
            report(QStringLiteral("error call failed"));
        return;
    }
    // These verbs have their argument in second place, which moves the call number to the third:
    // "hangup 2" but "decline 486 2".
    const bool takesArgument = verb == QLatin1String("decline") || verb == QLatin1String("dtmf")
        || verb == QLatin1String("transfer");
    // The call is looked up before the verb is examined, so an unknown verb is answered with
    // "error no call" while there is no call.
    const auto call = callFor(words, takesArgument ? 2 : 1);
    if (!call) {
        report(QStringLiteral("error no call"));
        return;
    }
    int status = 0;
    if (verb == QLatin1String("answer")) {
        status = call->accept();
    } else if (verb == QLatin1String("ring")) {
        call->notifyRinging();
    } else if (verb == QLatin1String("decline") && words.size() > 1) {
        const int code = words.at(1).toInt();
        const auto info = linphone::Factory::get()->createErrorInfo();
        info->set("SIP", reasonFor(code), code, "", "");
        status = call->declineWithErrorInfo(info);
    } else if (verb == QLatin1String("hangup")) {
        status = call->terminate();
    } else if (verb == QLatin1String("hold")) {
        status = call->pause();
    } else if (verb == QLatin1String("resume")) {
        status = call->resume();
    } else if (verb == QLatin1String("dtmf") && words.size() > 1) {
        status = call->sendDtmfs(words.at(1).toStdString());
    } else if (verb == QLatin1String("transfer") && words.size() > 1) {
        const auto address = linphone::Factory::get()->createAddress(words.at(1).toStdString());
        // An address that cannot be parsed counts as a failed command and ends in "error
        // transfer".
        status = address ? call->transferTo(address) : -1;
    } else if (verb == QLatin1String("stats")) {
        reportStats(numberOf(call), call);
    } else {
        report(QStringLiteral("error unknown command"));
        return;
    }
    report(status == 0 ? QStringLiteral("ok ") + verb : QStringLiteral("error ") + verb);
    // Lets the core act on the command now instead of at the next tick of the timer.
    m_core->iterate();
}

} // namespace qv::farend
