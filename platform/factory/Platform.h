#pragma once

#include "platform/RemoteSession.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace platform {

class AudioDeviceWatcher;
class ColorScheme;
class DisplayInhibitor;
class GlobalHotKeys;
class IdleTime;
class LauncherBadge;
class Notifications;
class ScreenLockMonitor;
class SelectedText;
class SharedMemory;
class SignalPipe;
class SilentShutdown;
class SleepMonitor;
class TrayIcon;
class Permissions;

// The implementations for the system the program runs on, or the dummy where this system has none.
std::unique_ptr<SharedMemory> createSharedMemory(const QString& key);
std::unique_ptr<SignalPipe> createSignalPipe();
std::unique_ptr<SilentShutdown> createSilentShutdown();
std::unique_ptr<SleepMonitor> createSleepMonitor();
std::unique_ptr<Notifications> createNotifications();
std::unique_ptr<GlobalHotKeys> createGlobalHotKeys();
std::unique_ptr<AudioDeviceWatcher> createAudioDeviceWatcher();
std::unique_ptr<ColorScheme> createColorScheme();
std::unique_ptr<ScreenLockMonitor> createScreenLockMonitor();
std::unique_ptr<DisplayInhibitor> createDisplayInhibitor();
std::unique_ptr<LauncherBadge> createLauncherBadge();
std::unique_ptr<IdleTime> createIdleTime();
std::unique_ptr<TrayIcon> createTrayIcon();
std::unique_ptr<SelectedText> createSelectedText();
std::unique_ptr<Permissions> createPermissions();
// Whether the desktop session is a Wayland one (global hot keys and idle time then come from the
// desktop portal and logind, not from the X server).
bool isWaylandSession();
// Asks the system each time (a blocking call of at most a few seconds on Linux).
RemoteSession remoteSession();

// Hands a file, folder or link to the desktop's handler (xdg-open on Linux); false when the
// handler could not be started.
bool openWithDesktop(const QUrl& url);

} // namespace platform
