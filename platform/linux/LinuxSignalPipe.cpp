#include "platform/linux/LinuxSignalPipe.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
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

bool setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags != -1 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != -1;
}

} // namespace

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

    if (!m_notifier && ::pipe(m_fds) == 0) {
        setNonBlocking(m_fds[0]);
        setNonBlocking(m_fds[1]);
        m_notifier = std::make_unique<QSocketNotifier>(m_fds[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
    }
    if (m_notifier)
        s_writeEnd = m_fds[1];
    m_onQuit = std::move(onQuit);

    for (const int signalNumber : quitSignals)
        std::signal(signalNumber, quitSignalHandler);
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
