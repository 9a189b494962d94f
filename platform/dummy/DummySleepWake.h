#pragma once

#include "platform/SleepWake.h"

namespace platform {

// For a system without the capability.
class DummySleepWake : public SleepWake
{
public:
    bool isAvailable() const override { return false; }
};

} // namespace platform
