#include "util/net/WebSocketWatchdog.h"

#include "util/Rng.h"

#include <QLoggingCategory>

#include <random>

namespace util {

Q_LOGGING_CATEGORY(lcWatchdog, "util.WebSocketWatchdog")

WebSocketWatchdog::WebSocketWatchdog(QObject* parent)
    : QObject(parent)
{
    connect(&m_timeoutTimer, &QTimer::timeout, this, &WebSocketWatchdog::watchdogTimeout);
    connect(&m_pingTimer, &QTimer::timeout, this, &WebSocketWatchdog::pingRequested);
}

WebSocketWatchdog::~WebSocketWatchdog() = default;

void WebSocketWatchdog::setRhythms(const Rhythm& inCall, const Rhythm& idle)
{
    m_inCall = inCall;
    m_idle = idle;
}

void WebSocketWatchdog::pet()
{
    qCDebug(lcWatchdog) << "pet the watchdog";
    m_timeoutTimer.stop();
    m_timeoutTimer.start();
    if (!m_pingTimer.isActive())
        m_pingTimer.start();
}

void WebSocketWatchdog::disable()
{
    m_timeoutTimer.stop();
    m_pingTimer.stop();
}

void WebSocketWatchdog::reconfigureTimers(bool inCall)
{
    qCDebug(lcWatchdog) << "Reconfiguring watchdog timers" << inCall;
    const Rhythm& rhythm = inCall ? m_inCall : m_idle;
    std::uniform_int_distribution<int> ping(rhythm.pingMinMs, rhythm.pingMaxMs);
    m_pingTimer.setInterval(ping(util::rng::random_number_generator()));
    m_timeoutTimer.setInterval(rhythm.timeoutMs);
    pet();
}

} // namespace util
