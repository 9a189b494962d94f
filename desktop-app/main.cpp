#include "desktop-app/UpdateInstallation.h"
#include "desktop-app/ZkApplication.h"
#include "platform/ipc/IpcClient.h"
#include "service/log/LoggingService.h"
#include "service/store/SettingsStore.h"

#include <QAccessible>
#include <QLoggingCategory>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <google/protobuf/stubs/common.h>
#include <memory>
#include <sys/resource.h>

Q_LOGGING_CATEGORY(lcMain, "main")

namespace {

void ignoreAccessibilityUpdate(QAccessibleEvent*) { }

bool hasArgument(int argc, char** argv, const char* word)
{
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], word) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;

    if (!qEnvironmentVariableIsSet("QT_QUICK_FLICKABLE_WHEEL_DECELERATION"))
        qputenv("QT_QUICK_FLICKABLE_WHEEL_DECELERATION", "5000");

    errno = 0;
    const rlimit limit { 1024, 1024 };
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        const int error = errno;
        qCWarning(lcMain).noquote() << "could not set rlimits. Error:" << Qt::hex << error
                                    << std::strerror(error);
    }

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    auto application = std::make_unique<ZkApplication>(argc, argv);
    // The single-instance probe and the lock taken later must resolve the same user directory.
    QCoreApplication::setApplicationName(QStringLiteral("quvera"));

    if (hasArgument(argc, argv, "-?") || hasArgument(argc, argv, "-h") || hasArgument(argc, argv, "--help")) {
        application->setProperty("HELP_FLAG_SET", true);
        // The command-line parser prints the help and ends the process while the services start.
        application->setup();
        return 0;
    }

    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--logcat") != 0)
            continue;
        const QString path = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        for (const QString& line : service::log::LoggingService::getAllLogs(path)) {
            std::fputs(line.toLocal8Bit().constData(), stdout);
            std::fflush(stdout);
        }
        return 0;
    }

    if (hasArgument(argc, argv, "--exec"))
        return service::IpcClient::execCommandline();

    if (service::SettingsStore::isUserDirLocked()) {
        qCInfo(lcMain) << "Client is already running, activating main window";
        return service::IpcClient::activateMainWindow() ? 0 : 1;
    }

    if (checkAndInstallUpdate(*application))
        return 0;

    QAccessible::installUpdateHandler(ignoreAccessibilityUpdate);
    application->setup();
    const int result = application->exec();
    qCInfo(lcMain).nospace() << "App exits with return code: " << result;
    google::protobuf::ShutdownProtobufLibrary();
    application.reset();
    return result;
}
