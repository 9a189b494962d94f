#include "platform/linux/LinuxSignalPipe.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace platform {

namespace {

// The writing end for the handler, which can reach no object.
int s_writeEnd = -1;

void quitSignalHandler(int)
{
    if (s_writeEnd != -1) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(s_writeEnd, &byte, 1);
    }
}

} // namespace

void LinuxSignalPipe::setSignalsBlocked(const QList<int>& signalNumbers, bool blocked)
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : signalNumbers)
        sigaddset(&set, signalNumber);
    ::pthread_sigmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

LinuxSignalPipe::LinuxSignalPipe() = default;

LinuxSignalPipe::~LinuxSignalPipe()
{
    m_notifier.reset();
    if (s_writeEnd == m_fds[1])
        s_writeEnd = -1;
}

bool LinuxSignalPipe::catchSignals(
    const QList<int>& quitSignals, const QList<int>& ignoreSignals, std::function<void()> onQuit)
{
    for (const int signalNumber : ignoreSignals)
        std::signal(signalNumber, SIG_IGN);

    // Close-on-exec: a restarted program must not inherit the pipe (its handler would write into
    // the old process's pipe).
    if (!m_notifier && ::pipe2(m_fds, O_NONBLOCK | O_CLOEXEC) == 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_fds[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
    }
    if (m_notifier)
        s_writeEnd = m_fds[1];
    m_onQuit = std::move(onQuit);

    for (const int signalNumber : quitSignals)
        std::signal(signalNumber, quitSignalHandler);
    // A signal held back while the program started is delivered now, through the pipe.
    setSignalsBlocked(quitSignals, false);
    return m_notifier != nullptr;
}

void LinuxSignalPipe::drain()
{
    m_notifier->setEnabled(false);
    char byte = 0;
    while (::read(m_fds[0], &byte, 1) == 1) { }
    if (m_onQuit)
        m_onQuit();
    m_notifier->setEnabled(true);
}

} // namespace platform
