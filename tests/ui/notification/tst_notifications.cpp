// The notifications of the built client, seen from outside: the client runs on an X server of its
// own (Xvfb, 1280x800, no window manager) and a private session bus, against the PBX simulator on
// 127.0.0.112 (pbx112.quvera.test) with the demo's data set, which this test drives. Windows are
// found, named (their titles) and clicked with xdotool; what the client does about a click is what
// the simulator receives. A user script in the client (the probe) only says where a control of the
// main window is on the screen and opens a settings section, as the navigation would. The
// desktop's notification service is a stand-in on the private bus that records what it is asked to
// show and invokes actions as a user would.
#include "../../service/journal/JournalEvents.h"
#include "DemoDataSet.h"
#include "NotificationDemo.h"
#include "PbxSimulator.h"
#include "areas/AssetArea.h"
#include "areas/CallArea.h"
#include "areas/ContactArea.h"
#include "areas/FaxArea.h"
#include "areas/GroupArea.h"
#include "areas/WhatsappArea.h"
#include "platform/linux/FreedesktopNotifications.h"
#include "support/Sqlite3.h"
#include "support/XServer.h"
#include "ui/notification/NativeNotifier.h"
#include "ui/notification/NotificationController.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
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
const QSize notificationSize(
    NotificationController::NotificationWidth, NotificationController::NotificationHeight);

QString run(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    return testsupport::runTool(program, arguments, ok);
}

using testsupport::geometryOf;
using testsupport::xdotool;

// A notification window as the X server shows it.
struct Shown
{
    QString window; // the X window id
    QRect geometry;
    QString title;
};

// The time of day in a title ("Missed call (14:05)"), as the checks read it: every title is read
// with this in its place, so that a check that runs across the turn of a minute still finds its
// window.
const QString anyTimeOfDay = QStringLiteral("hh:mm");

QString withoutTimeOfDay(QString title)
{
    // The time in the locale of the client's language: "14:05" or "2:05 PM".
    static const QRegularExpression time(QStringLiteral("\\(\\d?\\d:\\d\\d(?:\\s?[AP]M)?\\)$"));
    return title.replace(time, QLatin1Char('(') + anyTimeOfDay + QLatin1Char(')'));
}

// The built client with its log collected while the test's event loop runs (the simulator serves
// from the same loop).
class Client
{
public:
    struct Options
    {
        QString script; // a user script (--script)
        QString platform = QStringLiteral("xcb");
        QStringList arguments; // further options of the program

        static Options withScript(const QString& path)
        {
            Options options;
            options.script = path;
            return options;
        }
    };

    explicit Client(const QString& userDir)
        : Client(userDir, Options())
    { }
    Client(const QString& userDir, const Options& options)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), options.platform);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=1"));
        // The probe reads the test's commands from a file.
        environment.insert(QStringLiteral("QML_XHR_ALLOW_FILE_READ"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyRead, [this] { m_output += m_process.readAll(); });
        // In debug mode the client logs the layout it shows.
        QStringList arguments { QStringLiteral("--userDir"), userDir, QStringLiteral("--debugMode") };
        if (!options.script.isEmpty())
            arguments << QStringLiteral("--script") << options.script;
        arguments << options.arguments;
        m_process.start(clientPath, arguments);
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
    qsizetype count(const QByteArray& text) const { return m_output.count(text); }
    QByteArray output() const { return m_output; }
    QByteArray tail() const { return m_output.right(6000); }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    // The client's visible windows of the notifications' size, with their titles.
    QList<Shown> notifications() const
    {
        QList<Shown> found;
        const QString windows = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--pid"), QString::number(pid()) });
        for (const QString& window : windows.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRect g = geometryOf(window);
            if (g.size() == notificationSize)
                found.append(
                    { window, g, withoutTimeOfDay(xdotool({ QStringLiteral("getwindowname"), window })) });
        }
        return found;
    }
    QList<QRect> notificationWindows() const
    {
        QList<QRect> rects;
        for (const Shown& shown : notifications())
            rects.append(shown.geometry);
        return rects;
    }
    // The titles of the notifications shown, sorted.
    QStringList titles() const
    {
        QStringList names;
        for (const Shown& shown : notifications())
            names.append(shown.title);
        names.sort();
        return names;
    }
    // The one notification with that title, waiting for it.
    Shown waitFor(const QString& title, int timeout = Ceiling) const
    {
        return waitFor(QStringList { title }, timeout);
    }
    // The one notification with one of those titles, waiting for it.
    Shown waitFor(const QStringList& titles, int timeout = Ceiling) const
    {
        Shown result;
        QStringList seen;
        const bool found = QTest::qWaitFor(
            [&] {
                for (const Shown& shown : notifications()) {
                    if (titles.contains(shown.title)) {
                        result = shown;
                        return true;
                    }
                    if (!seen.contains(shown.title))
                        seen.append(shown.title);
                }
                return false;
            },
            timeout);
        if (!found)
            qWarning() << "No notification" << titles << "but" << seen;
        return found ? result : Shown();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// The test's hands in the client's main window: a user script that runs the commands the test
// appends to a file and answers in the client's log. It finds controls by their object names (a
// roster row's by its entry too) and says where they are on the screen; it scrolls a control into
// view, opens a settings section as the navigation does, closes the notifications as their
// "Close all" does, and says how many chat messages are unread.
class Probe
{
public:
    explicit Probe(const QString& dir)
        : m_commands(dir + QStringLiteral("/probe-commands"))
        , m_script(dir + QStringLiteral("/probe.qml"))
    {
        QFile commands(m_commands);
        if (!commands.open(QIODevice::WriteOnly))
            qWarning() << "No commands file" << m_commands;
        QFile script(m_script);
        if (script.open(QIODevice::WriteOnly))
            script.write(source().arg(QUrl::fromLocalFile(m_commands).toString()).toUtf8());
    }
    QString script() const { return m_script; }

    // Runs one command; the probe's answer (the text after "probe N:"), empty without one.
    QString command(Client& client, const QString& line)
    {
        const int id = ++m_next;
        QFile commands(m_commands);
        if (!commands.open(QIODevice::Append))
            return QString();
        commands.write(QStringLiteral("%1 %2\n").arg(id).arg(line).toUtf8());
        commands.close();
        const QByteArray marker = QStringLiteral("probe %1: ").arg(id).toUtf8();
        if (!client.logged(marker, 30000))
            return QString();
        const QByteArray output = client.output();
        const qsizetype at = output.indexOf(marker) + marker.size();
        return QString::fromUtf8(output.mid(at, output.indexOf('\n', at) - at)).trimmed();
    }
    // Where a control is on the screen, empty when it is not shown; scrolled into view first.
    QRect locate(Client& client, const QString& objectName, const QString& entry = QString())
    {
        const QString answer
            = command(client, QStringLiteral("locate %1 %2").arg(objectName, entry).trimmed());
        const QStringList parts = answer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() != 5 || parts.at(0) != QLatin1String("at"))
            return QRect();
        return QRect(parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt(), parts.at(4).toInt());
    }

private:
    static QString source()
    {
        return QStringLiteral(R"(
import QtQuick
import net.quvera.shell

Item {
    id: probe
    property int handled: 0

    function answer(id, text) { console.log("probe " + id + ": " + text); }
    function find(item, name, entry) {
        if (!item)
            return null;
        if (item.objectName === name && item.visible && (entry === "" || entryOf(item) === entry))
            return item;
        const children = item.children;
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], name, entry);
            if (found)
                return found;
        }
        return null;
    }
    function entryOf(item) {
        for (let at = item; at; at = at.parent) {
            if (at.entryName !== undefined)
                return at.entryName;
        }
        return "";
    }
    function reveal(item) {
        for (let at = item.parent; at; at = at.parent) {
            if (at.contentY !== undefined && at.flickableDirection !== undefined && at.contentItem) {
                const y = item.mapToItem(at.contentItem, 0, 0).y;
                if (y < at.contentY || y + item.height > at.contentY + at.height)
                    at.contentY = Math.max(0, Math.min(y - 40, at.contentHeight - at.height));
                return;
            }
        }
    }
    function run(line) {
        const parts = line.split(" ");
        const id = parts[0];
        const root = Window.window && Window.window.mainForm ? Window.window.mainForm.contentItem.parent : null;
        if (parts[1] === "settings") {
            MainFormController.openSettings(parts[2]);
            answer(id, "done");
        } else if (parts[1] === "unread") {
            answer(id, String(CurrentAccount.conversation.unreadMessagesSum));
        } else if (parts[1] === "closeAll") {
            NotificationController.closeAllNotifications();
            answer(id, "done");
        } else if (parts[1] === "locate") {
            const item = find(root, parts[2], parts.length > 3 ? parts[3] : "");
            if (!item) {
                answer(id, "missing");
                return;
            }
            reveal(item);
            const at = item.mapToGlobal(0, 0);
            answer(id, "at " + Math.round(at.x) + " " + Math.round(at.y) + " " + Math.round(item.width) + " "
                   + Math.round(item.height));
        } else {
            answer(id, "unknown");
        }
    }

    Timer {
        interval: 200
        repeat: true
        running: true
        onTriggered: {
            const request = new XMLHttpRequest();
            request.onreadystatechange = function() {
                if (request.readyState !== XMLHttpRequest.DONE)
                    return;
                const lines = request.responseText.split("\n").filter(line => line !== "");
                while (probe.handled < lines.length)
                    probe.run(lines[probe.handled++]);
            };
            request.open("GET", "%1");
            request.send();
        }
    }
}
)");
    }

    QString m_commands;
    QString m_script;
    int m_next = 0;
};

// The desktop's notification service as a stand-in: records Notify and CloseNotification and
// sends ActionInvoked when the test asks. With markup it says it shows markup in the body.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown
    {
        uint id;
        uint replaces;
        QString summary;
        QString body;
        QStringList actions;
    };

    explicit FakeNotifications(const QDBusConnection& bus)
        : m_bus(bus)
    { }

    QList<Shown> shown;
    QList<uint> closed;
    bool markup = false;

    void invoke(uint id, const QString& key)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << key;
        m_bus.send(signal);
    }
    // The last of the notifications with that summary; a null id without one.
    Shown last(const QString& summary) const
    {
        for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
            if (it->summary == summary)
                return *it;
        }
        return { 0, 0, {}, {}, {} };
    }
    qsizetype count(const QString& summary) const
    {
        return std::count_if(
            shown.cbegin(), shown.cend(), [&](const Shown& s) { return s.summary == summary; });
    }

public Q_SLOTS:
    QStringList GetCapabilities()
    {
        QStringList capabilities { QStringLiteral("actions"), QStringLiteral("body") };
        if (markup)
            capabilities << QStringLiteral("body-markup");
        return capabilities;
    }
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(appName);
        Q_UNUSED(icon);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        const uint id = replacesId != 0 ? replacesId : ++m_lastId;
        shown.append({ id, replacesId, withoutTimeOfDay(summary), body, actions });
        return id;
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

    // A new user directory with the stored sign-in and the settings given (key without the
    // "notifications~" group, value as stored). By default the demo's live WhatsApp messages and
    // the summary of its unread chats open nothing, and the desk phone (not the softphone) answers,
    // through the PBX.
    QString newUserDir(QTemporaryDir& dir, bool native,
        const QMap<QString, QString>& notificationSettings = {}, pbxsim::PbxSimulator* simulator = nullptr)
    {
        const QString path = dir.path();
        pbxsim::PbxSimulator* sim = simulator ? simulator : m_sim.get();
        if (QProcess::execute(QStringLiteral("bash"),
                { storeCredentials, path, sim->hostName(), QStringLiteral("alice"), sim->instanceName(),
                    QStringLiteral("secret") })
            != 0)
            return QString();
        QMap<QString, QString> settings { { QStringLiteral("nativeEnabled"),
                                              native ? QStringLiteral("true") : QStringLiteral("false") },
            { QStringLiteral("whatsappNotificationEnabled"), QStringLiteral("false") },
            { QStringLiteral("messagesEnabled"), QStringLiteral("false") } };
        for (auto it = notificationSettings.cbegin(); it != notificationSettings.cend(); ++it)
            settings.insert(it.key(), it.value());
        QStringList rows { QStringLiteral("('location~history~devices~Office', 'desk')") };
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            rows.append(QStringLiteral("('notifications~%1', '%2')").arg(it.key(), it.value()));
        bool ok = false;
        testsupport::sqlite3(path + QStringLiteral("/client.db"),
            QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES %1;")
                .arg(rows.join(QStringLiteral(", "))),
            &ok);
        return ok ? path : QString();
    }

    // A setting as the client stored it.
    static QString stored(const QString& userDir, const QString& key)
    {
        bool ok = false;
        return testsupport::sqlite3(userDir + QStringLiteral("/client.db"),
            QStringLiteral("SELECT value FROM settings WHERE key = 'notifications~%1';").arg(key), &ok)
            .join(QString())
            .trimmed();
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
    // The numbers the client dialled.
    QStringList dialled() const
    {
        QStringList numbers;
        for (const ClientMessage& message : received(ClientMessage::kDial))
            numbers.append(QString::fromStdString(message.dial().target()));
        return numbers;
    }

    // A missed call from outside to the user (or its target), from its own number.
    qv::proto::event::Event missedCall(const QString& number, const QString& target = ownName)
    {
        auto event = journaltest::journalCall(QStringLiteral("trunks/trunk-1"), target,
            QStringLiteral("pcrs/missed-%1/1").arg(++m_records), qv::proto::call::RESULT_NOANSWER);
        journaltest::entryOf(event)->set_number(number.toStdString());
        return event;
    }
    QString pushMissedCall(const QString& number, const QString& target = ownName)
    {
        m_sim->pushEvent(missedCall(number, target));
        return m_sim->lastEventName();
    }
    // A chat message (from a colleague, or a group's participant to the group), sent now.
    static qv::proto::event::Event chatEvent(const QString& from, const QString& to, const QString& text)
    {
        qv::proto::event::Event event;
        event.set_source(from.toStdString());
        event.set_target(to.toStdString());
        event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
        event.mutable_payload()->mutable_chat_textmessage()->set_message(text.toStdString());
        return event;
    }
    // The user's read mark of a chat (a colleague's or a group's resource name) up to now.
    static qv::proto::event::Event seenEvent(const QString& chat)
    {
        qv::proto::event::Event event;
        const bool group = chat.startsWith(QLatin1String("groups/"));
        event.set_source((group ? chat + QStringLiteral("/participants/user-1") : ownName).toStdString());
        event.set_target(chat.toStdString());
        event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
        event.mutable_payload()->mutable_chat_messagesseen();
        return event;
    }
    // A colleague's chat message to the user.
    void pushChat(const QString& from, const QString& text, pbxsim::PbxSimulator* simulator = nullptr)
    {
        (simulator ? simulator : m_sim.get())->pushEvent(chatEvent(from, ownName, text));
    }

    quint64 ringIn(const QString& name = QStringLiteral("Erin Evans"),
        const QString& number = QStringLiteral("0049891234567"))
    {
        pbxsim::CallArea::Call call;
        call.sourceName = name;
        call.sourceNumber = number;
        call.labels = QStringList { QStringLiteral("VIP"), QStringLiteral("Hotline") };
        call.channels.append({ QStringLiteral("desk"), QString(), QString() });
        return m_sim->area<pbxsim::CallArea>()->ringIn(connection(), call);
    }

    // The first synchronisation's pane, then the main layout after it, and the connection caught
    // up: what the simulator pushes from then on is news (an event of the synchronisation is not).
    bool online(Client& client)
    {
        return client.logged("Layout: ClientSynchronizationPane", 3 * Ceiling)
            && client.logged("Layout: MainLayout\n", 3 * Ceiling, "Layout: ClientSynchronizationPane")
            && client.logged("New connection state: ConnectionFastForward", 3 * Ceiling)
            && QTest::qWaitFor([&] { return connection() >= 0; }, Ceiling);
    }

    // A picture of the screen where QV_TEST_SCREENSHOT_DIR names a folder, for a person to look at.
    static void screenshot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("QV_TEST_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QProcess::execute(QStringLiteral("import"),
                { QStringLiteral("-window"), QStringLiteral("root"),
                    dir + QLatin1Char('/') + name + QStringLiteral(".png") });
    }

    static void clickAt(QPoint at)
    {
        xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QStringLiteral("1") });
    }
    static void click(const QRect& window, QPoint offset) { clickAt(window.topLeft() + offset); }
    static void clickCentre(const QRect& control) { clickAt(control.center()); }
    static void pointAt(const QRect& control)
    {
        xdotool({ QStringLiteral("mousemove"), QString::number(control.center().x()),
            QString::number(control.center().y()) });
    }
    // The dial button of a contact's row, which shows while the pointer is on the row; null when it
    // does not show.
    QRect dialButton(Client& client, Probe& probe, const QString& entry)
    {
        pointAt(probe.locate(client, QStringLiteral("favoriteStar"), entry));
        QRect button;
        if (!QTest::qWaitFor([&] {
                return (button = probe.locate(client, QStringLiteral("rosterDialButton"), entry)).isValid();
            }))
            return QRect();
        return button;
    }
    // The default action's left button (accept, call back) and its right one (hang up).
    static QPoint leftAction() { return { 15 + 60, NotificationController::NotificationHeight - 15 - 25 }; }
    // The reply field of a chat notification, left of its send button.
    static QPoint replyField() { return { 100, NotificationController::NotificationHeight - 15 - 25 }; }

    // A marker for the checks that a notification did not open: a missed call from a number of its
    // own, pushed after what is checked; once its window shows, the client has handled what came
    // before it. The marker's window goes again.
    bool marker(Client& client, Probe& probe)
    {
        const QString title = QStringLiteral("Missed call (%1)").arg(anyTimeOfDay);
        const qsizetype before = client.titles().count(title);
        pushMissedCall(QStringLiteral("+4930%1").arg(900000 + ++m_records));
        const bool shown = QTest::qWaitFor([&] { return client.titles().count(title) > before; }, Ceiling);
        if (!shown)
            qWarning() << "No marker" << title << "among" << client.titles();
        probe.command(client, QStringLiteral("closeAll"));
        return shown && QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, Ceiling);
    }

    // The client's X window properties of a notification window: its stacking above the main
    // window, and that the window manager is told to give it no focus.
    static QString windowInfo(const QString& window)
    {
        return run(QStringLiteral("xwininfo"), { QStringLiteral("-id"), window, QStringLiteral("-all") });
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("Xvfb and xdotool are needed");
        // Another size (QV_TEST_SCREEN, e.g. 1920x1080x24) only for a person looking at the
        // screenshots: the grid's checks expect 1280x800.
        m_x = std::make_unique<testsupport::XServer>(
            qEnvironmentVariable("QV_TEST_SCREEN", QStringLiteral("1280x800x24")));
        QVERIFY(!m_x->display().isEmpty());
        qputenv("DISPLAY", m_x->display().toLocal8Bit());
        // The session bus of the keyring's session (tests/scripts/with-keyring.sh), which the client
        // shares.
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        m_fake = std::make_unique<FakeNotifications>(bus);
        QVERIFY(bus.registerObject(
            QStringLiteral("/org/freedesktop/Notifications"), m_fake.get(), QDBusConnection::ExportAllSlots));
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

    // The client's own windows: a ringing call opens its window in the corner, above the main
    // window and without taking the focus, and is answered from its button; missed calls fill the
    // grid up to the limit, each announced once, the one past it is refused and logged; a missed
    // call's window calls back with the desk phone.
    void ownWindows()
    {
        QTemporaryDir dir;
        const QString userDir = newUserDir(dir, false);
        QVERIFY(!userDir.isEmpty());
        m_sim->clearRecord();
        // The demo's actions, which the call's window offers.
        QFile demoActions(QStringLiteral(QV_SOURCE_DIR "/tools/pbx-simulator/demo/actions.json.in"));
        QVERIFY(demoActions.open(QIODevice::ReadOnly));
        QFile actions(dir.filePath(QStringLiteral("actions.json")));
        QVERIFY(actions.open(QIODevice::WriteOnly));
        actions.write(demoActions.readAll().replace("@ROOT@", QV_SOURCE_DIR));
        actions.close();
        Client client(userDir,
            { QString(), QStringLiteral("xcb"), { QStringLiteral("--importActions"), actions.fileName() } });
        QVERIFY2(online(client), client.tail().constData());

        const quint64 callId = ringIn();
        QVERIFY(callId != 0);
        const Shown call = client.waitFor(QStringLiteral("Incoming call"));
        QVERIFY2(!call.window.isEmpty(), qPrintable(client.titles().join(QLatin1String(", "))));
        QCOMPARE(call.geometry.topLeft(), QPoint(884, 524));
        // No window manager places, raises or focuses it: it is a window of its own above the
        // others (override-redirect), raised last, and the focus stays where it was.
        QVERIFY(windowInfo(call.window).contains(QLatin1String("Override Redirect State: yes")));
        const QString stacking = run(QStringLiteral("xdotool"),
            { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                QString::number(client.pid()) });
        const QString tree
            = run(QStringLiteral("xwininfo"), { QStringLiteral("-root"), QStringLiteral("-children") });
        const QString main = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--name"), QStringLiteral("^Quvera") });
        Q_UNUSED(stacking);
        if (!main.isEmpty()) {
            const auto hex
                = [](const QString& id) { return QStringLiteral("0x%1").arg(id.toULongLong(), 0, 16); };
            const qsizetype mainAt = tree.indexOf(hex(main.section(QLatin1Char('\n'), 0, 0)));
            const qsizetype callAt = tree.indexOf(hex(call.window));
            // The root's children from the top of the stack down.
            QVERIFY2(mainAt >= 0 && callAt >= 0 && callAt < mainAt, qPrintable(tree));
        }
        const QString focused = xdotool({ QStringLiteral("getwindowfocus") });
        QVERIFY(focused != call.window);
        screenshot(QStringLiteral("call-notification"));
        click(call.geometry, leftAction());
        QVERIFY2(QTest::qWaitFor([&] { return !received(ClientMessage::kOffhook).isEmpty(); }, Ceiling),
            client.tail().constData());
        // The far end hangs up: the window goes with the call.
        m_sim->area<pbxsim::CallArea>()->hangupFarEnd(connection(), callId);
        QVERIFY(QTest::qWaitFor([&] { return client.notificationWindows().isEmpty(); }, Ceiling));

        // Twelve missed calls from as many numbers: eleven windows, two to a column, each counted
        // once (the controller was activated twice on the way: at its start and when the store
        // became ready).
        for (int i = 0; i < 12; ++i)
            pushMissedCall(QStringLiteral("+49301000%1").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY2(client.logged("Too many open notifications, will not open"), client.tail().constData());
        QList<Shown> windows;
        QVERIFY(QTest::qWaitFor([&] { return (windows = client.notifications()).size() == 11; }, Ceiling));
        const auto text = [](QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
        QStringList positions;
        for (const Shown& w : std::as_const(windows)) {
            positions.append(text(w.geometry.topLeft()));
            QVERIFY2(
                w.title.startsWith(QLatin1String("Missed call (")) && w.title.count(QLatin1Char('(')) == 1,
                qPrintable(w.title));
        }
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
        const QRect corner(NotificationController::slotPosition(screen, 2, 0), notificationSize);
        click(corner, leftAction());
        QVERIFY2(QTest::qWaitFor([&] { return !received(ClientMessage::kDial).isEmpty(); }, Ceiling),
            client.tail().constData());
        QVERIFY(dialled().constFirst().startsWith(QLatin1String("+49301000")));
        QVERIFY(QTest::qWaitFor([&] { return client.notificationWindows().size() == 10; }, Ceiling));
    }

    // The events the simulator sends, each in its window: missed calls of one caller counted up in
    // one window; a received fax, whose button fetches its document; a group call started by a
    // colleague, which goes when the call ends, while one the user started opens nothing; a
    // callback asked for from the contacts, which opens once the colleague is free and calls him;
    // a colleague's call to pick up, picked up from its window; a chat message answered from its
    // window (the emoticon typed turned into its emoji), which then goes; a conference of two calls
    // in place of their windows, and the call left announced again when the conference ends.
    void eventsInWindows()
    {
        QTemporaryDir dir;
        const QString userDir
            = newUserDir(dir, false, { { QStringLiteral("messagesEnabled"), QStringLiteral("true") } });
        QVERIFY(!userDir.isEmpty());
        m_sim->clearRecord();
        Probe probe(dir.path());
        Client client(userDir, Client::Options::withScript(probe.script()));
        QVERIFY2(online(client), client.tail().constData());
        // The summary of the demo's unread chats comes with the synchronisation: out of the way.
        QVERIFY(marker(client, probe));

        // Three missed calls from one number to the user: one window, counted up.
        for (int i = 0; i < 3; ++i)
            pushMissedCall(QStringLiteral("+4940777"));
        const QString merged = QStringLiteral("Missed call (3) (%1)").arg(anyTimeOfDay);
        QVERIFY2(
            !client.waitFor(merged).window.isEmpty(), qPrintable(client.titles().join(QLatin1String(", "))));
        QCOMPARE(client.notifications().size(), 1);
        probe.command(client, QStringLiteral("closeAll"));
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, Ceiling));

        // A received fax; its button asks for the document of its call chain.
        m_sim->area<pbxsim::FaxArea>()->receiveFax(ownName, QStringLiteral("Berger GmbH"),
            QStringLiteral("+4940555124"), QStringLiteral("fax-live-1"),
            QByteArrayLiteral("%PDF-1.4\n%%EOF\n"));
        const Shown fax = client.waitFor(QStringLiteral("Fax received (%1)").arg(anyTimeOfDay));
        QVERIFY2(!fax.window.isEmpty(), qPrintable(client.titles().join(QLatin1String(", "))));
        click(fax.geometry, leftAction());
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return m_sim->area<pbxsim::AssetArea>()->requestedNames().contains(
                             QStringLiteral("faxserver/received/fax-live-1.pdf"));
                     },
                     Ceiling),
            qPrintable(m_sim->area<pbxsim::AssetArea>()->requestedNames().join(QLatin1String(", "))));
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, Ceiling));

        // A group call: started by the user in another group (nothing), then by a colleague.
        auto* groups = m_sim->area<pbxsim::GroupArea>();
        groups->startGroupCall(QStringLiteral("groups/group-3"), ownName, QStringLiteral("Alice Example"));
        QVERIFY(marker(client, probe));
        groups->startGroupCall(
            QStringLiteral("groups/group-2"), QStringLiteral("users/user-4"), QStringLiteral("Clara Otto"));
        QVERIFY2(!client.waitFor(QStringLiteral("Group call")).window.isEmpty(), client.tail().constData());
        screenshot(QStringLiteral("group-call-notification"));
        groups->endGroupCall(QStringLiteral("groups/group-2"));
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, Ceiling));
        groups->endGroupCall(QStringLiteral("groups/group-3"));

        // A callback: Lukas Fischer is on the phone; the contacts' button beside him asks to be told
        // when he is free.
        const QRect callbackButton = dialButton(client, probe, QStringLiteral("users/user-13"));
        QVERIFY2(callbackButton.isValid(), client.tail().constData());
        screenshot(QStringLiteral("roster-callback-button"));
        clickCentre(callbackButton);
        QVERIFY2(client.logged("Callback scheduled"), client.tail().constData());
        // He stays on the phone a while (nothing), then is free.
        m_sim->area<pbxsim::ContactArea>()->setPhoneState(
            QStringLiteral("contacts/user-13"), qv::proto::contact::PHONE_RINGING);
        QVERIFY(marker(client, probe));
        m_sim->clearRecord();
        m_sim->area<pbxsim::ContactArea>()->setPhoneState(
            QStringLiteral("contacts/user-13"), qv::proto::contact::PHONE_AVAILABLE);
        const Shown callback = client.waitFor(QStringLiteral("Callback"));
        QVERIFY2(!callback.window.isEmpty(), client.tail().constData());
        screenshot(QStringLiteral("callback-notification"));
        click(callback.geometry, leftAction());
        QVERIFY2(QTest::qWaitFor([&] { return dialled().contains(QStringLiteral("113")); }, Ceiling),
            qPrintable(dialled().join(QLatin1String(", "))));
        // The call to him rings out in a window of its own; it ends.
        QVERIFY(
            QTest::qWaitFor([&] { return !client.titles().contains(QStringLiteral("Callback")); }, Ceiling));
        QVERIFY(QTest::qWaitFor(
            [&] { return !m_sim->area<pbxsim::CallArea>()->calls(connection()).isEmpty(); }, Ceiling));
        for (const auto& c : m_sim->area<pbxsim::CallArea>()->calls(connection()))
            m_sim->area<pbxsim::CallArea>()->hangupFarEnd(connection(), c.id);
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, Ceiling));
        // The watch has ended: his next call and its end announce nothing.
        m_sim->area<pbxsim::ContactArea>()->setPhoneState(
            QStringLiteral("contacts/user-13"), qv::proto::contact::PHONE_CONNECTED);
        m_sim->area<pbxsim::ContactArea>()->setPhoneState(
            QStringLiteral("contacts/user-13"), qv::proto::contact::PHONE_AVAILABLE);
        QVERIFY(marker(client, probe));

        // A colleague's call to pick up.
        pbxsim::CallArea::PickupCall ringing;
        ringing.eventId = QStringLiteral("pickup-live-1");
        ringing.sourceName = QStringLiteral("Erin Evans");
        ringing.sourceNumber = QStringLiteral("0049891234567");
        ringing.target = QStringLiteral("103");
        m_sim->area<pbxsim::CallArea>()->ringPickup(connection(), ringing);
        const Shown pickup = client.waitFor(QStringLiteral("Pick up call"));
        QVERIFY2(!pickup.window.isEmpty(), client.tail().constData());
        click(pickup.geometry, leftAction());
        QVERIFY2(QTest::qWaitFor([&] { return !received(ClientMessage::kPickup).isEmpty(); }, Ceiling),
            client.tail().constData());
        // The entry goes; the call picked up rings on the desk phone, in a window of its own, and ends.
        QVERIFY(QTest::qWaitFor(
            [&] { return !client.titles().contains(QStringLiteral("Pick up call")); }, Ceiling));
        QVERIFY(QTest::qWaitFor(
            [&] { return !m_sim->area<pbxsim::CallArea>()->calls(connection()).isEmpty(); }, Ceiling));
        for (const auto& call : m_sim->area<pbxsim::CallArea>()->calls(connection()))
            m_sim->area<pbxsim::CallArea>()->hangupFarEnd(connection(), call.id);
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, Ceiling));

        // A chat message, answered from its window.
        pushChat(QStringLiteral("users/user-3"), QStringLiteral("Lunch at 12?"));
        const Shown chat = client.waitFor(QStringLiteral("Ben Hoffmann wrote"));
        QVERIFY2(!chat.window.isEmpty(), qPrintable(client.titles().join(QLatin1String(", "))));
        screenshot(QStringLiteral("chat-notification"));
        click(chat.geometry, replyField());
        // The window takes the keyboard a moment after the click.
        QVERIFY(QTest::qWaitFor(
            [&] { return xdotool({ QStringLiteral("getwindowfocus") }) == chat.window; }, 10000));
        xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
            QStringLiteral("Sure :)") });
        xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
        QVERIFY2(
            QTest::qWaitFor([&] { return !received(ClientMessage::kSendMessageRequest).isEmpty(); }, Ceiling),
            client.tail().constData());
        const auto sent = received(ClientMessage::kSendMessageRequest).constLast().sendmessagerequest();
        QCOMPARE(QString::fromStdString(sent.target()), QStringLiteral("users/user-3"));
        QCOMPARE(QString::fromStdString(sent.textmessage().message()), QStringLiteral(u"Sure \U0001F642"));
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, Ceiling));

        // Two connected calls on the desk phone become a conference: their windows go, one
        // conference window shows; when one call ends the other is announced again.
        auto* calls = m_sim->area<pbxsim::CallArea>();
        const quint64 first = calls->connectIn(connection(), QStringLiteral("desk"),
            QStringLiteral("Carol Clark"), QStringLiteral("103"), false);
        QVERIFY(QTest::qWaitFor(
            [&] { return client.titles().join(QLatin1Char(' ')).contains(QLatin1String("Active call")); },
            Ceiling));
        calls->connectIn(connection(), QStringLiteral("desk"), QStringLiteral("Customer Service"),
            QStringLiteral("0049301234567"), false);
        QVERIFY2(!client.waitFor(QStringLiteral("Conference with 2 participants")).window.isEmpty(),
            qPrintable(client.titles().join(QLatin1String(", "))));
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().size() == 1; }, Ceiling));
        calls->hangupFarEnd(connection(), first);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QStringList titles = client.titles();
                         return titles.size() == 1
                             && titles.constFirst().startsWith(QLatin1String("Active call"));
                     },
                     Ceiling),
            qPrintable(client.titles().join(QLatin1String(", "))));
        for (const auto& call : calls->calls(connection()))
            calls->hangupFarEnd(connection(), call.id);
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, Ceiling));
    }

    // What the PBX holds from before the client's start comes with the first synchronisation and
    // opens no window of its own, on a simulator of its own (127.0.0.159): missed calls (two of
    // one caller), a received fax, a customer's WhatsApp message, colleagues' chat messages in two
    // chats and in a group, and a group call that is still going on. The main window is on the
    // screen, so not even the unread summary shows. The markers come after the catch-up through
    // the same roads, each in its window: a missed call, a chat message, a WhatsApp message and a
    // group call in another group.
    void catchUpOpensNoWindows()
    {
        pbxsim::PbxSimulator history;
        pbxsim::DemoDataSet::apply(history, QStringLiteral("alice"), QStringLiteral("secret"));
        // The demo's live WhatsApp messages stay away: everything here is from before the start.
        QObject::disconnect(&history, &pbxsim::PbxSimulator::connected, &history, nullptr);
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-20 * 60);
        const auto at = [&before](qv::proto::event::Event event, int minutes) {
            event.mutable_update_time()->set_seconds(before.addSecs(minutes * 60).toSecsSinceEpoch());
            return event;
        };
        for (const QString& number :
            { QStringLiteral("+4940777"), QStringLiteral("+4940777"), QStringLiteral("+4930555") })
            history.appendEvent(at(missedCall(number), 1));
        history.area<pbxsim::FaxArea>()->receiveFax(ownName, QStringLiteral("Berger GmbH"),
            QStringLiteral("+4940555124"), QStringLiteral("fax-early-1"),
            QByteArrayLiteral("%PDF-1.4\n%%EOF\n"));
        history.area<pbxsim::WhatsappArea>()->add(
            pbxsim::WhatsappArea::customerText(QStringLiteral("queues/queue-1"),
                QStringLiteral("+4915112345678"), QStringLiteral("Anna Berger"),
                QStringLiteral("Still there?"), before.addSecs(3 * 60)),
            false);
        history.appendEvent(
            at(chatEvent(QStringLiteral("users/user-3"), ownName, QStringLiteral("Call me")), 4));
        history.appendEvent(
            at(chatEvent(QStringLiteral("users/user-5"), ownName, QStringLiteral("Ping")), 5));
        history.appendEvent(at(chatEvent(QStringLiteral("groups/group-2/participants/user-4"),
                                   QStringLiteral("groups/group-2"), QStringLiteral("Stand-up now")),
            6));
        auto* groups = history.area<pbxsim::GroupArea>();
        groups->startGroupCall(
            QStringLiteral("groups/group-3"), QStringLiteral("users/user-4"), QStringLiteral("Clara Otto"));
        QVERIFY2(history.startTestHost(159), qPrintable(history.errorString()));

        QTemporaryDir dir;
        const QString userDir = newUserDir(dir, false,
            { { QStringLiteral("messagesEnabled"), QStringLiteral("true") },
                { QStringLiteral("whatsappNotificationEnabled"), QStringLiteral("true") } },
            &history);
        QVERIFY(!userDir.isEmpty());
        Client client(userDir);
        // Every window the client shows from its start on, by its X window, with its latest title
        // (a chat window's title names the sender once the contact's details have come).
        QHash<QString, QString> seen;
        const auto watch = [&] {
            for (const Shown& shown : client.notifications())
                seen.insert(shown.window, shown.title);
        };
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         watch();
                         return client.output().contains("Layout: MainLayout\n")
                             && client.output().contains("New connection state: ConnectionFastForward")
                             && !history.connections().isEmpty();
                     },
                     3 * Ceiling),
            client.tail().constData());

        history.pushEvent(missedCall(QStringLiteral("+4930999111")));
        history.pushEvent(chatEvent(QStringLiteral("users/user-3"), ownName, QStringLiteral("Now?")));
        history.area<pbxsim::WhatsappArea>()->add(
            pbxsim::WhatsappArea::customerText(QStringLiteral("queues/queue-1"),
                QStringLiteral("+4917098765432"), QStringLiteral("Jonas Keller"), QStringLiteral("Hello?"),
                QDateTime::currentDateTimeUtc()),
            true);
        groups->startGroupCall(
            QStringLiteral("groups/group-2"), QStringLiteral("users/user-4"), QStringLiteral("Clara Otto"));
        QStringList expected { QStringLiteral("Ben Hoffmann wrote"), QStringLiteral("Group call"),
            QStringLiteral("Jonas Keller sent a WhatsApp message"),
            QStringLiteral("Missed call (%1)").arg(anyTimeOfDay) };
        expected.sort();
        QStringList titles;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         watch();
                         titles = seen.values();
                         return std::all_of(expected.cbegin(), expected.cend(),
                             [&titles](const QString& title) { return titles.contains(title); });
                     },
                     Ceiling),
            qPrintable(titles.join(QLatin1String(", "))));
        screenshot(QStringLiteral("catch-up-markers"));
        titles.sort();
        QCOMPARE(titles.join(QLatin1String(", ")), expected.join(QLatin1String(", ")));
        groups->endGroupCall(QStringLiteral("groups/group-2"));
        groups->endGroupCall(QStringLiteral("groups/group-3"));
    }

    // A reconnect whose catch-up brings three new messages of one colleague, the only chat unread
    // (the demo's unread chats are read before the drop): with the main window off the screen they
    // are summed up in one window, not a window of the newest message; with the main window on the
    // screen its unread counts say it, and no window opens. Once the catch-up is counted in the
    // main window, a colleague's live message is the marker through the same road.
    void catchUpOfOneChat_data()
    {
        QTest::addColumn<bool>("mainWindowShown");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("main window on the screen") << true << QStringList();
        QTest::newRow("main window off the screen")
            << false << QStringList { QStringLiteral("New chat messages") };
    }

    void catchUpOfOneChat()
    {
        QFETCH(bool, mainWindowShown);
        QFETCH(QStringList, expected);
        pbxsim::PbxSimulator sim;
        pbxsim::DemoDataSet::apply(sim, QStringLiteral("alice"), QStringLiteral("secret"));
        QObject::disconnect(&sim, &pbxsim::PbxSimulator::connected, &sim, nullptr);
        QVERIFY2(sim.startTestHost(165), qPrintable(sim.errorString()));
        QTemporaryDir dir;
        const QString userDir
            = newUserDir(dir, false, { { QStringLiteral("messagesEnabled"), QStringLiteral("true") } }, &sim);
        QVERIFY(!userDir.isEmpty());
        Probe probe(dir.path());
        Client client(userDir, Client::Options::withScript(probe.script()));
        const auto caughtUp = [&](int times) {
            return QTest::qWaitFor(
                [&] {
                    return client.count("New connection state: ConnectionFastForward") >= times
                        && !sim.connections().isEmpty();
                },
                3 * Ceiling);
        };
        QVERIFY2(
            client.logged("Layout: MainLayout\n", 3 * Ceiling) && caughtUp(1), client.tail().constData());
        // The demo's unread chats of the first synchronisation, and their summary, out of the way.
        pushChat(QStringLiteral("users/user-5"), QStringLiteral("First"), &sim);
        QVERIFY2(!client.waitFor(QStringLiteral("David Vogel wrote")).window.isEmpty(),
            qPrintable(client.titles().join(QLatin1String(", "))));
        probe.command(client, QStringLiteral("closeAll"));
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, Ceiling));
        // The user's read marks of every chat with unread messages (the demo's and the one just
        // written), from another device of the user: nothing is unread before the drop.
        for (const QString& chat :
            { QStringLiteral("users/user-3"), QStringLiteral("users/user-5"), QStringLiteral("users/user-9"),
                QStringLiteral("groups/group-1"), QStringLiteral("groups/group-2") })
            sim.pushEvent(seenEvent(chat));
        QString unread;
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return (unread = probe.command(client, QStringLiteral("unread"))) == u"0"; }, Ceiling),
            qPrintable(unread));

        if (!mainWindowShown) {
            const QString main = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"), QStringLiteral("^Quvera") })
                                     .section(QLatin1Char('\n'), 0, 0);
            QVERIFY(!main.isEmpty());
            xdotool({ QStringLiteral("windowunmap"), QStringLiteral("--sync"), main });
        }
        // Three messages of one colleague while the connection is down.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        sim.closeConnections(QWebSocketProtocol::CloseCodeAbnormalDisconnection);
        for (int i = 0; i < 3; ++i) {
            auto event
                = chatEvent(QStringLiteral("users/user-3"), ownName, QStringLiteral("Missed %1").arg(i));
            event.mutable_update_time()->set_seconds(now.addSecs(i - 3).toSecsSinceEpoch());
            sim.appendEvent(event);
        }
        QVERIFY2(caughtUp(2), client.tail().constData());
        QHash<QString, QString> seen;
        const auto watch = [&] {
            for (const Shown& shown : client.notifications())
                seen.insert(shown.window, shown.title);
        };
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         watch();
                         return probe.command(client, QStringLiteral("unread")) == u"3";
                     },
                     Ceiling),
            client.tail().constData());
        pushChat(QStringLiteral("users/user-5"), QStringLiteral("Marker"), &sim);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         watch();
                         return seen.values().contains(QStringLiteral("David Vogel wrote"));
                     },
                     Ceiling),
            qPrintable(seen.values().join(QLatin1String(", "))));
        QStringList titles = seen.values();
        titles.removeOne(QStringLiteral("David Vogel wrote"));
        QCOMPARE(titles, expected);
    }

    // The settings page writes its rows at once, and the notifications follow them: messages off
    // and on again, WhatsApp on, calls off, a message window's time to stay (a duration the field
    // refuses writes nothing).
    void settingsPage()
    {
        QTemporaryDir dir;
        const QString userDir = newUserDir(dir, false);
        QVERIFY(!userDir.isEmpty());
        m_sim->clearRecord();
        Probe probe(dir.path());
        Client client(userDir, Client::Options::withScript(probe.script()));
        QVERIFY2(online(client), client.tail().constData());
        // What the synchronisation brings is shown and closed before the page is clicked: a
        // window shown meanwhile could take the click.
        QVERIFY(marker(client, probe));
        QCOMPARE(probe.command(client, QStringLiteral("settings notifications")), QStringLiteral("done"));
        QRect messages;
        QVERIFY(QTest::qWaitFor(
            [&] { return (messages = probe.locate(client, QStringLiteral("messagesSwitch"))).isValid(); },
            Ceiling));
        screenshot(QStringLiteral("notification-settings"));

        // Messages on: a chat message opens its window, which stays its time (10 s by default).
        clickCentre(messages);
        QVERIFY(QTest::qWaitFor(
            [&] { return stored(userDir, QStringLiteral("messagesEnabled")) == QLatin1String("1"); },
            Ceiling));
        pushChat(QStringLiteral("users/user-5"), QStringLiteral("Are you there?"));
        QVERIFY2(!client.waitFor(QStringLiteral("David Vogel wrote")).window.isEmpty(),
            qPrintable(client.titles().join(QLatin1String(", "))));
        probe.command(client, QStringLiteral("closeAll"));

        // A duration the field does not take ("0") writes nothing; "2" makes the next message
        // window go after two seconds.
        const QRect duration = probe.locate(client, QStringLiteral("messagesDurationField"));
        QVERIFY(duration.isValid());
        clickCentre(duration);
        xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace") });
        xdotool({ QStringLiteral("type"), QStringLiteral("0") });
        QVERIFY(marker(client, probe));
        QVERIFY(stored(userDir, QStringLiteral("messagesDuration")).isEmpty());
        xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace") });
        xdotool({ QStringLiteral("type"), QStringLiteral("2") });
        QVERIFY(QTest::qWaitFor(
            [&] { return stored(userDir, QStringLiteral("messagesDuration")) == QLatin1String("2"); },
            Ceiling));
        pushChat(QStringLiteral("users/user-5"), QStringLiteral("Quick question"));
        QVERIFY(!client.waitFor(QStringLiteral("David Vogel wrote")).window.isEmpty());
        QElapsedTimer shownFor;
        shownFor.start();
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, 9000));
        QVERIFY2(shownFor.elapsed() < 6000, qPrintable(QString::number(shownFor.elapsed())));

        // Messages off again: a chat message opens nothing.
        clickCentre(probe.locate(client, QStringLiteral("messagesSwitch")));
        QVERIFY(QTest::qWaitFor(
            [&] { return stored(userDir, QStringLiteral("messagesEnabled")) == QLatin1String("0"); },
            Ceiling));
        pushChat(QStringLiteral("users/user-5"), QStringLiteral("Hello?"));
        QVERIFY(marker(client, probe));

        // WhatsApp on: a customer's message opens its window.
        clickCentre(probe.locate(client, QStringLiteral("whatsappSwitch")));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return stored(userDir, QStringLiteral("whatsappNotificationEnabled")) == QLatin1String("1");
            },
            Ceiling));
        m_sim->area<pbxsim::WhatsappArea>()->add(
            pbxsim::WhatsappArea::customerText(QStringLiteral("queues/queue-1"),
                QStringLiteral("+4915112345678"), QStringLiteral("Anna Berger"),
                QStringLiteral("Any news on my order?"), QDateTime::currentDateTimeUtc()),
            true);
        QVERIFY2(!client.waitFor(QStringLiteral("Anna Berger sent a WhatsApp message")).window.isEmpty(),
            qPrintable(client.titles().join(QLatin1String(", "))));
        probe.command(client, QStringLiteral("closeAll"));

        // Calls off (the combo box's last entry): a ringing call opens nothing.
        clickCentre(probe.locate(client, QStringLiteral("callNotificationCombo")));
        xdotool({ QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down"),
            QStringLiteral("Return") });
        QVERIFY(QTest::qWaitFor(
            [&] { return stored(userDir, QStringLiteral("callNotificationType")) == QLatin1String("2"); },
            Ceiling));
        const quint64 callId = ringIn();
        QVERIFY(QTest::qWaitFor(
            [&] { return !m_sim->area<pbxsim::CallArea>()->calls(connection()).isEmpty(); }, Ceiling));
        QVERIFY(marker(client, probe));
        m_sim->area<pbxsim::CallArea>()->hangupFarEnd(connection(), callId);
    }

    // The demo's notifications, on a simulator of their own (127.0.0.158) with the demo's timeline
    // shortened: the chat message, the missed call, the received fax and the group call that
    // starts and ends; Lukas Fischer's callback, asked for while he is on the phone, opens once his
    // call has ended.
    void demoNotifications()
    {
        pbxsim::PbxSimulator demo;
        pbxsim::DemoDataSet::apply(demo, QStringLiteral("alice"), QStringLiteral("secret"));
        pbxsim::NotificationDemoTimeline timeline;
        timeline.chatMs = 1000;
        timeline.missedCallMs = 1500;
        timeline.receivedFaxMs = 2000;
        timeline.groupCallMs = 2500;
        timeline.groupCallLengthMs = 6000;
        timeline.colleagueOnPhoneMs = 20000;
        pbxsim::applyNotificationDemo(demo, timeline);
        QVERIFY2(demo.startTestHost(158), qPrintable(demo.errorString()));
        QTemporaryDir dir;
        const QString userDir = newUserDir(
            dir, false, { { QStringLiteral("messagesEnabled"), QStringLiteral("true") } }, &demo);
        QVERIFY(!userDir.isEmpty());
        Probe probe(dir.path());
        Client client(userDir, Client::Options::withScript(probe.script()));
        QVERIFY2(client.logged("New connection state: ConnectionFastForward", 3 * Ceiling),
            client.tail().constData());
        for (const QStringList& titles : { QStringList { QStringLiteral("Ben Hoffmann wrote") },
                 QStringList { QStringLiteral("Missed call (%1)").arg(anyTimeOfDay) },
                 QStringList { QStringLiteral("Fax received (%1)").arg(anyTimeOfDay) },
                 QStringList { QStringLiteral("Group call") } })
            QVERIFY2(
                !client.waitFor(titles).window.isEmpty(), qPrintable(titles.join(QLatin1String(" or "))));
        screenshot(QStringLiteral("demo-notifications"));
        // The group call ends: its window goes.
        QVERIFY(QTest::qWaitFor(
            [&] { return !client.titles().contains(QStringLiteral("Group call")); }, Ceiling));
        const QRect callback = dialButton(client, probe, QStringLiteral("users/user-13"));
        QVERIFY(callback.isValid());
        clickCentre(callback);
        QVERIFY2(client.logged("Callback scheduled"), client.tail().constData());
        QVERIFY2(!client.waitFor(QStringLiteral("Callback")).window.isEmpty(), client.tail().constData());
    }

    // Native notifications on: a ringing call and a missed call reach the desktop's service with
    // their actions and open no window of the client's; the call's "accept" answers it there, its
    // notification then shows an active call, and the call's end closes it by the id the service
    // gave. Further missed calls of the caller count up in the same notification; a chat message's
    // text goes escaped to a service that reads markup, and its action opens the chat; calls that
    // join a conference leave the service for the conference's notification.
    void nativeNotifications()
    {
        QTemporaryDir dir;
        const QString userDir
            = newUserDir(dir, true, { { QStringLiteral("messagesEnabled"), QStringLiteral("true") } });
        QVERIFY(!userDir.isEmpty());
        m_sim->clearRecord();
        m_fake->shown.clear();
        m_fake->closed.clear();
        m_fake->markup = true;
        Client client(userDir);
        QVERIFY2(online(client), client.tail().constData());

        const quint64 callId = ringIn();
        QVERIFY(
            QTest::qWaitFor([&] { return m_fake->last(QStringLiteral("Incoming call")).id != 0; }, Ceiling));
        const FakeNotifications::Shown call = m_fake->last(QStringLiteral("Incoming call"));
        QCOMPARE(call.actions, (QStringList { "accept", "Accept", "hangup", "Hangup" }));
        QVERIFY(client.notificationWindows().isEmpty());

        m_fake->invoke(call.id, QStringLiteral("accept"));
        QVERIFY2(QTest::qWaitFor([&] { return !received(ClientMessage::kOffhook).isEmpty(); }, Ceiling),
            client.tail().constData());
        // Answered, the notification says so in its place and offers no accepting any more.
        QVERIFY(
            QTest::qWaitFor([&] { return m_fake->last(QStringLiteral("Active call")).id != 0; }, Ceiling));
        const FakeNotifications::Shown answered = m_fake->last(QStringLiteral("Active call"));
        QCOMPARE(answered.replaces, call.id);
        QCOMPARE(answered.actions, (QStringList { "hangup", "Hangup" }));
        m_sim->area<pbxsim::CallArea>()->hangupFarEnd(connection(), callId);
        QVERIFY(QTest::qWaitFor([&] { return m_fake->closed.contains(call.id); }, Ceiling));

        // Missed calls of one caller: one notification, shown anew with the count.
        pushMissedCall(QStringLiteral("+4930555"));
        QVERIFY(QTest::qWaitFor(
            [&] { return m_fake->last(QStringLiteral("Missed call (%1)").arg(anyTimeOfDay)).id != 0; },
            Ceiling));
        const FakeNotifications::Shown missed
            = m_fake->last(QStringLiteral("Missed call (%1)").arg(anyTimeOfDay));
        QCOMPARE(missed.actions, (QStringList { "callback", "Call back" }));
        QVERIFY(missed.body.contains(QLatin1String("+4930555")));
        pushMissedCall(QStringLiteral("+4930555"));
        const QString twice = QStringLiteral("Missed call (2) (%1)").arg(anyTimeOfDay);
        QVERIFY(QTest::qWaitFor([&] { return m_fake->last(twice).id != 0; }, Ceiling));
        QCOMPARE(m_fake->last(twice).replaces, missed.id);
        QCOMPARE(m_fake->count(QStringLiteral("Missed call (%1)").arg(anyTimeOfDay)), 1);

        // A chat message: its text escaped for the service's markup; its action opens the chat,
        // which the client marks seen at the PBX.
        pushChat(QStringLiteral("users/user-3"), QStringLiteral("<b>Lunch</b> & more?"));
        QVERIFY(QTest::qWaitFor(
            [&] { return m_fake->last(QStringLiteral("Ben Hoffmann wrote")).id != 0; }, Ceiling));
        const FakeNotifications::Shown chat = m_fake->last(QStringLiteral("Ben Hoffmann wrote"));
        QCOMPARE(chat.body, QStringLiteral("&lt;b&gt;Lunch&lt;/b&gt; &amp; more?"));
        QCOMPARE(chat.actions, (QStringList { "default", "Open chat" }));
        const qsizetype opened = client.count("Current view: ConversationsView");
        m_fake->invoke(chat.id, QStringLiteral("default"));
        QVERIFY2(QTest::qWaitFor(
                     [&] { return client.count("Current view: ConversationsView") > opened; }, Ceiling),
            client.tail().constData());

        // Two connected calls become a conference: their notifications go for the conference's.
        auto* calls = m_sim->area<pbxsim::CallArea>();
        calls->connectIn(connection(), QStringLiteral("desk"), QStringLiteral("Carol Clark"),
            QStringLiteral("103"), false);
        QVERIFY(QTest::qWaitFor([&] { return m_fake->count(QStringLiteral("Active call")) == 1; }, Ceiling));
        calls->connectIn(connection(), QStringLiteral("desk"), QStringLiteral("Customer Service"),
            QStringLiteral("0049301234567"), false);
        QVERIFY(QTest::qWaitFor([&] { return m_fake->last(QStringLiteral("Conference")).id != 0; }, Ceiling));
        // Every call's notification goes (the last one may be closed once the service has
        // answered its Notify).
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::all_of(
                    m_fake->shown.cbegin(), m_fake->shown.cend(), [&](const FakeNotifications::Shown& s) {
                        return s.summary != QLatin1String("Active call") || m_fake->closed.contains(s.id);
                    });
            },
            Ceiling));
        for (const auto& c : calls->calls(connection()))
            calls->hangupFarEnd(connection(), c.id);
    }

    // A notification service that starts after the client: once it is there, the settings offer
    // the switch and the events go to it, as the stored choice says; when it ends, the client's
    // own windows show them again.
    void notificationServiceStartedLater()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
        QTemporaryDir dir;
        const QString userDir = newUserDir(dir, true);
        QVERIFY(!userDir.isEmpty());
        m_fake->shown.clear();
        Probe probe(dir.path());
        Client client(userDir, Client::Options::withScript(probe.script()));
        QVERIFY2(online(client), client.tail().constData());
        const QString missed = QStringLiteral("Missed call (%1)").arg(anyTimeOfDay);
        // Whether the service showed the missed call from that number.
        const auto shownByService = [this, &missed](const QString& number) {
            return std::any_of(
                m_fake->shown.cbegin(), m_fake->shown.cend(), [&](const FakeNotifications::Shown& s) {
                    return s.summary == missed && s.body.contains(number);
                });
        };

        pushMissedCall(QStringLiteral("+4930511"));
        QVERIFY(!client.waitFor(missed).window.isEmpty());
        probe.command(client, QStringLiteral("closeAll"));
        QVERIFY(QTest::qWaitFor([&] { return client.notifications().isEmpty(); }, Ceiling));
        // The settings page shows, without the switch.
        QCOMPARE(probe.command(client, QStringLiteral("settings notifications")), QStringLiteral("done"));
        QVERIFY(QTest::qWaitFor(
            [&] { return probe.locate(client, QStringLiteral("messagesSwitch")).isValid(); }, Ceiling));
        QVERIFY(!probe.locate(client, QStringLiteral("nativeSwitch")).isValid());

        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY2(QTest::qWaitFor(
                     [&] { return probe.locate(client, QStringLiteral("nativeSwitch")).isValid(); }, Ceiling),
            client.tail().constData());
        pushMissedCall(QStringLiteral("+4930522"));
        QVERIFY(QTest::qWaitFor([&] { return shownByService(QStringLiteral("+4930522")); }, Ceiling));
        QVERIFY(client.notifications().isEmpty());

        QVERIFY(bus.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(QTest::qWaitFor(
            [&] { return !probe.locate(client, QStringLiteral("nativeSwitch")).isValid(); }, Ceiling));
        pushMissedCall(QStringLiteral("+4930533"));
        QVERIFY(!client.waitFor(missed).window.isEmpty());
        QVERIFY(!shownByService(QStringLiteral("+4930533")));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        // The switch the user chose stays stored.
        QCOMPARE(stored(userDir, QStringLiteral("nativeEnabled")), QStringLiteral("true"));
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
