#pragma once

#include "platform/TrayIcon.h"

#include <QDBusConnection>

class QDBusServiceWatcher;

namespace platform {

class DBusMenu;
class StatusNotifierItem;

// The tray icon as a StatusNotifierItem on the session bus: the item and its menu are exported
// under a name of this process and registered with the StatusNotifierWatcher, again whenever the
// watcher's name gets a new owner and whenever a tray host registers with it.
//
// A watcher on the bus is not yet a tray: the icon counts as shown only once the watcher took its
// registration and while the watcher says that a host is registered (IsStatusNotifierHostRegistered).
// While the icon is hidden, a watcher with a registered host counts as a tray that would show it.
class StatusNotifierTray : public TrayIcon
{
    Q_OBJECT

public:
    explicit StatusNotifierTray(QObject* parent = nullptr);
    explicit StatusNotifierTray(const QDBusConnection& bus, QObject* parent = nullptr);
    ~StatusNotifierTray() override;

    bool isAvailable() const override;
    bool isExpected() const override;
    void setIcon(const QImage& image) override;
    void setToolTip(const QString& text) override;
    void setMenu(const QList<MenuEntry>& entries) override;
    void setVisible(bool visible) override;

    QString serviceName() const { return m_serviceName; }

private Q_SLOTS:
    void onHostRegistered();
    void onHostUnregistered();

private:
    void onWatcherOwnerChanged(const QString& owner);
    void announce();
    void readHostRegistered();
    void unexport();
    // Tells the listeners when what isAvailable() or isExpected() say has changed.
    void update();

    QDBusConnection m_bus;
    StatusNotifierItem* m_item = nullptr;
    DBusMenu* m_menu = nullptr;
    QDBusServiceWatcher* m_watcher = nullptr;
    QString m_serviceName;
    // The watcher's unique name; empty while there is none.
    QString m_watcherOwner;
    // Counts the watcher's owners, so that an answer of an earlier one is dropped.
    quint64 m_watcherGeneration = 0;
    bool m_visible = false;
    bool m_exported = false;
    // The watcher took the last registration of the icon.
    bool m_registered = false;
    // The watcher refused the last registration.
    bool m_refused = false;
    // What the watcher said of its hosts, once it said it.
    bool m_hostKnown = false;
    bool m_hostRegistered = false;
    bool m_lastAvailable = false;
    bool m_lastExpected = false;
};

} // namespace platform
