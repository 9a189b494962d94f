#include "util/net/WebSocketWatchdog.h"

#include "util/Rng.h"

#include <QLoggingCategory>

#include <random>

namespace util {

Q_LOGGING_CATEGORY(lcWatchdog, "util.WebSocketWatchdog")

WebSocketWatchdog::WebSocketWatchdog(QObject* parent)
    : QObject(parent)
{
    m_timeoutTimer.setSingleShot(true);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &WebSocketWatchdog::onTimeoutTimer);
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
    // Every received frame pets: it notes the time, and the alarm's timer, when it runs out,
    // waits the rest of the time-out since then (restarting a timer for every frame costs more
    // than the frame's decoding).
    m_quiet.start();
    if (!m_timeoutTimer.isActive())
        m_timeoutTimer.start(m_timeoutMs);
    if (!m_pingTimer.isActive())
        m_pingTimer.start();
}

void WebSocketWatchdog::onTimeoutTimer()
{
    const qint64 quiet = m_quiet.isValid() ? m_quiet.elapsed() : m_timeoutMs;
    if (quiet < m_timeoutMs) {
        m_timeoutTimer.start(int(m_timeoutMs - quiet));
        return;
    }
    // Repeated every time-out until petted again.
    m_quiet.start();
    m_timeoutTimer.start(m_timeoutMs);
    emit watchdogTimeout();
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
    m_timeoutMs = rhythm.timeoutMs;
    // The alarm from now on counts the new time-out.
    m_timeoutTimer.stop();
    pet();
}

} // namespace util
