#include "platform/linux/DesktopPermissions.h"

namespace platform {

Permissions::Status DesktopPermissions::microphone() const
{
    return Status::Granted;
}

Permissions::Status DesktopPermissions::requestMicrophone()
{
    return microphone();
}

Permissions::Status DesktopPermissions::screenCapture() const
{
    return Status::Granted;
}

Permissions::Status DesktopPermissions::requestScreenCapture()
{
    return screenCapture();
}

bool DesktopPermissions::accessibilityTrusted() const
{
    return true;
}

} // namespace platform
