// The built client's main window on an X server of its own (Xvfb, 1920x1080, no window manager),
// seen from outside with xdotool: where it opens, when a move or resize reaches the settings
// table of client.db, what the next start restores, and the keyboard shortcuts of the window,
// typed as a user types them, against the PBX simulator program (loopback address 127.0.0.40); a
// link handed over by a second start, and a renderer mode that cannot start on this display.
#include "support/ClientProcess.h"
#include "support/Sqlite3.h"
#include "support/XServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testsupport::ClientProcess;
using testsupport::sqlite3;

namespace {

const QString clientPath = QStringLiteral(QV_CLIENT_PATH);
const QString simulatorPath = QStringLiteral(QV_SIMULATOR_PATH);
const QString storeCredentials = QStringLiteral(QV_SOURCE_DIR "/scripts/store-credentials.sh");
const QString host = QStringLiteral("pbx40.quvera.test");
const QString address = QStringLiteral("127.0.0.40");
constexpr int Ceiling = 60000;

// The screen's available geometry without a window manager is the whole screen.
const QRect screen(0, 0, 1920, 1080);

// An X server of its own on a display it picks; ends with the test.
class XServer
{
public:
    XServer()
    {
        // The server writes the display number it took to the descriptor given (its stdout).
        m_process.start(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp") });
        QDeadlineTimer deadline(Ceiling);
        QByteArray number;
        while (
            !number.contains('\n') && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(200);
            number += m_process.readAllStandardOutput();
        }
        if (number.contains('\n'))
            m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    ~XServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString display() const { return m_display; }
    QString log() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QString m_display;
};

// Runs xdotool; its output, ok telling whether it ended well within the ceiling.
QString xdotool(const QStringList& arguments, bool* ok = nullptr)
{
    return testsupport::xdotool(arguments, ok, Ceiling);
}

// The visible window of the program, once it is shown; empty when none shows up. xdotool ends
// with an X error when a window it looks at goes away during the search (the client makes and
// drops windows while it starts), so a failed search is tried again while the client runs.
QString windowOf(ClientProcess& client)
{
    QDeadlineTimer deadline(Ceiling);
    while (!deadline.hasExpired() && client.process().state() != QProcess::NotRunning) {
        bool ok = false;
        const QString windows
            = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                          QString::number(client.process().processId()) },
                &ok);
        if (ok && !windows.isEmpty())
            return windows.split(QLatin1Char('\n')).constFirst();
        client.collect(200);
    }
    client.collect(0);
    return QString();
}

using testsupport::geometryOf;

// The stored window geometry as "key|value" rows in key order; a null list while the database
// cannot be read (the client may hold it locked for a moment).
QStringList storedGeometry(const QString& userDir)
{
    bool ok = false;
    const QStringList rows = sqlite3(userDir + QStringLiteral("/client.db"),
        QStringLiteral("SELECT key, value FROM settings WHERE key LIKE 'mainForm~%' ORDER BY key;"), &ok);
    return ok ? rows : QStringList { QStringLiteral("<unreadable>") };
}

QStringList geometryRows(const QRect& geometry, int screenIndex)
{
    return { QStringLiteral("mainForm~activeScreen|%1").arg(screenIndex),
        QStringLiteral("mainForm~height|%1").arg(geometry.height()),
        QStringLiteral("mainForm~width|%1").arg(geometry.width()),
        QStringLiteral("mainForm~xPosition|%1").arg(geometry.x()),
        QStringLiteral("mainForm~yPosition|%1").arg(geometry.y()) };
}

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestMainWindowX11 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<XServer> m_server;

    ClientProcess* startClient(const QString& userDir, const QStringList& extra = QStringList())
    {
        return new ClientProcess(clientPath, QStringList { QStringLiteral("--userDir"), userDir } + extra);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        m_server = std::make_unique<XServer>();
        QVERIFY2(!m_server->display().isEmpty(), qPrintable(m_server->log()));
        // The client and xdotool find the server through the environment they inherit.
        qputenv("DISPLAY", m_server->display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    void cleanupTestCase() { m_server.reset(); }

    // Empty settings: centred at the default size; a move and a resize reach the settings table
    // in one batch a second after the last of them, and the next start puts the window there.
    void firstStartCentresAndStoresMovesASecondLater()
    {
        QTemporaryDir userDir;
        QRect moved(100, 150, 1000, 650);
        {
            std::unique_ptr<ClientProcess> client(startClient(userDir.path()));
            const QString window = windowOf(*client);
            QVERIFY2(!window.isEmpty(), client->output().right(5000).constData());
            // 1280x720 about the centre of (0, 0) to (1919, 1079), divisions truncated.
            QCOMPARE(text(geometryOf(window)), text(QRect(319, 179, 1280, 720)));
            // The client may still be writing its first settings when the window shows: the
            // database is read once the client lets go of it ("<unreadable>" until then).
            QTRY_COMPARE(storedGeometry(userDir.path()), QStringList());

            QElapsedTimer sinceMove;
            sinceMove.start();
            bool ok = false;
            xdotool({ QStringLiteral("windowmove"), window, QString::number(moved.x()),
                        QString::number(moved.y()), QStringLiteral("windowsize"), window,
                        QString::number(moved.width()), QString::number(moved.height()) },
                &ok);
            QVERIFY(ok);
            QTRY_COMPARE_WITH_TIMEOUT(text(geometryOf(window)), text(moved), Ceiling);
            QTRY_COMPARE_WITH_TIMEOUT(storedGeometry(userDir.path()), geometryRows(moved, 0), Ceiling);
            // The save timer runs 1000 ms from the last change, which came after the move began;
            // a coarse timer may fire up to 5 % early.
            QVERIFY2(sinceMove.elapsed() >= 950, qPrintable(QString::number(sinceMove.elapsed())));
            QCOMPARE(client->quit(), 0);
        }
        std::unique_ptr<ClientProcess> client(startClient(userDir.path()));
        const QString window = windowOf(*client);
        QVERIFY2(!window.isEmpty(), client->output().right(5000).constData());
        QCOMPARE(text(geometryOf(window)), text(moved));
    }

    // Stored geometry that no longer fits the screens: the window stays reachable.
    void storedGeometryFallsBackToTheScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<int>("screenIndex");
        QTest::addColumn<QRect>("shown");

        // The centre (2250, 1300) lies beyond the screen: the window is centred on the screen.
        QTest::newRow("centre beyond the screen")
            << QRect(1800, 1000, 900, 600) << 0 << QRect(509, 239, 900, 600);
        // A screen index that no screen has selects the first screen.
        QTest::newRow("screen that is gone") << QRect(40, 60, 800, 500) << 3 << QRect(40, 60, 800, 500);
    }

    void storedGeometryFallsBackToTheScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(int, screenIndex);
        QFETCH(QRect, shown);

        QTemporaryDir userDir;
        bool ok = false;
        QString sql = QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT, "
                                     "created INTEGER default (strftime('%s', 'now')), updated INTEGER);");
        for (const QString& row : geometryRows(stored, screenIndex)) {
            const QStringList pair = row.split(QLatin1Char('|'));
            sql += QStringLiteral("INSERT INTO settings(key, value) VALUES ('%1', '%2');")
                       .arg(pair.at(0), pair.at(1));
        }
        sqlite3(userDir.filePath(QStringLiteral("client.db")), sql, &ok);
        QVERIFY(ok);

        std::unique_ptr<ClientProcess> client(startClient(userDir.path()));
        const QString window = windowOf(*client);
        QVERIFY2(!window.isEmpty(), client->output().right(5000).constData());
        QCOMPARE(text(geometryOf(window)), text(shown));
        QVERIFY(screen.contains(geometryOf(window).center()));
    }

    // The online account's main layout: each shortcut typed on the keyboard opens its area (the
    // client logs the layout and the view it shows in debug mode) or sets the window's width class.
    void shortcutsOpenTheAreas()
    {
        QTemporaryDir userDir;
        QCOMPARE(QProcess::execute(QStringLiteral("bash"),
                     { storeCredentials, userDir.path(), host, QStringLiteral("alice"),
                         QStringLiteral("quvera-test"), QStringLiteral("secret") }),
            0);
        ClientProcess simulator(simulatorPath,
            { QStringLiteral("--address"), address, QStringLiteral("--host"), host, QStringLiteral("--user"),
                QStringLiteral("alice"), QStringLiteral("--password"), QStringLiteral("secret") });
        QVERIFY2(simulator.waitFor("Serving instance", Ceiling), simulator.output().right(5000).constData());

        std::unique_ptr<ClientProcess> client(startClient(userDir.path(), { QStringLiteral("--debugMode") }));
        // The first synchronisation replaces its pane with the main layout.
        QVERIFY2(client->waitFor("Layout: ClientSynchronizationPane\n", 2 * Ceiling),
            client->output().right(5000).constData());
        QVERIFY2(client->waitFor("Layout: MainLayout\n", 2 * Ceiling,
                     client->output().indexOf("Layout: ClientSynchronizationPane")),
            client->output().right(5000).constData());
        const QString window = windowOf(*client);
        QVERIFY(!window.isEmpty());

        const auto type = [&](const QString& keys) {
            bool ok = false;
            xdotool({ QStringLiteral("windowfocus"), window, QStringLiteral("key"),
                        QStringLiteral("--clearmodifiers"), keys },
                &ok);
            return ok;
        };

        struct Area
        {
            const char* keys;
            const char* view;
        };
        // Alt+S a second time closes the settings and goes back to the view before them.
        const Area areas[] = { { "alt+j", "JournalView" }, { "alt+t", "PhonebookView" },
            { "alt+s", "SettingsView" }, { "alt+s", "PhonebookView" }, { "alt+h", "RosterView" },
            { "ctrl+d", "CallView" }, { "ctrl+f", "StartView" } };
        for (const Area& area : areas) {
            const qsizetype from = client->output().size();
            QVERIFY2(type(QLatin1String(area.keys)), area.keys);
            const QByteArray line = QByteArray("Current view: ") + area.view + '\n';
            QVERIFY2(client->waitFor(line, Ceiling, from),
                qPrintable(QStringLiteral("%1 did not open %2: %3")
                               .arg(QLatin1String(area.keys), QLatin1String(area.view),
                                   QString::fromUtf8(client->output().mid(from).right(3000)))));
        }

        struct WidthClass
        {
            const char* keys;
            int width;
        };
        // The mini width, just below the expanded class, and well inside it.
        const WidthClass widths[] = { { "ctrl+1", 332 }, { "ctrl+2", 1194 }, { "ctrl+3", 1395 } };
        for (const WidthClass& widthClass : widths) {
            QVERIFY2(type(QLatin1String(widthClass.keys)), widthClass.keys);
            QTRY_COMPARE_WITH_TIMEOUT(geometryOf(window).width(), widthClass.width, Ceiling);
        }
        QCOMPARE(client->quit(), 0);
    }

    // "quveraClient tel:100" while a client runs hands the link to it: the second start ends at
    // once, and the running client dials the number through the PBX.
    void linkFromASecondStartDials()
    {
        QTemporaryDir userDir;
        QCOMPARE(QProcess::execute(QStringLiteral("bash"),
                     { storeCredentials, userDir.path(), host, QStringLiteral("alice"),
                         QStringLiteral("quvera-test"), QStringLiteral("secret") }),
            0);
        ClientProcess simulator(simulatorPath,
            { QStringLiteral("--address"), address, QStringLiteral("--host"), host, QStringLiteral("--user"),
                QStringLiteral("alice"), QStringLiteral("--password"), QStringLiteral("secret") });
        QVERIFY2(simulator.waitFor("Serving instance", Ceiling), simulator.output().right(5000).constData());
        std::unique_ptr<ClientProcess> client(startClient(userDir.path(), { QStringLiteral("--debugMode") }));
        QVERIFY2(
            client->waitFor("Layout: MainLayout\n", 2 * Ceiling), client->output().right(5000).constData());

        ClientProcess second(
            clientPath, { QStringLiteral("tel:100"), QStringLiteral("--userDir"), userDir.path() });
        QVERIFY2(second.finish(Ceiling), second.output().right(3000).constData());
        QCOMPARE(second.process().exitCode(), 0);
        // The running client's log is read on, so that it can tell what it did with the link.
        QDeadlineTimer deadline(Ceiling);
        while (!simulator.waitFor("Dialled 100\n", 200) && !deadline.hasExpired())
            client->collect(200);
        client->collect(0);
        QVERIFY2(simulator.output().contains("Dialled 100\n"), client->output().right(4000).constData());
        QCOMPARE(client->quit(), 0);
    }

    // A renderer mode that cannot start here (OpenGL on a display without OpenGL) is not tried:
    // the client starts with the software renderer, says so, and the next start uses it too.
    void rendererThatCannotStartFallsBack()
    {
        QTemporaryDir userDir;
        QFile mode(userDir.filePath(QStringLiteral("renderer_mode")));
        QVERIFY(mode.open(QIODevice::WriteOnly));
        mode.write("opengl");
        mode.close();
        // The X server is asked for no OpenGL at all.
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        std::unique_ptr<ClientProcess> client(startClient(userDir.path(), { QStringLiteral("--debugMode") }));
        qunsetenv("QT_XCB_GL_INTEGRATION");
        QVERIFY2(
            client->waitFor("Renderer mode \"opengl\" cannot start here, fallback to \"software\"", Ceiling),
            client->output().right(5000).constData());
        QVERIFY2(
            client->waitFor(
                "The renderer mode \"opengl\" cannot start on this computer; \"software\" is used", Ceiling),
            client->output().right(5000).constData());
        // The main window's scene graph is followed, should it fail all the same.
        QVERIFY2(client->waitFor("Following the scene graph of the window", Ceiling),
            client->output().right(5000).constData());
        QVERIFY(!windowOf(*client).isEmpty());
        QVERIFY(mode.open(QIODevice::ReadOnly));
        QCOMPARE(mode.readAll(), QByteArray("software"));
        QCOMPARE(client->quit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMainWindowX11)
#include "tst_mainwindowx11.moc"
