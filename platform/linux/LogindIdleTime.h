#pragma once

#include "platform/IdleTime.h"

#include <QDBusConnection>
#include <QVariantMap>

namespace platform {

// Idle time from the idle hint of this process's logind session, which a Wayland desktop sets
// once the user has not touched keyboard or mouse for its own idle delay, and clears on the next
// input. While the hint is clear the user counts as active (idle 0); while it is set, idle since
// the moment the desktop set it. Not available without a logind session.
class LogindIdleTime : public IdleTime
{
    Q_OBJECT

public:
    explicit LogindIdleTime(QObject* parent = nullptr);
    LogindIdleTime(const QDBusConnection& systemBus, const QString& sessionPath, QObject* parent = nullptr);
    ~LogindIdleTime() override;

    bool isAvailable() const override { return m_available; }
    qint64 idleMs() const override;

private Q_SLOTS:
    void onPropertiesChanged(
        const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void readHint();

    QDBusConnection m_bus;
    QString m_sessionPath;
    bool m_available = false;
    bool m_idle = false;
    // Microseconds since the epoch at which the hint was set.
    quint64 m_idleSinceUs = 0;
};

} // namespace platform
