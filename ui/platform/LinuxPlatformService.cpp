#include "ui/platform/LinuxPlatformService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Conversation.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "platform/DisplayInhibitor.h"
#include "platform/LauncherBadge.h"
#include "platform/ScreenLockMonitor.h"
#include "platform/SelectedText.h"
#include "platform/SleepMonitor.h"
#include "platform/factory/Platform.h"
#include "service/call/PhonecallService.h"
#include "service/platform/PlatformService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/UILoader.h"
#include "ui/toast/ToastController.h"
#include "util/log/Redaction.h"
#include "util/phone/NumberCanonicalizer.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcLinuxPlatform, "ui.LinuxPlatformService")

namespace ui {

LinuxPlatformService::LinuxPlatformService(std::unique_ptr<platform::SleepMonitor> sleepMonitor,
    std::unique_ptr<platform::ScreenLockMonitor> lockMonitor,
    std::unique_ptr<platform::DisplayInhibitor> inhibitor, std::unique_ptr<platform::LauncherBadge> badge,
    std::unique_ptr<platform::SelectedText> selection, std::unique_ptr<platform::Permissions> permissions,
    QObject* parent)
    : AbstractController(parent)
    , m_sleepMonitor(std::move(sleepMonitor))
    , m_lockMonitor(std::move(lockMonitor))
    , m_inhibitor(std::move(inhibitor))
    , m_badge(std::move(badge))
    , m_selection(std::move(selection))
    , m_permissions(std::move(permissions))
{
    setObjectName(QStringLiteral("LinuxPlatformService"));
}

LinuxPlatformService::~LinuxPlatformService() = default;

void LinuxPlatformService::initController()
{
    if (!m_sleepMonitor)
        m_sleepMonitor = platform::createSleepMonitor();
    if (!m_lockMonitor)
        m_lockMonitor = platform::createScreenLockMonitor();
    if (!m_inhibitor)
        m_inhibitor = platform::createDisplayInhibitor();
    if (!m_badge)
        m_badge = platform::createLauncherBadge();
    if (!m_permissions)
        m_permissions = platform::createPermissions();

    service::Registry* registry = getRegistry();
    m_platform = registry->get<service::PlatformService>();
    if (registry->has<ToastController>())
        m_toasts = registry->get<ToastController>();

    // The monitors report from the D-Bus dispatch; the platform's listeners run on a later turn of
    // the event loop.
    connect(
        m_sleepMonitor.get(), &platform::SleepMonitor::aboutToSleep, m_platform.data(),
        [this] {
            qCDebug(lcLinuxPlatform) << "Going to sleep";
            m_platform->goToSleep();
        },
        Qt::QueuedConnection);
    connect(
        m_sleepMonitor.get(), &platform::SleepMonitor::wokeUp, m_platform.data(),
        [this] {
            qCDebug(lcLinuxPlatform) << "Waking up";
            Q_EMIT m_platform->wakeup();
        },
        Qt::QueuedConnection);
    connect(
        m_lockMonitor.get(), &platform::ScreenLockMonitor::locked, m_platform.data(),
        [this] {
            qCDebug(lcLinuxPlatform) << "Screen lock";
            Q_EMIT m_platform->screenLock();
        },
        Qt::QueuedConnection);
    connect(
        m_lockMonitor.get(), &platform::ScreenLockMonitor::unlocked, m_platform.data(),
        [this] {
            qCDebug(lcLinuxPlatform) << "Screen unlock";
            Q_EMIT m_platform->screenUnlock();
        },
        Qt::QueuedConnection);

    connect(m_platform.data(), &service::PlatformService::globalShortcutPressed, this,
        &LinuxPlatformService::onClickToDial, Qt::UniqueConnection);

    data::Account* own = account();
    connect(own->conversation(), &data::Conversation::unreadCountersChanged, this,
        &LinuxPlatformService::onUnreadMessagesChanged);
    if (registry->has<JournalController>()) {
        connect(registry->get<JournalController>().data(), &JournalController::unreadEntriesChanged, this,
            &LinuxPlatformService::onUnreadMessagesChanged);
    }
    connect(own, &data::Account::connectionStateChanged, this, &LinuxPlatformService::updateIdleTimerState);
    connect(own->calls(), &data::call::PhonecallList::hasAnyVideoInCallChanged, this,
        &LinuxPlatformService::updateIdleTimerState);
    connect(own->devices(), &data::DeviceList::selectedDeviceChanged, this,
        &LinuxPlatformService::onSelectedDeviceChanged);
    if (registry->has<UILoader>()) {
        connect(registry->get<UILoader>().data(), &UILoader::qmlMainStarted, m_platform.data(),
            &service::PlatformService::onQmlMainStarted);
    }
}

void LinuxPlatformService::onUnreadMessagesChanged()
{
    const int count = m_toasts ? m_toasts->badgeCount() : account()->conversation()->unreadMessagesSum();
    m_badge->setCount(count);
}

void LinuxPlatformService::updateIdleTimerState()
{
    const bool keepAwake = account()->connectionState().value() == data::Account::ConnectionSyncing
        || account()->calls()->hasAnyVideoInCall();
    if (keepAwake == m_keepAwake)
        return;
    m_keepAwake = keepAwake;
    qCDebug(lcLinuxPlatform) << "updateIdleTimerState, will try to disable display sleep:" << keepAwake;
    m_inhibitor->setInhibited(keepAwake);
}

std::unique_ptr<platform::Permissions> LinuxPlatformService::replacePermissions(
    std::unique_ptr<platform::Permissions> permissions)
{
    std::swap(m_permissions, permissions);
    return permissions;
}

void LinuxPlatformService::onSelectedDeviceChanged()
{
    const data::DevicePtr device = account()->devices()->selectedDevice();
    if (!device || !device->isIntegratedSoftphone())
        hideMicrophoneErrorToast();
    checkMicrophoneAccess();
}

void LinuxPlatformService::checkMicrophoneAccess()
{
    using Status = platform::Permissions::Status;
    Status status = m_permissions->microphone();
    if (status == Status::NotDetermined) {
        status = m_permissions->requestMicrophone();
        qCDebug(lcLinuxPlatform) << "Request for mic permission has been granted:"
                                 << (status == Status::Granted);
    }
    // The toast changes on a later turn of the event loop, as with an answer from the system.
    // Only the answer to the latest check counts: an earlier one may be of another device.
    const bool granted = status == Status::Granted;
    const quint64 check = ++m_microphoneChecks;
    QMetaObject::invokeMethod(
        this,
        [this, granted, check] {
            if (check == m_microphoneChecks)
                handleMicrophonePermissionResponse(granted);
        },
        Qt::QueuedConnection);
}

void LinuxPlatformService::handleMicrophonePermissionResponse(bool ok)
{
    account()->environment()->setHasMicrophonePermission(ok);
    if (ok) {
        hideMicrophoneErrorToast();
        return;
    }
    // Only the softphone needs the microphone.
    const data::DevicePtr device = account()->devices()->selectedDevice();
    if (!device || !device->isIntegratedSoftphone())
        return;
    if (getRegistry()->has<service::ToastService>()) {
        Q_EMIT getRegistry()->get<service::ToastService>()->error(lcLinuxPlatform(),
            tr("Microphone permission missing"), QLatin1String(MicrophoneToastTag), -1, false);
    }
}

void LinuxPlatformService::hideMicrophoneErrorToast()
{
    if (getRegistry()->has<service::ToastService>())
        Q_EMIT getRegistry()->get<service::ToastService>()->removeByTag(QLatin1String(MicrophoneToastTag));
}

bool LinuxPlatformService::hasScreenCaptureAccess() const
{
    return m_permissions->screenCapture() == platform::Permissions::Status::Granted;
}

bool LinuxPlatformService::requestScreenCaptureAccess()
{
    const bool granted = m_permissions->requestScreenCapture() == platform::Permissions::Status::Granted;
    if (getRegistry()->has<service::ToastService>()) {
        const auto toasts = getRegistry()->get<service::ToastService>();
        if (granted) {
            Q_EMIT toasts->removeByTag(QLatin1String(ScreenCaptureToastTag));
        } else {
            Q_EMIT toasts->warning(lcLinuxPlatform(),
                tr("Quvera client needs screen recording permission to provide screen sharing feature"),
                QLatin1String(ScreenCaptureToastTag), 5000);
        }
    }
    return granted;
}

bool LinuxPlatformService::checkIfAccessibilityIsTrusted() const
{
    return m_permissions->accessibilityTrusted();
}

} // namespace ui

namespace ui {

void LinuxPlatformService::onClickToDial(const QString& actionName)
{
    if (actionName != QLatin1String("clickToDial"))
        return;
    disconnect(m_platform.data(), &service::PlatformService::globalShortcutPressed, this,
        &LinuxPlatformService::onClickToDial);
    QTimer::singleShot(m_clickToDialRestMs, Qt::CoarseTimer, this, [this] {
        connect(m_platform.data(), &service::PlatformService::globalShortcutPressed, this,
            &LinuxPlatformService::onClickToDial, Qt::UniqueConnection);
    });

    // The selection's connection to the display is made on the first use, not at start-up.
    if (!m_selection)
        m_selection = platform::createSelectedText();
    const QString number = util::canonicalizeNumber(m_selection->text()).trimmed();
    const bool dialable = std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c.isDigit(); });
    service::Registry* registry = getRegistry();
    if (!dialable) {
        if (registry->has<service::ToastService>()) {
            Q_EMIT registry->get<service::ToastService>()->warning(
                lcLinuxPlatform(), tr("You dialed a blank or wrong number"), QString(), 5000);
        }
        return;
    }
    const data::call::PhonecallPtr active = account()->calls()->activeCall(QString());
    if (!account()->devices()->selectedDevice() || (active && active->participantNumber() == number)) {
        qCCritical(lcLinuxPlatform).noquote()
            << "Device not found or we already phone with:" << service::maskNumberForLog(number);
        return;
    }
    qCInfo(lcLinuxPlatform).noquote() << "Click-to-dial:" << service::maskNumberForLog(number);
    if (registry->has<service::PhonecallService>())
        registry->get<service::PhonecallService>()->dial(number);
}

} // namespace ui
