#pragma once

#include "platform/SilentShutdown.h"

namespace platform {

// Replaces the handlers of the crash signals and the terminate handler by an immediate _exit(0).
class LinuxSilentShutdown : public SilentShutdown
{
public:
    void arm() override;

private:
    bool m_armed = false;
};

} // namespace platform
