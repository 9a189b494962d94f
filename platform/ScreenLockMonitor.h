#pragma once

#include <QObject>

namespace platform {

// Tells when the user's screen is locked and unlocked again.
class ScreenLockMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ScreenLockMonitor() override = default;

    // Whether the system can tell at all (false: the signals never come).
    virtual bool isAvailable() const = 0;

Q_SIGNALS:
    void locked();
    void unlocked();
};

} // namespace platform
