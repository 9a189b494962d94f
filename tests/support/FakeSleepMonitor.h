#pragma once

#include "platform/SleepMonitor.h"

// Sleep and wake-up on demand.
class FakeSleepMonitor : public platform::SleepMonitor
{
    Q_OBJECT

public:
    bool isAvailable() const override;
    void sleep();
    void wake();
};
