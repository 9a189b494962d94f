#pragma once

#include "platform/ScreenLockMonitor.h"

#include <QDBusConnection>

namespace platform {

// Screen lock and unlock from two sources, whichever the desktop has: the Lock and Unlock signals
// of this process's logind session on the system bus, and the ScreenSaver's ActiveChanged(bool) on
// the session bus. A lock reported by both is reported once.
class SessionLockMonitor : public ScreenLockMonitor
{
    Q_OBJECT

public:
    explicit SessionLockMonitor(QObject* parent = nullptr);
    SessionLockMonitor(
        const QDBusConnection& systemBus, const QDBusConnection& sessionBus, QObject* parent = nullptr);
    ~SessionLockMonitor() override;

    bool isAvailable() const override { return m_available; }
    // The object path of this process's logind session; empty when logind does not know it.
    QString sessionPath() const { return m_sessionPath; }
    // The session of XDG_SESSION_ID, else the session of this process, as logind names it; empty
    // when logind does not answer.
    static QString findSessionPath(const QDBusConnection& systemBus);

private Q_SLOTS:
    void onLock();
    void onUnlock();
    void onActiveChanged(bool active);

private:
    void setLocked(bool locked);

    QString m_sessionPath;
    bool m_available = false;
    bool m_locked = false;
};

} // namespace platform
