#pragma once

#include <QString>

namespace util::authv3 {

// The name of the computer, as the authentication and the API token record it.
QString machineName();
// The operating system's short name in the client's self-description.
QString osName();

} // namespace util::authv3
