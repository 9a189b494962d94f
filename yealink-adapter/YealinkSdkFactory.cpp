#include "YealinkSdkFactory.h"

#include "FakeYealinkSdk.h"

namespace yealink {

std::unique_ptr<YealinkSdk> createYealinkSdk()
{
    if (qEnvironmentVariableIsSet("QV_YEALINK_FAKE_SDK")) {
        return std::make_unique<FakeYealinkSdk>(
            qEnvironmentVariable("QV_YEALINK_FAKE_SDK"), qEnvironmentVariable("QV_YEALINK_FAKE_SDK_RECORD"));
    }
    // The vendor's SDK is not available for this platform.
    return nullptr;
}

} // namespace yealink
