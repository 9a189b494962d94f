#include "service/connection/LeaveTemporaryFailureStateTransition.h"

namespace service {

LeaveTemporaryFailureStateTransition::LeaveTemporaryFailureStateTransition(
    const QObject* sender, const char* signal, Clock clock)
    : QSignalTransition(sender, signal)
    , m_clock(std::move(clock))
{ }

LeaveTemporaryFailureStateTransition::~LeaveTemporaryFailureStateTransition() = default;

bool LeaveTemporaryFailureStateTransition::isBlocked() const
{
    return m_blockedUntil.isValid() && !(m_blockedUntil < m_clock());
}

bool LeaveTemporaryFailureStateTransition::eventTest(QEvent* event)
{
    return QSignalTransition::eventTest(event) && !isBlocked();
}

} // namespace service
