#pragma once

namespace util {

// Ends the process at once with `code`, after flushing standard output and standard error.
// Runs no static destructor and no atexit handler, so it is safe while other threads (the log
// writer's) still run; use it wherever the client must end before its ordinary quit.
[[noreturn]] void endProcess(int code);

} // namespace util
