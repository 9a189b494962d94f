#include "util/ProcessExit.h"

#include <cstdio>
#include <unistd.h>

namespace util {

void endProcess(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(code);
}

} // namespace util
