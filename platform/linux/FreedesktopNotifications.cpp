#include "platform/linux/FreedesktopNotifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcFreedesktopNotifications, "platform.FreedesktopNotifications")

namespace platform {

namespace {

const QString interfaceName = QStringLiteral("org.freedesktop.Notifications");
// The answer of a service that hangs must not hold a notification's id for long.
constexpr int CallTimeoutMs = 5000;

} // namespace

FreedesktopNotifications::FreedesktopNotifications(QObject* parent)
    : FreedesktopNotifications(QDBusConnection::sessionBus(), parent)
{ }

FreedesktopNotifications::FreedesktopNotifications(const QDBusConnection& bus, QObject* parent)
    : Notifications(parent)
    , m_bus(bus)
{
    m_bus.connect(QString::fromLatin1(Service), QString::fromLatin1(Path), interfaceName,
        QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(quint32, QString)));
    m_bus.connect(QString::fromLatin1(Service), QString::fromLatin1(Path), interfaceName,
        QStringLiteral("NotificationClosed"), this, SLOT(onNotificationClosed(quint32, quint32)));
}

FreedesktopNotifications::~FreedesktopNotifications() = default;

bool FreedesktopNotifications::isAvailable() const
{
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    const QString service = QString::fromLatin1(Service);
    if (m_bus.interface()->isServiceRegistered(service))
        return true;
    const QDBusReply<QStringList> activatable = m_bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(service);
}

QStringList FreedesktopNotifications::capabilities() const
{
    if (!m_capabilitiesAsked) {
        m_capabilitiesAsked = true;
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(Service), QString::fromLatin1(Path), interfaceName, QStringLiteral("GetCapabilities"));
        const QDBusReply<QStringList> reply = m_bus.call(call, QDBus::Block, CallTimeoutMs);
        if (reply.isValid())
            m_capabilities = reply.value();
    }
    return m_capabilities;
}

bool FreedesktopNotifications::supportsActions() const
{
    return capabilities().contains(QStringLiteral("actions"));
}

quint32 FreedesktopNotifications::notify(
    const QString& summary, const QString& body, const QList<Action>& actions, int expireMs)
{
    if (!m_bus.isConnected())
        return 0;
    QStringList actionList;
    for (const Action& action : actions)
        actionList << action.key << action.label;
    // A server that shows markup in the body would read the sender's text as markup: escaped there.
    const bool markup = capabilities().contains(QStringLiteral("body-markup"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("quvera"));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(Service), QString::fromLatin1(Path), interfaceName, QStringLiteral("Notify"));
    call << QStringLiteral("Quvera") << quint32(0) << QString() << summary << (markup ? body.toHtmlEscaped() : body) << actionList
         << hints << qint32(expireMs);

    const quint32 id = ++m_nextId == 0 ? ++m_nextId : m_nextId;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<quint32> reply = *w;
        if (reply.isError()) {
            qCWarning(lcFreedesktopNotifications) << "Notify failed:" << reply.error().message();
            m_closeOnAnswer.remove(id);
            Q_EMIT closed(id);
            return;
        }
        const quint32 serviceId = reply.value();
        if (m_closeOnAnswer.remove(id)) {
            sendClose(serviceId);
            return;
        }
        m_serviceIds.insert(id, serviceId);
        m_byServiceId.insert(serviceId, id);
    });
    return id;
}

void FreedesktopNotifications::close(quint32 id)
{
    const auto it = m_serviceIds.constFind(id);
    if (it == m_serviceIds.constEnd()) {
        // Not answered yet (or gone already, where this is harmless).
        if (id != 0 && id <= m_nextId)
            m_closeOnAnswer.insert(id);
        return;
    }
    sendClose(it.value());
}

void FreedesktopNotifications::sendClose(quint32 serviceId)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(Service), QString::fromLatin1(Path), interfaceName, QStringLiteral("CloseNotification"));
    call << serviceId;
    m_bus.asyncCall(call, CallTimeoutMs);
}

void FreedesktopNotifications::onActionInvoked(quint32 serviceId, const QString& key)
{
    // Other programs' notifications share the signal: only ours are reported.
    const auto it = m_byServiceId.constFind(serviceId);
    if (it != m_byServiceId.constEnd())
        Q_EMIT actionInvoked(it.value(), key);
}

void FreedesktopNotifications::onNotificationClosed(quint32 serviceId, quint32 reason)
{
    Q_UNUSED(reason);
    const quint32 id = m_byServiceId.take(serviceId);
    if (id == 0)
        return;
    m_serviceIds.remove(id);
    Q_EMIT closed(id);
}

} // namespace platform
