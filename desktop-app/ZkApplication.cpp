#include "desktop-app/ZkApplication.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "desktop-app/ServiceList.h"
#include "desktop-app/StartFailureWindow.h"
#include "platform/ColorScheme.h"
#include "platform/HeapTrim.h"
#include "platform/SignalPipe.h"
#include "platform/SilentShutdown.h"
#include "platform/factory/Platform.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/renderer/RendererController.h"
#include "ui/theme/QuveraTheme.h"
#include "util/ClientVersion.h"

#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLoggingCategory>
#include <QProcess>
#include <QQuickWindow>
#include <QSslSocket>
#include <QSysInfo>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <csignal>
#include <exception>
#include <typeinfo>

Q_LOGGING_CATEGORY(lcZkApplication, "ZkApplication")

namespace {

// The fonts of the views and the TLS library; whether TLS is there. Any thread.
bool loadFontsAndTls()
{
    ui::QuveraTheme::loadApplicationFonts();
    return QSslSocket::supportsSsl();
}

} // namespace

ZkApplication::ZkApplication(int& argc, char** argv)
    : QGuiApplication(argc, argv)
    , m_registry(new service::Registry())
    , m_signalPipe(platform::createSignalPipe())
    , m_silentShutdown(platform::createSilentShutdown())
{
    connect(this, &QGuiApplication::applicationStateChanged, this, &ZkApplication::onApplicationStateChanged);
}

// The registry stops its services (unless the quit did already) and frees them with the account.
ZkApplication::~ZkApplication()
{
    delete m_registry;
}

void ZkApplication::setup()
{
    catchUnixSignals({ SIGQUIT, SIGINT, SIGTERM, SIGHUP }, {});

    setProperty("RESOURCE_PATH", QStringLiteral(":"));
    setProperty("RESOURCE_URL", QStringLiteral("qrc:/qt/qml/app/"));
    setProperty("CLIENTINFO_OS", QStringLiteral("Linux ") + QSysInfo::productVersion());

    registerDesktopServices();
    releaseHeapAfterSynchronisation();
    ui::registerDesktopDataModels();
    configureCmdLine(service::SettingsStore::cmdLineParser());
    setOrganizationDomain(QStringLiteral("quvera.net"));
    setApplicationName(QStringLiteral("quvera"));
    // The views of the first frame are read on the engine's loader thread while the services after
    // the loader start.
    const QSharedPointer<ui::UILoader> loader = m_registry->get<ui::UILoader>();
    connect(loader.data(), &service::AbstractService::initialized, loader.data(),
        &ui::UILoader::preloadFirstViews, Qt::SingleShotConnection);
    connect(m_registry->get<service::SettingsStore>().data(), &service::SettingsStore::userDirUnwritable,
        this, &ZkApplication::showStartFailure);
    // Work for the first frame that runs on workers while the services after the settings store
    // start. Not before it: the settings store reads the command line, and the full help ends the
    // process there with exit(), whose static destructors must not meet a worker that still loads.
    // - The first image a view shows has the image reader load every image format plugin and their
    //   libraries (the Quick image cache asks for the formats there is a plugin of): more than ten
    //   milliseconds on the GUI thread inside the views' making.
    // - The fonts (the faces of the resources and the system's font database) and the TLS library,
    //   about ten milliseconds. No service draws text or opens a connection as it starts: the first
    //   text is the views', the first connection is made in the event loop, and both come after
    //   the wait (awaitFontsAndTls). The font database and the TLS backends guard themselves.
    connect(
        m_registry->get<service::SettingsStore>().data(), &service::AbstractService::initialized, this,
        [this] {
            QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
            if (m_fontsAndTlsReady)
                return;
            m_fontsAndTls = QtConcurrent::run(loadFontsAndTls);
        },
        Qt::SingleShotConnection);
    m_registry->initServices();
    awaitFontsAndTls();
    // The views are made once the event loop runs, after the start-up work that the services
    // queued: the store is ready and the connection's first steps (the stored sign-in, the host
    // lookup) are under way while the views are made, which hold the thread for a while.
    QTimer::singleShot(0, this, &ZkApplication::finishSetup);
}

void ZkApplication::awaitFontsAndTls()
{
    if (m_fontsAndTlsReady)
        return;
    m_fontsAndTlsReady = true;
    // Not begun when the start fails before the settings store is up: loaded here then.
    const bool tls = m_fontsAndTls.isValid() ? m_fontsAndTls.result() : loadFontsAndTls();
    if (!tls)
        qFatal("Missing ssl support!");
    ui::QuveraTheme::applyApplicationFont(this);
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
    m_signalPipe->catchSignals(quitSignals, ignoreSignals, [this] {
        // quit() does nothing before the event loop runs: a signal that start-up handles (while it
        // processes events) quits as soon as the loop runs.
        if (m_running)
            QCoreApplication::quit();
        else
            m_quitPending = true;
    });
}

int ZkApplication::run()
{
    m_running = true;
    if (m_quitPending)
        QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
    const int result = exec();
    m_running = false;
    m_quitPending = false;
    return result;
}

void ZkApplication::registerDesktopServices()
{
    ServiceList::registerAll(m_registry);
    followDesktopColorScheme();
}

void ZkApplication::releaseHeapAfterSynchronisation()
{
    // A synchronisation reads much and keeps little: once it has settled, the store's page cache
    // and the memory the start freed go back to the system.
    data::Account* account = m_registry->accountShared().data();
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        if (account->connectionState().value() != data::Account::ConnectionFastForward)
            return;
        QTimer::singleShot(HeapReleaseDelayMs, this, [this] {
            m_registry->get<service::StoreService>()->releaseCacheMemory();
            platform::releaseFreeHeap();
        });
    });
}

void ZkApplication::followDesktopColorScheme()
{
    // Reported before the theme reads its settings, whose default follows the desktop when it
    // has an appearance to report.
    m_colorScheme = platform::createColorScheme();
    m_registry->accountShared()->environment()->setSystemThemeAvailable(m_colorScheme->isAvailable());
    m_registry->get<ui::QuveraTheme>()->followColorScheme(m_colorScheme.get());
}

void ZkApplication::finishSetup()
{
    const QSharedPointer<service::SettingsStore> settings = m_registry->get<service::SettingsStore>();
    const QString scriptPath
        = settings->getValue(QStringLiteral("script"), QString(), QStringLiteral("SCRIPT"), QVariant())
              .toString();

    const QSharedPointer<ui::UILoader> loader = m_registry->get<ui::UILoader>();
    if (!scriptPath.isEmpty() && QFile::exists(scriptPath))
        loader->setUserScript(QUrl::fromLocalFile(scriptPath));

    qCInfo(lcZkApplication).noquote()
        << "installationid:" << service::SettingsStore::installationId().toString();

    loader->startQmlMain();
    // Before the first frame: a scene graph that cannot start then falls back instead of ending
    // the program.
    if (auto* window = qobject_cast<QQuickWindow*>(loader->mainWindow()))
        m_registry->get<ui::RendererController>()->watchWindow(window);

    setWindowIcon(QIcon(property("RESOURCE_PATH").toString() + QStringLiteral("/icon/client.png")));

    if (settings->isSet(QStringLiteral("forceTouchMode"), QString(), QStringLiteral("FORCE_TOUCH_MODE")))
        m_registry->accountShared()->environment()->setHasTouchInput(true);
}

void ZkApplication::showStartFailure(const QString& message)
{
    // No other window exists yet: closing this one, the last, ends the event loop.
    awaitFontsAndTls();
    const StartFailureWindow window(message);
    if (window.isShown())
        run();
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
        return QGuiApplication::notify(receiver, event);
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
        m_silentShutdown->arm();
    return QGuiApplication::event(event);
}
