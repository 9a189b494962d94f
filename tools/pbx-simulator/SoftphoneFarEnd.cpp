#include "SoftphoneFarEnd.h"

#include "PbxSimulator.h"
#include "areas/CallArea.h"
#include "areas/PhoneArea.h"

#include <QDir>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace pbxsim {

namespace {

// A call to the softphone before it registered is tried again, every second for half a minute.
constexpr int maxAttempts = 30;
constexpr int retryIntervalMs = 1000;

} // namespace

SoftphoneFarEnd::SoftphoneFarEnd(PbxSimulator& simulator, const Options& options, QObject* parent)
    : QObject(parent)
    , m_simulator(simulator)
    , m_options(options)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &SoftphoneFarEnd::readOutput);
    connect(&m_process, &QProcess::finished, this, [this] {
        m_registered = false;
        std::printf("Far end: ended\n");
        std::fflush(stdout);
    });

    auto* calls = m_simulator.area<CallArea>();
    if (!calls)
        return;
    CallArea::DeviceHooks hooks;
    hooks.dial = [this](int connection, const CallArea::Call& call) { return dialled(connection, call.id); };
    hooks.offhook = [this](int connection, const CallArea::Call& call, const CallArea::Channel& channel) {
        return offhook(connection, call.id, channel.eventId);
    };
    hooks.hangup = [this](int connection, const CallArea::Call& call) { hungUp(connection, call.id); };
    calls->setDeviceHooks(m_options.softphoneDevice, hooks);
}

SoftphoneFarEnd::~SoftphoneFarEnd()
{
    if (auto* calls = m_simulator.area<CallArea>())
        calls->setDeviceHooks(m_options.softphoneDevice, {});
    if (m_process.state() == QProcess::NotRunning)
        return;
    send(QStringLiteral("quit"));
    if (!m_process.waitForFinished(5000)) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
}

QString SoftphoneFarEnd::playFile() const
{
    return QDir(m_options.directory).filePath(QStringLiteral("play.wav"));
}

QString SoftphoneFarEnd::recordFile() const
{
    return QDir(m_options.directory).filePath(QStringLiteral("record.wav"));
}

bool SoftphoneFarEnd::start()
{
    if (isRunning())
        return true;
    QDir().mkpath(m_options.directory);
    const QString registrar = QStringLiteral("sip:") + m_options.host;
    m_process.start(m_options.program,
        { QStringLiteral("--data-dir"), QDir(m_options.directory).filePath(QStringLiteral("core")),
            QStringLiteral("--user"), m_options.user, QStringLiteral("--password"), m_options.password,
            QStringLiteral("--registrar"), registrar, QStringLiteral("--proxy"),
            registrar + QStringLiteral(";transport=tls"), QStringLiteral("--play"), playFile(),
            QStringLiteral("--record"), recordFile(), QStringLiteral("--auto"), QStringLiteral("answer") });
    if (!m_process.waitForStarted(10000)) {
        std::printf("Far end: not started: %s\n", qPrintable(m_process.errorString()));
        std::fflush(stdout);
        return false;
    }
    return true;
}

void SoftphoneFarEnd::callSoftphone(int connection)
{
    m_pendingRings.append(connection);
    send(QStringLiteral("call sip:%1@%2").arg(m_options.softphoneUser, m_options.host));
}

void SoftphoneFarEnd::send(const QString& command)
{
    m_process.write(command.toUtf8() + '\n');
}

void SoftphoneFarEnd::readOutput()
{
    m_buffer += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_buffer.left(end));
        m_buffer.remove(0, end + 1);
        std::printf("Far end: %s\n", qPrintable(line));
        std::fflush(stdout);
        onReport(line);
        Q_EMIT reported(line);
    }
}

void SoftphoneFarEnd::onReport(const QString& line)
{
    if (line.startsWith(QLatin1String("registration "))) {
        const bool ok = line.startsWith(QLatin1String("registration Ok"));
        const bool changed = ok != m_registered;
        m_registered = ok;
        if (ok && changed)
            Q_EMIT registered();
        return;
    }
    static const QRegularExpression callLine(QStringLiteral("^call (\\d+) (\\w+) code=(\\d+) dir=(in|out)"));
    static const QRegularExpression callId(QStringLiteral(" callid=(\\S+)"));
    const QRegularExpressionMatch match = callLine.match(line);
    if (!match.hasMatch())
        return;
    onCallReport(match.captured(1).toInt(), match.captured(2), match.captured(3).toInt(),
        match.captured(4) == QLatin1String("in"), callId.match(line).captured(1));
}

void SoftphoneFarEnd::onCallReport(
    int number, const QString& state, int code, bool incoming, const QString& sipCallId)
{
    auto* calls = m_simulator.area<CallArea>();
    if (!calls)
        return;
    if (!m_calls.contains(number)) {
        FarCall call;
        call.incoming = incoming;
        if (incoming && !m_pendingDials.isEmpty()) {
            const auto [connection, pbxCall] = m_pendingDials.takeFirst();
            call.connection = connection;
            call.pbxCall = pbxCall;
        } else if (!incoming && !m_pendingRings.isEmpty()) {
            call.connection = m_pendingRings.takeFirst();
            call.attempt = std::exchange(m_nextAttempt, 0);
        }
        m_calls.insert(number, call);
    }
    FarCall& call = m_calls[number];
    if (call.sipCallId.isEmpty())
        call.sipCallId = sipCallId;
    if (call.connection < 0) {
        // A call that no PBX call shows.
        if (state == QLatin1String("Released"))
            m_calls.remove(number);
        return;
    }

    const bool ended = state == QLatin1String("End") || state == QLatin1String("Error")
        || state == QLatin1String("Released");
    if (ended && !call.incoming && !call.pbxCall && code == 404 && call.attempt < maxAttempts) {
        // The softphone is not registered yet: the far end calls again in a while.
        const int connection = call.connection;
        const int attempt = call.attempt + 1;
        call.connection = -1;
        QTimer::singleShot(retryIntervalMs, this, [this, connection, attempt] {
            m_pendingRings.append(connection);
            m_nextAttempt = attempt;
            send(QStringLiteral("call sip:%1@%2").arg(m_options.softphoneUser, m_options.host));
        });
        return;
    }
    if (ended) {
        if (call.pbxCall)
            calls->hangupFarEnd(call.connection, call.pbxCall);
        if (state == QLatin1String("Released"))
            m_calls.remove(number);
        else
            call.connection = -1;
        return;
    }
    if (call.incoming && state == QLatin1String("IncomingReceived") && !call.sipCallId.isEmpty()) {
        // The softphone's INVITE got here: the PBX's call rings at the far end.
        calls->ringOut(call.connection, call.pbxCall, call.sipCallId);
    } else if (!call.incoming && !call.pbxCall && !call.sipCallId.isEmpty()
        && (state == QLatin1String("OutgoingRinging") || state == QLatin1String("OutgoingEarlyMedia"))) {
        // The softphone rings: so does the PBX's call on the softphone device.
        CallArea::Call ringing;
        ringing.sourceName = m_options.callerName;
        ringing.sourceNumber = m_options.callerNumber;
        ringing.channels.append({ m_options.softphoneDevice, call.sipCallId, QString() });
        call.pbxCall = calls->ringIn(call.connection, ringing);
    }
    if (state == QLatin1String("StreamsRunning") && call.pbxCall && !call.answered) {
        call.answered = true;
        calls->answerFarEnd(call.connection, call.pbxCall);
    }
}

bool SoftphoneFarEnd::dialled(int connection, quint64 pbxCall)
{
    if (!m_registered)
        return false;
    const CallArea::Call call = m_simulator.area<CallArea>()->call(connection, pbxCall);
    m_pendingDials.append({ connection, pbxCall });
    // The PBX has the softphone place the call, as it does with a dial for a remote-controlled phone;
    // after the answer to the client's dial.
    const SimulatorArea::ServerMessage command = PhoneArea::command(
        PhoneArea::Command::Dial, m_options.softphoneDeviceId, QString(), call.targetNumber);
    QTimer::singleShot(0, this, [this, command] { m_simulator.area<PhoneArea>()->send(command); });
    return true;
}

bool SoftphoneFarEnd::offhook(int connection, quint64 pbxCall, const QString& channel)
{
    for (const FarCall& call : std::as_const(m_calls)) {
        if (call.connection != connection || call.pbxCall != pbxCall || call.incoming)
            continue;
        // The softphone answers the SIP call itself: the PBX tells it to, for the call's channel.
        const SimulatorArea::ServerMessage command
            = PhoneArea::command(PhoneArea::Command::Offhook, m_options.softphoneDeviceId, channel);
        QTimer::singleShot(0, this, [this, command] { m_simulator.area<PhoneArea>()->send(command); });
        return true;
    }
    return false;
}

void SoftphoneFarEnd::hungUp(int connection, quint64 pbxCall)
{
    for (auto it = m_calls.begin(); it != m_calls.end(); ++it) {
        if (it->connection == connection && it->pbxCall == pbxCall) {
            it->pbxCall = 0;
            send(QStringLiteral("hangup %1").arg(it.key()));
        }
    }
}

} // namespace pbxsim
