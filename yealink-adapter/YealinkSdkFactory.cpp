#include "YealinkSdkFactory.h"

#include "HidrawYealinkSdk.h"

#include <QLibrary>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSdkFactory, "YealinkSdkFactory")

namespace yealink {

std::unique_ptr<YealinkSdk> createYealinkSdk()
{
    const QString module = qEnvironmentVariable("QV_YEALINK_SDK_MODULE");
    if (!module.isEmpty()) {
        // Stays loaded for the program's life.
        QLibrary library(module);
        using Create = YealinkSdk* (*)();
        const auto create = reinterpret_cast<Create>(library.resolve("qvCreateYealinkSdk"));
        if (!create) {
            qCCritical(lcSdkFactory).noquote()
                << "cannot load the headset SDK module:" << library.errorString();
            return nullptr;
        }
        return std::unique_ptr<YealinkSdk>(create());
    }
    return std::make_unique<HidrawYealinkSdk>(qEnvironmentVariable("QV_HIDRAW_ROOT"));
}

} // namespace yealink
