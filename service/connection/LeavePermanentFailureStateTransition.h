#pragma once

#include <QSignalTransition>

namespace data {
class Account;
}

namespace service {

// The way out of a permanent failure: taken only when the environment holds a token or complete
// login details.
class LeavePermanentFailureStateTransition : public QSignalTransition
{
public:
    LeavePermanentFailureStateTransition(const QObject* sender, const char* signal, data::Account* account);
    ~LeavePermanentFailureStateTransition() override;

protected:
    bool eventTest(QEvent* event) override;

private:
    data::Account* m_account;
};

} // namespace service
