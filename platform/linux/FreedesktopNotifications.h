#pragma once

#include "platform/Notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QSet>
#include <QStringList>

class QDBusServiceWatcher;

namespace platform {

// The desktop's notification service on the session bus (org.freedesktop.Notifications). Notify
// is sent without waiting: notify() hands out an id of ours at once and maps it to the service's
// id when the answer comes, so that a close() before the answer still reaches the service. The
// service's name is followed: a service that starts later is asked anew what it can do, and when
// it ends its notifications count as closed.
class FreedesktopNotifications : public Notifications
{
    Q_OBJECT

public:
    static constexpr const char* Service = "org.freedesktop.Notifications";
    static constexpr const char* Path = "/org/freedesktop/Notifications";

    explicit FreedesktopNotifications(QObject* parent = nullptr);
    explicit FreedesktopNotifications(const QDBusConnection& bus, QObject* parent = nullptr);
    ~FreedesktopNotifications() override;

    // Whether a service owns the name or can be started for it.
    bool isAvailable() const override;
    quint32 notify(
        const QString& summary, const QString& body, const QList<Action>& actions, int expireMs) override;
    bool replace(quint32 id, const QString& summary, const QString& body, const QList<Action>& actions,
        int expireMs) override;
    void close(quint32 id) override;

    // Whether the service announces actions among its capabilities (asked once).
    bool supportsActions() const;
    // What the service says it can do (asked once, at the first need).
    QStringList capabilities() const;

private Q_SLOTS:
    void onActionInvoked(quint32 serviceId, const QString& key);
    void onNotificationClosed(quint32 serviceId, quint32 reason);

private:
    void onOwnerChanged(const QString& owner);
    QDBusMessage notifyCall(quint32 replacesServiceId, const QString& summary, const QString& body,
        const QList<Action>& actions, int expireMs) const;
    void sendNotify(quint32 id, const QDBusMessage& call);
    void sendClose(quint32 serviceId);
    // Drops everything known of one of ours.
    void forget(quint32 id);

    QDBusConnection m_bus;
    quint32 m_nextId = 0;
    // Our id by the service's, and back.
    QHash<quint32, quint32> m_byServiceId;
    QHash<quint32, quint32> m_serviceIds;
    // Ours closed before the service answered: closed as soon as it does.
    // Ours that are shown or on their way (a Notify sent, not closed).
    QSet<quint32> m_pending;
    QSet<quint32> m_closeOnAnswer;
    // Ours replaced before the service answered: the last content, sent as soon as it does.
    QHash<quint32, QDBusMessage> m_replaceOnAnswer;
    QDBusServiceWatcher* m_watcher = nullptr;
    mutable bool m_capabilitiesAsked = false;
    mutable QStringList m_capabilities;
};

} // namespace platform
