#pragma once

#include "platform/DisplayInhibitor.h"
#include "platform/LauncherBadge.h"
#include "platform/Permissions.h"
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
// sleep and wake-up from the sleep monitor and its screen lock and unlock from the lock monitor, keeps the
// display awake while the client synchronises or a call carries video, shows the unread count on the
// launcher's icon, and dials the number the user has selected anywhere when the click-to-dial hot key is
// pressed. Tells the platform service whether the main window's scene is drawn in hardware once the views
// started.
//
// The permissions: on every change of the selected device the microphone's is checked, and a
// refusal shows the error toast until the microphone is allowed or another device than the
// softphone is chosen; screen capture is asked for when sharing starts. A Linux desktop outside a
// sandbox grants both, so there no toast shows.
class LinuxPlatformService : public ui::AbstractController
{
    Q_OBJECT

public:
    // Takes the system's parts; without them it creates the platform's when it starts.
    explicit LinuxPlatformService(std::unique_ptr<platform::SleepMonitor> sleepMonitor = {},
        std::unique_ptr<platform::ScreenLockMonitor> lockMonitor = {},
        std::unique_ptr<platform::DisplayInhibitor> inhibitor = {},
        std::unique_ptr<platform::LauncherBadge> badge = {},
        std::unique_ptr<platform::SelectedText> selection = {},
        std::unique_ptr<platform::Permissions> permissions = {}, QObject* parent = nullptr);
    ~LinuxPlatformService() override;

    void initController() override;

    platform::ScreenLockMonitor* lockMonitor() const { return m_lockMonitor.get(); }
    platform::DisplayInhibitor* displayInhibitor() const { return m_inhibitor.get(); }
    // Whether this service wants the display kept awake now.
    bool displayKeptAwake() const { return m_keepAwake; }

    // For the tests: how long click-to-dial rests after a press.
    void setClickToDialRestMs(int ms) { m_clickToDialRestMs = ms; }
    // For the tests: another system's answers; the previous ones are returned.
    std::unique_ptr<platform::Permissions> replacePermissions(
        std::unique_ptr<platform::Permissions> permissions);

    // The tags of the permission toasts.
    static constexpr const char* MicrophoneToastTag = "microphonePermissionError";
    static constexpr const char* ScreenCaptureToastTag = "ScreenCaptureAccessError";

    bool hasScreenCaptureAccess() const;
    // Asks for screen capture; a refusal shows the warning toast. Whether it is allowed.
    bool requestScreenCaptureAccess();
    bool checkIfAccessibilityIsTrusted() const;

public Q_SLOTS:
    void onUnreadMessagesChanged();
    void updateIdleTimerState();
    // Dials the selected text for the action "clickToDial"; further presses are ignored until the
    // rest after it has passed.
    void onClickToDial(const QString& actionName);
    void checkMicrophoneAccess();
    void handleMicrophonePermissionResponse(bool ok);
    void hideMicrophoneErrorToast();
    void onSelectedDeviceChanged();

Q_SIGNALS:
    // Raised where reading the selection for click-to-dial needs a trust the user has not given;
    // never on a Linux desktop.
    void accessibilityNotTrusted();

private:
    std::unique_ptr<platform::SleepMonitor> m_sleepMonitor;
    std::unique_ptr<platform::ScreenLockMonitor> m_lockMonitor;
    std::unique_ptr<platform::DisplayInhibitor> m_inhibitor;
    std::unique_ptr<platform::LauncherBadge> m_badge;
    std::unique_ptr<platform::SelectedText> m_selection;
    std::unique_ptr<platform::Permissions> m_permissions;
    QSharedPointer<service::PlatformService> m_platform;
    QSharedPointer<ToastController> m_toasts;
    bool m_keepAwake = false;
    quint64 m_microphoneChecks = 0;
    int m_clickToDialRestMs = 2500;
};

} // namespace ui
