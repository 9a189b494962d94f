#pragma once

#include <QString>

namespace util {

// The running client's version text, <major>.R<build>_<commit>.
QString clientVersion();

} // namespace util
