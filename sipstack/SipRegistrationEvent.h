#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

enum class SipRegistrationState {
    None = 0,
    Progress = 1,
    Registered = 2,
    Cleared = 3,
    Failed = 4,
};

// An outcome or a step of the account's registration.
struct SipRegistrationEvent
{
    SipRegistrationState state = SipRegistrationState::None;
    // Final status code of the last REGISTER (200, 401, 403, 503, ...), 0 when none arrived
    // (no connection, TLS failure).
    int statusCode = 0;
    QString reason;
    // Seconds of the Retry-After header of a failed REGISTER, 0 without one.
    int retryAfter = 0;

    bool registered() const { return state == SipRegistrationState::Registered; }
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipRegistrationEvent)
