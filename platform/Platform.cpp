#include "platform/Platform.h"

#include "platform/dummy/DummyGlobalHotKeys.h"
#include "platform/dummy/DummyNotifications.h"
#include "platform/dummy/DummySharedMemory.h"
#include "platform/dummy/DummySignalPipe.h"
#include "platform/dummy/DummySilentShutdown.h"
#include "platform/dummy/DummySleepWake.h"

#ifdef Q_OS_LINUX
#include "platform/linux/LinuxSharedMemory.h"
#include "platform/linux/LinuxSignalPipe.h"
#include "platform/linux/LinuxSilentShutdown.h"
#endif

namespace platform {

std::unique_ptr<SharedMemory> createSharedMemory(const QString& key)
{
#ifdef Q_OS_LINUX
    return std::make_unique<LinuxSharedMemory>(key);
#else
    Q_UNUSED(key);
    return std::make_unique<DummySharedMemory>();
#endif
}

std::unique_ptr<SignalPipe> createSignalPipe()
{
#ifdef Q_OS_LINUX
    return std::make_unique<LinuxSignalPipe>();
#else
    return std::make_unique<DummySignalPipe>();
#endif
}

std::unique_ptr<SilentShutdown> createSilentShutdown()
{
#ifdef Q_OS_LINUX
    return std::make_unique<LinuxSilentShutdown>();
#else
    return std::make_unique<DummySilentShutdown>();
#endif
}

std::unique_ptr<SleepWake> createSleepWake()
{
    return std::make_unique<DummySleepWake>();
}

std::unique_ptr<Notifications> createNotifications()
{
    return std::make_unique<DummyNotifications>();
}

std::unique_ptr<GlobalHotKeys> createGlobalHotKeys()
{
    return std::make_unique<DummyGlobalHotKeys>();
}

} // namespace platform
