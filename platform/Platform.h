#pragma once

#include <QString>

#include <memory>

namespace platform {

class AudioDeviceWatcher;
class GlobalHotKeys;
class Notifications;
class SharedMemory;
class SignalPipe;
class SilentShutdown;
class SleepMonitor;

// The implementations for the system the program runs on, or the dummy where this system has none.
std::unique_ptr<SharedMemory> createSharedMemory(const QString& key);
std::unique_ptr<SignalPipe> createSignalPipe();
std::unique_ptr<SilentShutdown> createSilentShutdown();
std::unique_ptr<SleepMonitor> createSleepMonitor();
std::unique_ptr<Notifications> createNotifications();
std::unique_ptr<GlobalHotKeys> createGlobalHotKeys();
std::unique_ptr<AudioDeviceWatcher> createAudioDeviceWatcher();

} // namespace platform
