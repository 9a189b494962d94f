#include "data/account/AccountQmlProxy.h"

#include "data/account/Account.h"

namespace data {

AccountQmlProxy::AccountQmlProxy(const QSharedPointer<Account>& account)
    : m_account(account)
{ }

Account* AccountQmlProxy::item() const
{
    return m_account.data();
}

} // namespace data
