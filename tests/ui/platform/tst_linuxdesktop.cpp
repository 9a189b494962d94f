// The client on a Linux desktop, against small stand-ins of the desktop's services on a private
// session bus and a private system bus (logind's sleep, wake-up and session lock, the screen
// saver's lock and its inhibit, the launcher's badge, the settings portal's colour scheme, the
// tray host) and on an X server of its own (global hot keys, the selected text, xdotool and xclip
// as the user). What the client makes of them is checked where it shows: the connection, the
// session state and the dialled numbers that the simulator records, the calls that reach the
// stand-ins.
#include "../../service/call/CallSession.h"
#include "../../service/chat/ChatPeers.h"
#include "../../service/journal/JournalEvents.h"
#include "../ClientFixture.h"
#include "areas/EventArea.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Conversation.h"
#include "data/chat/MediaStream.h"
#include "data/device/DeviceList.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "platform/Permissions.h"
#include "platform/ipc/IpcClient.h"
#include "platform/linux/LogindIdleTime.h"
#include "platform/linux/LogindRemoteSession.h"
#include "platform/linux/PortalColorScheme.h"
#include "platform/linux/PortalGlobalShortcuts.h"
#include "platform/linux/StatusNotifierTray.h"
#include "platform/linux/TrayTypes.h"
#include "platform/linux/UnityLauncherBadge.h"
#include "platform/linux/X11GlobalHotKeys.h"
#include "service/call/PhonecallService.h"
#include "service/chat/ChatService.h"
#include "service/ipc/IpcService.h"
#include "service/journal/JournalService.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/JournalStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/thinclient/ThinClientService.h"
#include "service/toast/ToastService.h"
#include "support/ChatEvents.h"
#include "support/PrivateBuses.h"
#include "support/ServiceStack.h"
#include "support/ShownItem.h"
#include "support/XServer.h"
#include "ui/autoaway/AutoAwayController.h"
#include "ui/call/PhonecallListController.h"
#include "ui/call/SoftphoneController.h"
#include "ui/chat/ChatListController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/platform/LinuxPlatformService.h"
#include "ui/profile/ProfileController.h"
#include "ui/renderer/RendererController.h"
#include "ui/support/SupportInformationController.h"
#include "ui/text/TextConverter.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/tray/SystemTrayController.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

using ClientMessage = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 244;
const QString kAccount = QStringLiteral("users/user-7");
const QString kBob = QStringLiteral("users/user-1");
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_7");

} // namespace

// logind's manager and one session: it names the session and sends sleep, wake-up, lock and
// unlock as logind does.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    explicit FakeLogind(const QDBusConnection& bus)
        : m_bus(bus)
    { }

    void prepareForSleep(bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        m_bus.send(signal);
    }

    void sessionSignal(const QString& name)
    {
        m_bus.send(
            QDBusMessage::createSignal(kSessionPath, QStringLiteral("org.freedesktop.login1.Session"), name));
    }

public Q_SLOTS:
    QDBusObjectPath GetSession(const QString&) { return QDBusObjectPath(kSessionPath); }
    QDBusObjectPath GetSessionByPID(uint) { return QDBusObjectPath(kSessionPath); }

private:
    QDBusConnection m_bus;
};

// The logind session's idle hint, which a Wayland desktop sets after its own idle delay.
class FakeSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool IdleHint READ idleHint)
    Q_PROPERTY(qulonglong IdleSinceHint READ idleSinceHint)
    Q_PROPERTY(bool Remote READ remote)
    Q_PROPERTY(QString RemoteHost READ remoteHost)

public:
    explicit FakeSession(const QDBusConnection& bus)
        : m_bus(bus)
    { }

    bool idleHint() const
    {
        QMutexLocker lock(&m_mutex);
        return m_idle;
    }

    qulonglong idleSinceHint() const
    {
        QMutexLocker lock(&m_mutex);
        return m_sinceUs;
    }

    bool remote() const
    {
        QMutexLocker lock(&m_mutex);
        return !m_remoteHost.isNull();
    }

    QString remoteHost() const
    {
        QMutexLocker lock(&m_mutex);
        return m_remoteHost;
    }

    // A session viewed from another computer (a null host: a local one).
    void setRemoteHost(const QString& host)
    {
        QMutexLocker lock(&m_mutex);
        m_remoteHost = host;
    }

    // Sets the hint as logind does, announcing both values.
    void setIdle(bool idle, qulonglong sinceUs)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_idle = idle;
            m_sinceUs = sinceUs;
        }
        QDBusMessage signal = QDBusMessage::createSignal(kSessionPath,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.freedesktop.login1.Session")
               << QVariantMap { { QStringLiteral("IdleHint"), idle },
                      { QStringLiteral("IdleSinceHint"), QVariant::fromValue(sinceUs) } }
               << QStringList();
        m_bus.send(signal);
    }

private:
    QDBusConnection m_bus;
    mutable QMutex m_mutex;
    bool m_idle = false;
    qulonglong m_sinceUs = 0;
    QString m_remoteHost;
};

// The desktop's screen saver: reports its activation and hands out inhibit cookies.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    explicit FakeScreenSaver(const QDBusConnection& bus)
        : m_bus(bus)
    { }

    void setActive(bool active)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"));
        signal << active;
        m_bus.send(signal);
    }

    // Calls in order: "inhibit <cookie>", "uninhibit <cookie>".
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_calls.clear();
    }

public Q_SLOTS:
    uint Inhibit(const QString&, const QString&)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append(QStringLiteral("inhibit %1").arg(++m_cookie));
        return m_cookie;
    }

    void UnInhibit(uint cookie)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append(QStringLiteral("uninhibit %1").arg(cookie));
    }

private:
    QDBusConnection m_bus;
    mutable QMutex m_mutex;
    QStringList m_calls;
    uint m_cookie = 40;
};

// The desktop portal's object: its settings (the colour scheme is the only one) and its global
// shortcuts, where each session binds its shortcuts once and the answers come on request objects
// named after the caller and its token. Served as one object of two interfaces.
class FakePortal : public QDBusVirtualObject
{
    Q_OBJECT

public:
    explicit FakePortal(const QDBusConnection& bus)
        : m_bus(bus)
    { }

    void change(uint scheme)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(scheme));
        m_bus.send(signal);
    }

    // Per binding: "id=trigger" of each shortcut, in order.
    QList<QStringList> bindings() const
    {
        QMutexLocker lock(&m_mutex);
        return m_bindings;
    }

    // The user pressed a shortcut of the newest session.
    void activate(const QString& id)
    {
        QString session;
        {
            QMutexLocker lock(&m_mutex);
            session = m_lastSession;
        }
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.GlobalShortcuts"), QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(0) << QVariantMap();
        m_bus.send(signal);
    }

    QString introspect(const QString&) const override { return QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        const QVariantList arguments = message.arguments();
        QVariant reply;
        if (message.interface() == QLatin1String("org.freedesktop.portal.Settings")
            && member == QLatin1String("Read")) {
            reply = QVariant::fromValue(QDBusVariant(uint(2)));
        } else if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")
            && member == QLatin1String("Get")
            && arguments.value(0).toString() == QLatin1String("org.freedesktop.portal.GlobalShortcuts")) {
            reply = QVariant::fromValue(QDBusVariant(uint(1)));
        } else if (message.interface() == QLatin1String("org.freedesktop.portal.GlobalShortcuts")
            && member == QLatin1String("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(arguments.value(0));
            QMutexLocker lock(&m_mutex);
            m_lastSession
                = QStringLiteral("/org/freedesktop/portal/desktop/session/%1/%2")
                      .arg(caller(message), options.value(QStringLiteral("session_handle_token")).toString());
            reply = respond(message, options, { { QStringLiteral("session_handle"), m_lastSession } });
        } else if (message.interface() == QLatin1String("org.freedesktop.portal.GlobalShortcuts")
            && member == QLatin1String("BindShortcuts")) {
            const QString session = arguments.value(0).value<QDBusObjectPath>().path();
            const auto shortcuts = qdbus_cast<QList<platform::PortalShortcut>>(arguments.value(1));
            const QVariantMap options = qdbus_cast<QVariantMap>(arguments.value(3));
            QMutexLocker lock(&m_mutex);
            if (session != m_lastSession) {
                reply = respond(message, options, {}, 2);
            } else {
                QStringList binding;
                for (const platform::PortalShortcut& shortcut : shortcuts)
                    binding.append(shortcut.id + QLatin1Char('=')
                        + shortcut.properties.value(QStringLiteral("preferred_trigger")).toString());
                m_bindings.append(binding);
                reply = respond(message, options, {});
            }
        } else {
            return false;
        }
        connection.send(message.createReply(reply));
        return true;
    }

private:
    // The caller's unique name, in the form the request and session paths carry it.
    static QString caller(const QDBusMessage& message)
    {
        return message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    }

    QVariant respond(const QDBusMessage& message, const QVariantMap& options, const QVariantMap& results,
        uint response = 0)
    {
        const QString path
            = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                  .arg(caller(message), options.value(QStringLiteral("handle_token")).toString());
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        m_bus.send(signal);
        return QVariant::fromValue(QDBusObjectPath(path));
    }

    QDBusConnection m_bus;
    mutable QMutex m_mutex;
    QString m_lastSession;
    QList<QStringList> m_bindings;
};

// The tray host's watcher: takes the items that announce themselves, or refuses them, and tells
// whether a host is registered with it, as a panel's watcher does.
class FakeWatcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)

public:
    explicit FakeWatcher(const QDBusConnection& bus)
        : m_bus(bus)
    { }

    bool isHostRegistered() const
    {
        QMutexLocker lock(&m_mutex);
        return m_host;
    }

    // The items registered, each time one registered (a refused one too).
    QStringList items() const
    {
        QMutexLocker lock(&m_mutex);
        return m_items;
    }
    int refusals() const
    {
        QMutexLocker lock(&m_mutex);
        return m_refusals;
    }

    void setRefusing(bool refusing)
    {
        QMutexLocker lock(&m_mutex);
        m_refusing = refusing;
    }
    void setHostRegistered(bool host)
    {
        QMutexLocker lock(&m_mutex);
        m_host = host;
    }
    // A host registers with the watcher and the watcher says so.
    void registerHost()
    {
        setHostRegistered(true);
        m_bus.send(QDBusMessage::createSignal(QStringLiteral("/StatusNotifierWatcher"),
            QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("StatusNotifierHostRegistered")));
    }
    // The watcher ends and starts again: its name goes and comes back, and it knows no item.
    bool restart()
    {
        return m_bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"))
            && m_bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service)
    {
        QMutexLocker lock(&m_mutex);
        m_items.append(service);
        if (m_refusing) {
            ++m_refusals;
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
        }
    }

private:
    QDBusConnection m_bus;
    mutable QMutex m_mutex;
    QStringList m_items;
    bool m_host = true;
    bool m_refusing = false;
    int m_refusals = 0;
};

// What a launcher hears of the client's badge.
class LauncherListener : public QObject
{
    Q_OBJECT

public:
    QList<QVariantMap> updates;
    QStringList applications;

public Q_SLOTS:
    void onUpdate(const QString& application, const QVariantMap& properties)
    {
        applications.append(application);
        updates.append(properties);
    }
};

// Another system's answers to the client's permission questions.
class FakePermissions : public platform::Permissions
{
public:
    Status microphoneStatus = Status::Denied;
    Status screenStatus = Status::Denied;

    Status microphone() const override { return microphoneStatus; }
    Status requestMicrophone() override { return microphoneStatus; }
    Status screenCapture() const override { return screenStatus; }
    Status requestScreenCapture() override { return screenStatus; }
    bool accessibilityTrusted() const override { return false; }
};

// The visible texts of a view that do not fit where they are shown.
QStringList cutTexts(QQuickItem* root)
{
    QStringList cut;
    const std::function<void(QQuickItem*)> collect = [&cut, &collect, root](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->property("truncated").toBool())
                cut << child->property("text").toString();
            // A row wider than its page runs out of the view.
            const QRectF box = child->mapRectToItem(root, QRectF(0, 0, child->width(), child->height()));
            if (child->property("text").isValid() && box.right() > root->width() + 1)
                cut << child->property("text").toString() + QStringLiteral(" (beyond the page)");
            collect(child);
        }
    };
    collect(root);
    return cut;
}

class TestLinuxDesktop : public QObject
{
    Q_OBJECT

    testsupport::PrivateBuses buses;
    std::unique_ptr<testsupport::XServer> xServer;
    QThread servicesThread;
    FakeLogind* logind = nullptr;
    FakeScreenSaver* screenSaver = nullptr;
    FakePortal* portal = nullptr;
    FakeSession* logindSession = nullptr;
    FakeWatcher* watcher = nullptr;
    LauncherListener launcher;
    std::unique_ptr<ServiceStack> f;
    ui::LinuxPlatformService* desktop = nullptr;
    ui::SystemTrayController* tray = nullptr;
    // The client's controller, made by the first settings page.
    std::unique_ptr<ClientFixture> m_client;

    void ensureClient()
    {
        if (m_client)
            return;
        m_client = std::make_unique<ClientFixture>(&f->registry);
        m_client->client->setShowAdvancedSettings(true);
    }
    // The texts of the warning toasts raised.
    QStringList m_warnings;
    // The tags of the error toasts raised.
    QStringList m_errorTags;

    QList<qv::proto::contact::SessionState> sessionStates() const
    {
        QList<qv::proto::contact::SessionState> states;
        for (const auto& message : f->received(ClientMessage::kSessionUpdateEvent))
            states.append(message.sessionupdateevent().session_state());
        return states;
    }

    static QDBusConnection fakeSession() { return QDBusConnection(QStringLiteral("fake-session")); }

    // A call from the test's thread, which also serves the client's objects: it waits with the
    // event loop running.
    static QDBusMessage callAndWait(const QDBusMessage& call)
    {
        QDBusPendingCall pending = fakeSession().asyncCall(call);
        if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 10000))
            return QDBusMessage();
        return pending.reply();
    }

    // The tray item's property, read as a host reads it.
    QVariant trayProperty(const QString& name) const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(watcher->items().constLast(),
            QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << name;
        const QDBusMessage reply = callAndWait(get);
        return reply.arguments().isEmpty() ? QVariant()
                                           : reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    QString trayToolTip() const
    {
        return qdbus_cast<platform::TrayToolTip>(trayProperty(QStringLiteral("ToolTip"))).text;
    }

    // The labels of the visible menu entries, as a host lays the menu out.
    QStringList trayMenu() const
    {
        QDBusMessage getLayout
            = QDBusMessage::createMethodCall(watcher->items().constLast(), QStringLiteral("/MenuBar"),
                QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
        getLayout << 0 << -1 << QStringList();
        const QDBusMessage reply = callAndWait(getLayout);
        if (reply.arguments().size() != 2)
            return { QStringLiteral("no layout: ") + reply.errorMessage() };
        const auto root = qdbus_cast<platform::TrayMenuNode>(reply.arguments().at(1));
        QStringList labels;
        for (const QVariant& child : root.children) {
            const auto node = qdbus_cast<platform::TrayMenuNode>(child);
            if (node.properties.value(QStringLiteral("visible")).toBool())
                labels.append(node.properties.value(QStringLiteral("label")).toString());
        }
        return labels;
    }

    void clickTrayEntry(int id)
    {
        QDBusMessage event = QDBusMessage::createMethodCall(watcher->items().constLast(),
            QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"));
        event << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << uint(0);
        callAndWait(event);
    }

    // Registers a stand-in under its well-known name; it answers on a thread of its own, so that
    // the client may block on a call to it.
    static bool serve(QDBusConnection bus, const QString& name, const QString& path, QObject* object)
    {
        return bus.registerService(name) && bus.registerObject(path, object, QDBusConnection::ExportAllSlots);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The views of this test are drawn by the software renderer.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        ui::registerDataModels(); // the call view's QML types
        // The environment of a remote-desktop session, with secrets and a path under the home
        // directory, as the client reads it when it starts.
        qputenv("QV_RDP", "");
        qputenv("CLIENTNAME", "FRONTDESK-THIN-07");
        qputenv("QV_API_TOKEN", "tok-123");
        qputenv("QV_PROXYPASSWORD", "pw-456");
        qputenv("QV_CLIENT_SECRET", "sec-789");
        qputenv("QV_DOWNLOADS", (QDir::homePath() + QStringLiteral("/Downloads")).toUtf8());
        // The X server first: the hot keys and the selection open their display when made.
        xServer = std::make_unique<testsupport::XServer>();
        QVERIFY(!xServer->display().isEmpty());
        qputenv("DISPLAY", xServer->display().toLocal8Bit());
        QVERIFY(buses.start());
        QDBusConnection system
            = QDBusConnection::connectToBus(buses.systemAddress(), QStringLiteral("fake-system"));
        QDBusConnection session
            = QDBusConnection::connectToBus(buses.sessionAddress(), QStringLiteral("fake-session"));
        QVERIFY(system.isConnected() && session.isConnected());
        logind = new FakeLogind(system);
        screenSaver = new FakeScreenSaver(session);
        portal = new FakePortal(session);
        qDBusRegisterMetaType<platform::PortalShortcut>();
        qDBusRegisterMetaType<platform::PortalShortcutList>();
        logindSession = new FakeSession(system);
        watcher = new FakeWatcher(session);
        for (QObject* fake : { static_cast<QObject*>(logind), static_cast<QObject*>(screenSaver),
                 static_cast<QObject*>(portal), static_cast<QObject*>(watcher),
                 static_cast<QObject*>(logindSession) })
            fake->moveToThread(&servicesThread);
        servicesThread.start();
        QVERIFY(serve(system, QStringLiteral("org.freedesktop.login1"),
            QStringLiteral("/org/freedesktop/login1"), logind));
        QVERIFY(system.registerObject(kSessionPath, logindSession, QDBusConnection::ExportAllProperties));
        QVERIFY(serve(session, QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"), screenSaver));
        QVERIFY(session.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        QVERIFY(session.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal));
        QVERIFY(session.registerObject(QStringLiteral("/StatusNotifierWatcher"), watcher,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        QVERIFY(session.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        QVERIFY(session.connect(QString(), platform::UnityLauncherBadge::objectPath(),
            QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"), &launcher,
            SLOT(onUpdate(QString, QVariantMap))));

        // The desktop's parts are the system's: the Linux ones, on the private buses.
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { new ui::UILoader, 50 }, { new ui::ToastController, 60 },
                { new ui::QuveraTheme, 100 }, { new service::store::ChatMessageStore, 100 },
                { new ui::MainFormController, 100 }, { new ui::LinuxPlatformService, 95 },
                { new ui::AutoAwayController, 100 }, { new ui::SystemTrayController, 100 },
                { new service::PhonecallService, 100 }, { new service::IpcService, 100 },
                { new service::ThinClientService, 100 }, { new service::store::JournalStore, 85 },
                { new service::JournalService, 86 }, { new ui::JournalController, 90 },
                { new ui::PhonecallListController, 90 } });
        desktop = f->registry.get<ui::LinuxPlatformService>().data();
        tray = f->registry.get<ui::SystemTrayController>().data();
        QVERIFY(f->startSimulator());
        setUpAliceAndBob(f->sim.get());
        // Alice places her calls from her desk phone.
        auto callSession = calltest::session(QStringLiteral("Alice Example"), true);
        callSession.mutable_user_info()->mutable_identity()->set_userid(7);
        f->sim->setSessionResponse(callSession);
        f->sim->area<pbxsim::CallArea>()->setDeviceIds(
            { { QStringLiteral("11"), calltest::desk }, { QStringLiteral("12"), calltest::softphone } });
        desktop->setClickToDialRestMs(60000);
        f->registry.get<service::IpcService>()->setPollInterval(50);
        QVERIFY(f->startSignedOut(kAccount));
        QVERIFY(desktop->lockMonitor()->isAvailable());
        QVERIFY(f->signIn());
        QObject::connect(f->registry.get<service::ToastService>().data(), &service::ToastService::warning,
            this, [this](const QLoggingCategory&, const QString& message) { m_warnings.append(message); });
        QObject::connect(f->registry.get<service::ToastService>().data(), &service::ToastService::error, this,
            [this](const QLoggingCategory&, const QString&, const QString& tag) { m_errorTags.append(tag); });
        QTRY_VERIFY(!f->account()->devices()->at(calltest::desk).isNull());
        f->account()->devices()->selectDevice(calltest::desk);
    }

    void cleanupTestCase()
    {
        f.reset();
        servicesThread.quit();
        servicesThread.wait();
        delete logind;
        delete screenSaver;
        delete portal;
        delete logindSession;
        delete watcher;
        xServer.reset();
    }

    // Going online passes through the synchronisation, during which the display is kept awake;
    // once caught up it is released with the cookie it was given.
    void displayKeptAwakeWhileSynchronising()
    {
        QTRY_COMPARE(screenSaver->calls(), (QStringList { "inhibit 41", "uninhibit 41" }));
        QVERIFY(!desktop->displayKeptAwake());
        QTRY_VERIFY(!desktop->displayInhibitor()->isInhibited());
    }

    // A call that shows video keeps the display awake until it ends.
    void displayKeptAwakeDuringAVideoCall()
    {
        screenSaver->clear();
        auto* area = f->sim->area<pbxsim::CallArea>();
        const int connection = f->sim->connections().value(0, -1);
        const quint64 id
            = area->ringIn(connection, { calltest::desk }, QStringLiteral("Bob"), QStringLiteral("101"));
        QTRY_VERIFY(!f->account()->calls()->findPhonecall(qint64(id)).isNull());
        QVERIFY(!desktop->displayKeptAwake());
        const data::call::PhonecallPtr call = f->account()->calls()->findPhonecall(qint64(id));
        call->addMediaStream(
            QSharedPointer<data::ui::MediaStream>::create(data::ui::MediaStream::SubscribeCamera,
                QStringLiteral("bob"), QString(), QStringLiteral("camera")));
        QVERIFY(desktop->displayKeptAwake());
        QTRY_COMPARE(screenSaver->calls().size(), 1);
        QVERIFY(screenSaver->calls().constFirst().startsWith(QLatin1String("inhibit ")));
        area->hangupFarEnd(connection, id);
        QTRY_COMPARE(f->account()->calls()->callsCount(), 0);
        QTRY_COMPARE(screenSaver->calls().size(), 2);
        QVERIFY(screenSaver->calls().constLast().startsWith(QLatin1String("uninhibit ")));
        QVERIFY(!desktop->displayKeptAwake());
    }

    // A lock from either source reports the user away; the unlock reports active again. A lock
    // that both sources report is one lock.
    void lockAndUnlockReachTheSessionState_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("logind session") << "logind";
        QTest::newRow("screen saver") << "screensaver";
        QTest::newRow("both") << "both";
    }

    void lockAndUnlockReachTheSessionState()
    {
        QFETCH(QString, source);
        f->sim->clearRecord();
        QSignalSpy locks(
            f->registry.get<service::PlatformService>().data(), &service::PlatformService::screenLock);
        const auto lock = [&](bool locked) {
            if (source != QLatin1String("screensaver"))
                logind->sessionSignal(locked ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
            if (source != QLatin1String("logind"))
                screenSaver->setActive(locked);
        };
        lock(true);
        QTRY_COMPARE(sessionStates(), QList { qv::proto::contact::SESSION_AWAY });
        lock(false);
        QTRY_COMPARE(sessionStates(),
            (QList { qv::proto::contact::SESSION_AWAY, qv::proto::contact::SESSION_ACTIVE }));
        QVERIFY(f->roundTrip());
        QCOMPARE(locks.size(), 1);
        QCOMPARE(sessionStates().size(), 2);
    }

    // Sleep takes the client offline; waking up brings it back with a new session.
    void sleepAndWake()
    {
        f->sim->clearRecord();
        logind->prepareForSleep(true);
        QTRY_COMPARE(f->state(), QStringLiteral("Sleep"));
        QCOMPARE(f->connectionState(), int(data::Account::ConnectionDisconnected));
        // Signed out, the tray offers to sign in and names nobody.
        QCOMPARE(trayMenu(), (QStringList { "Sign in", "Search", "Quit" }));
        QCOMPARE(trayToolTip(), QString());
        logind->prepareForSleep(false);
        QVERIFY(f->waitOnline());
        QCOMPARE(f->received(ClientMessage::kCreateSessionRequest).size(), 1);
    }

    // The launcher's badge follows the unread messages: a count while there are some, none after
    // they are read.
    void badgeFollowsUnreadMessages()
    {
        // Bob is a colleague the user knows.
        auto bob = data::RosterUser::newShared(kBob);
        bob->setFullName(QStringLiteral("Bob"));
        f->account()->roster()->addItem(bob);
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeUser(bob));
        launcher.updates.clear();
        f->sim->pushEvent(testsupport::textEvent(kBob, kAccount, QStringLiteral("are you there?")));
        QTRY_COMPARE(f->account()->conversation()->unreadMessagesSum(), 1);
        QTRY_VERIFY(!launcher.updates.isEmpty());
        QCOMPARE(launcher.applications.last(), platform::UnityLauncherBadge::applicationUri());
        QCOMPARE(launcher.updates.last().value(QStringLiteral("count")).toLongLong(), 1);
        QCOMPARE(launcher.updates.last().value(QStringLiteral("count-visible")).toBool(), true);

        f->registry.get<service::ChatService>()->markAllRead(kBob);
        QTRY_COMPARE(launcher.updates.last().value(QStringLiteral("count-visible")).toBool(), false);
        QCOMPARE(launcher.updates.last().value(QStringLiteral("count")).toLongLong(), 0);
    }

    // Unanswered calls in the history count on the badge beside the unread messages.
    void badgeFollowsUnreadHistoryEntries()
    {
        launcher.updates.clear();
        f->sim->pushEvent(journaltest::journalCall(QStringLiteral("trunks/trunk-1"), kAccount,
            QStringLiteral("pcrs/badge/1"), qv::proto::call::RESULT_NOANSWER));
        QTRY_VERIFY(!launcher.updates.isEmpty()
            && launcher.updates.last().value(QStringLiteral("count")).toLongLong() == 1);
        QCOMPARE(launcher.updates.last().value(QStringLiteral("count-visible")).toBool(), true);
    }

    // The tray host took the icon; signed in, its menu offers the window and the actions that
    // need the server, and its tooltip names the account.
    void trayIconWithMenuAndToolTip()
    {
        QTRY_COMPARE(watcher->items().size(), 1);
        QCOMPARE(trayMenu(), (QStringList { "Show window", "Dial", "Search", "Change status", "Quit" }));
        const data::Environment* environment = f->account()->environment();
        QCOMPARE(trayToolTip(),
            f->account()->username() + "@" + environment->loginDetailsInstanceName() + "("
                + environment->loginDetailsServer() + ")");
        // The client's mark from the resource bundle, as the host draws it.
        const auto pixmaps = qdbus_cast<platform::TrayPixmapList>(trayProperty(QStringLiteral("IconPixmap")));
        QVERIFY(std::any_of(pixmaps.cbegin(), pixmaps.cend(), [](const platform::TrayPixmap& pixmap) {
            // Drawn, not blank: the mark's disc covers the middle.
            const qsizetype middle = (qsizetype(pixmap.height / 2) * pixmap.width + pixmap.width / 2) * 4;
            return pixmap.width == 48 && pixmap.height == 48 && pixmap.argb.size() == 48 * 48 * 4
                && uchar(pixmap.argb.at(middle)) == 0xff;
        }));
    }

    void trayMenuOpensViews_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QByteArray>("signal");
        // The view asked for last, where the entry opens one through the main layout.
        QTest::addColumn<QString>("view");
        QTest::newRow("Show window") << 1 << QByteArray(SIGNAL(showMainForm())) << QString();
        QTest::newRow("Dial") << 2 << QByteArray(SIGNAL(openView(QString, QString)))
                              << QStringLiteral("CallView");
        QTest::newRow("Search") << 3 << QByteArray(SIGNAL(openStart(bool))) << QString();
        QTest::newRow("Change status") << 4 << QByteArray(SIGNAL(openStatusMenu())) << QString();
    }

    void trayMenuOpensViews()
    {
        QFETCH(int, entry);
        QFETCH(QByteArray, signal);
        QFETCH(QString, view);
        QSignalSpy opened(f->registry.get<ui::MainFormController>().data(), signal.constData());
        clickTrayEntry(entry);
        if (view.isEmpty()) {
            QTRY_COMPARE(opened.size(), 1);
        } else {
            QTRY_VERIFY(!opened.isEmpty());
            QTRY_COMPARE(opened.constLast().at(0).toString(), view);
        }
    }

    // "Change status" in the tray's menu opens the account badge's profile menu in the window's
    // navigation bar.
    void trayChangeStatusOpensTheProfileMenu()
    {
        // The bar's controllers: the icons' converter and the chats' list as the client sets them
        // up, the history's of the stack, the presence profiles' bare (no profile service here).
        ui::TextConverter converter;
        converter.setRegistry(&f->registry);
        converter.initController();
        ui::ChatListController chats;
        chats.setRegistry(&f->registry);
        chats.initController();
        ui::ProfileController profiles;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImportPath(QStringLiteral("qrc:/")); // the controls style
        QQmlContext* context = engine.rootContext();
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("CurrentAccount"), f->account());
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("TextConverter"), &converter);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("ChatListController"), &chats);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("ProfileController"), &profiles);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("JournalController"),
            f->registry.get<ui::JournalController>().data());
        ui::ViewSingletons::publish(
            context->engine(), QStringLiteral("QuveraTheme"), f->registry.get<ui::QuveraTheme>().data());
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("MainFormController"),
            f->registry.get<ui::MainFormController>().data());
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import QtQuick.Controls
import app
import net.quvera.shell
ApplicationWindow {
    width: 1280; height: 720; visible: true
    NavigationBar {
        width: QuveraTheme.menubarWidth
        height: parent.height
    }
}
)",
            QUrl(QStringLiteral("qrc:/test/Harness.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(!findShown(window->contentItem(), QStringLiteral("statusTextField")));
        clickTrayEntry(4);
        QTRY_VERIFY(findShown(window->contentItem(), QStringLiteral("statusTextField")));
    }

    // Closing the last window leaves the client in the tray only while a tray host shows it; a
    // host that comes back gets the icon again.
    void closingTheWindowQuitsWithoutATray()
    {
        f->account()->environment()->setIsInitialized(true);
        QVERIFY(!tray->quitsOnLastWindowClosed());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        QDBusConnection session = fakeSession();
        QVERIFY(session.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        QTRY_VERIFY(QGuiApplication::quitOnLastWindowClosed());
        QVERIFY(tray->quitsOnLastWindowClosed());
        QVERIFY(session.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        QTRY_COMPARE(watcher->items().size(), 2);
        QTRY_VERIFY(!QGuiApplication::quitOnLastWindowClosed());
    }

    // The tray options are stored at once and acted on: closing the window leaves the client in
    // the tray only while the icon shows and the user keeps it there; a hidden icon leaves the
    // tray host's list.
    void trayOptions_data()
    {
        QTest::addColumn<bool>("iconShown");
        QTest::addColumn<bool>("closeToTray");
        QTest::addColumn<bool>("quits");
        QTest::newRow("icon, close to tray") << true << true << false;
        QTest::newRow("icon, closing quits") << true << false << true;
        QTest::newRow("no icon") << false << true << true;
    }

    void trayOptions()
    {
        QFETCH(bool, iconShown);
        QFETCH(bool, closeToTray);
        QFETCH(bool, quits);
        f->account()->environment()->setIsInitialized(true);
        const auto settings = f->registry.get<service::SettingsStore>();
        auto* item = qobject_cast<platform::StatusNotifierTray*>(tray->tray());
        QVERIFY(item);
        tray->setIconShown(iconShown);
        tray->setCloseToTray(closeToTray);
        // What the next start reads (both default to on).
        QCOMPARE(
            settings->getValueAsBool(QLatin1String(ui::SystemTrayController::IconShownKey), true), iconShown);
        QCOMPARE(settings->getValueAsBool(QLatin1String(ui::SystemTrayController::CloseToTrayKey), true),
            closeToTray);
        QCOMPARE(QGuiApplication::quitOnLastWindowClosed(), quits);
        QCOMPARE(fakeSession().interface()->isServiceRegistered(item->serviceName()).value(), iconShown);
        tray->setIconShown(true);
        tray->setCloseToTray(true);
        // A hidden icon shown again counts once the watcher took it again.
        QTRY_VERIFY(!QGuiApplication::quitOnLastWindowClosed());
    }

    // Starting with the window hidden needs an icon to bring it back: without a tray host it does
    // not hold, and a tray host that goes away shows the window.
    void startHiddenOnlyWithATray()
    {
        const auto settings = f->registry.get<service::SettingsStore>();
        tray->setStartMinimized(true);
        QVERIFY(settings->getValueAsBool(QLatin1String(ui::SystemTrayController::StartMinimizedKey), false));
        QVERIFY(tray->startsHidden());
        tray->setIconShown(false);
        QVERIFY(!tray->startsHidden());
        tray->setIconShown(true);
        // Registered again, the icon is there.
        QTRY_VERIFY(tray->trayAvailable());

        QSignalSpy shown(
            f->registry.get<ui::MainFormController>().data(), &ui::MainFormController::showMainForm);
        QSignalSpy availability(tray, &ui::SystemTrayController::trayAvailableChanged);
        QDBusConnection session = fakeSession();
        QVERIFY(session.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        QTRY_COMPARE(availability.size(), 1);
        QVERIFY(!tray->startsHidden());
        QCOMPARE(shown.size(), 1);
        QVERIFY(session.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        QTRY_VERIFY(tray->trayAvailable());
        tray->setStartMinimized(false);
    }

    // A watcher on the bus is no tray yet: the icon counts once the watcher took it and a host is
    // registered with it. A watcher that starts again refusing the icon, or without a host, leaves
    // the client without an icon: closing the window quits and the window does not start hidden.
    // A host that registers later has the client register again, and the tray holds again.
    void trayCountsOnceAHostTookTheIcon_data()
    {
        QTest::addColumn<bool>("refusing");
        QTest::addColumn<bool>("host");
        QTest::newRow("watcher refuses the icon") << true << true;
        QTest::newRow("watcher without a host") << false << false;
    }

    void trayCountsOnceAHostTookTheIcon()
    {
        QFETCH(bool, refusing);
        QFETCH(bool, host);
        f->account()->environment()->setIsInitialized(true);
        tray->setStartMinimized(true);
        QTRY_VERIFY(tray->trayAvailable());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        watcher->setRefusing(refusing);
        watcher->setHostRegistered(host);
        const qsizetype registrations = watcher->items().size();
        const int refusals = watcher->refusals();
        QVERIFY(watcher->restart());
        // The client registers with the watcher that came back; then its answer counts.
        QTRY_COMPARE(watcher->items().size(), registrations + 1);
        QCOMPARE(watcher->refusals(), refusals + (refusing ? 1 : 0));
        QTRY_VERIFY(!tray->tray()->isExpected());
        QVERIFY(!tray->trayAvailable());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QVERIFY(tray->quitsOnLastWindowClosed());
        QVERIFY(!tray->startsHidden());

        watcher->setRefusing(false);
        watcher->registerHost();
        QTRY_COMPARE(watcher->items().size(), registrations + 2);
        QTRY_VERIFY(tray->trayAvailable());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        QVERIFY(tray->startsHidden());
        tray->setStartMinimized(false);
    }

    // The far end hangs up every call of the simulator.
    void endCalls()
    {
        auto* area = f->sim->area<pbxsim::CallArea>();
        const int connection = f->sim->connections().value(0, -1);
        for (const auto& call : area->calls(connection))
            area->hangupFarEnd(connection, call.id);
        QTRY_COMPARE(f->account()->calls()->callsCount(), 0);
    }

    QStringList dialled() const
    {
        QStringList numbers;
        for (const auto& message : f->received(ClientMessage::kDial))
            numbers.append(QString::fromStdString(message.dial().target()));
        return numbers;
    }

    // Without input for the set time the user is reported away, and active again on the next
    // input; during a call the time is not counted.
    void autoAwayFollowsInput()
    {
        auto* autoAway = f->registry.get<ui::AutoAwayController>().data();
        f->sim->clearRecord();
        autoAway->setMinuteMs(300);
        autoAway->setTimeout(1);
        QTRY_COMPARE(sessionStates(), QList { qv::proto::contact::SESSION_AWAY });
        QVERIFY(testsupport::runXTool(QStringLiteral("xdotool"),
            { QStringLiteral("mousemove"), QStringLiteral("40"), QStringLiteral("60") }));
        QTRY_COMPARE(sessionStates(),
            (QList { qv::proto::contact::SESSION_AWAY, qv::proto::contact::SESSION_ACTIVE }));

        auto* calls = f->sim->area<pbxsim::CallArea>();
        const int connection = f->sim->connections().value(0, -1);
        const quint64 call
            = calls->ringIn(connection, { calltest::desk }, QStringLiteral("Bob"), QStringLiteral("101"));
        QTRY_COMPARE(f->account()->calls()->callsCount(), 1);
        QVERIFY(!autoAway->isCounting());
        calls->hangupFarEnd(connection, call);
        QTRY_COMPARE(f->account()->calls()->callsCount(), 0);
        QVERIFY(autoAway->isCounting());
        autoAway->setMinuteMs(60000);
        autoAway->setTimeout(10);
    }

    // The click-to-dial hot key dials the text selected anywhere on the screen, once: a second
    // press right after it is ignored.
    void hotKeyDialsTheSelectedNumber()
    {
        f->sim->clearRecord();
        const auto platform = f->registry.get<service::PlatformService>();
        platform->registerGlobalShortcut(QStringLiteral("clickToDial"), QStringLiteral("Ctrl+Shift+D"));
        platform->registerGlobalShortcut(QStringLiteral("showWindow"), QStringLiteral("Ctrl+Alt+S"));
        QSignalSpy pressed(platform.data(), &service::PlatformService::globalShortcutPressed);
        QVERIFY(testsupport::runXTool(QStringLiteral("xclip"),
            { QStringLiteral("-selection"), QStringLiteral("primary"), QStringLiteral("-loops"),
                QStringLiteral("1") },
            "+49 (0)30 123"));
        // NumLock on: the grab holds with the lock too.
        QVERIFY(testsupport::runXTool(
            QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Num_Lock") }));
        QVERIFY(testsupport::runXTool(
            QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("ctrl+shift+d") }));
        QTRY_COMPARE(dialled(), QStringList { "004930123" });
        QVERIFY(testsupport::runXTool(
            QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Num_Lock") }));

        // The second press, then a marker through the same path: another hot key.
        QVERIFY(testsupport::runXTool(
            QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("ctrl+shift+d") }));
        QVERIFY(testsupport::runXTool(
            QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("ctrl+alt+s") }));
        QTRY_COMPARE(pressed.size(), 3);
        QCOMPARE(pressed.last().constFirst().toString(), QStringLiteral("showWindow"));
        QVERIFY(f->roundTrip());
        QCOMPARE(dialled(), QStringList { "004930123" });
        endCalls();
        platform->unregisterGlobalShortcut(QStringLiteral("clickToDial"));
        platform->unregisterGlobalShortcut(QStringLiteral("showWindow"));
    }

    // A combination that another program holds is refused, and the user is told.
    void hotKeyHeldByAnotherProgram()
    {
        platform::X11GlobalHotKeys otherProgram;
        QVERIFY(otherProgram.registerHotKey(QStringLiteral("theirs"), QStringLiteral("Ctrl+Alt+K")));
        const QStringList& warnings = m_warnings;
        m_warnings.clear();
        f->registry.get<service::PlatformService>()->registerGlobalShortcut(
            QStringLiteral("smartOffhook"), QStringLiteral("Ctrl+Alt+K"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(QLatin1String("another program")));
    }

    // The hot keys' key table: the first key of the sequence with its modifiers.
    void hotKeySequences_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<bool>("taken");
        QTest::newRow("letter with modifiers") << "Ctrl+Shift+D" << true;
        QTest::newRow("function key with Meta") << "Meta+F5" << true;
        QTest::newRow("digit") << "Alt+5" << true;
        QTest::newRow("punctuation") << "Ctrl+," << true;
        QTest::newRow("arrow") << "Ctrl+Left" << true;
        QTest::newRow("first key of a chord") << "Ctrl+K, Ctrl+D" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("modifier alone") << "Ctrl" << false;
    }

    void hotKeySequences()
    {
        QFETCH(QString, sequence);
        QFETCH(bool, taken);
        platform::X11GlobalHotKeys hotKeys;
        QCOMPARE(hotKeys.registerHotKey(QStringLiteral("action"), sequence), taken);
    }

    // On Wayland the desktop portal binds the hot keys, all in one session, and reports the pressed
    // one; a changed set is bound again in a new session, and the old shortcuts no longer count.
    void portalHotKeysBindAndReportPresses()
    {
        platform::PortalGlobalShortcuts hotKeys(QDBusConnection::sessionBus());
        QVERIFY(hotKeys.isAvailable());
        QSignalSpy answered(&hotKeys, &platform::PortalGlobalShortcuts::bindingAnswered);
        QSignalSpy pressed(&hotKeys, &platform::GlobalHotKeys::pressed);
        QVERIFY(hotKeys.registerHotKey(QStringLiteral("clickToDial"), QStringLiteral("Ctrl+Shift+D")));
        QVERIFY(hotKeys.registerHotKey(QStringLiteral("showWindow"), QStringLiteral("Meta+F5")));
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(answered.first().first().toUInt(), 0u);
        QCOMPARE(
            portal->bindings().last(), (QStringList { "clickToDial=CTRL+SHIFT+d", "showWindow=LOGO+F5" }));
        portal->activate(QStringLiteral("showWindow"));
        QTRY_COMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().first().toString(), QStringLiteral("showWindow"));

        hotKeys.unregisterHotKey(QStringLiteral("showWindow"));
        QTRY_COMPARE(answered.size(), 2);
        QCOMPARE(portal->bindings().last(), QStringList { "clickToDial=CTRL+SHIFT+d" });
        // The dropped one, then a marker through the same path.
        portal->activate(QStringLiteral("showWindow"));
        portal->activate(QStringLiteral("clickToDial"));
        QTRY_COMPARE(pressed.size(), 2);
        QCOMPARE(pressed.last().first().toString(), QStringLiteral("clickToDial"));
    }

    // The portal's notation of a sequence: its first key with the modifiers.
    void portalTriggers_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("letter with modifiers") << "Ctrl+Shift+D"
                                               << "CTRL+SHIFT+d";
        QTest::newRow("function key with Meta") << "Meta+F5"
                                                << "LOGO+F5";
        QTest::newRow("digit") << "Alt+5"
                               << "ALT+5";
        QTest::newRow("punctuation by name") << "Ctrl+,"
                                             << "CTRL+comma";
        QTest::newRow("arrow") << "Ctrl+Left"
                               << "CTRL+Left";
        QTest::newRow("first key of a chord") << "Ctrl+K, Ctrl+D"
                                              << "CTRL+k";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("modifier alone") << "Ctrl"
                                        << "";
    }

    void portalTriggers()
    {
        QFETCH(QString, sequence);
        QFETCH(QString, trigger);
        QCOMPARE(platform::PortalGlobalShortcuts::trigger(sequence), trigger);
    }

    // A desktop whose portal has no global shortcuts: the capability is absent, nothing is bound,
    // and the user is told why the shortcut does nothing outside the client.
    void noPortalShortcutsIsReported()
    {
        // The system bus carries no portal.
        service::PlatformService platform(std::make_unique<platform::PortalGlobalShortcuts>(
            QDBusConnection(QStringLiteral("fake-system"))));
        platform.setRegistry(&f->registry);
        m_warnings.clear();
        platform.registerGlobalShortcut(QStringLiteral("clickToDial"), QStringLiteral("Ctrl+Shift+D"));
        QCOMPARE(
            m_warnings, QStringList { "Shortcuts outside the client are not available on this desktop" });
    }

    // On Wayland the session's idle hint tells the idle time: the user is reported away once the
    // desktop sets it and the set time has passed, and active again when the desktop clears it.
    void autoAwayFollowsTheIdleHint()
    {
        auto idleTime
            = std::make_unique<platform::LogindIdleTime>(QDBusConnection::systemBus(), kSessionPath);
        platform::LogindIdleTime* hint = idleTime.get();
        QVERIFY(hint->isAvailable());
        QCOMPARE(hint->idleMs(), qint64(0));
        ui::AutoAwayController autoAway(std::move(idleTime));
        autoAway.setRegistry(&f->registry);
        autoAway.initController();
        QVERIFY(autoAway.idleTimeAvailable());
        f->sim->clearRecord();
        // Longer than the one-second look at the input: while the hint is clear, every look
        // counts as input and the wait starts again.
        autoAway.setMinuteMs(2500);
        autoAway.setTimeout(1);
        // The session state last sent (the client's own start may still send one).
        const auto lastState = [this] {
            const auto states = sessionStates();
            return states.isEmpty() ? -1 : int(states.last());
        };
        const qulonglong nowUs = qulonglong(QDateTime::currentMSecsSinceEpoch()) * 1000;
        logindSession->setIdle(true, nowUs - 90000000);
        QTRY_VERIFY(hint->idleMs() >= 90000);
        QTRY_COMPARE_WITH_TIMEOUT(lastState(), int(qv::proto::contact::SESSION_AWAY), 10000);
        logindSession->setIdle(false, nowUs);
        QTRY_COMPARE(lastState(), int(qv::proto::contact::SESSION_ACTIVE));
        QCOMPARE(hint->idleMs(), qint64(0));
    }

    // A link handed over by a second start is dialled by the running client: the number after the
    // scheme, never a host read from it.
    void linkFromASecondStartDials_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("number");
        QTest::newRow("tel") << "tel:100"
                             << "100";
        QTest::newRow("sip with host") << "sip:200@pbx.example.com"
                                       << "200";
        QTest::newRow("callto with international number") << "callto://+4930123"
                                                          << "004930123";
    }

    void linkFromASecondStartDials()
    {
        QFETCH(QString, link);
        QFETCH(QString, number);
        f->sim->clearRecord();
        QVERIFY(service::IpcClient::openLink(link));
        QTRY_COMPARE(dialled(), QStringList { number });
        endCalls();
    }

    // A link whose number holds "*" or "#" (a service code, such as "*21*<number>#" that forwards
    // the user's calls) is not dialled: the number waits in the call view's dial field.
    void linkWithAServiceCodeWaitsInTheDialField_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("number");
        QTest::newRow("call forwarding") << "tel:*21*0301234#"
                                         << "*21*0301234#";
        QTest::newRow("percent-encoded") << "tel:%2A21%2A0301234%23"
                                         << "*21*0301234#";
        QTest::newRow("sip with a hash") << "sip:*42%232@pbx.example.com"
                                         << "*42#2";
    }

    void linkWithAServiceCodeWaitsInTheDialField()
    {
        QFETCH(QString, link);
        QFETCH(QString, number);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImportPath(QStringLiteral("qrc:/")); // the controls style
        ui::ViewSingletons::publish(&engine, QStringLiteral("CurrentAccount"), f->account());
        ui::ViewSingletons::publish(
            &engine, QStringLiteral("MainFormController"), f->registry.get<ui::MainFormController>().data());
        ui::ViewSingletons::publish(
            &engine, QStringLiteral("QuveraTheme"), f->registry.get<ui::QuveraTheme>().data());
        ui::ViewSingletons::publish(&engine, QStringLiteral("PhonecallListController"),
            f->registry.get<ui::PhonecallListController>().data());
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/app/mainContent/call/CallView.qml")));
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        auto* dialField = view->findChild<QQuickItem*>(QStringLiteral("dialField"));
        QVERIFY(dialField);
        f->sim->clearRecord();
        QVERIFY(service::IpcClient::openLink(link));
        QTRY_COMPARE(dialField->property("text").toString(), number);
        // Nothing was dialled: a link without a code, through the same path, is.
        QVERIFY(service::IpcClient::openLink(QStringLiteral("tel:100")));
        QTRY_COMPARE(dialled(), QStringList { "100" });
        endCalls();
    }

    // A link without a number dials nothing and says so.
    void linkWithoutNumber()
    {
        f->sim->clearRecord();
        m_warnings.clear();
        QVERIFY(service::IpcClient::openLink(QStringLiteral("tel:unknown")));
        QTRY_COMPARE(m_warnings, QStringList { "Failed to extract number from tel/sip URI, can't dial" });
        QVERIFY(f->roundTrip());
        QVERIFY(dialled().isEmpty());
    }

    // The remote-desktop mode from the environment switches video off once the store is read;
    // only the user's later change is stored.
    void remoteDesktopModeAndVideo()
    {
        data::Environment* environment = f->account()->environment();
        QVERIFY(environment->isRdpMode());
        QVERIFY(!environment->videoAvailable());
        const auto settings = f->registry.get<service::SettingsStore>();
        QVariant stored;
        QCOMPARE(settings->readValue(QStringLiteral("client~rdpMode"), &stored),
            service::SettingsStore::Read::Absent);
        environment->setIsRdpMode(false);
        QCOMPARE(settings->getValueAsBool(QStringLiteral("client~rdpMode"), true), false);
        environment->setIsRdpMode(true);
    }

    // The system information for the log and the support views: secrets masked, the home
    // directory as "~", one line or several.
    void systemInformation()
    {
        const QString oneLine = service::PlatformService::systemInformation(true);
        const QString lines = service::PlatformService::systemInformation(false);
        for (const QString& text : { oneLine, lines }) {
            for (const char* secret : { "tok-123", "pw-456", "sec-789" })
                QVERIFY2(!text.contains(QLatin1String(secret)), secret);
            QVERIFY(text.contains(QStringLiteral("QV_API_TOKEN: <<PASSWORD>>")));
            QVERIFY(text.contains(QStringLiteral("QV_DOWNLOADS: ~/Downloads")));
            QVERIFY(!text.contains(QDir::homePath() + QLatin1Char('/')));
            QVERIFY(text.contains(QStringLiteral("QtQuick Backend: unknown (raw: 0)")));
            QVERIFY(text.contains(QStringLiteral("Proxy is used: false")));
        }
        QVERIFY(oneLine.contains(
            QStringLiteral("Version: ") + service::PlatformService::applicationVersion() + ", "));
        QVERIFY(!oneLine.contains(QStringLiteral("Environment Info")));
        QVERIFY(lines.contains(QRegularExpression(
            QStringLiteral("FD Limits\\. soft: \\d+, hard: \\d+\r\n\r\nEnvironment Info\r\n"))));
    }

    // The user's clients as the server lists them: a thin client waiting on a workstation hands
    // the session over when it is the only one; several are only reported.
    void thinClientHandOver_data()
    {
        QTest::addColumn<QStringList>("clients"); // kind:workstation:online, in batch order
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("requested");
        QTest::addColumn<QStringList>("errorTags");
        const QStringList none;
        QTest::newRow("one waiting Windows thin client")
            << QStringList { "windows:FRONTDESK-THIN-07:1", "windows:BACKOFFICE:1" } << calltest::softphone
            << QStringList { "client-0" } << none;
        QTest::newRow("case and the characters after the fifteenth do not count")
            << QStringList { "browser:frontdesk-thin-0X:1" } << calltest::softphone
            << QStringList { "client-0" } << none;
        QTest::newRow("two match: nothing but the toast")
            << QStringList { "windows:FRONTDESK-THIN-07:1", "mac:FRONTDESK-THIN-0Y:1" } << calltest::softphone
            << none << QStringList { "thinClientTakeoverAmbiguous" };
        QTest::newRow("offline is skipped")
            << QStringList { "windows:FRONTDESK-THIN-07:0" } << calltest::softphone << none << none;
        QTest::newRow("a Linux client never waits")
            << QStringList { "linux:FRONTDESK-THIN-07:1" } << calltest::softphone << none << none;
        QTest::newRow("calls on the desk phone: no hand-over")
            << QStringList { "windows:FRONTDESK-THIN-07:1" } << calltest::desk << none << none;
    }

    void thinClientHandOver()
    {
        QFETCH(QStringList, clients);
        QFETCH(QString, device);
        QFETCH(QStringList, requested);
        QFETCH(QStringList, errorTags);
        f->account()->devices()->selectDevice(device);
        f->sim->clearRecord();
        m_errorTags.clear();
        qv::proto::message::ServerMessage batch;
        for (int i = 0; i < clients.size(); ++i) {
            const QStringList parts = clients.at(i).split(QLatin1Char(':'));
            auto* event = batch.mutable_clientchangeevents()->add_events();
            event->set_client_identifier(QStringLiteral("client-%1").arg(i).toStdString());
            event->set_workstation(parts.at(1).toStdString());
            event->set_is_online(parts.at(2) == QLatin1String("1"));
            auto* info = event->mutable_app_info();
            if (parts.at(0) == QLatin1String("windows"))
                info->mutable_windows_app_info()->set_is_waiting_thin_client(true);
            else if (parts.at(0) == QLatin1String("mac"))
                info->mutable_mac_app_info()->set_is_waiting_thin_client(true);
            else if (parts.at(0) == QLatin1String("browser"))
                info->mutable_browser_app_info()->set_is_waiting_thin_client(true);
            else
                info->mutable_linux_app_info();
        }
        f->sim->push(batch);
        QVERIFY(f->roundTrip());
        QStringList sent;
        for (const auto& message : f->received(ClientMessage::kConnectThinClientRequest))
            sent.append(QString::fromStdString(message.connectthinclientrequest().client_identifier()));
        QCOMPARE(sent, requested);
        QCOMPARE(m_errorTags, errorTags);
        f->account()->devices()->selectDevice(calltest::desk);
    }

    // The views' start tells whether the scene is drawn in hardware: not while the window named
    // "mainWindow" is drawn by the software renderer, which the support text names.
    void hardwareAccelerationFollowsTheMainWindow()
    {
        QCOMPARE(
            qApp->property("CLIENTINFO_VERSION").toString(), service::PlatformService::applicationVersion());
        data::Environment* environment = f->account()->environment();
        const auto loader = f->registry.get<ui::UILoader>();
        {
            QQuickWindow window;
            window.setObjectName(QStringLiteral("mainWindow"));
            Q_EMIT loader->qmlMainStarted();
            QVERIFY(!environment->hardwareAccelerationEnabled());
            QVERIFY(service::PlatformService::systemInformation(true).contains(
                QStringLiteral("QtQuick Backend: software, ")));
        }
        Q_EMIT loader->qmlMainStarted();
        QVERIFY(environment->hardwareAccelerationEnabled());
    }

    // The microphone's permission is looked at on every change of the selected device: refused,
    // the error toast shows (on a later turn) while the softphone is chosen and goes with another
    // device or once the microphone is allowed. Screen capture refused gives its warning. The
    // Linux desktop allows all of them, so there no toast shows.
    void permissions()
    {
        const QString tag = QLatin1String(ui::LinuxPlatformService::MicrophoneToastTag);
        QSignalSpy removed(
            f->registry.get<service::ToastService>().data(), &service::ToastService::removeByTag);
        const auto removedTags = [&removed] {
            QStringList tags;
            for (const QList<QVariant>& arguments : std::as_const(removed))
                tags << arguments.constFirst().toString();
            return tags;
        };
        auto fake = std::make_unique<FakePermissions>();
        FakePermissions* answers = fake.get();
        std::unique_ptr<platform::Permissions> system = desktop->replacePermissions(std::move(fake));
        data::Environment* environment = f->account()->environment();
        m_errorTags.clear();
        m_warnings.clear();

        // The tags raised, each once (a device chosen may be announced more than once).
        const auto errorTags = [this] {
            QStringList tags = m_errorTags;
            tags.removeDuplicates();
            return tags;
        };
        f->account()->devices()->selectDevice(calltest::softphone);
        QVERIFY(m_errorTags.isEmpty());
        QTRY_COMPARE(errorTags(), QStringList { tag });
        QVERIFY(!environment->hasMicrophonePermission());
        removed.clear();
        f->account()->devices()->selectDevice(calltest::desk);
        QVERIFY(removedTags().contains(tag));
        answers->microphoneStatus = platform::Permissions::Status::Granted;
        removed.clear();
        m_errorTags.clear();
        f->account()->devices()->selectDevice(calltest::softphone);
        QTRY_VERIFY(environment->hasMicrophonePermission());
        QVERIFY(removedTags().contains(tag));
        QVERIFY(m_errorTags.isEmpty());

        QVERIFY(!desktop->requestScreenCaptureAccess());
        QCOMPARE(m_warnings,
            QStringList {
                "Quvera client needs screen recording permission to provide screen sharing feature" });
        QVERIFY(!desktop->checkIfAccessibilityIsTrusted());

        // The desktop's own answers: the allowed microphone's notice, then nothing else.
        desktop->replacePermissions(std::move(system));
        m_errorTags.clear();
        m_warnings.clear();
        removed.clear();
        f->account()->devices()->selectDevice(calltest::desk);
        environment->setHasMicrophonePermission(false);
        f->account()->devices()->selectDevice(calltest::softphone);
        // The answer's mark, then nothing raised.
        QTRY_VERIFY(environment->hasMicrophonePermission());
        QVERIFY(m_errorTags.isEmpty());
        QVERIFY(desktop->hasScreenCaptureAccess());
        QVERIFY(desktop->requestScreenCaptureAccess());
        QVERIFY(desktop->checkIfAccessibilityIsTrusted());
        QVERIFY(m_warnings.isEmpty());
        f->account()->devices()->selectDevice(calltest::desk);
    }

    // A refused shortcut is told once: registering it again, as every connect does, tells nothing
    // new; a key that the X server has no symbol for is not called another program's.
    void shortcutRefusalsAreToldOnce()
    {
        platform::X11GlobalHotKeys otherProgram;
        QVERIFY(otherProgram.registerHotKey(QStringLiteral("theirs"), QStringLiteral("Ctrl+Alt+J")));
        const auto platform = f->registry.get<service::PlatformService>();
        m_warnings.clear();
        for (int connect = 0; connect < 3; ++connect) {
            platform->registerGlobalShortcut(QStringLiteral("showWindow"), QStringLiteral("Ctrl+Alt+J"));
            platform->registerGlobalShortcut(
                QStringLiteral("smartOffhook"), QStringLiteral("Ctrl+Media Play"));
        }
        QCOMPARE(m_warnings,
            (QStringList { "Shortcut \"Ctrl+Alt+J\" is used by another program",
                "Shortcut \"Ctrl+Media Play\" cannot be used outside the client: the keyboard has no such "
                "key" }));
        // A new sequence that is refused is told again.
        platform->registerGlobalShortcut(QStringLiteral("showWindow"), QStringLiteral("Ctrl+Alt+J, Ctrl+X"));
        QCOMPARE(m_warnings.size(), 3);
        platform->unregisterGlobalShortcut(QStringLiteral("showWindow"));
        platform->unregisterGlobalShortcut(QStringLiteral("smartOffhook"));

        // Without global hot keys the desktop is told of once, whatever is registered.
        service::PlatformService absent(std::make_unique<platform::PortalGlobalShortcuts>(
            QDBusConnection(QStringLiteral("fake-system"))));
        absent.setRegistry(&f->registry);
        m_warnings.clear();
        for (int connect = 0; connect < 2; ++connect) {
            absent.registerGlobalShortcut(QStringLiteral("clickToDial"), QStringLiteral("Ctrl+Shift+D"));
            absent.registerGlobalShortcut(QStringLiteral("showWindow"), QStringLiteral("Ctrl+Alt+S"));
        }
        QCOMPARE(
            m_warnings, QStringList { "Shortcuts outside the client are not available on this desktop" });
    }

    // A link while no device is selected dials nothing and says why.
    void linkWithoutDevice()
    {
        f->sim->clearRecord();
        m_warnings.clear();
        f->account()->devices()->selectDevice(QString());
        QVERIFY(!f->account()->devices()->selectedDevice());
        QVERIFY(service::IpcClient::openLink(QStringLiteral("tel:100")));
        QTRY_COMPARE(m_warnings, QStringList { "No device selected, can't dial" });
        QVERIFY(f->roundTrip());
        QVERIFY(dialled().isEmpty());
        f->account()->devices()->selectDevice(calltest::desk);
    }

    // Outside the variables of a remote-desktop system, logind tells the session remote and names
    // the viewing computer.
    void remoteSessionFromLogind_data()
    {
        QTest::addColumn<QString>("remoteHost"); // null: a local session
        QTest::addColumn<bool>("remote");
        QTest::newRow("local session") << QString() << false;
        QTest::newRow("remote session") << QStringLiteral("frontdesk-thin-07") << true;
    }

    void remoteSessionFromLogind()
    {
        QFETCH(QString, remoteHost);
        QFETCH(bool, remote);
        const QByteArray clientName = qgetenv("CLIENTNAME");
        qunsetenv("CLIENTNAME");
        logindSession->setRemoteHost(remoteHost);
        const platform::RemoteSession session = platform::LogindRemoteSession::query();
        qputenv("CLIENTNAME", clientName);
        logindSession->setRemoteHost(QString());
        QCOMPARE(session.remote, remote);
        QCOMPARE(session.clientName, remote ? remoteHost : QString());
    }

    // The desktop's switch to a dark appearance reaches the theme while the client runs.
    void colorSchemeReachesTheTheme()
    {
        platform::PortalColorScheme scheme(QDBusConnection::sessionBus());
        const auto theme = f->registry.get<ui::QuveraTheme>();
        portal->change(platform::ColorScheme::PreferLight);
        QTRY_COMPARE(scheme.scheme(), platform::ColorScheme::PreferLight);
        theme->followColorScheme(&scheme);
        QCOMPARE(theme->systemTheme(), ui::QuveraTheme::Light);
        portal->change(platform::ColorScheme::PreferDark);
        QTRY_COMPARE(theme->systemTheme(), ui::QuveraTheme::Dark);
        portal->change(platform::ColorScheme::PreferLight);
        QTRY_COMPARE(theme->systemTheme(), ui::QuveraTheme::Light);
    }

    // The pages of the desktop's settings in the settings pane of a 1280 x 720 and a 1920 x 1080
    // window: every control the options need, the renderer modes that can start here, nothing cut.
    void settingsPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("width");
        for (const char* page :
            { "TraySettings", "GeneralSettings", "AdvancedSettings", "AccountSettings" }) {
            QTest::addRow("%s 1280 x 720", page) << QString::fromLatin1(page) << 320;
            QTest::addRow("%s 1920 x 1080", page) << QString::fromLatin1(page) << 760;
        }
    }

    void settingsPages()
    {
        QFETCH(QString, page);
        QFETCH(int, width);
        ui::RendererController renderer;
        renderer.setRegistry(&f->registry);
        renderer.configure();
        // The machine of the wide window can make a Vulkan instance, that of the narrow one not.
        const bool vulkan = width > 320;
        renderer.setVulkanProbe([vulkan] { return vulkan; });
        renderer.setOpenGLProbe([] { return true; });
        // The other areas' controllers that these pages read, as the client sets them up: the
        // softphone's (no softphone in this stack) and the support information's, not busy.
        ui::SoftphoneController softphone;
        softphone.setRegistry(&f->registry);
        softphone.initController();
        ui::SupportInformationController support;
        support.setRegistry(&f->registry);
        support.initController();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImportPath(QStringLiteral("qrc:/")); // the controls style
        QQmlContext* context = engine.rootContext();
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("CurrentAccount"), f->account());
        ui::ViewSingletons::publish(
            context->engine(), QStringLiteral("QuveraTheme"), f->registry.get<ui::QuveraTheme>().data());
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("SystemTrayController"), tray);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("AutoAwayController"),
            f->registry.get<ui::AutoAwayController>().data());
        ensureClient();
        m_client->publishTo(context->engine());
        ui::ViewSingletons::publish(
            context->engine(), QStringLiteral("SupportInformationController"), &support);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("RendererController"), &renderer);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("MainFormController"),
            f->registry.get<ui::MainFormController>().data());
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("SoftphoneController"), &softphone);
        f->account()->environment()->setRendererControllerAvailable(true);
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/app/mainContent/settings/%1.qml").arg(page)));
        std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(view, qPrintable(component.errorString()));

        QQuickWindow window;
        window.setColor(Qt::white);
        view->setParentItem(window.contentItem());
        view->setPosition({ 16, 16 });
        view->setWidth(width);
        window.resize(width + 32, int(view->implicitHeight()) + 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Laid out in the window, wrapped texts take their lines: the window follows.
        view->setHeight(view->implicitHeight());
        window.resize(width + 32, int(view->implicitHeight()) + 32);
        QCoreApplication::processEvents();

        const auto item
            = [&view](const char* name) { return view->findChild<QQuickItem*>(QLatin1String(name)); };
        if (page == QLatin1String("TraySettings")) {
            for (const char* name : { "trayIconShown", "trayCloseToTray", "trayStartMinimized" })
                QVERIFY2(item(name) && item(name)->isVisible(), name);
        } else if (page == QLatin1String("GeneralSettings")) {
            QVERIFY(item("autoAwayTimeout") && item("autoAwayTimeout")->isVisible());
        } else if (page == QLatin1String("AdvancedSettings")) {
            QVERIFY(item("rdpModeSwitch") && item("rdpModeSwitch")->isVisible());
            QQuickItem* modes = item("rendererModeBox");
            QVERIFY(modes && modes->isVisible());
            QStringList offered { "Auto", "Software", "OpenGL", "OpenGLSoftware" };
            if (vulkan)
                offered << "Vulkan"
                        << "Vulkan Software";
            QCOMPARE(modes->property("model").toStringList(), offered);
            QVERIFY(!item("rendererModeEnvHint")->isVisible());
        } else {
            QVERIFY(item("quitClient") && item("quitClient")->isVisible());
        }
        // For a person to look at: QV_SCREENSHOT_DIR=<folder> saves the page as the pane shows it.
        const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(window.grabWindow().save(shots + QStringLiteral("/%1-%2.png").arg(page).arg(width)));
        const QStringList cut = cutTexts(view.get());
        view->setParentItem(nullptr);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }

    // The desktop's switch to a dark appearance reaches the client while it runs.
    void colorSchemeFollowsThePortal()
    {
        platform::PortalColorScheme scheme(QDBusConnection::sessionBus());
        QVERIFY(scheme.isAvailable());
        QCOMPARE(scheme.scheme(), platform::ColorScheme::PreferLight);
        QSignalSpy changed(&scheme, &platform::ColorScheme::schemeChanged);
        portal->change(platform::ColorScheme::PreferDark);
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(scheme.scheme(), platform::ColorScheme::PreferDark);
    }

    // The tray's "Quit" ends the client from the event loop, without asking; from then on the
    // menu no longer follows the connection. (Last: the menu stays as it is.)
    void trayQuitEntry()
    {
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        // The quit comes from the event loop: the test's own loop runs it and ends.
        QTimer::singleShot(0, this, [this] { clickTrayEntry(5); });
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(quitting.size(), 1);
    }
};

QTEST_MAIN(TestLinuxDesktop)
#include "tst_linuxdesktop.moc"
