#pragma once

#include "platform/DisplayInhibitor.h"
#include "platform/LauncherBadge.h"
#include "platform/ScreenLockMonitor.h"
#include "platform/SelectedText.h"
#include "platform/SleepMonitor.h"
#include "ui/controller/AbstractController.h"

#include <QSharedPointer>

#include <memory>

namespace service {
class PlatformService;
}

namespace ui {

class ToastController;

// Binds the client to the Linux desktop beside the cross-platform platform service: raises its
// sleep and wake-up from the sleep monitor and its screen lock and unlock from the lock monitor, keeps the display awake while the client
// synchronises or a call carries video, shows the unread count on the launcher's icon, and dials
// the number the user has selected anywhere when the click-to-dial hot key is pressed.
class LinuxPlatformService : public AbstractController
{
    Q_OBJECT

public:
    // Takes the system's parts; without them it creates the platform's when it starts.
    explicit LinuxPlatformService(std::unique_ptr<platform::SleepMonitor> sleepMonitor = {},
        std::unique_ptr<platform::ScreenLockMonitor> lockMonitor = {},
        std::unique_ptr<platform::DisplayInhibitor> inhibitor = {},
        std::unique_ptr<platform::LauncherBadge> badge = {},
        std::unique_ptr<platform::SelectedText> selection = {}, QObject* parent = nullptr);
    ~LinuxPlatformService() override;

    void initController() override;

    platform::ScreenLockMonitor* lockMonitor() const { return m_lockMonitor.get(); }
    platform::DisplayInhibitor* displayInhibitor() const { return m_inhibitor.get(); }
    // Whether this service wants the display kept awake now.
    bool displayKeptAwake() const { return m_keepAwake; }

    // For the tests: how long click-to-dial rests after a press.
    void setClickToDialRestMs(int ms) { m_clickToDialRestMs = ms; }

public Q_SLOTS:
    void onUnreadMessagesChanged();
    void updateIdleTimerState();
    // Dials the selected text for the action "clickToDial"; further presses are ignored until the
    // rest after it has passed.
    void onClickToDial(const QString& actionName);

private:
    std::unique_ptr<platform::SleepMonitor> m_sleepMonitor;
    std::unique_ptr<platform::ScreenLockMonitor> m_lockMonitor;
    std::unique_ptr<platform::DisplayInhibitor> m_inhibitor;
    std::unique_ptr<platform::LauncherBadge> m_badge;
    std::unique_ptr<platform::SelectedText> m_selection;
    QSharedPointer<service::PlatformService> m_platform;
    QSharedPointer<ToastController> m_toasts;
    bool m_keepAwake = false;
    int m_clickToDialRestMs = 2500;
};

} // namespace ui
