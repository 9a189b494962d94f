#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

enum class SipStackState {
    Stopped = 0,
    Starting = 1,
    Running = 2,
    // The start failed; the stack is down again and may be started anew.
    Failed = 3,
};

// The stack came up, failed to come up or went down.
struct SipStackEvent
{
    SipStackState state = SipStackState::Stopped;
    QString error;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipStackEvent)
