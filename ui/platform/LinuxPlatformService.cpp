#include "ui/platform/LinuxPlatformService.h"

#include "data/account/Account.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Conversation.h"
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
    std::unique_ptr<platform::SelectedText> selection, QObject* parent)
    : AbstractController(parent)
    , m_sleepMonitor(std::move(sleepMonitor))
    , m_lockMonitor(std::move(lockMonitor))
    , m_inhibitor(std::move(inhibitor))
    , m_badge(std::move(badge))
    , m_selection(std::move(selection))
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

    service::Registry* registry = getRegistry();
    m_platform = registry->get<service::PlatformService>();
    if (registry->has<ToastController>())
        m_toasts = registry->get<ToastController>();

    // The monitors report from the D-Bus dispatch; the platform's listeners run on a later turn of
    // the event loop.
    connect(m_sleepMonitor.get(), &platform::SleepMonitor::aboutToSleep, m_platform.data(), [this] {
        qCDebug(lcLinuxPlatform) << "Going to sleep";
        m_platform->goToSleep();
    }, Qt::QueuedConnection);
    connect(m_sleepMonitor.get(), &platform::SleepMonitor::wokeUp, m_platform.data(), [this] {
        qCDebug(lcLinuxPlatform) << "Waking up";
        Q_EMIT m_platform->wakeup();
    }, Qt::QueuedConnection);
    connect(m_lockMonitor.get(), &platform::ScreenLockMonitor::locked, m_platform.data(), [this] {
        qCDebug(lcLinuxPlatform) << "Screen lock";
        Q_EMIT m_platform->screenLock();
    }, Qt::QueuedConnection);
    connect(m_lockMonitor.get(), &platform::ScreenLockMonitor::unlocked, m_platform.data(), [this] {
        qCDebug(lcLinuxPlatform) << "Screen unlock";
        Q_EMIT m_platform->screenUnlock();
    }, Qt::QueuedConnection);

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
