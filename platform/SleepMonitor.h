#pragma once

#include <QObject>

namespace platform {

// Tells when the computer is about to sleep and when it has woken up.
class SleepMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SleepMonitor() override = default;

    // Whether the system can tell at all (false: the signals never come).
    virtual bool isAvailable() const = 0;

Q_SIGNALS:
    void aboutToSleep();
    void wokeUp();
};

} // namespace platform
