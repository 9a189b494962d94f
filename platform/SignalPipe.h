#pragma once

#include <QList>

#include <functional>

namespace platform {

// Turns the process's termination signals into a call on the main thread: the handler only wakes
// the event loop, which then makes the call.
class SignalPipe
{
public:
    virtual ~SignalPipe() = default;

    // Ignores ignoreSignals; from then on each of quitSignals leads to one call of onQuit. A later
    // call replaces onQuit. False when the signals cannot be routed.
    virtual bool catchSignals(
        const QList<int>& quitSignals, const QList<int>& ignoreSignals, std::function<void()> onQuit)
        = 0;
};

} // namespace platform
