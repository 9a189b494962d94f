#pragma once

#include "platform/SleepMonitor.h"

namespace platform {

// For systems that cannot tell: never reports sleep or wake-up.
class DummySleepMonitor : public SleepMonitor
{
    Q_OBJECT

public:
    using SleepMonitor::SleepMonitor;

    bool isAvailable() const override { return false; }
};

} // namespace platform
