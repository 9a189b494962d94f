#pragma once

#include "platform/IdleTime.h"

namespace platform {

// For systems that cannot tell.
class DummyIdleTime : public IdleTime
{
    Q_OBJECT

public:
    using IdleTime::IdleTime;

    bool isAvailable() const override { return false; }
    qint64 idleMs() const override { return -1; }
};

} // namespace platform
