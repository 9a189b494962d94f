#include "sipstack/LinphoneSipStack.h"

#include "sipstack/LinphoneStackWorker.h"

#include <QLoggingCategory>

namespace qv {

Q_LOGGING_CATEGORY(lcStack, "sipstack.LinphoneSipStack")

LinphoneSipStack::LinphoneSipStack(QObject* parent)
    : SipStack(parent)
    , m_worker(new LinphoneStackWorker(this))
{
    // First connection: the state is current before any other receiver sees the event.
    connect(this, &SipStack::stackStateChanged, this, [this](const SipStackEvent& event) {
        m_state = event.state;
        if (event.state != SipStackState::Running)
            m_hasAccount = false;
    });
    m_thread.setObjectName(QStringLiteral("SipStack"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

LinphoneSipStack::~LinphoneSipStack()
{
    LinphoneStackWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

template<typename Job>
void LinphoneSipStack::post(Job job)
{
    LinphoneStackWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, job] { job(worker); }, Qt::QueuedConnection);
}

bool LinphoneSipStack::isUp() const
{
    return m_state == SipStackState::Starting || m_state == SipStackState::Running;
}

void LinphoneSipStack::start(const SipStackConfig& config)
{
    m_state = SipStackState::Starting;
    post([config](LinphoneStackWorker* w) { w->start(config); });
}

void LinphoneSipStack::stop(StopMode mode)
{
    m_hasAccount = false;
    post([mode](LinphoneStackWorker* w) { w->stop(mode); });
}

void LinphoneSipStack::setCodecs(const SipCodecSettings& codecs)
{
    post([codecs](LinphoneStackWorker* w) { w->setCodecs(codecs); });
}

void LinphoneSipStack::setAccount(const SipAccountConfig& account)
{
    if (!isUp()) {
        qCWarning(lcStack) << "No account without a running stack";
        return;
    }
    m_hasAccount = true;
    post([account](LinphoneStackWorker* w) { w->setAccount(account); });
}

void LinphoneSipStack::removeAccount()
{
    m_hasAccount = false;
    post([](LinphoneStackWorker* w) { w->removeAccount(); });
}

void LinphoneSipStack::setRegistration(bool enabled)
{
    post([enabled](LinphoneStackWorker* w) { w->setRegistration(enabled); });
}

void LinphoneSipStack::refreshRegistration()
{
    post([](LinphoneStackWorker* w) { w->refreshRegistration(); });
}

int LinphoneSipStack::dial(const QString& uri, const SipHeaderList& headers)
{
    if (!isUp() || !m_hasAccount) {
        qCWarning(lcStack) << "Cannot dial without a running stack and an account";
        return 0;
    }
    if (!isAcceptableUri(uri)) {
        qCWarning(lcStack) << "Not dialling an address that is not acceptable";
        return 0;
    }
    for (const SipHeader& header : headers) {
        if (!isAcceptableHeader(header)) {
            qCWarning(lcStack) << "Not dialling with a header that is not acceptable:" << header.name;
            return 0;
        }
    }
    const int callId = newId();
    post([callId, uri, headers](LinphoneStackWorker* w) { w->dial(callId, uri, headers); });
    return callId;
}

void LinphoneSipStack::ring(int callId)
{
    post([callId](LinphoneStackWorker* w) { w->ring(callId); });
}

void LinphoneSipStack::decline(int callId, int statusCode)
{
    if (statusCode < 400 || statusCode > 699) {
        qCWarning(lcStack) << "Not a final refusal:" << statusCode;
        return;
    }
    post([callId, statusCode](LinphoneStackWorker* w) { w->decline(callId, statusCode); });
}

void LinphoneSipStack::answer(int callId)
{
    post([callId](LinphoneStackWorker* w) { w->answer(callId); });
}

void LinphoneSipStack::hangup(int callId)
{
    post([callId](LinphoneStackWorker* w) { w->hangup(callId); });
}

void LinphoneSipStack::hold(int callId)
{
    post([callId](LinphoneStackWorker* w) { w->hold(callId); });
}

void LinphoneSipStack::resume(int callId)
{
    post([callId](LinphoneStackWorker* w) { w->resume(callId); });
}

void LinphoneSipStack::transferBlind(int callId, const QString& uri)
{
    if (!isAcceptableUri(uri)) {
        qCWarning(lcStack) << "Not transferring to an address that is not acceptable";
        return;
    }
    post([callId, uri](LinphoneStackWorker* w) { w->transferBlind(callId, uri); });
}

void LinphoneSipStack::transferAttended(int callId, int targetCallId)
{
    post([callId, targetCallId](LinphoneStackWorker* w) { w->transferAttended(callId, targetCallId); });
}

void LinphoneSipStack::sendDtmf(int callId, const QString& digits)
{
    if (!isAcceptableDtmf(digits)) {
        qCWarning(lcStack) << "Not sending DTMF digits that are not acceptable";
        return;
    }
    post([callId, digits](LinphoneStackWorker* w) { w->sendDtmf(callId, digits); });
}

void LinphoneSipStack::setMuted(int callId, bool muted)
{
    post([callId, muted](LinphoneStackWorker* w) { w->setMuted(callId, muted); });
}

void LinphoneSipStack::createConference(const QList<int>& callIds)
{
    post([callIds](LinphoneStackWorker* w) { w->createConference(callIds); });
}

void LinphoneSipStack::reloadAudioDevices()
{
    post([](LinphoneStackWorker* w) { w->reloadAudioDevices(); });
}

void LinphoneSipStack::setAudioDevices(const QString& inputId, const QString& outputId)
{
    post([inputId, outputId](LinphoneStackWorker* w) { w->setAudioDevices(inputId, outputId); });
}

int LinphoneSipStack::playTone(const QString& wavFile, bool loop)
{
    const int toneId = newId();
    post([toneId, wavFile, loop](LinphoneStackWorker* w) { w->playTone(toneId, wavFile, loop); });
    return toneId;
}

void LinphoneSipStack::stopTone(int toneId)
{
    post([toneId](LinphoneStackWorker* w) { w->stopTone(toneId); });
}

} // namespace qv
