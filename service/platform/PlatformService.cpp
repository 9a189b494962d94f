#include "service/platform/PlatformService.h"

#include "platform/Platform.h"
#include "util/ClientVersion.h"

namespace service {

PlatformService::PlatformService(std::unique_ptr<platform::SleepMonitor> monitor)
    : m_monitor(std::move(monitor))
{ }

PlatformService::~PlatformService() = default;

QString PlatformService::applicationVersion()
{
    return util::clientVersion();
}

void PlatformService::init()
{
    AbstractService::init();
    if (!m_monitor)
        m_monitor = platform::createSleepMonitor();
    connect(m_monitor.get(), &platform::SleepMonitor::aboutToSleep, this, &PlatformService::sleep);
    connect(m_monitor.get(), &platform::SleepMonitor::wokeUp, this, &PlatformService::wakeup);
}

} // namespace service
