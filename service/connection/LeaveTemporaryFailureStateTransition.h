#pragma once

#include <QDateTime>
#include <QSignalTransition>

#include <functional>

namespace service {

// The way out of a temporary failure: refused while the server's wait (Retry-After) lasts.
class LeaveTemporaryFailureStateTransition : public QSignalTransition
{
public:
    using Clock = std::function<QDateTime()>;

    LeaveTemporaryFailureStateTransition(const QObject* sender, const char* signal, Clock clock);
    ~LeaveTemporaryFailureStateTransition() override;

    void setBlockedUntil(const QDateTime& blockedUntil) { m_blockedUntil = blockedUntil; }
    QDateTime blockedUntil() const { return m_blockedUntil; }
    // Whether the wait still lasts at the clock's now.
    bool isBlocked() const;

protected:
    bool eventTest(QEvent* event) override;

private:
    QDateTime m_blockedUntil;
    Clock m_clock;
};

} // namespace service
