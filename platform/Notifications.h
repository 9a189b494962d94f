#pragma once

namespace platform {

// The desktop's notifications, shown outside the main window.
// An interface without operations yet: a system that lacks the capability reports it absent.
class Notifications
{
public:
    virtual ~Notifications() = default;

    virtual bool isAvailable() const = 0;
};

} // namespace platform
