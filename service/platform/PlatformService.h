#pragma once

#include "platform/GlobalHotKeys.h"
#include "platform/SleepMonitor.h"
#include "service/store/registry/AbstractService.h"

#include <QString>

#include <memory>

namespace service {

// The platform's identity, its system-wide keyboard shortcuts and its sleep and wake-up notices.
// Stand-in until the platform integration lands: the build's version text, the system information
// text, the global shortcuts, held by the platform's hot keys (which report themselves absent on
// Linux until then), and the sleep and wake-up signals, fed by a sleep monitor (logind on Linux).
class PlatformService : public AbstractService
{
    Q_OBJECT

public:
    // Takes the hot keys and the sleep monitor; without them it uses the platform's (the monitor
    // is created when the service starts).
    explicit PlatformService(std::unique_ptr<platform::GlobalHotKeys> hotKeys = {},
        std::unique_ptr<platform::SleepMonitor> monitor = {});
    ~PlatformService() override;

    static QString applicationVersion();
    static bool IsRemoteDesktopEnvironment();
    // A few lines about the system and the build; withHtml separates them by "<br>", else "\r\n".
    QString systemInformation(bool withHtml) const;

    void init() override;

    platform::SleepMonitor* sleepMonitor() const { return m_monitor.get(); }

    // Drops the hot key held for the name and registers the sequence (portable text form) for it;
    // an empty sequence registers nothing. A sequence the platform cannot take is logged.
    void registerGlobalShortcut(const QString& name, const QString& sequence);
    void unregisterGlobalShortcut(const QString& name);

Q_SIGNALS:
    void globalShortcutPressed(const QString& actionName);
    void sleep();
    void wakeup();

private:
    std::unique_ptr<platform::GlobalHotKeys> m_hotKeys;
    std::unique_ptr<platform::SleepMonitor> m_monitor;
};

} // namespace service
