#pragma once

#include "platform/GlobalHotKeys.h"

namespace platform {

// For a system without the capability.
class DummyGlobalHotKeys : public GlobalHotKeys
{
public:
    bool isAvailable() const override { return false; }
};

} // namespace platform
