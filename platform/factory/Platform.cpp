/*
 * Creates the system services behind their abstract interfaces and passes each to the caller as
 * its owner. The System... aliases choose the Linux or the dummy class at compile time, which
 * keeps most factories to one line. Hot keys and idle time on Linux also depend at run time on
 * isWaylandSession(). A few plain functions handle signals, the remote session and opening URLs
 * without creating an object.
 */
#include "platform/factory/Platform.h"

#include "platform/SignalPipe.h"
#include "platform/dummy/DummyAudioDeviceWatcher.h"
#include "platform/dummy/DummyColorScheme.h"
#include "platform/dummy/DummyDisplayInhibitor.h"
#include "platform/dummy/DummyGlobalHotKeys.h"
#include "platform/dummy/DummyIdleTime.h"
#include "platform/dummy/DummyLauncherBadge.h"
#include "platform/dummy/DummyNotifications.h"
#include "platform/dummy/DummyPermissions.h"
#include "platform/dummy/DummyScreenLockMonitor.h"
#include "platform/dummy/DummySelectedText.h"
#include "platform/dummy/DummySharedMemory.h"
#include "platform/dummy/DummySignalPipe.h"
#include "platform/dummy/DummySilentShutdown.h"
#include "platform/dummy/DummySleepMonitor.h"
#include "platform/dummy/DummyTrayIcon.h"

#include <QDesktopServices>
#include <QProcess>

#ifdef Q_OS_LINUX
#include "platform/linux/DesktopPermissions.h"
#include "platform/linux/FreedesktopNotifications.h"
#include "platform/linux/LinuxSharedMemory.h"
#include "platform/linux/LinuxSignalPipe.h"
#include "platform/linux/LinuxSilentShutdown.h"
#include "platform/linux/LogindIdleTime.h"
#include "platform/linux/LogindRemoteSession.h"
#include "platform/linux/LogindSleepMonitor.h"
#include "platform/linux/PortalColorScheme.h"
#include "platform/linux/PortalGlobalShortcuts.h"
#include "platform/linux/PulseAudioDeviceWatcher.h"
#include "platform/linux/ScreenSaverInhibitor.h"
#include "platform/linux/SessionLockMonitor.h"
#include "platform/linux/StatusNotifierTray.h"
#include "platform/linux/UnityLauncherBadge.h"
#include "platform/linux/X11GlobalHotKeys.h"
#include "platform/linux/X11IdleTime.h"
#include "platform/linux/X11SelectedText.h"
#endif

namespace platform {

namespace {

#ifdef Q_OS_LINUX
using SystemSharedMemory = LinuxSharedMemory;
using SystemSignalPipe = LinuxSignalPipe;
using SystemSilentShutdown = LinuxSilentShutdown;
using SystemColorScheme = PortalColorScheme;
using SystemSleepMonitor = LogindSleepMonitor;
using SystemAudioDeviceWatcher = PulseAudioDeviceWatcher;
using SystemScreenLockMonitor = SessionLockMonitor;
using SystemDisplayInhibitor = ScreenSaverInhibitor;
using SystemLauncherBadge = UnityLauncherBadge;
using SystemIdleTime = X11IdleTime;
using SystemTrayIcon = StatusNotifierTray;
using SystemSelectedText = X11SelectedText;
using SystemGlobalHotKeys = X11GlobalHotKeys;
using SystemPermissions = DesktopPermissions;
#else
using SystemSharedMemory = DummySharedMemory;
using SystemSignalPipe = DummySignalPipe;
using SystemSilentShutdown = DummySilentShutdown;
using SystemColorScheme = DummyColorScheme;
using SystemSleepMonitor = DummySleepMonitor;
using SystemAudioDeviceWatcher = DummyAudioDeviceWatcher;
using SystemScreenLockMonitor = DummyScreenLockMonitor;
using SystemDisplayInhibitor = DummyDisplayInhibitor;
using SystemLauncherBadge = DummyLauncherBadge;
using SystemIdleTime = DummyIdleTime;
using SystemTrayIcon = DummyTrayIcon;
using SystemSelectedText = DummySelectedText;
using SystemGlobalHotKeys = DummyGlobalHotKeys;
using SystemPermissions = DummyPermissions;
#endif

} // namespace

std::unique_ptr<SharedMemory> createSharedMemory(const QString& key)
{
    // Both classes behind the alias must accept the key in their constructor; the dummy ignores
    // it. The other aliased classes need a constructor that works without arguments.
    return std::make_unique<SystemSharedMemory>(key);
}

std::unique_ptr<SignalPipe> createSignalPipe()
{
    return std::make_unique<SystemSignalPipe>();
}

std::unique_ptr<SilentShutdown> createSilentShutdown()
{
#if QV_SILENT_SHUTDOWN
    // Reached only when QV_SILENT_SHUTDOWN is defined as non-zero. An undefined macro counts as 0
    // in #if, so a build that does not set it gets the dummy. Even here the alias is the dummy on
    // systems other than Linux.
    return std::make_unique<SystemSilentShutdown>();
#else
    // Test and sanitizer builds: a crash while the program quits must fail whatever caused it.
    return std::make_unique<DummySilentShutdown>();
#endif
}

void holdSignals(const QList<int>& signalNumbers)
{
#ifdef Q_OS_LINUX
    // Blocks the listed signals until releaseSignals() is called with the same numbers; a number
    // left out there stays blocked.
    LinuxSignalPipe::setSignalsBlocked(signalNumbers, true);
#else
    // Nothing is held on other systems, which fits the dummy signal pipe that catches none.
    Q_UNUSED(signalNumbers);
#endif
}

void releaseSignals(const QList<int>& signalNumbers)
{
#ifdef Q_OS_LINUX
    LinuxSignalPipe::setSignalsBlocked(signalNumbers, false);
#else
    Q_UNUSED(signalNumbers);
#endif
}

std::unique_ptr<SleepMonitor> createSleepMonitor()
{
    return std::make_unique<SystemSleepMonitor>();
}

std::unique_ptr<Notifications> createNotifications()
{
#ifdef Q_OS_LINUX
    // Chosen here and not through an alias, but by the same rule: the real class on Linux, the
    // dummy elsewhere.
    return std::make_unique<FreedesktopNotifications>();
#else
    return std::make_unique<DummyNotifications>();
#endif
}

bool isWaylandSession()
{
    // Either sign is enough. A session type of "x11" with WAYLAND_DISPLAY set to "wayland-0"
    // counts as Wayland, while "x11" with that variable unset or empty does not. The environment
    // is read anew on each call, so a change made between two factory calls could give them
    // different answers.
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::unique_ptr<GlobalHotKeys> createGlobalHotKeys()
{
#ifdef Q_OS_LINUX
    // An X key grab under Wayland catches keys only while an X program has the focus.
    if (isWaylandSession())
        return std::make_unique<PortalGlobalShortcuts>();
#endif
    // On Linux this is the X11 class and is reached only outside Wayland, because the branch above
    // has returned by then; elsewhere it is the dummy.
    return std::make_unique<SystemGlobalHotKeys>();
}

std::unique_ptr<ColorScheme> createColorScheme()
{
    return std::make_unique<SystemColorScheme>();
}

std::unique_ptr<ScreenLockMonitor> createScreenLockMonitor()
{
    return std::make_unique<SystemScreenLockMonitor>();
}

std::unique_ptr<DisplayInhibitor> createDisplayInhibitor()
{
    return std::make_unique<SystemDisplayInhibitor>();
}

std::unique_ptr<LauncherBadge> createLauncherBadge()
{
    return std::make_unique<SystemLauncherBadge>();
}

std::unique_ptr<IdleTime> createIdleTime()
{
#ifdef Q_OS_LINUX
    // The X server counts every input; a Wayland desktop only tells the session's idle hint.
    if (!isWaylandSession())
        return std::make_unique<SystemIdleTime>();
    // On Wayland the value comes from logind and not from the X server, so the alias, which names
    // the X11 class on Linux, must not be used here.
    return std::make_unique<LogindIdleTime>();
#else
    // The dummy, which says it is not available and gives -1 as the idle time; callers must not
    // take that number for a duration.
    return std::make_unique<SystemIdleTime>();
#endif
}

std::unique_ptr<TrayIcon> createTrayIcon()
{
    return std::make_unique<SystemTrayIcon>();
}

std::unique_ptr<SelectedText> createSelectedText()
{
    return std::make_unique<SystemSelectedText>();
}

std::unique_ptr<Permissions> createPermissions()
{
    return std::make_unique<SystemPermissions>();
}

RemoteSession remoteSession()
{
#ifdef Q_OS_LINUX
    // Asks on each call and keeps nothing here, so a caller that needs the current state can
    // simply call again.
    return LogindRemoteSession::query();
#else
    // A default-constructed value, with no query behind it.
    return RemoteSession();
#endif
}

// Fully encoded, a space in the URL reaches the opener as %20, and the URL stays one argument. On
// Linux true means that the opener was started, not that it could open the URL: the process is
// detached and its exit code is not seen. False is what a computer without xdg-open gives.
bool openWithDesktop(const QUrl& url)
{
#ifdef Q_OS_LINUX
    // The desktop's own opener, as a program with its argument (no shell).
    return QProcess::startDetached(QStringLiteral("xdg-open"), { url.toString(QUrl::FullyEncoded) });
#else
    return QDesktopServices::openUrl(url);
#endif
}

} // namespace platform

namespace platform {

std::unique_ptr<AudioDeviceWatcher> createAudioDeviceWatcher()
{
    // PulseAudio's watcher on Linux, the dummy elsewhere, picked by the alias as for the other
    // services.
    return std::make_unique<SystemAudioDeviceWatcher>();
}

} // namespace platform
