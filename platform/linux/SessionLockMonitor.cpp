#include "platform/linux/SessionLockMonitor.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QLoggingCategory>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcSessionLock, "platform.SessionLockMonitor")

namespace platform {

namespace {

const QString LOGIN1 = QStringLiteral("org.freedesktop.login1");
const QString LOGIN1_PATH = QStringLiteral("/org/freedesktop/login1");
const QString LOGIN1_MANAGER = QStringLiteral("org.freedesktop.login1.Manager");
const QString LOGIN1_SESSION = QStringLiteral("org.freedesktop.login1.Session");
const QString SCREENSAVER_PATH = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString SCREENSAVER = QStringLiteral("org.freedesktop.ScreenSaver");
// A logind that does not answer within this time counts as absent.
constexpr int CallTimeoutMs = 2000;

} // namespace

QString SessionLockMonitor::findSessionPath(const QDBusConnection& bus)
{
    const QByteArray id = qgetenv("XDG_SESSION_ID");
    QDBusMessage call = id.isEmpty()
        ? QDBusMessage::createMethodCall(
            LOGIN1, LOGIN1_PATH, LOGIN1_MANAGER, QStringLiteral("GetSessionByPID"))
        : QDBusMessage::createMethodCall(LOGIN1, LOGIN1_PATH, LOGIN1_MANAGER, QStringLiteral("GetSession"));
    if (id.isEmpty())
        call << uint(::getpid());
    else
        call << QString::fromUtf8(id);
    const QDBusMessage reply = bus.call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCInfo(lcSessionLock).noquote() << "No logind session:" << reply.errorName();
        return QString();
    }
    return reply.arguments().constFirst().value<QDBusObjectPath>().path();
}

SessionLockMonitor::SessionLockMonitor(QObject* parent)
    : SessionLockMonitor(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), parent)
{ }

SessionLockMonitor::SessionLockMonitor(
    const QDBusConnection& systemBus, const QDBusConnection& sessionBus, QObject* parent)
    : ScreenLockMonitor(parent)
{
    QDBusConnection system = systemBus;
    if (system.isConnected())
        m_sessionPath = findSessionPath(system);
    if (!m_sessionPath.isEmpty()) {
        const bool lock = system.connect(
            LOGIN1, m_sessionPath, LOGIN1_SESSION, QStringLiteral("Lock"), this, SLOT(onLock()));
        const bool unlock = system.connect(
            LOGIN1, m_sessionPath, LOGIN1_SESSION, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
        m_available = lock && unlock;
    }
    QDBusConnection session = sessionBus;
    // Any sender: the desktop's screen saver owns the name only while it runs.
    if (session.isConnected()
        && session.connect(QString(), SCREENSAVER_PATH, SCREENSAVER, QStringLiteral("ActiveChanged"), this,
            SLOT(onActiveChanged(bool))))
        m_available = true;
    qCInfo(lcSessionLock).noquote() << "Screen lock" << (m_available ? "reported" : "not reported")
                                    << "session:"
                                    << (m_sessionPath.isEmpty() ? QStringLiteral("none") : m_sessionPath);
}

SessionLockMonitor::~SessionLockMonitor() = default;

void SessionLockMonitor::onLock()
{
    setLocked(true);
}

void SessionLockMonitor::onUnlock()
{
    setLocked(false);
}

void SessionLockMonitor::onActiveChanged(bool active)
{
    setLocked(active);
}

void SessionLockMonitor::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    qCInfo(lcSessionLock) << (locked ? "The screen is locked" : "The screen is unlocked");
    if (locked)
        Q_EMIT this->locked();
    else
        Q_EMIT unlocked();
}

} // namespace platform
