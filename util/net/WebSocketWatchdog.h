#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace util {

// The keep-alive of the server WebSocket: asks for a ping at a steady rhythm and raises an alarm
// when nothing has come back for too long. The owner sends the pings, pets it on every pong and
// every received frame, and turns the alarm into a connection failure. In a call the rhythm is
// tighter.
class WebSocketWatchdog : public QObject
{
    Q_OBJECT

public:
    // One rhythm: the ping interval is drawn from [pingMinMs, pingMaxMs] at each reconfiguration.
    struct Rhythm
    {
        int pingMinMs;
        int pingMaxMs;
        int timeoutMs;
    };
    static constexpr Rhythm defaultInCall { 2500, 3000, 6500 };
    static constexpr Rhythm defaultIdle { 40000, 50000, 60000 };

    explicit WebSocketWatchdog(QObject* parent = nullptr);
    ~WebSocketWatchdog() override;

    // Replaces the two rhythms (tests use short ones); takes effect at the next reconfiguration.
    void setRhythms(const Rhythm& inCall, const Rhythm& idle);

    void pet();
    void disable();
    void reconfigureTimers(bool inCall);

    int pingInterval() const { return m_pingTimer.interval(); }
    int timeoutInterval() const { return m_timeoutMs; }
    bool isActive() const { return m_timeoutTimer.isActive(); }

Q_SIGNALS:
    void pingRequested();
    void watchdogTimeout();

private:
    void onTimeoutTimer();

    QTimer m_timeoutTimer;
    // Since the last pet; the time-out of the current rhythm.
    QElapsedTimer m_quiet;
    int m_timeoutMs = defaultIdle.timeoutMs;
    QTimer m_pingTimer;
    Rhythm m_inCall = defaultInCall;
    Rhythm m_idle = defaultIdle;
};

} // namespace util
