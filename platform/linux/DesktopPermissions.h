#pragma once

#include "platform/Permissions.h"

namespace platform {

// A Linux desktop outside a sandbox asks for no permission: the sound server gives every program
// the microphone, the X server the screen and the selection. Screen capture on Wayland is asked
// for by the desktop portal's own dialogue when the sharing starts, not here.
class DesktopPermissions : public Permissions
{
public:
    Status microphone() const override;
    Status requestMicrophone() override;
    Status screenCapture() const override;
    Status requestScreenCapture() override;
    bool accessibilityTrusted() const override;
};

} // namespace platform
