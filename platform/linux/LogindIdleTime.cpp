#include "platform/linux/LogindIdleTime.h"

#include "platform/linux/SessionLockMonitor.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLogindIdle, "platform.LogindIdleTime")

namespace platform {

namespace {

const QString IDLE_LOGIN1 = QStringLiteral("org.freedesktop.login1");
const QString IDLE_SESSION_INTERFACE = QStringLiteral("org.freedesktop.login1.Session");
const QString IDLE_PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int IdleCallTimeoutMs = 2000;

} // namespace

LogindIdleTime::LogindIdleTime(QObject* parent)
    : LogindIdleTime(QDBusConnection::systemBus(),
        SessionLockMonitor::findSessionPath(QDBusConnection::systemBus()), parent)
{ }

LogindIdleTime::LogindIdleTime(const QDBusConnection& systemBus, const QString& sessionPath, QObject* parent)
    : IdleTime(parent)
    , m_bus(systemBus)
    , m_sessionPath(sessionPath)
{
    if (m_sessionPath.isEmpty() || !m_bus.isConnected())
        return;
    m_bus.connect(IDLE_LOGIN1, m_sessionPath, IDLE_PROPERTIES, QStringLiteral("PropertiesChanged"), this,
        SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    readHint();
}

LogindIdleTime::~LogindIdleTime() = default;

void LogindIdleTime::readHint()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        IDLE_LOGIN1, m_sessionPath, IDLE_PROPERTIES, QStringLiteral("GetAll"));
    call << IDLE_SESSION_INTERFACE;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, IdleCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCInfo(lcLogindIdle).noquote() << "The logind session tells no idle hint:" << reply.errorName();
        m_available = false;
        return;
    }
    const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
    if (!properties.contains(QStringLiteral("IdleHint"))) {
        m_available = false;
        return;
    }
    m_available = true;
    m_idle = properties.value(QStringLiteral("IdleHint")).toBool();
    m_idleSinceUs = properties.value(QStringLiteral("IdleSinceHint")).toULongLong();
}

void LogindIdleTime::onPropertiesChanged(
    const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
{
    if (interface != IDLE_SESSION_INTERFACE)
        return;
    if (changed.contains(QStringLiteral("IdleHint")) || changed.contains(QStringLiteral("IdleSinceHint"))) {
        if (changed.contains(QStringLiteral("IdleHint")))
            m_idle = changed.value(QStringLiteral("IdleHint")).toBool();
        if (changed.contains(QStringLiteral("IdleSinceHint")))
            m_idleSinceUs = changed.value(QStringLiteral("IdleSinceHint")).toULongLong();
    } else if (invalidated.contains(QStringLiteral("IdleHint"))) {
        // logind announces the change without the value: ask for it.
        readHint();
    }
}

qint64 LogindIdleTime::idleMs() const
{
    if (!m_available)
        return -1;
    if (!m_idle)
        return 0;
    const qint64 nowUs = QDateTime::currentMSecsSinceEpoch() * 1000;
    // At least 1: 0 means input just now.
    return std::max<qint64>(1, (nowUs - qint64(m_idleSinceUs)) / 1000);
}

} // namespace platform
