// The desktop's notification service as the client speaks to it on the session bus: a stand-in
// of org.freedesktop.Notifications on a private bus (in a thread of its own, so that the client's
// blocking capability question gets its answer) records the calls and sends the service's
// signals when the test asks.
#include "platform/linux/FreedesktopNotifications.h"
#include "support/PrivateBuses.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// What the service was asked, in order.
struct Call
{
    QString method;
    uint id = 0; // the id Notify answered with, or the one CloseNotification named
    uint replaces = 0;
    QString appName;
    QString summary;
    QString body;
    QStringList actions;
    int timeout = 0;
};

class FakeServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    void setCapabilities(const QStringList& capabilities)
    {
        QMutexLocker lock(&m_mutex);
        m_capabilities = capabilities;
    }
    QList<Call> calls() const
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
    QStringList GetCapabilities()
    {
        QMutexLocker lock(&m_mutex);
        return m_capabilities;
    }
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(icon);
        Q_UNUSED(hints);
        QMutexLocker lock(&m_mutex);
        // A notification that replaces another keeps its id, as the notification service does.
        const uint id = replacesId != 0 ? replacesId : ++m_lastId;
        m_calls.append(
            { QStringLiteral("Notify"), id, replacesId, appName, summary, body, actions, timeout });
        return id;
    }
    void CloseNotification(uint id)
    {
        QMutexLocker lock(&m_mutex);
        Call call;
        call.method = QStringLiteral("CloseNotification");
        call.id = id;
        m_calls.append(call);
    }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }

private:
    mutable QMutex m_mutex;
    QStringList m_capabilities { QStringLiteral("actions"), QStringLiteral("body") };
    QList<Call> m_calls;
    uint m_lastId = 700;
};

} // namespace

class TestFreedesktopNotifications : public QObject
{
    Q_OBJECT

    testsupport::PrivateBuses m_buses;
    QThread m_serverThread;
    FakeServer* m_server = nullptr;
    std::unique_ptr<QDBusConnection> m_serverBus;
    std::unique_ptr<platform::FreedesktopNotifications> m_notifications;

    // The service's calls once there are count of them.
    QList<Call> waitForCalls(qsizetype count)
    {
        QList<Call> calls;
        if (!QTest::qWaitFor([&] { return (calls = m_server->calls()).size() >= count; }, 10000))
            qWarning() << "The service got" << calls.size() << "calls, not" << count;
        return calls;
    }

    void sendSignal(const QString& name, const QVariantList& arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), name);
        signal.setArguments(arguments);
        QVERIFY(m_serverBus->send(signal));
    }

    // A new client of the service (the capabilities are asked once per client).
    void newClient()
    {
        m_clientBus = QStringLiteral("client-%1").arg(++m_clients);
        m_notifications = std::make_unique<platform::FreedesktopNotifications>(
            QDBusConnection::connectToBus(m_buses.sessionAddress(), m_clientBus));
    }
    int m_clients = 0;
    QString m_clientBus;

    // Until the client has handled the service's answers to what it sent so far: a call on the
    // client's connection is answered after them, and their handling was queued before its end.
    void settle()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("GetServerInformation"));
        QCOMPARE(
            QDBusConnection(m_clientBus).call(call, QDBus::Block, 10000).type(), QDBusMessage::ReplyMessage);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_buses.start());
        m_serverBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_buses.sessionAddress(), QStringLiteral("server")));
        QVERIFY(m_serverBus->isConnected());
        m_server = new FakeServer;
        m_server->moveToThread(&m_serverThread);
        m_serverThread.start();
        QVERIFY(m_serverBus->registerObject(
            QStringLiteral("/org/freedesktop/Notifications"), m_server, QDBusConnection::ExportAllSlots));
        QVERIFY(m_serverBus->registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    void cleanupTestCase()
    {
        m_notifications.reset();
        m_serverBus->unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        m_serverThread.quit();
        m_serverThread.wait();
        delete m_server;
    }

    void init()
    {
        m_server->clear();
        m_server->setCapabilities({ QStringLiteral("actions"), QStringLiteral("body") });
        newClient();
    }

    void available()
    {
        QVERIFY(m_notifications->isAvailable());
        QVERIFY(m_notifications->supportsActions());
    }

    // Notify carries the summary, the actions as key and label pairs and the time to stay; the body
    // is the sender's text as it is, escaped where the service would read markup in it. The
    // summary is plain text for every service.
    void notifyCarriesTheContent_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        const QStringList plain { QStringLiteral("actions"), QStringLiteral("body") };
        QTest::newRow("plain service")
            << plain << QStringLiteral("<b>Ann</b> & <img src=\"http://x/y.png\">");
        QTest::newRow("markup service")
            << (QStringList(plain) << QStringLiteral("body-markup"))
            << QStringLiteral("&lt;b&gt;Ann&lt;/b&gt; &amp; &lt;img src=&quot;http://x/y.png&quot;&gt;");
    }

    void notifyCarriesTheContent()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);
        m_server->setCapabilities(capabilities);
        newClient();
        const quint32 id = m_notifications->notify(QStringLiteral("<i>Ann</i> wrote"),
            QStringLiteral("<b>Ann</b> & <img src=\"http://x/y.png\">"),
            { { QStringLiteral("default"), QStringLiteral("Open chat") },
                { QStringLiteral("reply"), QStringLiteral("Reply") } },
            10000);
        QVERIFY(id != 0);
        const QList<Call> calls = waitForCalls(1);
        QCOMPARE(calls.size(), 1);
        const Call& notify = calls.constFirst();
        QCOMPARE(notify.method, QStringLiteral("Notify"));
        QCOMPARE(notify.appName, QStringLiteral("Quvera"));
        QCOMPARE(notify.replaces, 0u);
        QCOMPARE(notify.summary, QStringLiteral("<i>Ann</i> wrote"));
        QCOMPARE(notify.body, body);
        QCOMPARE(notify.actions, (QStringList { "default", "Open chat", "reply", "Reply" }));
        QCOMPARE(notify.timeout, 10000);
    }

    // New content for a shown notification goes under the service's id (its replaces_id), also
    // when it is asked for before the service has answered the first Notify; an id that is not
    // shown is not replaced.
    void replaceKeepsTheServicesId()
    {
        const quint32 id
            = m_notifications->notify(QStringLiteral("Missed call (10:00)"), QStringLiteral("+4930"), {}, 0);
        // At once, before the answer: sent once the service has given its id.
        QVERIFY(m_notifications->replace(
            id, QStringLiteral("Missed call (2) (10:01)"), QStringLiteral("+4930"), {}, 0));
        QList<Call> calls = waitForCalls(2);
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(1).replaces, calls.at(0).id);
        QCOMPARE(calls.at(1).summary, QStringLiteral("Missed call (2) (10:01)"));
        // After the answer.
        QVERIFY(m_notifications->replace(
            id, QStringLiteral("Missed call (3) (10:02)"), QStringLiteral("+4930"), {}, 0));
        calls = waitForCalls(3);
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls.at(2).replaces, calls.at(0).id);
        QVERIFY(!m_notifications->replace(id + 100, QStringLiteral("x"), QString(), {}, 0));

        // The service's close of it is reported under our id; the id is no longer shown.
        settle();
        QSignalSpy closed(m_notifications.get(), &platform::Notifications::closed);
        sendSignal(QStringLiteral("NotificationClosed"), { calls.at(0).id, 2u });
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(closed.at(0).at(0).toUInt(), id);
        QVERIFY(!m_notifications->replace(id, QStringLiteral("x"), QString(), {}, 0));
    }

    // A close before the service has answered reaches the service as soon as it has; a close of
    // an id that is not ours sends nothing (the next Notify comes right after the first).
    void closeBeforeTheAnswer()
    {
        const quint32 id = m_notifications->notify(QStringLiteral("Incoming call"), QString(), {}, 0);
        m_notifications->close(id);
        QList<Call> calls = waitForCalls(2);
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(1).method, QStringLiteral("CloseNotification"));
        QCOMPARE(calls.at(1).id, calls.at(0).id);

        m_notifications->close(id + 50);
        m_notifications->close(id);
        m_notifications->notify(QStringLiteral("marker"), QString(), {}, 0);
        calls = waitForCalls(3);
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls.at(2).summary, QStringLiteral("marker"));
    }

    // An invoked action reaches the client under its own id; the actions of other programs'
    // notifications on the same bus do not.
    void actionsAreReportedByOurId()
    {
        QSignalSpy invoked(m_notifications.get(), &platform::Notifications::actionInvoked);
        const quint32 first = m_notifications->notify(QStringLiteral("Incoming call"), QString(),
            { { QStringLiteral("accept"), QStringLiteral("Accept") } }, 0);
        const quint32 second = m_notifications->notify(QStringLiteral("Missed call"), QString(),
            { { QStringLiteral("callback"), QStringLiteral("Call back") } }, 0);
        const QList<Call> calls = waitForCalls(2);
        QCOMPARE(calls.size(), 2);
        settle();
        sendSignal(QStringLiteral("ActionInvoked"), { calls.at(1).id + 1000, QStringLiteral("accept") });
        sendSignal(QStringLiteral("ActionInvoked"), { calls.at(0).id, QStringLiteral("accept") });
        sendSignal(QStringLiteral("ActionInvoked"), { calls.at(1).id, QStringLiteral("callback") });
        QTRY_COMPARE(invoked.size(), 2);
        QCOMPARE(invoked.at(0).at(0).toUInt(), first);
        QCOMPARE(invoked.at(0).at(1).toString(), QStringLiteral("accept"));
        QCOMPARE(invoked.at(1).at(0).toUInt(), second);
        QCOMPARE(invoked.at(1).at(1).toString(), QStringLiteral("callback"));
    }
};

QTEST_GUILESS_MAIN(TestFreedesktopNotifications)
#include "tst_freedesktopnotifications.moc"
