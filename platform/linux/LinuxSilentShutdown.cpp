#include "platform/linux/LinuxSilentShutdown.h"

#include <csignal>
#include <exception>
#include <initializer_list>
#include <unistd.h>

namespace platform {

namespace {

void exitQuietly(int)
{
    _exit(0);
}

} // namespace

void LinuxSilentShutdown::arm()
{
    if (m_armed)
        return;
    m_armed = true;
    for (const int signalNumber : { SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP })
        std::signal(signalNumber, exitQuietly);
    std::set_terminate([] { _exit(0); });
}

} // namespace platform
