#pragma once

#include "platform/DisplayInhibitor.h"

namespace platform {

// For systems without the capability: the display follows the system's own timeout.
class DummyDisplayInhibitor : public DisplayInhibitor
{
    Q_OBJECT

public:
    using DisplayInhibitor::DisplayInhibitor;

    void setInhibited(bool) override { }
    bool isInhibited() const override { return false; }
};

} // namespace platform
