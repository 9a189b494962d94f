#pragma once

#include "platform/GlobalHotKeys.h"
#include "service/registry/AbstractService.h"

#include <QString>

#include <memory>

namespace service {

// The platform's identity and its system-wide keyboard shortcuts.
// Stand-in until the platform integration lands: the build's version text, the system information
// text, the wake-up notice and the global shortcuts, held by the platform's hot keys (which report
// themselves absent on Linux until then).
class PlatformService : public AbstractService
{
    Q_OBJECT

public:
    // Takes the hot keys; without them it uses the platform's.
    explicit PlatformService(std::unique_ptr<platform::GlobalHotKeys> hotKeys = {});
    ~PlatformService() override;

    static QString applicationVersion();
    static bool IsRemoteDesktopEnvironment();
    // A few lines about the system and the build; withHtml separates them by "<br>", else "\r\n".
    QString systemInformation(bool withHtml) const;

    // Drops the hot key held for the name and registers the sequence (portable text form) for it;
    // an empty sequence registers nothing. A sequence the platform cannot take is logged.
    void registerGlobalShortcut(const QString& name, const QString& sequence);
    void unregisterGlobalShortcut(const QString& name);

Q_SIGNALS:
    void globalShortcutPressed(const QString& actionName);
    void wakeup();

private:
    std::unique_ptr<platform::GlobalHotKeys> m_hotKeys;
};

} // namespace service
