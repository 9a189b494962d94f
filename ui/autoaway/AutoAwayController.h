#pragma once

#include "platform/IdleTime.h"
#include "ui/controller/AbstractController.h"

#include <QPoint>
#include <QSharedPointer>
#include <QTimer>

#include <memory>

namespace service {
class SettingsStore;
}

namespace ui {

// Reports the user away to the server after a set number of minutes without input, or at once
// when the screen is locked, and active again on the next input or the unlock. Idle time comes
// from the desktop (the X server's count of keyboard and mouse input, or on Wayland the logind
// session's idle hint) and, on X11 where the desktop does not tell, from the pointer's position.
// It is not counted during calls.
class AutoAwayController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)
    // Whether the desktop tells when the user was last active; without it only a screen lock
    // reports the user away.
    Q_PROPERTY(bool idleTimeAvailable READ idleTimeAvailable CONSTANT)

public:
    // Takes the idle time; without it the platform's is created when the controller starts.
    explicit AutoAwayController(std::unique_ptr<platform::IdleTime> idleTime = {}, QObject* parent = nullptr);
    ~AutoAwayController() override;

    void initController() override;

    int timeout() const { return m_timeout; }
    bool idleTimeAvailable() const;
    void setTimeout(int minutes);

    // For the tests: the length of a minute of the timeout.
    void setMinuteMs(int ms) { m_minuteMs = ms; }
    bool isCounting() const { return m_awayTimer.isActive(); }

    // One look at the input: new input reports active and starts the wait again.
    void checkLastInput();
    void resetAwayTimer() { restartTimers(); }

public Q_SLOTS:
    void activateAutoAway();
    void deactivateAutoAway();

Q_SIGNALS:
    void timeoutChanged();

private Q_SLOTS:
    void connected();
    void disconnected();
    void resetTimeout();
    void onStoreReady();

private:
    void restartTimers();
    void stopTimers();

    std::unique_ptr<platform::IdleTime> m_idleTime;
    QSharedPointer<service::SettingsStore> m_settings;
    QTimer m_awayTimer;
    QTimer m_inputTimer;
    int m_timeout = 0;
    int m_minuteMs = 60000;
    QPoint m_lastCursor;
    qint64 m_lastIdleMs = -1;
};

} // namespace ui
