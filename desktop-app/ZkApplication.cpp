#include "desktop-app/ZkApplication.h"

#include "data/Account.h"
#include "data/Environment.h"
#include "desktop-app/SilentShutdown.h"
#include "platform/IpcService.h"
#include "service/Registry.h"
#include "service/SettingsStore.h"
#include "service/connection/ConnectionServices.h"
#include "service/log/LoggingService.h"
#include "ui/DataModels.h"
#include "ui/MainFormController.h"
#include "ui/QuveraTheme.h"
#include "ui/SharedServices.h"
#include "ui/UILoader.h"
#include "util/ClientVersion.h"

#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlContext>
#include <QSocketNotifier>
#include <QSslSocket>
#include <QSysInfo>
#include <QUrl>

#include <csignal>
#include <exception>
#include <fcntl.h>
#include <typeinfo>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcZkApplication, "ZkApplication")

namespace {

// Quit-signal routing: the handler writes one byte into the pipe, the main thread drains it.
int s_signalPipe[2] = { -1, -1 };
QSocketNotifier* s_signalNotifier = nullptr;

void quitSignalHandler(int)
{
    if (s_signalPipe[1] != -1) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(s_signalPipe[1], &byte, 1);
    }
}

void drainSignalPipe()
{
    s_signalNotifier->setEnabled(false);
    char byte = 0;
    while (::read(s_signalPipe[0], &byte, 1) == 1) { }
    if (QCoreApplication::instance())
        QCoreApplication::quit();
    s_signalNotifier->setEnabled(true);
}

bool setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags != -1 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != -1;
}

} // namespace

ZkApplication::ZkApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_registry(new service::Registry())
{
    connect(this, &QGuiApplication::applicationStateChanged, this, &ZkApplication::onApplicationStateChanged);
}

ZkApplication::~ZkApplication()
{
    // The registry, its services and the account live until the process ends.
    s_signalNotifier = nullptr;
}

void ZkApplication::setup()
{
    ui::QuveraTheme::configureApplicationFonts(this);
    catchUnixSignals({ SIGQUIT, SIGINT, SIGTERM, SIGHUP }, {});
    if (!QSslSocket::supportsSsl())
        qFatal("Missing ssl support!");

    setProperty("RESOURCE_PATH", QStringLiteral(":"));
    setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
    setProperty("CLIENTINFO_OS", QStringLiteral("Linux ") + QSysInfo::productVersion());

    connect(
        m_registry, &service::Registry::initialized, this, &ZkApplication::finishSetup, Qt::DirectConnection);
    registerDesktopServices();
    ui::registerDesktopDataModels();
    configureCmdLine(service::SettingsStore::cmdLineParser());
    setOrganizationDomain(QStringLiteral("quvera.net"));
    setApplicationName(QStringLiteral("quvera"));
    m_registry->initServices();
}

void ZkApplication::configureCmdLine(QCommandLineParser* parser)
{
    parser->setApplicationDescription(QStringLiteral("quvera Client %1\n").arg(util::clientVersion()));
    parser->addHelpOption();
    parser->addOption(QCommandLineOption(QStringLiteral("exec"),
        QStringLiteral(
            "Execute a command instead of starting a client instance. Example: --exec dial,*104 (Calls "
            "your own Voicemailbox)")));
    parser->addOption(QCommandLineOption(QStringLiteral("noUpdate"),
        QStringLiteral("Disable automatic update. Via Environment: Set QV_NO_UPDATE to any value.")));
    parser->addOption(QCommandLineOption(
        QStringLiteral("forceTouchMode"), QStringLiteral("Show UI like touchscreen is enabled")));
    parser->addOption(QCommandLineOption(QStringLiteral("logcat"),
        QStringLiteral(
            "Writes the entire client log to stdout. Optionally takes a path to a sqlite database. If not, "
            "the default of 'current user dir' is used.")));
    QCommandLineOption script(QStringLiteral("script"),
        QStringLiteral(
            "load QML File for scripting on Startup. Via Environment: set QV_SCRIPT to desired value"),
        QStringLiteral("script"));
    script.setFlags(QCommandLineOption::HiddenFromHelp);
    parser->addOption(script);
    QCommandLineOption crash(QStringLiteral("crash"), QString());
    crash.setFlags(QCommandLineOption::HiddenFromHelp);
    parser->addOption(crash);
}

void ZkApplication::catchUnixSignals(const QList<int>& quitSignals, const QList<int>& ignoreSignals)
{
    for (const int signalNumber : ignoreSignals)
        std::signal(signalNumber, SIG_IGN);

    if (!s_signalNotifier && ::pipe(s_signalPipe) == 0) {
        setNonBlocking(s_signalPipe[0]);
        setNonBlocking(s_signalPipe[1]);
        s_signalNotifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, this);
        connect(s_signalNotifier, &QSocketNotifier::activated, this, [] { drainSignalPipe(); });
    }

    for (const int signalNumber : quitSignals)
        std::signal(signalNumber, quitSignalHandler);
}

void ZkApplication::registerDesktopServices()
{
    auto* loggingService = new service::log::LoggingService();
    loggingService->setPriority(1);
    m_registry->add<service::log::LoggingService>(loggingService);

    ui::registerSharedServices(m_registry);
    service::registerConnectionServices(m_registry);

    auto* ipcService = new service::IpcService();
    ipcService->setPriority(100);
    m_registry->add<service::IpcService>(ipcService);
}

void ZkApplication::finishSetup()
{
    const QSharedPointer<service::SettingsStore> settings = m_registry->get<service::SettingsStore>();
    const QString scriptPath
        = settings->getValue(QStringLiteral("script"), QString(), QStringLiteral("SCRIPT"), QVariant())
              .toString();

    const QSharedPointer<ui::UILoader> loader = m_registry->get<ui::UILoader>();
    if (!scriptPath.isEmpty() && QFile::exists(scriptPath))
        loader->getContext()->setContextProperty(
            QStringLiteral("UserScript"), QUrl::fromLocalFile(scriptPath));
    else
        loader->getContext()->setContextProperty(QStringLiteral("UserScript"), QString());

    qCInfo(lcZkApplication).noquote()
        << "installationid:" << service::SettingsStore::installationId().toString();

    loader->startQmlMain();

    setWindowIcon(QIcon(property("RESOURCE_PATH").toString() + QStringLiteral("/icon/client.icns")));

    if (settings->isSet(QStringLiteral("forceTouchMode"), QString(), QStringLiteral("FORCE_TOUCH_MODE")))
        m_registry->accountShared()->environment()->setHasTouchInput(true);
}

void ZkApplication::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        return;
    const QSharedPointer<ui::MainFormController> mainForm = m_registry->get<ui::MainFormController>();
    if (!mainForm->isMainFormVisible())
        Q_EMIT mainForm->showMainForm();
}

void ZkApplication::restart()
{
    QCoreApplication::quit();
    const QStringList arguments = QCoreApplication::arguments();
    QProcess::startDetached(arguments.first(), arguments.mid(1));
}

bool ZkApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        qCCritical(lcZkApplication, "Error %s sending event %s to object %s (%s)", e.what(),
            typeid(*event).name(), qPrintable(receiver->objectName()), typeid(*receiver).name());
    } catch (...) {
        qCCritical(lcZkApplication, "Error <unknown> sending event %s to object %s (%s)",
            typeid(*event).name(), qPrintable(receiver->objectName()), typeid(*receiver).name());
    }
    return false;
}

bool ZkApplication::event(QEvent* event)
{
    if (event->type() == QEvent::Quit)
        darwin::EnableSilentShutdownCrashHandling();
    return QApplication::event(event);
}
