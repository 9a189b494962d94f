#pragma once

#include "platform/ColorScheme.h"

namespace platform {

// For a system that reports no appearance.
class DummyColorScheme : public ColorScheme
{
    Q_OBJECT

public:
    using ColorScheme::ColorScheme;

    bool isAvailable() const override { return false; }
    Scheme scheme() const override { return NoPreference; }
};

} // namespace platform
