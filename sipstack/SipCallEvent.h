#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

// The engine's five call states.
enum class SipCallState {
    None = 0,
    // Being set up: calling, incoming or early.
    Ringing = 1,
    // Established and not held by this side (a hold of the far end keeps it Busy).
    Busy = 2,
    // Established and held by this side.
    OnHold = 3,
    Disconnected = 4,
};

// A change of one call: its state, the last SIP status code (100, 180, 183, 200, 486, 603, ...;
// 0 for a call that failed before anything was sent), whether early media (183) arrived and
// whether its audio stream runs.
struct SipCallEvent
{
    int callId = 0;
    QString sipCallId;
    SipCallState state = SipCallState::None;
    int statusCode = 0;
    QString reason;
    bool earlyMedia = false;
    bool audioActive = false;
    bool heldByRemote = false;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipCallEvent)
