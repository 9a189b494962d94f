#pragma once

namespace darwin {

// From the first call on, a crash, an uncaught exception or std::terminate ends the process quietly
// with exit code 0. Armed when the application starts to quit; idempotent.
void EnableSilentShutdownCrashHandling();

} // namespace darwin
