#pragma once

#include "platform/TrayIcon.h"

#include <QDBusConnection>

class QDBusServiceWatcher;

namespace platform {

class DBusMenu;
class StatusNotifierItem;

// The tray icon as a StatusNotifierItem on the session bus: the item and its menu are exported
// under a name of this process and announced to the StatusNotifierWatcher, again whenever a
// watcher (the tray host's) appears. Without a watcher there is no tray.
class StatusNotifierTray : public TrayIcon
{
    Q_OBJECT

public:
    explicit StatusNotifierTray(QObject* parent = nullptr);
    explicit StatusNotifierTray(const QDBusConnection& bus, QObject* parent = nullptr);
    ~StatusNotifierTray() override;

    bool isAvailable() const override { return m_watcherPresent; }
    void setIcon(const QImage& image) override;
    void setToolTip(const QString& text) override;
    void setMenu(const QList<MenuEntry>& entries) override;
    void setVisible(bool visible) override;

    QString serviceName() const { return m_serviceName; }

private:
    void announce();
    void setWatcherPresent(bool present);

    QDBusConnection m_bus;
    StatusNotifierItem* m_item = nullptr;
    DBusMenu* m_menu = nullptr;
    QDBusServiceWatcher* m_watcher = nullptr;
    QString m_serviceName;
    bool m_visible = false;
    bool m_exported = false;
    bool m_watcherPresent = false;
};

} // namespace platform
