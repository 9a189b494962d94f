// The notifications of the built client, seen from outside: the client runs on an X server of its
// own (Xvfb, 1280x800, no window manager) and a private session bus, against the PBX simulator on
// 127.0.0.112 (pbx112.quvera.test) with the demo's data set, which this test drives. Windows are
// found and clicked with xdotool; what the client does about a click is what the simulator
// receives. The desktop's notification service is a stand-in on the private bus that records
// what it is asked to show and invokes actions as a user would.
#include "../../service/journal/JournalEvents.h"

#include "DemoDataSet.h"
#include "PbxSimulator.h"
#include "areas/CallArea.h"
#include "platform/linux/FreedesktopNotifications.h"
#include "support/Sqlite3.h"
#include "support/XServer.h"
#include "ui/notification/NativeNotifier.h"
#include "ui/notification/NotificationController.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ClientMessage = qv::proto::message::ClientMessage;
using ui::NotificationController;

namespace {

constexpr int hostNumber = 112;
const QString clientPath = QStringLiteral(QV_CLIENT_PATH);
const QString storeCredentials = QStringLiteral(QV_SOURCE_DIR "/scripts/store-credentials.sh");
constexpr int Ceiling = 90000;
// The screen: without a window manager the available area is all of it.
const QRect screen(0, 0, 1280, 800);
const QString ownName = QStringLiteral("users/user-1");

QString xdotool(const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    const bool finished = process.waitForFinished(30000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QRect geometryOf(const QString& window)
{
    const QString shell = xdotool({ QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window });
    QHash<QString, int> values;
    static const QRegularExpression line(
        QStringLiteral("^(X|Y|WIDTH|HEIGHT)=(-?\\d+)$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(shell); it.hasNext();) {
        const auto match = it.next();
        values.insert(match.captured(1), match.captured(2).toInt());
    }
    if (values.size() != 4)
        return QRect();
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
        values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

// The built client with its log collected while the test's event loop runs (the simulator serves
// from the same loop).
class Client
{
public:
    Client(const QString& userDir)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=1"));
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyRead, [this] { m_output += m_process.readAll(); });
        // In debug mode the client logs the layout it shows.
        m_process.start(clientPath, { QStringLiteral("--userDir"), userDir, QStringLiteral("--debugMode") });
    }
    ~Client()
    {
        // The whole log, for a person looking into a failure, where QV_TEST_CLIENT_LOG names a file.
        if (!qEnvironmentVariableIsEmpty("QV_TEST_CLIENT_LOG")) {
            QFile log(qEnvironmentVariable("QV_TEST_CLIENT_LOG"));
            if (log.open(QIODevice::Append))
                log.write(m_output);
        }
        m_process.terminate();
        if (!m_process.waitForFinished(30000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    // Whether the log holds text (after the first after, when given) within the timeout.
    bool logged(const QByteArray& text, int timeout = Ceiling, const QByteArray& after = QByteArray())
    {
        const auto found = [&] {
            const qsizetype from = after.isEmpty() ? 0 : m_output.indexOf(after);
            return from >= 0 && m_output.indexOf(text, from) >= 0;
        };
        return QTest::qWaitFor([&] { return found() || m_process.state() == QProcess::NotRunning; }, timeout)
            && found();
    }
    QByteArray tail() const { return m_output.right(6000); }
    qint64 pid() const { return m_process.processId(); }

    // The client's visible windows of the notifications' size, by their position.
    QList<QRect> notificationWindows(QStringList* ids = nullptr) const
    {
        QList<QRect> found;
        const QString windows = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--pid"), QString::number(pid()) });
        for (const QString& window : windows.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRect g = geometryOf(window);
            if (g.size() == QSize(NotificationController::NotificationWidth, NotificationController::NotificationHeight)) {
                found.append(g);
                if (ids)
                    ids->append(window);
            }
        }
        return found;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// The desktop's notification service as a stand-in: records Notify and CloseNotification and
// sends ActionInvoked when the test asks.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown
    {
        uint id;
        QString summary;
        QString body;
        QStringList actions;
    };

    explicit FakeNotifications(const QDBusConnection& bus)
        : m_bus(bus)
    { }

    QList<Shown> shown;
    QList<uint> closed;

    void invoke(uint id, const QString& key)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << key;
        m_bus.send(signal);
    }

public Q_SLOTS:
    QStringList GetCapabilities() { return { QStringLiteral("actions"), QStringLiteral("body") }; }
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(appName);
        Q_UNUSED(replacesId);
        Q_UNUSED(icon);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        shown.append({ ++m_lastId, summary, body, actions });
        return m_lastId;
    }
    void CloseNotification(uint id) { closed.append(id); }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }

private:
    QDBusConnection m_bus;
    uint m_lastId = 100;
};

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::XServer> m_x;
    std::unique_ptr<FakeNotifications> m_fake;
    std::unique_ptr<pbxsim::PbxSimulator> m_sim;
    int m_records = 0;

    QString newUserDir(QTemporaryDir& dir, bool native)
    {
        const QString path = dir.path();
        if (QProcess::execute(QStringLiteral("bash"),
                { storeCredentials, path, m_sim->hostName(), QStringLiteral("alice"), m_sim->instanceName(),
                    QStringLiteral("secret") })
            != 0)
            return QString();
        bool ok = false;
        testsupport::sqlite3(path + QStringLiteral("/client.db"),
            // The demo's live WhatsApp messages would open windows of their own.
            // The summary of the demo's unread chats too.
            QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES ('notifications~nativeEnabled', '%1'), "
                           "('notifications~whatsappNotificationEnabled', 'false'), "
                           "('notifications~messagesEnabled', 'false'), "
                           // The desk phone (not the softphone) answers, through the PBX.
                           "('location~history~devices~Office', 'desk');")
                .arg(native ? QStringLiteral("true") : QStringLiteral("false")),
            &ok);
        return ok ? path : QString();
    }

    int connection() const { return m_sim->connections().value(0, -1); }

    QList<ClientMessage> received(ClientMessage::MsgCase msgCase) const
    {
        QList<ClientMessage> messages;
        for (const auto& r : m_sim->received()) {
            if (r.message.msg_case() == msgCase)
                messages.append(r.message);
        }
        return messages;
    }

    // A missed call from outside to the user, from its own number.
    void pushMissedCall(const QString& number)
    {
        auto event = journaltest::journalCall(QStringLiteral("trunks/trunk-1"), ownName,
            QStringLiteral("pcrs/missed-%1/1").arg(++m_records), qv::proto::call::RESULT_NOANSWER);
        journaltest::entryOf(event)->set_number(number.toStdString());
        m_sim->pushEvent(event);
    }

    quint64 ringIn()
    {
        pbxsim::CallArea::Call call;
        call.sourceName = QStringLiteral("Erin Evans");
        call.sourceNumber = QStringLiteral("0049891234567");
        call.channels.append({ QStringLiteral("desk"), QString(), QString() });
        return m_sim->area<pbxsim::CallArea>()->ringIn(connection(), call);
    }

    // The first synchronisation's pane, then the main layout after it.
    bool online(Client& client)
    {
        return client.logged("Layout: ClientSynchronizationPane", 3 * Ceiling)
            && client.logged("Layout: MainLayout\n", 3 * Ceiling, "Layout: ClientSynchronizationPane");
    }

    // A picture of the screen where QV_TEST_SCREENSHOT_DIR names a folder, for a person to look at.
    static void screenshot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("QV_TEST_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QProcess::execute(QStringLiteral("import"),
                { QStringLiteral("-window"), QStringLiteral("root"), dir + QLatin1Char('/') + name + QStringLiteral(".png") });
    }

    static void click(const QRect& window, QPoint offset)
    {
        const QPoint at = window.topLeft() + offset;
        xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QStringLiteral("1") });
    }
    // The default action's left button (accept, call back) and its right one (hang up).
    static QPoint leftAction() { return { 15 + 60, NotificationController::NotificationHeight - 15 - 25 }; }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("Xvfb and xdotool are needed");
        m_x = std::make_unique<testsupport::XServer>(QStringLiteral("1280x800x24"));
        QVERIFY(!m_x->display().isEmpty());
        qputenv("DISPLAY", m_x->display().toLocal8Bit());
        // The session bus of the keyring's session (tests/scripts/with-keyring.sh), which the client
        // shares.
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        m_fake = std::make_unique<FakeNotifications>(bus);
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), m_fake.get(),
            QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

        m_sim = std::make_unique<pbxsim::PbxSimulator>();
        pbxsim::DemoDataSet::apply(*m_sim, QStringLiteral("alice"), QStringLiteral("secret"));
        QVERIFY2(m_sim->startTestHost(hostNumber), qPrintable(m_sim->errorString()));
    }

    void cleanupTestCase()
    {
        m_sim.reset();
        m_fake.reset();
        m_x.reset();
    }

    // Slots on the grid of an available area: bottom-right first, up the column, then the next
    // column to the left; an area lower than one window still has one row.
    void gridSlots_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("expected");
        const QRect area800(0, 0, 1280, 800);
        QTest::newRow("corner") << area800 << 0 << QPoint(884, 524);
        QTest::newRow("above") << area800 << 1 << QPoint(884, 249);
        QTest::newRow("next column") << area800 << 2 << QPoint(489, 524);
        QTest::newRow("negative is the corner") << area800 << -3 << QPoint(884, 524);
        const QRect low(0, 0, 1280, 270);
        QTest::newRow("one row, second window") << low << 1 << QPoint(489, -6);
    }

    void gridSlots()
    {
        QFETCH(QRect, area);
        QFETCH(int, index);
        QFETCH(QPoint, expected);
        const int rows = std::max(1, area.height() / NotificationController::SlotHeight);
        QCOMPARE(NotificationController::slotPosition(area, rows, index), expected);
    }

    // A message window's time to stay, from the stored seconds: never 0, never past a day, never
    // wrapped around (a duration of nine digits was an overflow of the milliseconds).
    void messageCloseTimeout_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("ms");
        QTest::newRow("default") << qint64(10) << 10000;
        QTest::newRow("zero") << qint64(0) << 1000;
        QTest::newRow("negative") << qint64(-5) << 1000;
        QTest::newRow("a day") << qint64(86400) << 86400000;
        QTest::newRow("nine digits") << qint64(999999999) << 86400000;
    }

    void messageCloseTimeout()
    {
        QFETCH(qint64, seconds);
        QFETCH(int, ms);
        QCOMPARE(NotificationController::closeTimeoutMs(seconds), ms);
    }

    // The client's own windows: a ringing call opens its window in the corner and is answered from
    // its button; missed calls fill the grid up to the limit, the one past it is refused and
    // logged; a missed call's window calls back with the desk phone.
    void ownWindows()
    {
        QTemporaryDir dir;
        const QString userDir = newUserDir(dir, false);
        QVERIFY(!userDir.isEmpty());
        m_sim->clearRecord();
        Client client(userDir);
        QVERIFY2(online(client), client.tail().constData());
        // The demo user's desk phone is the selected device once the devices are known.
        QVERIFY2(QTest::qWaitFor([&] { return connection() >= 0; }, Ceiling), client.tail().constData());

        const quint64 callId = ringIn();
        QVERIFY(callId != 0);
        QList<QRect> windows;
        QVERIFY2(QTest::qWaitFor([&] { return (windows = client.notificationWindows()).size() == 1; }, Ceiling),
            client.tail().constData());
        QCOMPARE(windows.constFirst().topLeft(), QPoint(884, 524));
        screenshot(QStringLiteral("call-notification"));
        click(windows.constFirst(), leftAction());
        QVERIFY2(QTest::qWaitFor([&] { return !received(ClientMessage::kOffhook).isEmpty(); }, Ceiling),
            client.tail().constData());
        // The far end hangs up: the window goes with the call.
        m_sim->area<pbxsim::CallArea>()->hangupFarEnd(connection(), callId);
        QVERIFY(QTest::qWaitFor([&] { return client.notificationWindows().isEmpty(); }, Ceiling));

        // Twelve missed calls from as many numbers: eleven windows, two to a column.
        for (int i = 0; i < 12; ++i)
            pushMissedCall(QStringLiteral("+49301000%1").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY2(client.logged("Too many open notifications, will not open"), client.tail().constData());
        QStringList ids;
        QVERIFY(QTest::qWaitFor([&] {
            ids.clear();
            windows = client.notificationWindows(&ids);
            return windows.size() == 11;
        }, Ceiling));
        const auto text = [](QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
        QStringList positions;
        for (const QRect& w : std::as_const(windows))
            positions.append(text(w.topLeft()));
        QStringList grid;
        for (int i = 0; i < 11; ++i)
            grid.append(text(NotificationController::slotPosition(screen, 2, i)));
        positions.sort();
        grid.sort();
        QCOMPARE(positions, grid);
        screenshot(QStringLiteral("missed-calls"));

        // Calling back from the window in the corner (the last missed call after the re-layout,
        // or the first before it: either is a missed call of the demo's caller numbers).
        m_sim->clearRecord();
        const QRect corner(NotificationController::slotPosition(screen, 2, 0),
            QSize(NotificationController::NotificationWidth, NotificationController::NotificationHeight));
        click(corner, leftAction());
        QVERIFY2(QTest::qWaitFor([&] { return !received(ClientMessage::kDial).isEmpty(); }, Ceiling),
            client.tail().constData());
        QVERIFY(QTest::qWaitFor([&] { return client.notificationWindows().size() == 10; }, Ceiling));
    }

    // Native notifications on: a ringing call and a missed call reach the desktop's service with
    // their actions and open no window of the client's; the call's "accept" answers it there, and
    // the call's end closes its notification by the id the service gave.
    void nativeNotifications()
    {
        QTemporaryDir dir;
        const QString userDir = newUserDir(dir, true);
        QVERIFY(!userDir.isEmpty());
        m_sim->clearRecord();
        m_fake->shown.clear();
        Client client(userDir);
        QVERIFY2(online(client), client.tail().constData());

        const quint64 callId = ringIn();
        QVERIFY(QTest::qWaitFor([&] { return !m_fake->shown.isEmpty(); }, Ceiling));
        const FakeNotifications::Shown call = m_fake->shown.constFirst();
        QCOMPARE(call.summary, QStringLiteral("Incoming call"));
        QCOMPARE(call.actions, (QStringList { "accept", "Accept", "hangup", "Hangup" }));
        QVERIFY(client.notificationWindows().isEmpty());

        m_fake->invoke(call.id, QStringLiteral("accept"));
        QVERIFY2(QTest::qWaitFor([&] { return !received(ClientMessage::kOffhook).isEmpty(); }, Ceiling),
            client.tail().constData());
        m_sim->area<pbxsim::CallArea>()->hangupFarEnd(connection(), callId);
        QVERIFY(QTest::qWaitFor([&] { return m_fake->closed.contains(call.id); }, Ceiling));

        pushMissedCall(QStringLiteral("+4930555"));
        QVERIFY(QTest::qWaitFor([&] { return m_fake->shown.size() == 2; }, Ceiling));
        QCOMPARE(m_fake->shown.at(1).actions, (QStringList { "callback", "Call back" }));
        QVERIFY(m_fake->shown.at(1).body.contains(QLatin1String("+4930555")));
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
