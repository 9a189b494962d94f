#include "ui/autoaway/AutoAwayController.h"

#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/roster/ClientState.h"
#include "platform/IdleTime.h"
#include "platform/factory/Platform.h"
#include "service/platform/PlatformService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAutoAway, "ui.AutoAwayController")

namespace ui {

namespace {

const QString TimeoutKey = QStringLiteral("autoAway~timeoutMin");
constexpr int DefaultTimeoutMin = 10;
constexpr int InputCheckMs = 1000;

} // namespace

AutoAwayController::AutoAwayController(std::unique_ptr<platform::IdleTime> idleTime, QObject* parent)
    : AbstractController(parent)
    , m_idleTime(std::move(idleTime))
{
    setObjectName(QStringLiteral("AutoAwayController"));
}

AutoAwayController::~AutoAwayController() = default;

void AutoAwayController::initController()
{
    if (!m_idleTime)
        m_idleTime = platform::createIdleTime();
    if (!idleTimeAvailable())
        qCInfo(lcAutoAway) << "The desktop tells no idle time: away only while the screen is locked";
    m_settings = getRegistry()->get<service::SettingsStore>();
    m_awayTimer.setSingleShot(true);
    m_inputTimer.setInterval(InputCheckMs);
    connect(&m_awayTimer, &QTimer::timeout, this, &AutoAwayController::activateAutoAway);
    connect(&m_inputTimer, &QTimer::timeout, this, &AutoAwayController::checkLastInput);

    data::Account* own = account();
    connect(own, &data::Account::connectionStateChanged, this, [this] {
        switch (account()->connectionState().value()) {
        case data::Account::ConnectionSyncing:
            connected();
            break;
        case data::Account::ConnectionDisconnected:
        case data::Account::ConnectionFailed:
        case data::Account::ConnectionFailedRateLimit:
            disconnected();
            break;
        default:
            break;
        }
    });
    const auto platform = getRegistry()->get<service::PlatformService>();
    connect(platform.data(), &service::PlatformService::screenLock, this, [this] {
        qCDebug(lcAutoAway) << "Screen locked";
        stopTimers();
        activateAutoAway();
    });
    connect(platform.data(), &service::PlatformService::screenUnlock, this, [this] {
        qCDebug(lcAutoAway) << "Screen unlocked";
        restartTimers();
        deactivateAutoAway();
    });
    connect(own->calls(), &data::call::PhonecallList::callsCountChanged, this, [this] {
        stopTimers();
        if (account()->calls()->callsCount() == 0)
            restartTimers();
    });
    connect(own, &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
}

void AutoAwayController::onStoreReady()
{
    m_timeout = m_settings->getValueAs<int>(TimeoutKey, DefaultTimeoutMin);
    qCDebug(lcAutoAway) << "Restored auto away timer from db:" << m_timeout << "(min)";
    Q_EMIT timeoutChanged();
}

void AutoAwayController::setTimeout(int minutes)
{
    if (minutes == m_timeout)
        return;
    qCDebug(lcAutoAway) << "Set auto away delay " << minutes;
    m_timeout = minutes;
    restartTimers();
    m_settings->setInt(TimeoutKey, minutes);
    Q_EMIT timeoutChanged();
}

void AutoAwayController::connected()
{
    deactivateAutoAway();
    checkLastInput();
}

void AutoAwayController::disconnected()
{
    m_awayTimer.stop();
}

bool AutoAwayController::idleTimeAvailable() const
{
    // Without the desktop's count, the pointer's position tells of input, but only on X11: a
    // Wayland desktop shows a program the pointer only over its own windows.
    return (m_idleTime && m_idleTime->isAvailable()) || !platform::isWaylandSession();
}

void AutoAwayController::checkLastInput()
{
    if (m_idleTime->isAvailable()) {
        // The idle count starts again from zero with every key press and mouse movement; a desktop
        // that only tells whether the user is idle answers 0 while the user is active.
        const qint64 idle = m_idleTime->idleMs();
        const bool input = idle >= 0 && (m_lastIdleMs < 0 || idle < m_lastIdleMs || idle == 0);
        m_lastIdleMs = idle;
        if (!input)
            return;
    } else {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        const QPoint cursor = QCursor::pos();
        if (cursor == m_lastCursor)
            return;
        m_lastCursor = cursor;
    }
    deactivateAutoAway();
    restartTimers();
}

void AutoAwayController::activateAutoAway()
{
    data::Account* own = account();
    if (own->clientState() && own->clientState()->type() == data::ClientState::Abandoned)
        return;
    if (own->connectionState().value() != data::Account::ConnectionFastForward)
        return;
    qCDebug(lcAutoAway) << "Activate auto away";
    Q_EMIT own->doActivateAutoAway();
}

void AutoAwayController::deactivateAutoAway()
{
    data::Account* own = account();
    if (own->clientState() && own->clientState()->type() == data::ClientState::AvailableOnDesktop)
        return;
    if (own->connectionState().value() != data::Account::ConnectionFastForward)
        return;
    qCDebug(lcAutoAway) << "Deactivate auto away";
    Q_EMIT own->doDeactivateAutoAway();
}

void AutoAwayController::resetTimeout()
{
    deactivateAutoAway();
    restartTimers();
}

void AutoAwayController::stopTimers()
{
    m_awayTimer.stop();
    m_inputTimer.stop();
}

void AutoAwayController::restartTimers()
{
    stopTimers();
    m_inputTimer.start();
    m_awayTimer.setInterval(m_timeout * m_minuteMs);
    m_awayTimer.start();
}

} // namespace ui
