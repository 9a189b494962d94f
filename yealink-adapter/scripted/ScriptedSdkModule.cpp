// The scripted headset SDK (FakeYealinkSdk) as a module that the helper program loads in place of
// its hidraw SDK where QV_YEALINK_SDK_MODULE names it: the tests' and the run command's demo. It
// follows the control file that QV_YEALINK_FAKE_SDK names ("demo" for one demo headset) and
// records its calls in the file that QV_YEALINK_FAKE_SDK_RECORD names.
#include "FakeYealinkSdk.h"

extern "C" __attribute__((visibility("default"))) yealink::YealinkSdk* qvCreateYealinkSdk()
{
    return new yealink::FakeYealinkSdk(
        qEnvironmentVariable("QV_YEALINK_FAKE_SDK"), qEnvironmentVariable("QV_YEALINK_FAKE_SDK_RECORD"));
}
