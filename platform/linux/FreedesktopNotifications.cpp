#include "platform/linux/FreedesktopNotifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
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
    if (m_bus.isConnected()) {
        m_watcher = new QDBusServiceWatcher(
            QString::fromLatin1(Service), m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { onOwnerChanged(owner); });
    }
}

void FreedesktopNotifications::onOwnerChanged(const QString& owner)
{
    qCInfo(lcFreedesktopNotifications)
        << (owner.isEmpty() ? "The notification service went away" : "A notification service appeared");
    // Another service may show other things.
    m_capabilitiesAsked = false;
    m_capabilities.clear();
    if (owner.isEmpty()) {
        // What the service showed went with it.
        const QSet<quint32> shown = m_pending;
        for (const quint32 id : shown) {
            forget(id);
            Q_EMIT closed(id);
        }
    }
    Q_EMIT availabilityChanged();
}

FreedesktopNotifications::~FreedesktopNotifications() = default;

bool FreedesktopNotifications::isAvailable() const
{
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    const QString service = QString::fromLatin1(Service);
    if (m_bus.interface()->isServiceRegistered(service))
        return true;
    const QDBusReply<QStringList> activatable
        = m_bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(service);
}

QStringList FreedesktopNotifications::capabilities() const
{
    if (!m_capabilitiesAsked) {
        m_capabilitiesAsked = true;
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(Service),
            QString::fromLatin1(Path), interfaceName, QStringLiteral("GetCapabilities"));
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

QDBusMessage FreedesktopNotifications::notifyCall(quint32 replacesServiceId, const QString& summary,
    const QString& body, const QList<Action>& actions, int expireMs) const
{
    QStringList actionList;
    for (const Action& action : actions)
        actionList << action.key << action.label;
    // A server that shows markup in the body would read the sender's text as markup: escaped there.
    const bool markup = capabilities().contains(QStringLiteral("body-markup"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("quvera"));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(Service), QString::fromLatin1(Path), interfaceName, QStringLiteral("Notify"));
    call << QStringLiteral("Quvera") << replacesServiceId << QString() << summary
         << (markup ? body.toHtmlEscaped() : body) << actionList << hints << qint32(expireMs);
    return call;
}

quint32 FreedesktopNotifications::notify(
    const QString& summary, const QString& body, const QList<Action>& actions, int expireMs)
{
    if (!m_bus.isConnected())
        return 0;
    const quint32 id = ++m_nextId == 0 ? ++m_nextId : m_nextId;
    sendNotify(id, notifyCall(0, summary, body, actions, expireMs));
    return id;
}

bool FreedesktopNotifications::replace(
    quint32 id, const QString& summary, const QString& body, const QList<Action>& actions, int expireMs)
{
    if (!m_bus.isConnected() || id == 0 || id > m_nextId || m_closeOnAnswer.contains(id))
        return false;
    const auto it = m_serviceIds.constFind(id);
    if (it == m_serviceIds.constEnd()) {
        // Not answered yet: the newest content goes once the service has given its id; an id that
        // is gone already is not ours to replace.
        if (!m_pending.contains(id))
            return false;
        m_replaceOnAnswer.insert(id, notifyCall(0, summary, body, actions, expireMs));
        return true;
    }
    sendNotify(id, notifyCall(it.value(), summary, body, actions, expireMs));
    return true;
}

void FreedesktopNotifications::sendNotify(quint32 id, const QDBusMessage& call)
{
    m_pending.insert(id);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<quint32> reply = *w;
        if (!m_pending.contains(id))
            return;
        if (reply.isError()) {
            qCWarning(lcFreedesktopNotifications) << "Notify failed:" << reply.error().message();
            forget(id);
            Q_EMIT closed(id);
            return;
        }
        const quint32 serviceId = reply.value();
        if (m_closeOnAnswer.remove(id)) {
            forget(id);
            sendClose(serviceId);
            return;
        }
        // A replacement keeps the service's id; a service that gives a new one is followed.
        if (const quint32 before = m_serviceIds.value(id); before != 0 && before != serviceId)
            m_byServiceId.remove(before);
        m_serviceIds.insert(id, serviceId);
        m_byServiceId.insert(serviceId, id);
        if (m_replaceOnAnswer.contains(id)) {
            QDBusMessage replacement = m_replaceOnAnswer.take(id);
            QList<QVariant> arguments = replacement.arguments();
            arguments[1] = serviceId;
            replacement.setArguments(arguments);
            sendNotify(id, replacement);
        }
    });
}

void FreedesktopNotifications::forget(quint32 id)
{
    m_pending.remove(id);
    m_closeOnAnswer.remove(id);
    m_replaceOnAnswer.remove(id);
    if (const auto it = m_serviceIds.constFind(id); it != m_serviceIds.constEnd()) {
        m_byServiceId.remove(it.value());
        m_serviceIds.remove(id);
    }
}

void FreedesktopNotifications::close(quint32 id)
{
    const auto it = m_serviceIds.constFind(id);
    if (it == m_serviceIds.constEnd()) {
        // Not answered yet: closed as soon as the service gives its id.
        if (m_pending.contains(id)) {
            m_closeOnAnswer.insert(id);
            m_replaceOnAnswer.remove(id);
        }
        return;
    }
    const quint32 serviceId = it.value();
    forget(id);
    sendClose(serviceId);
}

void FreedesktopNotifications::sendClose(quint32 serviceId)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(Service),
        QString::fromLatin1(Path), interfaceName, QStringLiteral("CloseNotification"));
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
    const quint32 id = m_byServiceId.value(serviceId);
    if (id == 0)
        return;
    forget(id);
    Q_EMIT closed(id);
}

} // namespace platform
