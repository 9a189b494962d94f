#include "engine/ZkCall.h"

#include "engine/CallQualityMeasurement.h"
#include "sipstack/SipStack.h"

#include <QLoggingCategory>

namespace qv {

Q_LOGGING_CATEGORY(lcCall, "util.ZkCall")

ZkCall::ZkCall(SipStack* stack, int callId, bool inbound, const QString& remoteUri, const QString& sipCallId)
    : m_stack(stack)
    , m_id(callId)
    , m_inbound(inbound)
    , m_remoteUri(remoteUri)
    , m_sipCallId(sipCallId)
{
    qCDebug(lcCall) << "new ZkCall" << m_id << (m_inbound ? "inbound" : "outbound");
}

ZkCall::~ZkCall()
{
    // The engine drops a call when it ended or when the stack goes down (which ends or, when
    // silent, abandons its calls itself): nothing to send here.
    qCDebug(lcCall) << "~ZkCall" << m_id;
}

void ZkCall::setStatsPrefix(const QString& statsPrefix)
{
    if (m_statsPrefix == statsPrefix)
        return;
    m_statsPrefix = statsPrefix;
    emit statsPrefixChanged();
}

void ZkCall::onStackEvent(const SipCallEvent& event)
{
    if (m_state == Disconnected)
        return;
    if (m_sipCallId.isEmpty())
        m_sipCallId = event.sipCallId;
    if (event.statusCode == 183 || event.earlyMedia)
        m_got183 = true;
    const bool audioStarts = event.audioActive && !m_audioActive;
    m_audioActive = event.audioActive;
    m_lastStatusCode = event.statusCode;
    m_lastReason = event.reason;

    CallState state = None;
    switch (event.state) {
    case SipCallState::Ringing:
        state = Ringing;
        break;
    case SipCallState::Busy:
        state = Busy;
        break;
    case SipCallState::OnHold:
        state = OnHold;
        break;
    case SipCallState::Disconnected:
        state = Disconnected;
        break;
    case SipCallState::None:
        break;
    }
    if (state == None)
        return;
    // The stack reports what the call is: a hold asked for shows as OnHold at once (below), and
    // the stack's own report of it follows; once it is established again it is Busy.
    if (state == Busy && m_holdRequested)
        state = OnHold;
    m_state = state;
    // The microphone follows the call's own mute through every change (a resumed or transferred
    // call comes back as it was left).
    if (audioStarts && m_muted && m_stack)
        m_stack->setMuted(m_id, true);
    emit callState(m_id, m_state, m_lastStatusCode);
    if (audioStarts && state != Disconnected)
        emit audioStarted();
}

void ZkCall::onTransferProgress(int statusCode, bool final)
{
    if (statusCode == 200 && final && m_state != Disconnected) {
        // The far end took the call over: it ended here.
        m_state = Disconnected;
        emit callState(m_id, Disconnected, m_lastStatusCode);
    }
}

void ZkCall::onStreamEnded(const SipStreamStats& stats)
{
    const auto report = CallQualityMeasurement::measure(stats, m_statsPrefix);
    if (report)
        emit callQualityReportCreated(*report);
}

void ZkCall::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    if (m_stack)
        m_stack->setMuted(m_id, muted);
    emit mutedChanged();
}

void ZkCall::hangup()
{
    if (m_stack)
        m_stack->hangup(m_id);
}

void ZkCall::accept()
{
    m_answered = true;
    emit accepting();
    if (m_stack)
        m_stack->answer(m_id);
}

void ZkCall::hold(bool doHold)
{
    if (doHold && !m_holdRequested)
        hold();
    else if (!doHold && m_holdRequested)
        unhold();
}

void ZkCall::hold()
{
    if (m_stack)
        m_stack->hold(m_id);
    m_holdRequested = true;
    if (m_state == Busy)
        m_state = OnHold;
    emit callState(m_id, m_state, m_lastStatusCode);
}

void ZkCall::unhold()
{
    if (m_stack)
        m_stack->resume(m_id);
    m_holdRequested = false;
    if (m_state == OnHold)
        m_state = Busy;
    emit callState(m_id, m_state, m_lastStatusCode);
}

} // namespace qv
