/*
 * Gathers facts about the system and the client, decides the remote-desktop mode and passes global
 * shortcuts to the platform's hot keys. configure() adds the command-line options, init() starts
 * following the account's store state, and onStoreReady() combines options, environment and stored
 * settings into the mode and the video switch. Later changes of the mode flow back into the
 * settings. Shortcut registration remembers which refusals the user has been told of, so repeated
 * attempts stay quiet.
 */
#include "service/platform/PlatformService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "platform/GlobalHotKeys.h"
#include "platform/SleepMonitor.h"
#include "platform/factory/Platform.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "util/ClientVersion.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSysInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>

Q_LOGGING_CATEGORY(lcPlatformService, "service.PlatformService")

namespace service {

// Missing hot keys are replaced by the platform's, so m_hotKeys can be connected at once, whereas
// a missing monitor stays null and init() has to check for it.
PlatformService::PlatformService(
    std::unique_ptr<platform::GlobalHotKeys> hotKeys, std::unique_ptr<platform::SleepMonitor> monitor)
    : m_hotKeys(hotKeys ? std::move(hotKeys) : platform::createGlobalHotKeys())
    , m_monitor(std::move(monitor))
{
    connect(
        m_hotKeys.get(), &platform::GlobalHotKeys::pressed, this, &PlatformService::globalShortcutPressed);
    // Beside the other facts about the client that start-up publishes on the application.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->setProperty("CLIENTINFO_VERSION", applicationVersion());
}

PlatformService::~PlatformService() = default;

QString PlatformService::applicationVersion()
{
    return util::clientVersion();
}

bool PlatformService::IsRemoteDesktopEnvironment()
{
    // Asked once: the session does not change while the client runs.
    static const bool remote = platform::remoteSession().remote;
    return remote;
}

QString PlatformService::getClientName()
{
    // Asked once, like the session's kind: the viewing computer's name is in the environment the
    // session gave the client, or logind's, and a query blocks on the system bus.
    static const QString name = platform::remoteSession().clientName;
    return name;
}

void PlatformService::init()
{
    AbstractService::init();
    // Runs at each change to StoreReady, possibly several times in one run, so onStoreReady() must
    // bear being repeated.
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    // The desktop's integration reports sleep and wake-up itself; a monitor handed in here (the
    // tests') is followed the same way.
    if (!m_monitor)
        return;
    // Sleep takes the way through goToSleep(), which logs before it emits sleep(); wake-up is
    // connected signal to signal.
    connect(m_monitor.get(), &platform::SleepMonitor::aboutToSleep, this, &PlatformService::goToSleep);
    connect(m_monitor.get(), &platform::SleepMonitor::wokeUp, this, &PlatformService::wakeup);
}

namespace {

const QString RdpOption = QStringLiteral("rdp");
const QString DisableVideoOption = QStringLiteral("disableVideo");
const QString RdpModeKey = QStringLiteral("client~rdpMode");
const QString SecretMask = QStringLiteral("<<PASSWORD>>");

// Matches the words anywhere in the name and in any case, so "QV_ApiToken" counts as secret
// because of TOKEN. A new kind of secret needs its word added here, or its value is shown in plain
// text.
bool isSecretName(const QString& name)
{
    for (const char* word : { "PASSWORD", "TOKEN", "SECRET" }) {
        if (name.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The value as it may be shown: masked for a secret, the home directory as "~".
QString shownValue(const QString& name, const QString& value)
{
    if (isSecretName(name))
        return SecretMask;
    const QString home = QDir::homePath();
    // A home directory of "/" is left alone, since replacing it would turn every slash of a path
    // into "~". With the home "/home/u", the value "/home/u/.config" is shown as "~/.config".
    if (home.size() > 1 && value.contains(home))
        return QString(value).replace(home, QStringLiteral("~"));
    return value;
}

// The numbers are those of QSGRendererInterface::GraphicsApi. Values without a case keep their
// number in the text: 0, which also stands for no main window, gives "unknown (raw: 0)".
QString graphicsApiName(int api)
{
    switch (api) {
    case 1:
        return QStringLiteral("software");
    case 3:
        return QStringLiteral("opengl");
    case 4:
        return QStringLiteral("d3d11");
    case 5:
        return QStringLiteral("vulkan");
    case 6:
        return QStringLiteral("metal");
    case 8:
        return QStringLiteral("d3d12");
    default:
        return QStringLiteral("unknown (raw: %1)").arg(api);
    }
}

} // namespace

int PlatformService::mainWindowGraphicsApi()
{
    // topLevelWindows() belongs to QGuiApplication, so a process with a plain QCoreApplication, or
    // with no application object, answers 0 before reaching it.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (window->objectName() != QLatin1String("mainWindow"))
            continue;
        auto* quick = qobject_cast<QQuickWindow*>(window);
        // A window of the right name that is no Quick window or has no renderer interface does not
        // end the search; the loop goes on to the next one.
        if (quick && quick->rendererInterface())
            return int(quick->rendererInterface()->graphicsApi());
    }
    return 0;
}

QString PlatformService::systemInformation(bool oneLine)
{
    const QString sep = oneLine ? QStringLiteral(", ") : QStringLiteral("\r\n");
    rlimit limit {};
    errno = 0;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        // Copied before anything is logged, because the logging calls may themselves change errno.
        const int error = errno;
        qCWarning(lcPlatformService).noquote() << "could not retrieve rlimits. Error:" << Qt::hex << error
                                               << QString::fromLocal8Bit(std::strerror(error));
        // After a failure both limits are reported as 0, and the rest of the text is still built.
        limit = {};
    }
    QString text;
    text += QStringLiteral("Version: ") + applicationVersion() + sep;
    text += QStringLiteral("Qt Version: ") + QStringLiteral(QT_VERSION_STR) + sep;
    text += QStringLiteral("OS: ") + QSysInfo::prettyProductName() + sep;
    text += QStringLiteral("Hostname: ") + QSysInfo::machineHostName() + sep;
    text += QStringLiteral("Type: ") + QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion()
        + QLatin1Char(' ') + QSysInfo::currentCpuArchitecture() + sep;
    text += QStringLiteral("Kernel: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()
        + sep;
    text += QStringLiteral("InstallationId: ") + SettingsStore::installationId().toString(QUuid::WithBraces)
        + sep;
    text += QStringLiteral("QtQuick Backend: ") + graphicsApiName(mainWindowGraphicsApi()) + sep;
    text += QStringLiteral("FD Limits. soft: %1, hard: %2\r\n")
                .arg(QString::number(quint64(limit.rlim_cur)), QString::number(quint64(limit.rlim_max)));
    return text + environmentInformation(oneLine);
}

QString PlatformService::environmentInformation(bool oneLine)
{
    const QString sep = oneLine ? QStringLiteral(", ") : QStringLiteral("\r\n");
    QString text;
    const QProcessEnvironment environment = SettingsStore::environment();
    for (const QString& name : environment.keys()) {
        // Variables without the prefix are left out, which keeps the rest of the user's
        // environment out of logs and support texts.
        if (name.startsWith(QLatin1String("QV_")))
            text += QStringLiteral("%1: %2").arg(name, shownValue(name, environment.value(name))) + sep;
    }
    const QCommandLineParser* parser = SettingsStore::cmdLineParser();
    for (const QString& name : parser->optionNames()) {
        // optionNames() lists the options found on the command line, so an empty value means a
        // bare flag: "--rdp" appears as "rdp: true". A value that was given passes through the
        // masking.
        const QString value = parser->value(name);
        text += QStringLiteral("%1: %2").arg(
                    name, value.isEmpty() ? QStringLiteral("true") : shownValue(name, value))
            + sep;
    }
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    // One field that is set is enough, so a proxy of type NoProxy that still has a host name or a
    // port is reported with its details.
    const bool proxyUsed = proxy.type() != QNetworkProxy::NoProxy || !proxy.hostName().isEmpty()
        || proxy.port() != 0 || !proxy.user().isEmpty() || !proxy.password().isEmpty();
    text += QStringLiteral("Proxy is used: %1")
                .arg(proxyUsed ? QStringLiteral("true") : QStringLiteral("false"))
        + sep;
    if (proxyUsed) {
        // Of the password the text tells just whether there is one; host, port and user appear as
        // they are.
        text += QStringLiteral("Proxy server: %1, Proxy port: %2, Proxy user: %3, Proxy with password: %4")
                    .arg(proxy.hostName(), QString::number(proxy.port()), proxy.user(),
                        proxy.password().isEmpty() ? QStringLiteral("false") : QStringLiteral("true"))
            + sep;
    }
    // The empty name matches no secret word, so the path is not masked and just its home part is
    // shortened.
    text += QStringLiteral("user profile path: %1")
                .arg(shownValue(QString(), SettingsStore::findUserDir().absolutePath()));
    // The heading starts with a line break of its own, which leaves a blank line between it and
    // the system's items when systemInformation() puts its text in front.
    return oneLine ? text : QStringLiteral("\r\nEnvironment Info\r\n") + text;
}

void PlatformService::configure()
{
    AbstractService::configure();
    if (account()->environment()->isAndroidService())
        return;
    // The options must be added before the command line is parsed, since QCommandLineParser treats
    // an option it does not know as an error.
    QCommandLineParser* parser = SettingsStore::cmdLineParser();
    parser->addOption(QCommandLineOption(RdpOption,
        QStringLiteral(
            "Disable all video and/or audio functionality on this client instance. Via Environment: Set "
            "QV_RDP to any value")));
    parser->addOption(QCommandLineOption(DisableVideoOption,
        QStringLiteral(
            "Completely disable video support. Via Environment: Set QV_DISABLE_VIDEO to any value")));
}

void PlatformService::onStoreReady()
{
    data::Environment* environment = account()->environment();
    const Registry* registry = getRegistry();
    if (!registry || !registry->has<SettingsStore>())
        return;
    const auto settings = registry->get<SettingsStore>();
    // Either source is enough: with QV_RDP set and a stored mode of false the client runs in
    // remote-desktop mode, and the stored false stays as it is. An Android service ignores both.
    const bool rdp = !environment->isAndroidService()
        && (settings->isSet(RdpOption, QString(), QStringLiteral("RDP"))
            || settings->getValueAsBool(RdpModeKey, false));
    // The mode decided here is never written back, also not at a later store-ready.
    disconnect(environment, &data::Environment::isRdpModeChanged, this, &PlatformService::storeRdpMode);
    environment->setIsRdpMode(rdp);
    // Decided once the stored mode is known: a mode kept from an earlier run also switches video
    // off. Video is only ever switched off here; the video service makes it available at its start.
    const bool disabled = settings->isSet(DisableVideoOption, QString(), QStringLiteral("DISABLE_VIDEO"));
    if (disabled || rdp)
        environment->setVideoAvailable(false);
    // Only later changes, the user's in the views, are written back.
    connect(environment, &data::Environment::isRdpModeChanged, this, &PlatformService::storeRdpMode,
        Qt::UniqueConnection);
}

void PlatformService::storeRdpMode()
{
    // Saves under the key that onStoreReady() reads, so the user's choice becomes the stored mode
    // of the next run. Without a settings store the change lasts for this run.
    const Registry* registry = getRegistry();
    if (registry && registry->has<SettingsStore>())
        registry->get<SettingsStore>()->setBool(RdpModeKey, account()->environment()->isRdpMode());
}

void PlatformService::onQmlMainStarted()
{
    const int api = mainWindowGraphicsApi();
    qCDebug(lcPlatformService) << "QtQuick graphics API of the main window:" << api;
    // An api of 0, when no main window was found, differs from Software and therefore counts as
    // accelerated.
    account()->environment()->setHardwareAccelerationEnabled(api != int(QSGRendererInterface::Software));
}

void PlatformService::goToSleep()
{
    qCDebug(lcPlatformService) << "PlatformService::goToSleep";
    Q_EMIT sleep();
}

void PlatformService::registerGlobalShortcut(const QString& name, const QString& sequence)
{
    // Clearing a shortcut is a withdrawal: it releases the hot key, emits
    // globalShortcutUnregistered and skips the registration signal below.
    if (sequence.isEmpty()) {
        unregisterGlobalShortcut(name);
        return;
    }
    if (m_hotKeys->registerHotKey(name, sequence)) {
        // Forgetting the earlier refusal after a success means that the same sequence, if refused
        // again later, is told again.
        m_refusalsTold.remove(name);
    } else {
        const platform::GlobalHotKeys::Refusal refusal = m_hotKeys->lastRefusal();
        qCInfo(lcPlatformService).noquote()
            << "Global shortcut not registered:" << name << sequence
            << (m_hotKeys->isAvailable() ? "" : "(no global hot keys on this system)");
        // The user learns once why the shortcut does nothing outside the client.
        const bool absent
            = !m_hotKeys->isAvailable() || refusal == platform::GlobalHotKeys::Refusal::Unavailable;
        // Absence is told once for all shortcuts, a refusal once per name and sequence. If
        // "Ctrl+Alt+A" is refused for a name, the first attempt warns and a repeat is silent, but
        // "Ctrl+Alt+B" for that name warns again because the remembered sequence differs. A name
        // not yet remembered yields an empty string, which cannot equal the sequence, as empty
        // ones returned above.
        const bool told = absent ? m_absenceTold : m_refusalsTold.value(name) == sequence;
        const Registry* registry = getRegistry();
        if (!told && registry && registry->has<ToastService>()) {
            QString text;
            if (absent)
                text = tr("Shortcuts outside the client are not available on this desktop");
            else if (refusal == platform::GlobalHotKeys::Refusal::NoKey)
                text = tr("Shortcut \"%1\" cannot be used outside the client: the keyboard has no such key")
                           .arg(sequence);
            else
                text = tr("Shortcut \"%1\" is used by another program").arg(sequence);
            Q_EMIT registry->get<ToastService>()->warning(lcPlatformService(), text,
                absent ? QStringLiteral("globalShortcutUnavailable")
                       : QStringLiteral("globalShortcut-") + name,
                5000);
        }
        if (absent)
            m_absenceTold = true;
        else
            m_refusalsTold.insert(name, sequence);
    }
    // Reached after a success and after a refusal alike, so the signal announces the requested
    // shortcut, not that the platform holds it.
    Q_EMIT globalShortcutRegistered(name, sequence);
}

void PlatformService::unregisterGlobalShortcut(const QString& name)
{
    // The remembered refusal stays, so withdrawing a shortcut and registering the same refused
    // sequence again does not repeat the warning.
    m_hotKeys->unregisterHotKey(name);
    Q_EMIT globalShortcutUnregistered(name);
}

} // namespace service
