#include "platform/linux/StatusNotifierTray.h"

#include "platform/linux/DBusMenu.h"
#include "platform/linux/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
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
    m_watcher = new QDBusServiceWatcher(WATCHER, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& owner) { onWatcherOwnerChanged(owner); });
    m_bus.connect(WATCHER, WATCHER_PATH, WATCHER, QStringLiteral("StatusNotifierHostRegistered"), this,
        SLOT(onHostRegistered()));
    m_bus.connect(WATCHER, WATCHER_PATH, WATCHER, QStringLiteral("StatusNotifierHostUnregistered"), this,
        SLOT(onHostUnregistered()));
    const QDBusReply<QString> owner = m_bus.interface()->serviceOwner(WATCHER);
    m_watcherOwner = owner.isValid() ? owner.value() : QString();
    qCInfo(lcTray) << (m_watcherOwner.isEmpty() ? "No tray watcher" : "A tray watcher is present");
    if (!m_watcherOwner.isEmpty())
        readHostRegistered();
    m_lastAvailable = isAvailable();
    m_lastExpected = isExpected();
}

StatusNotifierTray::~StatusNotifierTray()
{
    unexport();
}

bool StatusNotifierTray::isAvailable() const
{
    return !m_watcherOwner.isEmpty() && m_hostRegistered && (!m_exported || m_registered);
}

bool StatusNotifierTray::isExpected() const
{
    if (isAvailable())
        return true;
    // Either answer may still be on its way.
    return !m_watcherOwner.isEmpty() && !m_refused && (!m_hostKnown || m_hostRegistered);
}

void StatusNotifierTray::update()
{
    const bool available = isAvailable();
    const bool expected = isExpected();
    if (available == m_lastAvailable && expected == m_lastExpected)
        return;
    if (available != m_lastAvailable)
        qCInfo(lcTray) << (available ? "A tray host shows the icon" : "No tray host shows the icon");
    m_lastAvailable = available;
    m_lastExpected = expected;
    Q_EMIT availabilityChanged();
}

void StatusNotifierTray::onWatcherOwnerChanged(const QString& owner)
{
    if (owner == m_watcherOwner)
        return;
    // A new watcher knows nothing of the icon, nor does this tray of its hosts.
    ++m_watcherGeneration;
    m_watcherOwner = owner;
    m_registered = false;
    m_refused = false;
    m_hostKnown = false;
    m_hostRegistered = false;
    qCInfo(lcTray) << (owner.isEmpty() ? "The tray watcher went away" : "A tray watcher appeared");
    if (!owner.isEmpty()) {
        readHostRegistered();
        announce();
    }
    update();
}

void StatusNotifierTray::onHostRegistered()
{
    qCInfo(lcTray) << "A tray host registered";
    m_hostKnown = true;
    m_hostRegistered = true;
    // The watcher may have refused the icon while it had no host.
    announce();
    update();
}

void StatusNotifierTray::onHostUnregistered()
{
    // Another host may still be registered.
    readHostRegistered();
}

void StatusNotifierTray::readHostRegistered()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        WATCHER, WATCHER_PATH, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << WATCHER << QStringLiteral("IsStatusNotifierHostRegistered");
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    const quint64 generation = m_watcherGeneration;
    connect(
        pending, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            if (generation != m_watcherGeneration)
                return;
            const QDBusMessage reply = w->reply();
            m_hostKnown = true;
            m_hostRegistered = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                && reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
            if (!m_hostRegistered)
                qCInfo(lcTray) << "The tray watcher has no host";
            update();
        });
}

void StatusNotifierTray::setIcon(const QImage& image)
{
    TrayPixmapList sizes;
    for (int size : { 16, 22, 32, 48 })
        sizes.append(
            TrayPixmap::fromImage(image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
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

void StatusNotifierTray::unexport()
{
    if (!m_exported)
        return;
    m_bus.unregisterObject(ITEM_PATH);
    m_bus.unregisterObject(MENU_PATH);
    m_bus.unregisterService(m_serviceName);
    m_exported = false;
    m_registered = false;
    m_refused = false;
}

void StatusNotifierTray::setVisible(bool visible)
{
    if (visible == m_visible || !m_bus.isConnected())
        return;
    m_visible = visible;
    if (!visible) {
        unexport();
        update();
        return;
    }
    static int counter = 0;
    m_serviceName = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(++counter);
    const auto contents = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
        | QDBusConnection::ExportAllProperties;
    m_exported = m_bus.registerObject(ITEM_PATH, m_item, contents)
        && m_bus.registerObject(MENU_PATH, m_menu, contents) && m_bus.registerService(m_serviceName);
    if (!m_exported) {
        qCInfo(lcTray).noquote() << "The tray icon could not be exported:" << m_bus.lastError().message();
        m_bus.unregisterObject(ITEM_PATH);
        m_bus.unregisterObject(MENU_PATH);
        update();
        return;
    }
    announce();
    update();
}

void StatusNotifierTray::announce()
{
    if (!m_exported || m_watcherOwner.isEmpty())
        return;
    m_refused = false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        WATCHER, WATCHER_PATH, WATCHER, QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    const quint64 generation = m_watcherGeneration;
    const QString service = m_serviceName;
    connect(pending, &QDBusPendingCallWatcher::finished, this,
        [this, generation, service](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            // An answer for an icon hidden since, or of a watcher gone since, says nothing of now.
            if (generation != m_watcherGeneration || !m_exported || service != m_serviceName)
                return;
            m_registered = !w->isError();
            m_refused = w->isError();
            if (w->isError())
                qCInfo(lcTray).noquote() << "The tray watcher refused the icon:" << w->error().name();
            else
                qCInfo(lcTray) << "The tray watcher took the icon";
            update();
        });
}

} // namespace platform
