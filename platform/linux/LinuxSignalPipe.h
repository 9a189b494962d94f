#pragma once

#include "platform/SignalPipe.h"

#include <memory>

class QSocketNotifier;

namespace platform {

// The self-pipe: the signal handler writes one byte into a pipe whose reading end the event loop
// watches. One pipe serves the process; the latest object that caught signals receives them.
class LinuxSignalPipe : public SignalPipe
{
public:
    LinuxSignalPipe();
    ~LinuxSignalPipe() override;

    bool catchSignals(const QList<int>& quitSignals, const QList<int>& ignoreSignals,
        std::function<void()> onQuit) override;

    // Blocks or unblocks the signals for the calling thread, and so for the threads it starts later.
    static void setSignalsBlocked(const QList<int>& signalNumbers, bool blocked);

private:
    void drain();

    int m_fds[2] = { -1, -1 };
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_onQuit;
};

} // namespace platform
