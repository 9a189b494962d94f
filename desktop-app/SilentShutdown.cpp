#include "desktop-app/SilentShutdown.h"

#include <csignal>
#include <exception>
#include <initializer_list>
#include <unistd.h>

namespace darwin {

namespace {

bool s_armed = false;

void exitQuietly(int)
{
    _exit(0);
}

} // namespace

void EnableSilentShutdownCrashHandling()
{
    if (s_armed)
        return;
    s_armed = true;
    for (const int signalNumber : { SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP })
        std::signal(signalNumber, exitQuietly);
    std::set_terminate([] { _exit(0); });
}

} // namespace darwin
