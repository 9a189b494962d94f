#pragma once

#include "platform/LauncherBadge.h"

namespace platform {

// For systems without a launcher badge.
class DummyLauncherBadge : public LauncherBadge
{
    Q_OBJECT

public:
    using LauncherBadge::LauncherBadge;

    void setCount(int) override { }
};

} // namespace platform
