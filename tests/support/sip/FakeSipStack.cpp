/*
 * Turns stack commands into lines of text in one list, and lets a test play the network's part
 * through the inject methods. Injected events are emitted inside the call, while answers about
 * devices and tones are queued on the event loop and come after the command has returned. Commands
 * refused by a check leave no line. A usual run is start(), setAccount(), an injected Running
 * state and then dial(); no call states are kept, so the test supplies each step of a call itself.
 */
#include "FakeSipStack.h"

namespace qv::test {

FakeSipStack::FakeSipStack(QObject* parent)
    : SipStack(parent)
{ }

void FakeSipStack::record(const QString& command)
{
    m_commands.append(command);
}

QStringList FakeSipStack::takeCommands()
{
    // Swapping empties the record in the same step, so a second take without a command between
    // gives an empty list.
    QStringList taken;
    taken.swap(m_commands);
    return taken;
}

void FakeSipStack::injectStackState(SipStackState state, const QString& error)
{
    // Set before the signal, so that a slot asking state() sees the new value. Any state but
    // Running drops the account, even an injected Starting, and dial() then returns 0 until
    // setAccount() is called again.
    m_state = state;
    if (state != SipStackState::Running)
        m_hasAccount = false;
    Q_EMIT stackStateChanged(SipStackEvent { state, error });
}

void FakeSipStack::injectRegistration(const SipRegistrationEvent& event)
{
    Q_EMIT registrationChanged(event);
}

int FakeSipStack::injectIncomingCall(const QString& remoteUri, const QString& sipCallId)
{
    SipIncomingCall call;
    call.callId = newId();
    call.remoteUri = remoteUri;
    call.sipCallId = sipCallId;
    // Directly connected slots run before the id is returned, so commands for this call may
    // already be recorded when the test learns its id.
    Q_EMIT incomingCall(call);
    return call.callId;
}

void FakeSipStack::injectCallState(
    int callId, SipCallState state, int statusCode, bool audioActive, bool earlyMedia)
{
    // The id is not checked against earlier calls; whatever the test passes reaches the listeners.
    SipCallEvent event;
    event.callId = callId;
    event.state = state;
    event.statusCode = statusCode;
    event.audioActive = audioActive;
    event.earlyMedia = earlyMedia;
    Q_EMIT callStateChanged(event);
}

void FakeSipStack::injectTransfer(int callId, int statusCode, bool final)
{
    Q_EMIT transferProgress(SipTransferEvent { callId, statusCode, final });
}

void FakeSipStack::injectStreamEnded(const SipStreamStats& stats)
{
    Q_EMIT streamEnded(stats);
}

void FakeSipStack::injectLogLine(const SipLogLine& line)
{
    Q_EMIT logLine(line);
}

void FakeSipStack::injectDevices(const SipAudioDeviceList& devices)
{
    Q_EMIT audioDevicesChanged(devices);
}

void FakeSipStack::injectToneStopped(int toneId, const QString& error)
{
    // The removal comes first in the condition, so the tone is forgotten with or without an error.
    // An unknown tone without an error emits nothing; an error is reported even for an unknown id.
    if (m_tones.remove(toneId) > 0 || !error.isEmpty())
        Q_EMIT toneChanged(SipToneEvent { toneId, false, error });
}

void FakeSipStack::start(const SipStackConfig& config)
{
    m_stackConfig = config;
    // Goes no further than Starting, and emits nothing: the test injects Running or a failure.
    // Accounts and dialling are accepted from here on.
    m_state = SipStackState::Starting;
    record(QStringLiteral("start"));
}

void FakeSipStack::stop(StopMode mode)
{
    // The account goes at once, but the state stays as it was until the test injects the next one.
    m_hasAccount = false;
    record(mode == StopMode::Silent ? QStringLiteral("stop silent") : QStringLiteral("stop orderly"));
}

void FakeSipStack::setCodecs(const SipCodecSettings& codecs)
{
    m_codecs = codecs;
    QStringList names;
    // A disabled codec carries a trailing minus: PCMA at 8000 gives "PCMA/8000", or "PCMA/8000-"
    // when disabled.
    for (const SipCodec& codec : codecs.codecs)
        names.append(
            QStringLiteral("%1/%2%3").arg(codec.mimeType).arg(codec.clockRate).arg(codec.enabled ? "" : "-"));
    record(QStringLiteral("setCodecs ") + names.join(QLatin1Char(' ')));
}

void FakeSipStack::setAccount(const SipAccountConfig& account)
{
    // A refused account leaves the earlier configuration in place as well as the record.
    if (m_state != SipStackState::Starting && m_state != SipStackState::Running)
        return;
    m_accountConfig = account;
    m_hasAccount = true;
    record(QStringLiteral("setAccount ") + account.identity);
}

void FakeSipStack::removeAccount()
{
    m_hasAccount = false;
    record(QStringLiteral("removeAccount"));
}

void FakeSipStack::setRegistration(bool enabled)
{
    record(QStringLiteral("setRegistration %1").arg(enabled ? "on" : "off"));
}

void FakeSipStack::refreshRegistration()
{
    record(QStringLiteral("refreshRegistration"));
}

int FakeSipStack::dial(const QString& uri, const SipHeaderList& headers)
{
    // The checks come before newId(), so a refused dial uses up no id; 0 tells the caller that
    // there is no call.
    if ((m_state != SipStackState::Starting && m_state != SipStackState::Running) || !m_hasAccount
        || !isAcceptableUri(uri)) {
        return 0;
    }
    QStringList texts;
    for (const SipHeader& header : headers) {
        // One unacceptable header refuses the whole dial, not just that header.
        if (!isAcceptableHeader(header))
            return 0;
        texts.append(header.name + QStringLiteral(": ") + header.value);
    }
    const int callId = newId();
    QString command = QStringLiteral("dial %1 %2").arg(callId).arg(uri);
    if (!texts.isEmpty())
        command += QStringLiteral(" [") + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
    record(command);
    return callId;
}

void FakeSipStack::ring(int callId)
{
    record(QStringLiteral("ring %1").arg(callId));
}

void FakeSipStack::decline(int callId, int statusCode)
{
    // Takes only final failure codes: 603 is recorded, while 302 or 700 is dropped without a
    // trace.
    if (statusCode < 400 || statusCode > 699)
        return;
    record(QStringLiteral("decline %1 %2").arg(callId).arg(statusCode));
}

void FakeSipStack::answer(int callId)
{
    record(QStringLiteral("answer %1").arg(callId));
}

void FakeSipStack::hangup(int callId)
{
    record(QStringLiteral("hangup %1").arg(callId));
}

void FakeSipStack::hold(int callId)
{
    record(QStringLiteral("hold %1").arg(callId));
}

void FakeSipStack::resume(int callId)
{
    record(QStringLiteral("resume %1").arg(callId));
}

void FakeSipStack::transferBlind(int callId, const QString& uri)
{
    if (isAcceptableUri(uri))
        record(QStringLiteral("transferBlind %1 %2").arg(callId).arg(uri));
}

void FakeSipStack::transferAttended(int callId, int targetCallId)
{
    record(QStringLiteral("transferAttended %1 %2").arg(callId).arg(targetCallId));
}

void FakeSipStack::sendDtmf(int callId, const QString& digits)
{
    if (isAcceptableDtmf(digits))
        record(QStringLiteral("sendDtmf %1 %2").arg(callId).arg(digits));
}

void FakeSipStack::setMuted(int callId, bool muted)
{
    record(QStringLiteral("setMuted %1 %2").arg(callId).arg(muted ? "on" : "off"));
}

void FakeSipStack::createConference(const QList<int>& callIds)
{
    QStringList ids;
    for (const int id : callIds)
        ids.append(QString::number(id));
    record(QStringLiteral("createConference ") + ids.join(QLatin1Char(' ')));
}

void FakeSipStack::setPluggedDevices(const QList<SipAudioDevice>& devices)
{
    // Emits nothing itself; the new list goes out with the next reloadAudioDevices() or
    // setAudioDevices().
    m_devices.devices = devices;
    const auto present = [&devices](const QString& id) {
        for (const SipAudioDevice& device : devices) {
            if (device.id == id)
                return true;
        }
        return false;
    };
    // A chosen device that was unplugged must not stay chosen: with input "a" and only "b" plugged
    // in, input becomes empty.
    if (!present(m_devices.input))
        m_devices.input.clear();
    if (!present(m_devices.output))
        m_devices.output.clear();
}

void FakeSipStack::answerDevices(bool reloaded)
{
    // The answer is a copy made now, so changes before the event loop turns do not alter it, and
    // the reloaded flag does not stick to m_devices. With this as context, a queued answer is
    // dropped if the stack is destroyed first.
    SipAudioDeviceList devices = m_devices;
    devices.reloaded = reloaded;
    QMetaObject::invokeMethod(
        this, [this, devices] { Q_EMIT audioDevicesChanged(devices); }, Qt::QueuedConnection);
}

void FakeSipStack::reloadAudioDevices()
{
    record(QStringLiteral("reloadAudioDevices"));
    answerDevices(true);
}

void FakeSipStack::setAudioDevices(const QString& inputId, const QString& outputId)
{
    record(QStringLiteral("setAudioDevices %1 %2").arg(inputId, outputId));
    // An empty id keeps the earlier choice. Other ids are taken as they are, without a look at the
    // plugged devices.
    if (!inputId.isEmpty())
        m_devices.input = inputId;
    if (!outputId.isEmpty())
        m_devices.output = outputId;
    answerDevices(false);
}

int FakeSipStack::playTone(const QString& wavFile, bool loop)
{
    const int toneId = newId();
    record(QStringLiteral("playTone %1%2").arg(wavFile, loop ? QStringLiteral(" loop") : QString()));
    // A tone started while another plays replaces it, as in the real stack.
    const QList<int> replaced = m_tones.keys();
    // The old tones go even when the new one is set to fail.
    m_tones.clear();
    // Copied now, so a later setToneError() does not change the outcome of this tone.
    const QString error = m_toneError;
    if (error.isEmpty())
        m_tones.insert(toneId, wavFile);
    QMetaObject::invokeMethod(
        this,
        [this, replaced, toneId, error] {
            // Ends are reported before the new tone: if 4 plays and 5 replaces it, listeners get 4
            // stopped, then 5 playing, or 5 stopped with the error. Queuing lets the caller store
            // the returned id before either event arrives.
            for (const int id : replaced)
                Q_EMIT toneChanged(SipToneEvent { id, false, {} });
            Q_EMIT toneChanged(SipToneEvent { toneId, error.isEmpty(), error });
        },
        Qt::QueuedConnection);
    return toneId;
}

void FakeSipStack::stopTone(int toneId)
{
    // Recorded without the id, and also when the tone no longer plays.
    record(QStringLiteral("stopTone"));
    // A tone that has already ended or been replaced gives no second stop event. If playTone() and
    // stopTone() fall in the same turn, the queue still delivers playing before stopped.
    if (m_tones.remove(toneId) > 0) {
        QMetaObject::invokeMethod(
            this,
            [this, toneId] {
                Q_EMIT toneChanged(SipToneEvent { toneId, false, {} });
            },
            Qt::QueuedConnection);
    }
}

} // namespace qv::test
