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

// How long a start that finds the client running waits for the running client's mailbox: a
// client that took the user directory a moment ago makes it shortly after.
constexpr int RunningClientWaitMs = 15000;

bool helpRequested(int argc, char** argv)
{
    return hasArgument(argc, argv, "-?") || hasArgument(argc, argv, "-h") || hasArgument(argc, argv, "--help")
        || hasArgument(argc, argv, "--help-all");
}

// The start of a second client on a user directory that a running client holds: hands the link to
// dial over to it, or asks it for its window. The exit code: 0 when the running client got it.
int handOverToRunningClient(int argc, char** argv)
{
    const QString link = dialLinkArgument(argc, argv);
    if (!link.isEmpty())
        qCInfo(lcMain) << "Client is already running, handing it the link to dial";
    else
        qCInfo(lcMain) << "Client is already running, activating main window";
    service::IpcClient::waitForRunningClient(RunningClientWaitMs);
    if (!link.isEmpty())
        return service::IpcClient::openLink(link) ? 0 : 1;
    return service::IpcClient::activateMainWindow() ? 0 : 1;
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

    // A command for the running client needs no display: handled before the application object of
    // the views, which would end the process without one.
    if (hasArgument(argc, argv, "--exec") && !helpRequested(argc, argv)
        && !hasArgument(argc, argv, "--logcat")) {
        platform::releaseSignals(quitSignals);
        QCoreApplication commandLine(argc, argv);
        return service::IpcClient::execCommandline();
    }

    auto application = std::make_unique<ZkApplication>(argc, argv);
    // The single-instance probe and the lock taken later must resolve the same user directory.
    QCoreApplication::setApplicationName(QStringLiteral("quvera"));

    // The full help too: it starts no log writer, so the parser may end the process its own way
    // after printing Qt's options.
    if (helpRequested(argc, argv)) {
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

    // Taken now and kept by the store: of two starts at once, the one that did not get it hands
    // over to the other like any later start. Taken once, without a probe before: each take writes
    // the lock file and waits for the disk to have it, which on a busy disk takes a while.
    if (!service::SettingsStore::lockUserDir()) {
        platform::releaseSignals(quitSignals);
        return handOverToRunningClient(argc, argv);
    }

    // An installer that the update starts must be started with the signals released. Checked
    // while the lock is held, so that of two starts only one looks at the downloaded images; the
    // lock goes as the program ends, which it does at once.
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
