#include "service/platform/PlatformService.h"

#include "platform/GlobalHotKeys.h"
#include "platform/SleepMonitor.h"
#include "platform/factory/Platform.h"
#include "util/ClientVersion.h"

#include <QLoggingCategory>
#include <QSysInfo>

Q_LOGGING_CATEGORY(lcPlatformService, "service.PlatformService")

namespace service {

PlatformService::PlatformService(
    std::unique_ptr<platform::GlobalHotKeys> hotKeys, std::unique_ptr<platform::SleepMonitor> monitor)
    : m_hotKeys(hotKeys ? std::move(hotKeys) : platform::createGlobalHotKeys())
    , m_monitor(std::move(monitor))
{
    connect(m_hotKeys.get(), &platform::GlobalHotKeys::pressed, this, &PlatformService::globalShortcutPressed);
}

PlatformService::~PlatformService() = default;

QString PlatformService::applicationVersion()
{
    return util::clientVersion();
}

bool PlatformService::IsRemoteDesktopEnvironment()
{
    return false;
}

void PlatformService::init()
{
    AbstractService::init();
    if (!m_monitor)
        m_monitor = platform::createSleepMonitor();
    connect(m_monitor.get(), &platform::SleepMonitor::aboutToSleep, this, &PlatformService::sleep);
    connect(m_monitor.get(), &platform::SleepMonitor::wokeUp, this, &PlatformService::wakeup);
}

QString PlatformService::systemInformation(bool withHtml) const
{
    const QStringList lines { QStringLiteral("Version: ") + applicationVersion(),
        QStringLiteral("OS: ") + QSysInfo::prettyProductName(),
        QStringLiteral("Kernel: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion(),
        QStringLiteral("Architecture: ") + QSysInfo::currentCpuArchitecture() };
    return lines.join(withHtml ? QStringLiteral("<br>") : QStringLiteral("\r\n"));
}

void PlatformService::registerGlobalShortcut(const QString& name, const QString& sequence)
{
    if (sequence.isEmpty()) {
        m_hotKeys->unregisterHotKey(name);
        return;
    }
    if (!m_hotKeys->registerHotKey(name, sequence)) {
        qCInfo(lcPlatformService).noquote() << "Global shortcut not registered:" << name << sequence
                                            << (m_hotKeys->isAvailable() ? "" : "(no global hot keys on this system)");
    }
}

void PlatformService::unregisterGlobalShortcut(const QString& name)
{
    m_hotKeys->unregisterHotKey(name);
}

} // namespace service
