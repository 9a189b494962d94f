#pragma once

#include "YealinkSdk.h"

#include <memory>

namespace yealink {

// The headset SDK of this computer, or null when there is none. QV_YEALINK_FAKE_SDK selects the
// scripted stand-in instead: its value is the stand-in's control file, or "demo" for one demo
// headset; QV_YEALINK_FAKE_SDK_RECORD names the file that records its calls.
std::unique_ptr<YealinkSdk> createYealinkSdk();

} // namespace yealink
