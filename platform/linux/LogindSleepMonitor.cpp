#include "platform/linux/LogindSleepMonitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLoggingCategory>

namespace platform {

Q_LOGGING_CATEGORY(lcSleep, "platform.LogindSleepMonitor")

LogindSleepMonitor::LogindSleepMonitor(QObject* parent)
    : SleepMonitor(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        qCInfo(lcSleep) << "No system bus: sleep and wake-up are not reported";
        return;
    }
    m_available = bus.connect(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
    if (!m_available)
        qCInfo(lcSleep) << "logind does not report sleep and wake-up here";
}

LogindSleepMonitor::~LogindSleepMonitor() = default;

void LogindSleepMonitor::onPrepareForSleep(bool sleeping)
{
    qCInfo(lcSleep) << (sleeping ? "The system is about to sleep" : "The system has woken up");
    if (sleeping)
        emit aboutToSleep();
    else
        emit wokeUp();
}

} // namespace platform
