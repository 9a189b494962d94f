#pragma once

#include "engine/CallQualityReport.h"
#include "sipstack/SipCallEvent.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

namespace qv {

class SipStack;
struct SipStreamStats;

// One SIP call of the local softphone. It follows the SIP stack's events for its call id (the
// engine hands them over), reports them as the engine's five call states and carries out the call
// operations on the stack.
//
// Muting belongs to the call: a muted call stays muted through hold, resume and transfer, and a
// call that is not muted never has its microphone cut by another call's mute.
class ZkCall : public QObject
{
    Q_OBJECT

public:
    enum CallState {
        None = 0,
        Ringing = 1,
        Busy = 2,
        OnHold = 3,
        Disconnected = 4,
    };

    // callId: the stack's id of the call (dial() or the incoming call event).
    ZkCall(SipStack* stack, int callId, bool inbound, const QString& remoteUri = QString(),
        const QString& sipCallId = QString());
    ~ZkCall() override;

    int id() const { return m_id; }
    QString sipCallId() const { return m_sipCallId; }
    QString remoteUri() const { return m_remoteUri; }
    bool isInbound() const { return m_inbound; }
    bool got183() const { return m_got183; }
    bool isAudioActive() const { return m_audioActive; }
    CallState getCallState() const { return m_state; }
    int getLastStatusCode() const { return m_lastStatusCode; }
    // The reason phrase that came with the last status code (the far end's or the server's).
    QString lastReason() const { return m_lastReason; }
    // This side answered the call (accept()).
    bool isAnswered() const { return m_answered; }
    bool isMuted() const { return m_muted; }

    QString statsPrefix() const { return m_statsPrefix; }
    void setStatsPrefix(const QString& statsPrefix);

    // The stack's view of the call changed.
    void onStackEvent(const qv::SipCallEvent& event);
    // A transfer that this side asked for progressed; a final 200 ends the call here.
    void onTransferProgress(int statusCode, bool final);
    // The call's audio stream ended: it is measured and reported.
    void onStreamEnded(const qv::SipStreamStats& stats);

    // Cuts or restores the microphone towards this call; kept until changed.
    void setMuted(bool muted);

public Q_SLOTS:
    void hangup();
    // Answers with 200.
    void accept();
    // Holds when doHold and not held yet, resumes when !doHold and held; otherwise nothing.
    void hold(bool doHold);
    void hold();
    void unhold();

Q_SIGNALS:
    void callState(int id, qv::ZkCall::CallState state, int lastCode);
    void accepting();
    void audioStarted();
    void statsPrefixChanged();
    void mutedChanged();
    void callQualityReportCreated(const qv::CallQualityReport& report);

private:
    QPointer<SipStack> m_stack;
    const int m_id;
    const bool m_inbound;
    QString m_remoteUri;
    QString m_sipCallId;
    QString m_statsPrefix;
    CallState m_state = None;
    int m_lastStatusCode = 0;
    QString m_lastReason;
    bool m_answered = false;
    bool m_got183 = false;
    bool m_audioActive = false;
    bool m_muted = false;
    bool m_holdRequested = false;
};

using ZkCallPtr = QSharedPointer<ZkCall>;

} // namespace qv

Q_DECLARE_METATYPE(qv::ZkCall::CallState)
Q_DECLARE_METATYPE(qv::ZkCallPtr)
