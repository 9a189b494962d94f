#pragma once

#include "platform/Permissions.h"

namespace platform {

// For systems without a permission model: everything is allowed.
class DummyPermissions : public Permissions
{
public:
    Status microphone() const override { return Status::Granted; }
    Status requestMicrophone() override { return Status::Granted; }
    Status screenCapture() const override { return Status::Granted; }
    Status requestScreenCapture() override { return Status::Granted; }
    bool accessibilityTrusted() const override { return true; }
};

} // namespace platform
