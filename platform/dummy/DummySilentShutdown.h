#pragma once

#include "platform/SilentShutdown.h"

namespace platform {

// Never arms: a fault while the program quits is reported as any other.
class DummySilentShutdown : public SilentShutdown
{
public:
    void arm() override { }
};

} // namespace platform
