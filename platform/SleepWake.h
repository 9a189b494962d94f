#pragma once

namespace platform {

// Sleep and wake of the computer.
// An interface without operations yet: a system that lacks the capability reports it absent.
class SleepWake
{
public:
    virtual ~SleepWake() = default;

    virtual bool isAvailable() const = 0;
};

} // namespace platform
