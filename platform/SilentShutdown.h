#pragma once

namespace platform {

// Once armed, a crash, an uncaught exception or std::terminate ends the process quietly with exit
// code 0, so that a fault while the program quits reaches no crash report.
class SilentShutdown
{
public:
    virtual ~SilentShutdown() = default;

    // Idempotent.
    virtual void arm() = 0;
};

} // namespace platform
