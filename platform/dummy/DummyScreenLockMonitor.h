#pragma once

#include "platform/ScreenLockMonitor.h"

namespace platform {

// For systems that cannot tell: never reports a lock.
class DummyScreenLockMonitor : public ScreenLockMonitor
{
    Q_OBJECT

public:
    using ScreenLockMonitor::ScreenLockMonitor;

    bool isAvailable() const override { return false; }
};

} // namespace platform
