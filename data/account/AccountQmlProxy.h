#pragma once

#include <QMetaType>
#include <QSharedPointer>

namespace data {

class Account;

// Hands the account to QML as a copyable value; the views reach the object through `item`.
class AccountQmlProxy
{
    Q_GADGET
    Q_MOC_INCLUDE("data/account/Account.h")
    Q_PROPERTY(data::Account* item READ item CONSTANT)

public:
    AccountQmlProxy() = default;
    explicit AccountQmlProxy(const QSharedPointer<Account>& account);

    Account* item() const;
    QSharedPointer<Account> shared() const { return m_account; }

private:
    QSharedPointer<Account> m_account;
};

} // namespace data

Q_DECLARE_METATYPE(data::AccountQmlProxy)
