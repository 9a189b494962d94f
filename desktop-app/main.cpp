#include "desktop-app/UpdateInstallation.h"
#include "desktop-app/ZkApplication.h"
#include "platform/SignalPipe.h"
#include "platform/ipc/IpcClient.h"
#include "service/log/LoggingService.h"
#include "service/store/SettingsStore.h"
#include "util/phone/DialLink.h"

#include <QAccessible>
#include <QLoggingCategory>

#include <cerrno>
#include <csignal>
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

// The first argument that is a link to dial (the desktop starts the client with the link it opens).
QString dialLinkArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (util::isDialLink(argument))
            return argument;
    }
    return QString();
}

} // namespace

int main(int argc, char* argv[])
{
    // A quit signal during start-up waits until the application routes it into an ordinary quit
    // (ZkApplication::setup); the paths that never start the client let it through at once.
    const QList<int> quitSignals { SIGQUIT, SIGINT, SIGTERM, SIGHUP };
    platform::holdSignals(quitSignals);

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
    // The web view of the video windows needs contexts that share: the renderer's controller makes
    // the global one before the first window, unless the run draws with the software renderer.

    auto application = std::make_unique<ZkApplication>(argc, argv);
    // The single-instance probe and the lock taken later must resolve the same user directory.
    QCoreApplication::setApplicationName(QStringLiteral("quvera"));

    // The full help too: it starts no log writer, so the parser may end the process its own way
    // after printing Qt's options.
    if (hasArgument(argc, argv, "-?") || hasArgument(argc, argv, "-h") || hasArgument(argc, argv, "--help")
        || hasArgument(argc, argv, "--help-all")) {
        application->setProperty("HELP_FLAG_SET", true);
        // The command-line parser prints the help and ends the process while the services start.
        application->setup();
        return 0;
    }

    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--logcat") != 0)
            continue;
        platform::releaseSignals(quitSignals);
        const QString path = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        for (const QString& line : service::log::LoggingService::getAllLogs(path)) {
            std::fputs(line.toLocal8Bit().constData(), stdout);
            std::fflush(stdout);
        }
        return 0;
    }

    if (hasArgument(argc, argv, "--exec")) {
        platform::releaseSignals(quitSignals);
        return service::IpcClient::execCommandline();
    }

    if (service::SettingsStore::isUserDirLocked()) {
        platform::releaseSignals(quitSignals);
        const QString link = dialLinkArgument(argc, argv);
        if (!link.isEmpty()) {
            qCInfo(lcMain) << "Client is already running, handing it the link to dial";
            return service::IpcClient::openLink(link) ? 0 : 1;
        }
        qCInfo(lcMain) << "Client is already running, activating main window";
        return service::IpcClient::activateMainWindow() ? 0 : 1;
    }

    // An installer that the update starts must be started with the signals released.
    if (checkAndInstallUpdate(*application))
        return 0;

    QAccessible::installUpdateHandler(ignoreAccessibilityUpdate);
    application->setup();
    const int result = application->run();
    qCInfo(lcMain).nospace() << "App exits with return code: " << result;
    // The last line is stored too; then the log writer stops.
    if (service::log::LoggingService* logging = service::log::LoggingService::instance())
        logging->stopWriter();
    google::protobuf::ShutdownProtobufLibrary();
    application.reset();
    return result;
}
