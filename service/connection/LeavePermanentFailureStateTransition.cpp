#include "service/connection/LeavePermanentFailureStateTransition.h"

#include "data/account/Account.h"
#include "service/connection/Credentials.h"

namespace service {

LeavePermanentFailureStateTransition::LeavePermanentFailureStateTransition(
    const QObject* sender, const char* signal, data::Account* account)
    : QSignalTransition(sender, signal)
    , m_account(account)
{ }

LeavePermanentFailureStateTransition::~LeavePermanentFailureStateTransition() = default;

bool LeavePermanentFailureStateTransition::eventTest(QEvent* event)
{
    if (!QSignalTransition::eventTest(event))
        return false;
    return hasToken(*m_account->environment()) || hasLoginDetails(*m_account->environment());
}

} // namespace service
