#pragma once

// The built client run for the video tests and benchmarks, seen from outside: Alice and Bob, two
// users of a simulator with a desk phone each, who know each other by their extensions; a client
// program on a user directory with their stored login, the web engine's remote debugging on a
// port of its own and the user script ButtonProbe.qml, which reports where the main window's
// buttons show; and the X tools that find and click windows.
#include "PbxSimulator.h"
#include "areas/CallArea.h"
#include "areas/ContactArea.h"
#include "support/Sqlite3.h"
#include "support/XServer.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace videoclient {

inline constexpr int Ceiling = 90000;

struct User
{
    QString login;
    QString resource;
    int id;
    QString fullName;
    QString extension;
    // Where its main window and its video window open, side by side with the other user's.
    QRect mainWindow;
    QRect videoWindow;
};

inline const User alice { QStringLiteral("alice"), QStringLiteral("users/user-7"), 7,
    QStringLiteral("Alice Example"), QStringLiteral("107"), QRect(0, 0, 950, 1000), QRect(0, 60, 940, 700) };
inline const User bob { QStringLiteral("bob"), QStringLiteral("users/user-1"), 1,
    QStringLiteral("Bob Example"), QStringLiteral("101"), QRect(970, 0, 950, 1000),
    QRect(975, 60, 940, 700) };

// Alice and Bob with accounts of their own: each knows the other, by name and extension, and has a
// desk phone in the office, on which the calls run. Alice's company folder lists the front door's
// intercom ("contacts/doorbell-1") when the simulator has it.
inline void addUsers(pbxsim::PbxSimulator* sim)
{
    for (const User* user : { &alice, &bob }) {
        const User& other = user == &alice ? bob : alice;
        pbxsim::PbxSimulator::UserAccount account;
        account.resourceName = user->resource;
        // The user with a desk phone in the office, on which the test's calls run.
        auto* info = account.session.mutable_user_info();
        info->set_name(user->login.toStdString());
        auto* identity = info->mutable_identity();
        identity->set_userid(user->id);
        identity->set_extension(user->extension.toStdString());
        identity->set_display_name(user->fullName.toStdString());
        identity->set_username(user->login.toStdString());
        auto* location = info->mutable_locationlist()->add_locations();
        location->set_id(1);
        location->set_name("Office");
        location->set_isstatic(true);
        location->set_username(user->login.toStdString());
        auto* desk = location->add_deviceentries()->mutable_phonedevice();
        desk->set_id(11);
        desk->set_name("desk");
        desk->set_caption("Desk phone");
        desk->set_type("Yealink T54W");
        for (const char* capability : { "dial", "offhook", "hold", "transfer", "conference", "dtmf" })
            desk->add_capabilities(capability);
        auto* list = account.contactList.mutable_contactlist();
        list->mutable_me()->set_contact(QStringLiteral("contacts/user-%1").arg(user->id).toStdString());
        auto* folder = list->add_contactfolders();
        folder->set_name("roles/role-1");
        folder->add_contactitems()->set_contact(
            QStringLiteral("contacts/user-%1").arg(other.id).toStdString());
        if (user == &alice) {
            auto* company = list->add_contactfolders();
            company->set_name("users/user-7/contactlist/folders/folder-1");
            company->set_displayname("Company");
            company->add_contactitems()->set_contact("contacts/doorbell-1");
        }
        sim->addUser(user->login, QStringLiteral("secret"));
        sim->setUserAccount(user->login, account);
        qv::proto::contact::Contact contact;
        contact.set_name(QStringLiteral("contacts/user-%1").arg(user->id).toStdString());
        contact.mutable_display_name()->set_value(user->fullName.toStdString());
        contact.mutable_usercontact()->mutable_extension()->set_value(user->extension.toStdString());
        sim->area<pbxsim::ContactArea>()->setContact(contact);
    }
}

using testsupport::geometryOf;
using testsupport::xdotool;

// The visible windows of the X server whose title is that text.
inline QStringList windowsNamed(const QString& title)
{
    const QString found = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
        QStringLiteral("--name"), QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$') });
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A free port on the loopback address, for a web engine's remote debugging.
inline int freePort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0;
}

// How many colours a picture holds, up to a limit: a page that shows a camera has many, an empty
// or black window a few.
inline int colours(const QString& png, int limit = 500)
{
    const QImage image(png);
    QSet<QRgb> seen;
    for (int y = 0; y < image.height() && seen.size() < limit; y += 3) {
        for (int x = 0; x < image.width() && seen.size() < limit; x += 3)
            seen.insert(image.pixel(x, y));
    }
    return int(seen.size());
}

// A user directory with the user's stored login and where the user's windows open.
inline QString newUserDir(
    pbxsim::PbxSimulator* sim, QTemporaryDir& dir, const User& user, const QString& storeCredentials)
{
    const QString path = dir.path();
    if (QProcess::execute(QStringLiteral("bash"),
            { storeCredentials, path, sim->hostName(), user.login, sim->instanceName(),
                QStringLiteral("secret") })
        != 0)
        return QString();
    const QRect m = user.mainWindow;
    const QRect v = user.videoWindow;
    bool ok = false;
    testsupport::sqlite3(path + QStringLiteral("/client.db"),
        QStringLiteral(
            "INSERT OR REPLACE INTO settings(key, value) VALUES "
            "('mainForm~xPosition', '%1'), ('mainForm~yPosition', '%2'), ('mainForm~width', '%3'), "
            "('mainForm~height', '%4'), ('mainForm~activeScreen', '0'), "
            "('videoForm~xPosition', '%5'), ('videoForm~yPosition', '%6'), ('videoForm~width', '%7'), "
            "('videoForm~height', '%8'), ('videoForm~doorbellXPosition', '%5'), "
            "('videoForm~doorbellYPosition', '%6'), ('videoForm~doorbellWidth', '%7'), "
            "('videoForm~doorbellHeight', '%8'), ('videoForm~activeScreen', '0'), "
            "('notifications~nativeEnabled', 'false');")
            .arg(m.x())
            .arg(m.y())
            .arg(m.width())
            .arg(m.height())
            .arg(v.x())
            .arg(v.y())
            .arg(v.width())
            .arg(v.height()),
        &ok);
    return ok ? path : QString();
}

inline int connectionOf(pbxsim::PbxSimulator* sim, const User& user)
{
    for (int connection : sim->connections()) {
        if (sim->resourceOf(connection) == user.resource)
            return connection;
    }
    return -1;
}

// A connected internal call on the desk phone from the other user, whom the roster knows by the
// extension.
inline void connectInternal(pbxsim::PbxSimulator* sim, int connection, quint64 id, const User& from)
{
    auto* calls = sim->area<pbxsim::CallArea>();
    pbxsim::CallArea::Call call;
    call.internal = true;
    call.sourceName = from.fullName;
    call.sourceNumber = from.extension;
    call.channels.append({ QStringLiteral("desk"), QString(), QString() });
    calls->setNextCallId(id);
    calls->answerFarEnd(connection, calls->ringIn(connection, call));
}

// The built client with its log collected while the test's event loop runs (the simulator serves
// from the same loop).
class Client
{
public:
    Client(const QString& program, const QString& userDir, const QString& probeScript, int devToolsPort,
        const QProcessEnvironment& extra = QProcessEnvironment())
        : m_devToolsPort(devToolsPort)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Chromium inside the web engine's library deletes some of its objects through a base of
        // another size, which the sanitizer's allocator takes for a fault of the client's.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            QStringLiteral(
                "detect_leaks=0:abort_on_error=1:new_delete_type_mismatch=0:alloc_dealloc_mismatch=0"));
        // Chromium's fake camera, every media permission answered by the client, host candidates as
        // addresses (nothing answers the names that stand in for them here).
        environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
            QStringLiteral(
                "--use-fake-device-for-media-stream --disable-features=WebRtcHideLocalIpsWithMdns"));
        environment.insert(
            QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QStringLiteral("127.0.0.1:%1").arg(devToolsPort));
        for (const QString& key : extra.keys())
            environment.insert(key, extra.value(key));
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyRead, [this] { m_output += m_process.readAll(); });
        // In debug mode the client logs the layout it shows.
        m_process.start(program,
            { QStringLiteral("--userDir"), userDir, QStringLiteral("--debugMode"), QStringLiteral("--script"),
                probeScript });
    }
    ~Client()
    {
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

    bool logged(const QByteArray& text, int timeout = Ceiling, qsizetype from = 0)
    {
        const auto found = [&] { return m_output.indexOf(text, from) >= 0; };
        return QTest::qWaitFor([&] { return found() || m_process.state() == QProcess::NotRunning; }, timeout)
            && found();
    }
    // The first synchronisation's pane, then the main layout after it.
    bool online()
    {
        if (!logged("Layout: ClientSynchronizationPane", 3 * Ceiling))
            return false;
        return logged(
            "Layout: MainLayout\n", 3 * Ceiling, m_output.indexOf("Layout: ClientSynchronizationPane"));
    }
    // The last place the probe reported for the button, in window coordinates.
    QPoint button(const QByteArray& name) const
    {
        static const QRegularExpression report(QStringLiteral("Probe: (\\w+) at (\\d+) (\\d+)"));
        QPoint at;
        for (auto it = report.globalMatch(QString::fromUtf8(m_output)); it.hasNext();) {
            const auto match = it.next();
            if (match.captured(1) == QLatin1String(name))
                at = QPoint(match.captured(2).toInt(), match.captured(3).toInt());
        }
        return at;
    }
    bool waitForButton(const QByteArray& name)
    {
        return QTest::qWaitFor([&] { return !button(name).isNull(); }, Ceiling);
    }
    // A click on the button, as a user's mouse makes it.
    bool click(const QByteArray& name, const QRect& window)
    {
        const QPoint at = window.topLeft() + button(name);
        bool ok = false;
        xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1") },
            &ok);
        return ok;
    }
    QByteArray tail() const { return m_output.right(6000); }
    qsizetype size() const { return m_output.size(); }
    int devToolsPort() const { return m_devToolsPort; }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
    QByteArray m_output;
    int m_devToolsPort;
};

} // namespace videoclient
