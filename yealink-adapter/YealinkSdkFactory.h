#pragma once

#include "YealinkSdk.h"

#include <memory>

namespace yealink {

// The headset SDK of this computer: the hidraw SDK, over a stand-in tree where QV_HIDRAW_ROOT
// names one. QV_YEALINK_SDK_MODULE names a library to load one from instead (the scripted SDK of
// the tests and the demo, which its own variables drive); null when that library does not load.
std::unique_ptr<YealinkSdk> createYealinkSdk();

} // namespace yealink
