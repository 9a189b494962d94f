#pragma once

#include "platform/Notifications.h"

namespace platform {

// For a system without the capability.
class DummyNotifications : public Notifications
{
public:
    bool isAvailable() const override { return false; }
};

} // namespace platform
