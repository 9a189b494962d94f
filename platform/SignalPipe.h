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

    // Ignores ignoreSignals; from then on each of quitSignals leads to one call of onQuit, also one
    // that was held back before (holdSignals). A later call replaces onQuit. False when the signals
    // cannot be routed. The pipe is not handed on to programs that the process starts.
    virtual bool catchSignals(
        const QList<int>& quitSignals, const QList<int>& ignoreSignals, std::function<void()> onQuit)
        = 0;
};

// Holds the signals back from the whole process (threads started later too) until a signal pipe
// catches them or releaseSignals lets them through, so that a quit signal that arrives while the
// program starts is handled once the program can, instead of ending it on the spot.
void holdSignals(const QList<int>& signalNumbers);
void releaseSignals(const QList<int>& signalNumbers);

} // namespace platform
