#pragma once

#include "platform/SignalPipe.h"

namespace platform {

// For a system without termination signals: nothing is routed.
class DummySignalPipe : public SignalPipe
{
public:
    bool catchSignals(const QList<int>&, const QList<int>&, std::function<void()>) override { return false; }
};

} // namespace platform
