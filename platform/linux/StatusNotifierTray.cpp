#include "platform/linux/StatusNotifierTray.h"

#include "platform/linux/DBusMenu.h"
#include "platform/linux/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QImage>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTray, "platform.StatusNotifierTray")

namespace platform {

namespace {

const QString WATCHER = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WATCHER_PATH = QStringLiteral("/StatusNotifierWatcher");
const QString ITEM_PATH = QStringLiteral("/StatusNotifierItem");
const QString MENU_PATH = QStringLiteral("/MenuBar");

} // namespace

StatusNotifierTray::StatusNotifierTray(QObject* parent)
    : StatusNotifierTray(QDBusConnection::sessionBus(), parent)
{ }

StatusNotifierTray::StatusNotifierTray(const QDBusConnection& bus, QObject* parent)
    : TrayIcon(parent)
    , m_bus(bus)
    , m_item(new StatusNotifierItem(MENU_PATH, this))
    , m_menu(new DBusMenu(this))
{
    registerTrayTypes();
    connect(m_item, &StatusNotifierItem::activated, this, &TrayIcon::activated);
    connect(m_menu, &DBusMenu::triggered, this, &TrayIcon::triggered);
    if (!m_bus.isConnected()) {
        qCInfo(lcTray) << "No session bus: no tray icon";
        return;
    }
    m_watcher = new QDBusServiceWatcher(WATCHER, m_bus,
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        setWatcherPresent(true);
        announce();
    });
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { setWatcherPresent(false); });
    const QDBusReply<bool> present = m_bus.interface()->isServiceRegistered(WATCHER);
    m_watcherPresent = present.isValid() && present.value();
    qCInfo(lcTray) << (m_watcherPresent ? "A tray host is present" : "No tray host");
}

StatusNotifierTray::~StatusNotifierTray()
{
    if (m_exported) {
        m_bus.unregisterObject(ITEM_PATH);
        m_bus.unregisterObject(MENU_PATH);
        m_bus.unregisterService(m_serviceName);
    }
}

void StatusNotifierTray::setWatcherPresent(bool present)
{
    if (present == m_watcherPresent)
        return;
    m_watcherPresent = present;
    qCInfo(lcTray) << (present ? "A tray host appeared" : "The tray host went away");
    Q_EMIT availabilityChanged();
}

void StatusNotifierTray::setIcon(const QImage& image)
{
    TrayPixmapList sizes;
    for (int size : { 16, 22, 32, 48 })
        sizes.append(TrayPixmap::fromImage(image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_item->setIcon(sizes);
}

void StatusNotifierTray::setToolTip(const QString& text)
{
    m_item->setToolTip(text);
}

void StatusNotifierTray::setMenu(const QList<MenuEntry>& entries)
{
    m_menu->setEntries(entries);
}

void StatusNotifierTray::setVisible(bool visible)
{
    if (visible == m_visible || !m_bus.isConnected())
        return;
    m_visible = visible;
    if (!visible) {
        if (m_exported) {
            m_bus.unregisterObject(ITEM_PATH);
            m_bus.unregisterObject(MENU_PATH);
            m_bus.unregisterService(m_serviceName);
            m_exported = false;
        }
        return;
    }
    static int counter = 0;
    m_serviceName = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(++counter);
    const auto contents = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
        | QDBusConnection::ExportAllProperties;
    m_exported = m_bus.registerObject(ITEM_PATH, m_item, contents) && m_bus.registerObject(MENU_PATH, m_menu, contents)
        && m_bus.registerService(m_serviceName);
    if (!m_exported) {
        qCInfo(lcTray).noquote() << "The tray icon could not be exported:" << m_bus.lastError().message();
        return;
    }
    announce();
}

void StatusNotifierTray::announce()
{
    if (!m_exported)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        WATCHER, WATCHER_PATH, WATCHER, QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (w->isError())
            qCInfo(lcTray).noquote() << "No tray host took the icon:" << w->error().name();
        else
            qCInfo(lcTray) << "The tray icon is shown";
    });
}

} // namespace platform
